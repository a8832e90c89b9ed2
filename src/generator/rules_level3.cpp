// The rules of level 3 but the shared field of two trees: an open cell at the corner of two
// trees whose far cells are closed, and the open cell between two trees of a line that misses
// its last tent.
#include <array>
#include <optional>

#include "generator/rules.h"

namespace ldv {

namespace {

// A tree's far cell seen from the cell beside it could still take the tree's tent.
bool Far_Cell_Available(const RuleBoard& board, int from, int tree) {
  const int far = board.Beyond(from, tree);
  return board.Is(far, Open) || board.Is(far, Tent);
}

}  // namespace

// A tent on a cell between two trees at a right angle serves only one of them, and it touches
// both cells beside the other tree that lie diagonal to it; that tree would then need its far
// cell. When neither tree's far cell can take a tent, the cell is grass. The border cells are
// never looked at.
std::optional<FieldOfTwoTrees> Corner_Pair_Grass(const RuleBoard& board) {
  const int n = board.N();
  for (int r = 1; r <= n - 2; ++r) {
    for (int c = 1; c <= n - 2; ++c) {
      const int k = r * n + c;
      if (!board.Is(k, Open)) continue;
      const std::array<int, 4> sides = board.Orthogonal(k);  // up, right, down, left
      for (std::size_t pair = 0; pair < 4; ++pair) {
        const int a = sides[pair], b = sides[(pair + 1) % 4];
        if (!board.Is(a, Tree) || !board.Is(b, Tree)) continue;
        if (Far_Cell_Available(board, k, a) || Far_Cell_Available(board, k, b)) continue;
        return FieldOfTwoTrees{k, a, b};
      }
    }
  }
  return std::nullopt;
}

// In a line that misses one tent, a tent on the cell between two trees of the line serves one
// of them; the other, still without a tent, would need its far cell (a second tent in the
// line) or a cell across the line beside it, which the tent touches. So the cell is grass,
// unless a tent already stands in one of those places. An open far cell does not save it.
std::optional<FieldOfTwoTrees> Last_Tent_Line(const RuleBoard& board, LineKind kind) {
  const int n = board.N();
  for (int i = 0; i < n; ++i) {
    const Line line{kind, i};
    if (board.Tents_Of(line) + 1 != board.Clue(line)) continue;
    for (int p = 1; p <= n - 2; ++p) {
      const int k = board.Line_Cell(line, p);
      const int before = board.Line_Cell(line, p - 1), after = board.Line_Cell(line, p + 1);
      if (!board.Is(k, Open) || !board.Is(before, Tree) || !board.Is(after, Tree)) continue;
      const std::array<int, 6> guards{
          board.Line_Cell(line, p - 2),     board.Across_Before(line, before),
          board.Across_After(line, before), board.Line_Cell(line, p + 2),
          board.Across_Before(line, after), board.Across_After(line, after)};
      bool tentBeside = false;
      for (int guard : guards) tentBeside = tentBeside || board.Is(guard, Tent);
      if (!tentBeside) return FieldOfTwoTrees{k, before, after};
    }
  }
  return std::nullopt;
}

// ---- The rater's steps ------------------------------------------------------------------------

void Rate_Corner_Pair_Grass(Rating& rating) {
  if (const auto found = Corner_Pair_Grass(rating.board)) rating.Make_Grass(found->field);
}

void Rate_Last_Tent_Row(Rating& rating) {
  if (const auto found = Last_Tent_Line(rating.board, LineKind::Row))
    rating.Make_Grass(found->field);
}

void Rate_Last_Tent_Column(Rating& rating) {
  if (const auto found = Last_Tent_Line(rating.board, LineKind::Column))
    rating.Make_Grass(found->field);
}

}  // namespace ldv
