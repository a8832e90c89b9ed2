// The rules of level 2: the corner cell of a tree with two open sides at a right angle, the gap
// between two trees that neither can spare, and lines whose clue forced trees already fill.
#include <array>
#include <cstdint>

#include "generator/rules.h"

namespace ldv {

namespace {

// The steps to a tree's orthogonal neighbours in rows and columns, in the order RuleBoard's
// Orthogonal gives them: up, right, down, left.
constexpr std::array<std::array<int, 2>, 4> SideStep{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

// True for a cell code that is a tent or could still become one.
bool May_Hold(std::int16_t code) { return code == Open || code == Tent; }

// The cells of one line and their codes, read once for a walk along it. A position off the
// line has no cell and reads as off the board.
class LineCells {
 public:
  void Read(const RuleBoard& board, Line line) {
    n_ = board.N();
    for (int p = 0; p < n_; ++p) {
      cell_[static_cast<std::size_t>(p)] = board.Line_Cell(line, p);
      code_[static_cast<std::size_t>(p)] = board.At(cell_[static_cast<std::size_t>(p)]);
    }
  }
  int Cell(int p) const { return On_Line(p) ? cell_[static_cast<std::size_t>(p)] : NoCell; }
  std::int16_t Code(int p) const {
    return On_Line(p) ? code_[static_cast<std::size_t>(p)] : OffBoard;
  }

 private:
  bool On_Line(int p) const { return p >= 0 && p < n_; }
  int n_ = 0;
  std::array<int, MaxSize> cell_{};
  std::array<std::int16_t, MaxSize> code_{};
};

}  // namespace

// A tree with no tent yet and only two open sides, at a right angle to each other, puts its
// tent on one of them. The cell diagonal to the tree touches both, so whichever it is, a tent
// there would touch it: that cell is grass. A tree whose diagonal cell is already decided
// teaches nothing new, and the search goes on with the next tree.
std::optional<TreeField> Corner_Diagonal(const RuleBoard& board) {
  for (int k : board.Trees()) {
    if (board.Open_Beside(k) != 2) continue;
    const std::array<int, 4> sides = board.Orthogonal(k);
    int open = 0, tents = 0, first = -1, second = -1;
    for (int side = 0; side < 4; ++side) {
      if (board.Is(sides[side], Open)) {
        ++open;
        (first < 0 ? first : second) = side;
      } else if (board.Is(sides[side], Tent)) {
        ++tents;
      }
    }
    if (open != 2 || tents != 0 || second - first == 2) continue;
    const int diagonal = board.Cell_At(k, SideStep[first][0] + SideStep[second][0],
                                       SideStep[first][1] + SideStep[second][1]);
    if (board.Is(diagonal, Open)) return TreeField{k, diagonal};
  }
  return std::nullopt;
}

// An open cell between two trees of a line: a tent there would touch, at a corner, the cells
// across the line beside both trees, so each tree could then only use the gap itself or the
// cell beyond it on its far side. When neither far cell can take a tent and neither tree has a
// tent across the line already, only one tree could own the gap and the other would be left
// with nothing: the gap is grass. A far cell off the board takes no tent. Rows are searched
// top down, each left to right; columns left to right, each top down.
std::optional<TreeGap> Tree_Gap(const RuleBoard& board, LineKind kind) {
  const auto tentAcross = [&](Line line, int tree) {
    return board.Is(board.Across_Before(line, tree), Tent) ||
           board.Is(board.Across_After(line, tree), Tent);
  };
  LineCells cells;
  for (int i = 0; i < board.N(); ++i) {
    const Line line{kind, i};
    if (board.Open_Of(line) == 0 || board.Trees_Of(line) < 2) continue;  // no gap, or no pair
    cells.Read(board, line);
    for (int p = 1; p < board.N() - 1; ++p) {
      if (cells.Code(p) != Open || cells.Code(p - 1) != Tree || cells.Code(p + 1) != Tree) continue;
      const int before = cells.Cell(p - 1), after = cells.Cell(p + 1);
      if (May_Hold(cells.Code(p - 2)) || tentAcross(line, before)) continue;
      if (May_Hold(cells.Code(p + 2)) || tentAcross(line, after)) continue;
      return TreeGap{cells.Cell(p), before, after};
    }
  }
  return std::nullopt;
}

// A tree whose two sides along a line are open, while the cells across the line beside it can
// take no tent, puts its tent into the line on one of those two sides. Such a forced tree owns
// no tent yet, so each adds one tent of its own to the line. When the line's tents and its
// forced trees already come to its clue, every open cell of the line that is not beside a
// forced tree is grass. Two forced trees two cells apart share the cell between them, and each
// still counts one tent. A tree at either end of the line is never forced this way.
std::optional<ForcedTrees> Forced_Trees(const RuleBoard& board, LineKind kind) {
  const int n = board.N();
  LineCells cells;
  std::array<int, MaxSize> forced{};
  std::array<bool, MaxSize> sideOfForced{};  // the open cells beside a forced tree
  const auto takesNoTent = [&](int k) { return !May_Hold(board.At(k)); };
  for (int i = 0; i < n; ++i) {
    const Line line{kind, i};
    const int clue = board.Clue(line);
    if (clue <= 0) continue;  // no tent is missing
    // Nothing to do where no tent is missing, no cell is open or no tree could be forced.
    if (board.Tents_Of(line) >= clue || board.Open_Of(line) == 0 || board.Trees_Of(line) == 0)
      continue;
    cells.Read(board, line);
    sideOfForced.fill(false);
    int tents = 0, trees = 0;
    for (int p = 0; p < n; ++p) {
      if (cells.Code(p) == Tent) {
        ++tents;
        continue;
      }
      if (cells.Code(p) != Tree || cells.Code(p - 1) != Open || cells.Code(p + 1) != Open) continue;
      const int k = cells.Cell(p);
      if (!takesNoTent(board.Across_Before(line, k)) || !takesNoTent(board.Across_After(line, k)))
        continue;
      forced[static_cast<std::size_t>(trees++)] = k;
      sideOfForced[static_cast<std::size_t>(p - 1)] = true;
      sideOfForced[static_cast<std::size_t>(p + 1)] = true;
    }
    if (tents >= clue || tents + trees != clue) continue;

    ForcedTrees found{line, {}, {}};
    for (int p = 0; p < n; ++p)
      if (cells.Code(p) == Open && !sideOfForced[static_cast<std::size_t>(p)])
        found.grass.push_back(cells.Cell(p));
    if (found.grass.empty()) continue;
    found.trees.assign(forced.begin(), forced.begin() + trees);
    return found;
  }
  return std::nullopt;
}

// ---- The rater's steps ------------------------------------------------------------------------

void Rate_Corner_Diagonal(Rating& rating) {
  if (const auto corner = Corner_Diagonal(rating.board)) rating.Make_Grass(corner->field);
}

void Rate_Tree_Gap_Row(Rating& rating) {
  if (const auto gap = Tree_Gap(rating.board, LineKind::Row)) rating.Make_Grass(gap->gap);
}

void Rate_Tree_Gap_Column(Rating& rating) {
  if (const auto gap = Tree_Gap(rating.board, LineKind::Column)) rating.Make_Grass(gap->gap);
}

void Rate_Forced_Trees_Row(Rating& rating) {
  if (const auto line = Forced_Trees(rating.board, LineKind::Row))
    for (int k : line->grass) rating.Make_Grass(k);
}

void Rate_Forced_Trees_Column(Rating& rating) {
  if (const auto line = Forced_Trees(rating.board, LineKind::Column))
    for (int k : line->grass) rating.Make_Grass(k);
}

}  // namespace ldv
