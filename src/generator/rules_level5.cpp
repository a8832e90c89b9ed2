// The rules of level 5: the supply of trees to the lines, from running sums of trees and clues.
#include <array>

#include "generator/rules.h"

namespace ldv {

// Every tent lies in its tree's line or in a line next to it. Summing trees and clues line by
// line, the balance after line i says how many tents cross between line i and the next: a
// deficit must come from trees of the next line putting their tents back into line i, a surplus
// from trees of line i putting theirs forward. When the trees on the giving side number exactly
// the balance, every one of them crosses. The last line needs no test: there is no line after
// it, and the balance there is zero for every well-formed puzzle.
std::optional<TreeSupply> Tree_Supply(const RuleBoard& board, LineKind kind) {
  const int n = board.N();
  std::array<int, MaxSize> trees{};
  for (int tree : board.Trees())
    ++trees[static_cast<std::size_t>(kind == LineKind::Row ? board.Row_Of(tree)
                                                           : board.Column_Of(tree))];

  int treeSum = 0, clueSum = 0;
  for (int i = 0; i + 1 < n; ++i) {
    treeSum += trees[static_cast<std::size_t>(i)];
    clueSum += board.Clue(Line{kind, i});
    const int balance = treeSum - clueSum;
    const bool deficit = balance < 0 && -balance == trees[static_cast<std::size_t>(i) + 1];
    const bool surplus = balance > 0 && balance == trees[static_cast<std::size_t>(i)];
    if (!deficit && !surplus) continue;

    const Line treeLine{kind, deficit ? i + 1 : i}, tentLine{kind, deficit ? i : i + 1};
    TreeSupply supply;
    supply.kind = kind;
    supply.after = i;
    supply.deficit = deficit;
    for (int p = 0; p < n; ++p) {
      const int tree = board.Line_Cell(treeLine, p), field = board.Line_Cell(tentLine, p);
      if (board.Is(tree, Tree) && board.Is(field, Open))
        supply.pairs[static_cast<std::size_t>(supply.pairCount++)] = {tree, field};
    }
    if (supply.pairCount > 0) return supply;
  }
  return std::nullopt;
}

namespace {

void Rate_Tree_Supply(Rating& rating, LineKind kind) {
  const auto supply = Tree_Supply(rating.board, kind);
  if (!supply) return;
  for (const TreeField& pair : supply->Pairs()) rating.Make_Tent(pair.field);
  Grass_Around_Tents(rating);
}

}  // namespace

void Rate_Tree_Supply_Row(Rating& rating) { Rate_Tree_Supply(rating, LineKind::Row); }
void Rate_Tree_Supply_Column(Rating& rating) { Rate_Tree_Supply(rating, LineKind::Column); }

}  // namespace ldv
