// The rules of level 1: grass away from the trees and beside complete lines, a tree's only
// place for its tent, the last open cell of a served tree, and lines packed to their capacity.
#include <vector>

#include "generator/rules.h"

namespace ldv {

// A tent always stands beside its tree, so a cell with no tree beside it can only be grass.
// A tree that touches it only at a corner does not count.
std::vector<int> No_Tree_Neighbour(const RuleBoard& board) {
  std::vector<int> cells;
  for (int k = 0; k < board.Cell_Count(); ++k)
    if (board.Is(k, Open) && board.Count_Orthogonal(k, Tree) == 0) cells.push_back(k);
  return cells;
}

// Tents never touch, not even at a corner, so every open cell around a tent is grass.
bool Has_Open_Neighbour(const RuleBoard& board, int k) {
  for (int neighbour : board.Eight(k))
    if (board.Is(neighbour, Open)) return true;
  return false;
}

// A tree with no tent beside it yet and only one open cell beside it has its tent there. A tent
// beside the tree, whichever tree it belongs to, leaves the question open.
std::optional<TreeField> Single_Tent_Spot(const RuleBoard& board) {
  for (int k : board.Trees()) {
    if (board.Open_Beside(k) != 1) continue;
    int open = 0, tents = 0, field = NoCell;
    for (int neighbour : board.Orthogonal(k)) {
      if (board.Is(neighbour, Open)) {
        ++open;
        field = neighbour;
      } else if (board.Is(neighbour, Tent)) {
        ++tents;
      }
    }
    if (open == 1 && tents == 0) return TreeField{k, field};
  }
  return std::nullopt;
}

// A tree that has its tent, and whose tent serves no other tree, needs nothing more: its one
// remaining open neighbour is grass unless another tree could still put its tent there.
std::optional<TreeField> Served_Tree_Field(const RuleBoard& board) {
  for (int k : board.Trees()) {
    if (board.Open_Beside(k) != 1) continue;
    const std::array<int, 4> sides = board.Orthogonal(k);
    int open = 0, tents = 0, openSide = 0, tentSide = 0;
    for (int side = 0; side < 4; ++side) {
      if (board.Is(sides[side], Open)) {
        ++open;
        openSide = side;
      } else if (board.Is(sides[side], Tent)) {
        ++tents;
        tentSide = side;
      }
    }
    if (open != 1 || tents != 1) continue;
    const int field = sides[openSide], tent = sides[tentSide];
    if (board.Count_Orthogonal(tent, Tree) != 1) continue;
    if (board.servedFieldOppositeTent && (openSide + 2) % 4 != tentSide) continue;
    if (board.Count_Orthogonal(field, Tree) != 1) continue;
    return TreeField{k, field};
  }
  return std::nullopt;
}

// A line that already holds all its tents has no room for another: its open cells are grass.
std::vector<int> Complete_Line(const RuleBoard& board, LineKind kind) {
  std::vector<int> open;
  for (int i = 0; i < board.N(); ++i) {
    const Line line = Line{kind, i};
    if (board.Tents_Of(line) != board.Clue(line) || board.Open_Of(line) == 0) continue;
    for (int p = 0; p < board.N(); ++p)
      if (board.Is(board.Line_Cell(line, p), Open)) open.push_back(board.Line_Cell(line, p));
    if (!open.empty()) return open;
  }
  return open;
}

// A run ends at a cell that is not open, or at the end of the line. A full odd run has only one
// way to hold its tents: on its 1st, 3rd, 5th ... cell, which is the same counted from either
// end.
LineRuns Walk_Runs(const RuleBoard& board, Line line) {
  LineRuns runs;
  const int n = board.N();
  int length = 0;
  const auto endRun = [&](int end) {  // the run covers positions end - length to end - 1
    if (length % 2 == 1) {
      for (int p = end - 1; p >= end - length; p -= 2)
        runs.oddMark[static_cast<std::size_t>(p)] = true;
    } else {
      for (int p = end - length; p < end; ++p) runs.evenMark[static_cast<std::size_t>(p)] = true;
    }
    runs.capacity += Run_Capacity(length);
    length = 0;
  };
  for (int p = 0; p < n; ++p) {
    if (board.Is(board.Line_Cell(line, p), Open))
      ++length;
    else
      endRun(p);
  }
  if (length > 0) endRun(n);
  return runs;
}

// The capacity of a line's runs lies between half its open cells, rounded up, and all of them;
// a line whose count is outside those bounds needs no walk along its runs.
bool May_Have_Capacity(const RuleBoard& board, Line line, int capacity) {
  const int open = board.Open_Of(line);
  return Run_Capacity(open) <= capacity && capacity <= open;
}

// When a line misses exactly as many tents as its runs of open cells can hold, every run is
// filled to the brim. An odd run can only be filled one way: tents on its 1st, 3rd, 5th ...
// cell. An even run puts one tent into each pair of its cells, which is enough to know that
// the cells across the line from it are grass; that is settled once no odd run is left.
std::optional<Packing> Packing_Line(const RuleBoard& board, LineKind kind) {
  const int n = board.N();
  for (int i = 0; i < n; ++i) {
    const Line line = Line{kind, i};
    const int tents = board.Tents_Of(line);
    const int clue = board.Clue(line);
    if (clue <= tents) continue;
    if (!May_Have_Capacity(board, line, clue - tents)) continue;
    const LineRuns runs = Walk_Runs(board, line);
    if (clue - tents != runs.capacity) continue;

    Packing packing{line, {}, {}, {}};
    for (int p = 0; p < n; ++p)
      if (runs.oddMark[static_cast<std::size_t>(p)])
        packing.tents.push_back(board.Line_Cell(line, p));
    if (!packing.tents.empty()) return packing;

    for (int p = 0; p < n; ++p) {
      if (!runs.evenMark[static_cast<std::size_t>(p)]) continue;
      const int k = board.Line_Cell(line, p);
      for (int across : {board.Across_Before(line, k), board.Across_After(line, k)})
        if (board.Is(across, Open)) packing.grass.push_back(across);
      packing.evenRuns.push_back(k);
    }
    if (!packing.grass.empty()) return packing;
  }
  return std::nullopt;
}

// ---- The rater's steps ------------------------------------------------------------------------

void Rate_No_Tree_Neighbour(Rating& rating) {
  for (int k : No_Tree_Neighbour(rating.board)) rating.Make_Grass(k);
}

void Rate_Single_Tent_Spot(Rating& rating) {
  if (const auto spot = Single_Tent_Spot(rating.board)) {
    rating.Make_Tent(spot->field);
    Grass_Around_Tents(rating);
  }
}

void Rate_Served_Tree_Field(Rating& rating) {
  if (const auto served = Served_Tree_Field(rating.board)) rating.Make_Grass(served->field);
}

void Rate_Complete_Row(Rating& rating) {
  for (int k : Complete_Line(rating.board, LineKind::Row)) rating.Make_Grass(k);
}

void Rate_Complete_Column(Rating& rating) {
  for (int k : Complete_Line(rating.board, LineKind::Column)) rating.Make_Grass(k);
}

namespace {

void Rate_Packing(Rating& rating, LineKind kind) {
  const auto packing = Packing_Line(rating.board, kind);
  if (!packing) return;
  if (!packing->tents.empty()) {
    for (int k : packing->tents) rating.Make_Tent(k);
    Grass_Around_Tents(rating);
    return;
  }
  for (int k : packing->grass) rating.Make_Grass(k);
}

}  // namespace

void Rate_Packing_Row(Rating& rating) { Rate_Packing(rating, LineKind::Row); }
void Rate_Packing_Column(Rating& rating) { Rate_Packing(rating, LineKind::Column); }

}  // namespace ldv
