// The uniqueness search: a depth-first placement of the tents that answers whether a freshly
// generated board has a single way to place them.
//
// The trees choose their tents from the last tree back to the first, each trying up, right,
// down and left in turn. Before a tree chooses, the tents of the trees after it are checked
// against the clues: the row two below the tree must be complete (no tree still to choose can
// reach it) and no line may hold more tents than its clue. The tent of the first tree is never
// checked, so a placement that breaks a clue there counts as a solution too and the board is
// turned down although it may have one solution. That is deliberate: the answers decide which
// puzzles the game accepts, so they stay exactly as they are.
//
// The work board (SolutionGrid) is kept up to date as tents go on and come off, with the
// tents per line and the number of overfull lines alongside, so a search step costs a handful
// of operations instead of a rebuild of the whole board. Steps, hand-overs and the boards left
// behind are the same as for a rebuild at every step.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "board/main_window.h"
#include "common/number_reading.h"

namespace ldv {

namespace {

constexpr std::int16_t Open = 0, Grass = 1, Tent = 2, Tree = 3;

// A tent on the work board with the cells its placement turned from open to grass, so that
// taking it back restores the board exactly.
struct PlacedTent {
  int tree = 0;
  int cell = 0;
  int grassCount = 0;
  std::array<std::int16_t, 8> grassed{};
};

// The tents of one search and their tallies per line.
class WorkBoard {
 public:
  WorkBoard(int n, std::vector<std::int16_t>& board, const std::vector<std::int64_t>& rowClue,
            const std::vector<std::int64_t>& colClue)
      : n_(n),
        board_(board),
        rowClue_(rowClue),
        colClue_(colClue),
        rowTents_(n, 0),
        colTents_(n, 0) {
    for (int i = 0; i < n; ++i) overLines_ += (0 > rowClue[i]) + (0 > colClue[i]);
  }

  bool Is_Open(int cell) const { return board_[cell] == Open; }

  // The tent of a tree, grassing every open cell around it, up-left to down-right.
  void Place(int tree, int cell) {
    PlacedTent& placed = placed_.emplace_back();
    placed.tree = tree;
    placed.cell = cell;
    board_[cell] = Tent;
    const int row = cell / n_, col = cell % n_;
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        const int r = row + dr, c = col + dc;
        if ((dr == 0 && dc == 0) || r < 0 || r >= n_ || c < 0 || c >= n_) continue;
        const int k = r * n_ + c;
        if (board_[k] != Open) continue;
        board_[k] = Grass;
        placed.grassed[placed.grassCount++] = static_cast<std::int16_t>(k);
      }
    }
    Count(row, col, +1);
  }

  // Takes back the tents of the trees from the given one down, the last placed first.
  void Take_Back_From(int tree) {
    while (!placed_.empty() && placed_.back().tree <= tree) {
      const PlacedTent& placed = placed_.back();
      for (int g = 0; g < placed.grassCount; ++g) board_[placed.grassed[g]] = Open;
      board_[placed.cell] = Open;
      Count(placed.cell / n_, placed.cell % n_, -1);
      placed_.pop_back();
    }
  }

  // The tents so far fit the clues as far as a tree in the given row can tell: the row two
  // below it is complete and no line is overfull.
  bool Consistent_Above(int row) const {
    if (row + 2 < n_ && rowTents_[row + 2] != rowClue_[row + 2]) return false;
    return overLines_ == 0;
  }

  void Reserve(std::size_t tents) { placed_.reserve(tents); }

 private:
  void Count(int row, int col, int step) {
    overLines_ -= (rowTents_[row] > rowClue_[row]) + (colTents_[col] > colClue_[col]);
    rowTents_[row] += step;
    colTents_[col] += step;
    overLines_ += (rowTents_[row] > rowClue_[row]) + (colTents_[col] > colClue_[col]);
  }

  int n_;
  std::vector<std::int16_t>& board_;
  const std::vector<std::int64_t>& rowClue_;
  const std::vector<std::int64_t>& colClue_;
  std::vector<std::int64_t> rowTents_, colTents_;
  int overLines_ = 0;
  std::vector<PlacedTent> placed_;
};

}  // namespace

// True when the search meets at most one complete placement of the tents, False as soon as it
// meets a second, and False when the program is ending, so the candidate is never kept.
// Leaves the base board in CellState and the last work board in SolutionGrid.
bool Main::CheckUniqueSolution() {
  const int n = PuzzleSize;
  if (n < 1 || n > MaxSize) return false;
  const int cells = n * n;
  if (static_cast<int>(CellState.size()) < cells) CellState.resize(cells, Open);
  if (static_cast<int>(SolutionGrid.size()) < cells) SolutionGrid.resize(cells, Open);

  std::vector<std::int64_t> rowClue(n), colClue(n);
  for (int i = 0; i < n; ++i) {
    rowClue[i] = Whole_Number(RowCnt[i].caption);
    colClue[i] = Whole_Number(ColCnt[i].caption);
  }

  // The base board: trees, grass where no tree can have its tent, open elsewhere.
  std::vector<std::int16_t>& base = CellState;
  std::vector<int> treeCell;
  for (int k = 0; k < cells; ++k) {
    if (base[k] == Tree) {
      treeCell.push_back(k);
      continue;
    }
    const int r = k / n, c = k % n;
    const bool treeBeside = (r > 0 && base[k - n] == Tree) || (c < n - 1 && base[k + 1] == Tree) ||
                            (r < n - 1 && base[k + n] == Tree) || (c > 0 && base[k - 1] == Tree);
    base[k] = treeBeside ? Open : Grass;
  }
  for (int r = 0; r < n; ++r) {
    if (rowClue[r] != 0) continue;
    for (int c = 0; c < n; ++c)
      if (base[r * n + c] == Open) base[r * n + c] = Grass;
  }
  for (int c = 0; c < n; ++c) {
    if (colClue[c] != 0) continue;
    for (int r = 0; r < n; ++r)
      if (base[r * n + c] == Open) base[r * n + c] = Grass;
  }

  // Per tree its row and its four tent cells, up, right, down, left (-1 off the board).
  const int trees = static_cast<int>(treeCell.size());
  std::vector<int> treeRow(trees);
  std::vector<std::array<int, 5>> tentCell(trees);
  for (int t = 0; t < trees; ++t) {
    const int k = treeCell[t], r = k / n, c = k % n;
    treeRow[t] = r;
    tentCell[t] = {-1, r > 0 ? k - n : -1, c < n - 1 ? k + 1 : -1, r < n - 1 ? k + n : -1,
                   c > 0 ? k - 1 : -1};
  }
  std::vector<int> treeDir(trees, 0);

  // The work board starts as the bare base board at the first step that looks at it.
  WorkBoard work(n, SolutionGrid, rowClue, colClue);
  bool started = false;
  work.Reserve(trees);

  int i = trees - 1;
  bool foundOne = false;
  for (;;) {
    if (P.events.Hand_Over()) return false;
    if (i == -1) {
      // Every tree has its tent: a complete placement. The first tree goes on looking.
      if (foundOne) return false;
      foundOne = true;
      i = 0;
    }
    if (i == trees) return true;  // the last tree has tried all its places
    if (!started) {
      std::copy(base.begin(), base.begin() + cells, SolutionGrid.begin());
      started = true;
    }
    work.Take_Back_From(i);
    if (!work.Consistent_Above(treeRow[i])) {
      ++i;
      continue;
    }
    for (;;) {
      treeDir[i] = (treeDir[i] + 1) % 5;
      if (treeDir[i] == 0) {
        ++i;
        break;
      }
      const int cell = tentCell[i][treeDir[i]];
      if (cell >= 0 && work.Is_Open(cell)) {
        work.Place(i, cell);
        --i;
        break;
      }
    }
  }
}

}  // namespace ldv
