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

#include "board/main_window.h"
#include "common/number_reading.h"
#include "generator/rules.h"

namespace ldv {

namespace {

// Where a tree can have its tent: the cell and its line, per direction 1 up to 4 left.
struct TentPlace {
  std::int16_t cell;  // -1 off the board
  std::int16_t row, col;
};

// A tent on the work board with the cells its placement turned from open to grass, so that
// taking it back restores the board exactly.
struct PlacedTent {
  std::int16_t tree;
  TentPlace place;
  std::int16_t grassCount;
  std::array<std::int16_t, 8> grassed;
};

// The tents of one search on the work board and their tallies per line. At most one tent per
// tree, and a board has no more trees than cells.
class WorkBoard {
 public:
  WorkBoard(int n, std::int16_t* board, const std::array<std::int64_t, MaxSize>& rowClue,
            const std::array<std::int64_t, MaxSize>& colClue)
      : n_(n), board_(board), rowClue_(rowClue), colClue_(colClue) {
    for (int i = 0; i < n; ++i) {
      rowTents_[i] = colTents_[i] = 0;
      overLines_ += (0 > rowClue[i]) + (0 > colClue[i]);
    }
  }

  bool Is_Open(int cell) const { return board_[cell] == Open; }

  // The tent of a tree, grassing every open cell around it.
  void Place(int tree, const TentPlace& place) {
    PlacedTent& placed = placed_[count_++];
    placed.tree = static_cast<std::int16_t>(tree);
    placed.place = place;
    placed.grassCount = 0;
    board_[place.cell] = Tent;
    const int top = place.row > 0 ? -1 : 0, bottom = place.row < n_ - 1 ? 1 : 0;
    const int left = place.col > 0 ? -1 : 0, right = place.col < n_ - 1 ? 1 : 0;
    for (int dr = top; dr <= bottom; ++dr) {
      for (int dc = left; dc <= right; ++dc) {
        const int k = place.cell + dr * n_ + dc;
        if (board_[k] != Open) continue;  // the tent itself is no longer open
        board_[k] = Grass;
        placed.grassed[placed.grassCount++] = static_cast<std::int16_t>(k);
      }
    }
    Count(place, +1);
  }

  // Takes back the tents of the trees from the given one down, the last placed first.
  void Take_Back_From(int tree) {
    while (count_ > 0 && placed_[count_ - 1].tree <= tree) {
      const PlacedTent& placed = placed_[--count_];
      for (int g = 0; g < placed.grassCount; ++g) board_[placed.grassed[g]] = Open;
      board_[placed.place.cell] = Open;
      Count(placed.place, -1);
    }
  }

  // The tents so far fit the clues as far as a tree in the given row can tell: the row two
  // below it is complete and no line is overfull.
  bool Consistent_Above(int row) const {
    if (row + 2 < n_ && rowTents_[row + 2] != rowClue_[row + 2]) return false;
    return overLines_ == 0;
  }

 private:
  void Count(const TentPlace& place, int step) {
    const int r = place.row, c = place.col;
    overLines_ -= (rowTents_[r] > rowClue_[r]) + (colTents_[c] > colClue_[c]);
    rowTents_[r] += step;
    colTents_[c] += step;
    overLines_ += (rowTents_[r] > rowClue_[r]) + (colTents_[c] > colClue_[c]);
  }

  int n_;
  std::int16_t* board_;
  const std::array<std::int64_t, MaxSize>& rowClue_;
  const std::array<std::int64_t, MaxSize>& colClue_;
  std::array<std::int64_t, MaxSize> rowTents_, colTents_;
  int overLines_ = 0;
  int count_ = 0;
  std::array<PlacedTent, MaxCells> placed_;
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

  std::array<std::int64_t, MaxSize> rowClue, colClue;
  for (int i = 0; i < n; ++i) {
    rowClue[i] = Whole_Number(RowCnt[i].caption);
    colClue[i] = Whole_Number(ColCnt[i].caption);
  }

  // The base board: trees, grass where no tree can have its tent, open elsewhere. Per tree,
  // in index order, its row and the places of its tent up, right, down and left.
  std::int16_t* base = CellState.data();
  struct TreeSlot {
    int row;
    int dir;  // 0 no tent yet, 1 up, 2 right, 3 down, 4 left
    std::array<TentPlace, 5> tent;
  };
  std::array<TreeSlot, MaxCells> tree;
  int trees = 0;
  const auto at = [](int cell, int row, int col) {
    return TentPlace{static_cast<std::int16_t>(cell), static_cast<std::int16_t>(row),
                     static_cast<std::int16_t>(col)};
  };
  for (int k = 0, r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c, ++k) {
      if (base[k] == Tree) {
        TreeSlot& t = tree[trees++];
        t.row = r;
        t.dir = 0;
        t.tent = {at(-1, 0, 0), r > 0 ? at(k - n, r - 1, c) : at(-1, 0, 0),
                  c < n - 1 ? at(k + 1, r, c + 1) : at(-1, 0, 0),
                  r < n - 1 ? at(k + n, r + 1, c) : at(-1, 0, 0),
                  c > 0 ? at(k - 1, r, c - 1) : at(-1, 0, 0)};
        continue;
      }
      const bool treeBeside = (r > 0 && base[k - n] == Tree) ||
                              (c < n - 1 && base[k + 1] == Tree) ||
                              (r < n - 1 && base[k + n] == Tree) || (c > 0 && base[k - 1] == Tree);
      base[k] = treeBeside ? Open : Grass;
    }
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

  // The work board starts as the bare base board at the first step that looks at it.
  WorkBoard work(n, SolutionGrid.data(), rowClue, colClue);
  bool started = false;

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
      std::copy(base, base + cells, SolutionGrid.begin());
      started = true;
    }
    work.Take_Back_From(i);
    TreeSlot& t = tree[i];
    if (!work.Consistent_Above(t.row)) {
      ++i;
      continue;
    }
    for (;;) {
      t.dir = (t.dir + 1) % 5;
      if (t.dir == 0) {
        ++i;
        break;
      }
      const TentPlace& place = t.tent[t.dir];
      if (place.cell >= 0 && work.Is_Open(place.cell)) {
        work.Place(i, place);
        --i;
        break;
      }
    }
  }
}

}  // namespace ldv
