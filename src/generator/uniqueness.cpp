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
// The search does not rebuild the work board at every step. It keeps, per cell, how many
// reasons there are not to put a tent there: not open on the base board, a tent on it, a tent
// on one of the eight cells around it. A cell is open on the work board exactly when it has
// none, so putting a tent on or taking it off is nine additions; the tents each line still
// lacks for its clue and the number of overfull lines are kept alongside. The cells sit on a board
// with a border of one cell all round, so the eight cells around a tent are always at the same
// distances. SolutionGrid receives the work board at the end. Steps, hand-overs and the boards left
// behind are the same as for a rebuild at every step.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "board/main_window.h"
#include "common/number_reading.h"
#include "generator/rules.h"

namespace ldv {

namespace {

constexpr int Side = MaxSize + 2;

// Where a tree can put its tent: the cell on the bordered board and its line.
struct TentPlace {
  std::int16_t cell;
  std::int8_t row, col;
};

// A tree of the search: its row, the places of its tent that lie on the board (in the order
// up, right, down, left), how many of them it has tried, and whether its tent stands on the
// last one tried.
struct TreeSlot {
  int row;
  int places;
  int tried;
  bool placed;
  std::array<TentPlace, 4> place;
};

// The work board of one search as counts of what keeps a tent off each cell, with the tents
// per line and their excess over the clues.
class WorkBoard {
 public:
  WorkBoard(int n, const std::array<std::int64_t, MaxSize>& rowClue,
            const std::array<std::int64_t, MaxSize>& colClue)
      : n_(n), width_(n + 2) {
    // A clue below 0 is overfull from the start and one above the number of cells is never
    // reached, so clues beyond those bounds act as the bounds themselves.
    const auto room = [](std::int64_t clue) {
      return static_cast<int>(clue < -1 ? -1 : (clue > MaxCells + 1 ? MaxCells + 1 : clue));
    };
    for (int i = 0; i < n; ++i) {
      rowRoom_[i] = room(rowClue[i]);
      colRoom_[i] = room(colClue[i]);
      overLines_ += (rowRoom_[i] < 0) + (colRoom_[i] < 0);
    }
  }

  // The cell of row r, column c on the bordered board.
  int Cell(int r, int c) const { return (r + 1) * width_ + c + 1; }

  // Starts from the base board: only its open cells can take a tent; the border never can.
  void Fill(const std::int16_t* base) {
    blocked_.fill(1);
    for (int r = 0; r < n_; ++r)
      for (int c = 0; c < n_; ++c) blocked_[Cell(r, c)] = base[r * n_ + c] == Open ? 0 : 1;
  }

  bool Is_Open(int cell) const { return blocked_[cell] == 0; }

  // A tent on the cell: it and the eight cells around it are closed to other tents. A line
  // becomes overfull when its tents pass its clue and stops being so when they fall back to it.
  void Place(const TentPlace& place) {
    Add_Around(place.cell, true);
    overLines_ += (rowRoom_[place.row]-- == 0) + (colRoom_[place.col]-- == 0);
  }
  void Take_Back(const TentPlace& place) {
    Add_Around(place.cell, false);
    overLines_ -= (++rowRoom_[place.row] == 0) + (++colRoom_[place.col] == 0);
  }

  // The tents so far fit the clues as far as a tree in the given row can tell: the row two
  // below it is complete and no line is overfull.
  bool Consistent_Above(int row) const { return rowRoom_[row + 2] == 0 && overLines_ == 0; }

  // The work board as a rebuild would have it: the base board, the tents of the trees that
  // have one, and grass on the open cells around them.
  void Copy_To(const std::int16_t* base, const TreeSlot* tree, int trees,
               std::int16_t* board) const {
    for (int r = 0; r < n_; ++r) {
      for (int c = 0; c < n_; ++c) {
        const int k = r * n_ + c;
        board[k] = base[k] == Open && blocked_[Cell(r, c)] > 0 ? Grass : base[k];
      }
    }
    for (int t = 0; t < trees; ++t) {
      if (!tree[t].placed) continue;
      const TentPlace& place = tree[t].place[tree[t].tried - 1];
      board[place.row * n_ + place.col] = Tent;
    }
  }

 private:
  // The cell and the eight around it, three cells in each of three rows. The three counts of
  // a row change at once, as three of the four 16-bit lanes of one 64-bit word (the fourth
  // gets 0). A count stays between 0 and 5, and a tent is only ever taken back from counts it
  // raised, so no carry or borrow crosses from one lane into the next.
  void Add_Around(int cell, bool on) {
    constexpr std::uint64_t three = std::endian::native == std::endian::little
                                        ? 0x0000'0001'0001'0001ull  // the first three in memory
                                        : 0x0001'0001'0001'0000ull;
    const std::uint64_t step = on ? three : 0 - three;
    const auto add = [this, step](int first) {
      std::uint64_t lanes;
      std::memcpy(&lanes, &blocked_[first], sizeof lanes);
      lanes += step;
      std::memcpy(&blocked_[first], &lanes, sizeof lanes);
    };
    add(cell - width_ - 1);
    add(cell - 1);
    add(cell + width_ - 1);
  }

  int n_, width_;
  // Per line the tents it lacks for its clue, below 0 when it holds too many; the two rows
  // past the last one lack none, so the row two below any tree can be asked.
  std::array<int, MaxSize + 2> rowRoom_{}, colRoom_{};
  int overLines_ = 0;
  std::array<std::int16_t, Side * Side + 1> blocked_;  // one more for the fourth lane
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
  // in index order, its row and the places of its tent.
  std::int16_t* base = CellState.data();
  WorkBoard work(n, rowClue, colClue);
  std::array<TreeSlot, MaxCells> tree;
  int trees = 0;
  for (int k = 0, r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c, ++k) {
      if (base[k] == Tree) {
        TreeSlot& t = tree[trees++];
        t.row = r;
        t.places = 0;
        t.tried = 0;
        t.placed = false;
        const auto add = [&](int row, int col) {
          t.place[t.places++] =
              TentPlace{static_cast<std::int16_t>(work.Cell(row, col)),
                        static_cast<std::int8_t>(row), static_cast<std::int8_t>(col)};
        };
        if (r > 0) add(r - 1, c);
        if (c < n - 1) add(r, c + 1);
        if (r < n - 1) add(r + 1, c);
        if (c > 0) add(r, c - 1);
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

  // The work board starts as the bare base board at the first step that looks at it, and
  // SolutionGrid receives it as the search leaves it.
  bool started = false;
  const auto leave = [&](bool answer) {
    if (started) work.Copy_To(base, tree.data(), trees, SolutionGrid.data());
    return answer;
  };

  int i = trees - 1;
  bool foundOne = false;
  for (;;) {
    if (P.events.Hand_Over()) return leave(false);
    if (i == -1) {
      // Every tree has its tent: a complete placement. The first tree goes on looking.
      if (foundOne) return leave(false);
      foundOne = true;
      i = 0;
    }
    if (i == trees) return leave(true);  // the last tree has tried all its places
    if (!started) {
      work.Fill(base);
      started = true;
    }
    TreeSlot& t = tree[i];
    if (t.placed) {  // back at a tree whose trees after it have run out of places
      work.Take_Back(t.place[t.tried - 1]);
      t.placed = false;
    }
    if (!work.Consistent_Above(t.row)) {
      ++i;
      continue;
    }
    // The next place that is open on the work board, or back to the tree after this one.
    while (t.tried < t.places && !work.Is_Open(t.place[t.tried].cell)) ++t.tried;
    if (t.tried == t.places) {
      t.tried = 0;
      ++i;
      continue;
    }
    work.Place(t.place[t.tried++]);
    t.placed = true;
    --i;
  }
}

}  // namespace ldv
