// The board a rule reads, the rater's writes into its work board and the grass around tents.
#include "generator/rules.h"

#include <algorithm>

#include "board/main_window.h"

namespace ldv {

// Builds the counted board view that the rules read and carries the rater's writes into it. The
// view refers to the window's cells without copying them, so Write_Open_Cell changes a cell and
// its counts together. Make_Grass and Make_Tent go through it and flag the change; new tents also
// queue up until Grass_Around_Tents has closed the cells around them.
RuleBoard::RuleBoard(std::span<const std::int16_t> cells, int n, std::span<const int> rowClues,
                     std::span<const int> colClues) {
  // Leaving here keeps n_ at 0, so On_Board refuses every index.
  if (n < MinSize || n > MaxSize || cells.size() < static_cast<std::size_t>(n * n)) return;
  cells_ = cells.first(static_cast<std::size_t>(n * n));
  n_ = n;
  // Surplus clues are cut off and absent ones stay 0.
  std::copy_n(rowClues.begin(), std::min(rowClues.size(), static_cast<std::size_t>(n)),
              rowClue_.begin());
  std::copy_n(colClues.begin(), std::min(colClues.size(), static_cast<std::size_t>(n)),
              colClue_.begin());
  for (int k = 0; k < n * n; ++k) {
    // The four steps test against n_, so it must be set before this loop.
    sides_[static_cast<std::size_t>(k)] = {Up(k), Right(k), Down(k), Left(k)};
    const std::int16_t code = cells_[static_cast<std::size_t>(k)];
    const auto r = static_cast<std::size_t>(Row_Of(k)), c = static_cast<std::size_t>(Column_Of(k));
    if (code == Tent) {
      ++rowTents_[r];
      ++colTents_[c];
    } else if (code == Open) {
      ++rowOpen_[r];
      ++colOpen_[c];
    } else if (code == Tree) {
      ++rowTrees_[r];
      ++colTrees_[c];
      trees_[static_cast<std::size_t>(treeCount_++)] = k;
    }
  }
  for (int k = 0; k < n * n; ++k)
    openBeside_[static_cast<std::size_t>(k)] = Count_Orthogonal(k, Open);
}

// The edge tests stop a diagonal from wrapping: on side 6, cell 12 starts row 2, and its up-left
// by arithmetic alone would be 5, the end of row 0.
std::array<int, 8> RuleBoard::Eight(int k) const {
  if (!On_Board(k)) return {NoCell, NoCell, NoCell, NoCell, NoCell, NoCell, NoCell, NoCell};
  const int r = Row_Of(k), c = Column_Of(k);
  const bool up = r > 0;
  const bool down = r < n_ - 1;
  const bool left = c > 0;
  const bool right = c < n_ - 1;
  return {up ? k - n_ : NoCell,
          up && left ? k - n_ - 1 : NoCell,
          up && right ? k - n_ + 1 : NoCell,
          right ? k + 1 : NoCell,
          down ? k + n_ : NoCell,
          down && left ? k + n_ - 1 : NoCell,
          down && right ? k + n_ + 1 : NoCell,
          left ? k - 1 : NoCell};
}

int RuleBoard::Count_Orthogonal(int k, std::int16_t code) const {
  int count = 0;
  for (int neighbour : Orthogonal(k))
    if (Is(neighbour, code)) ++count;
  return count;
}

// The board keeps a span over CellState, so that vector must not be resized while the rating
// lives.
Rating::Rating(Main& w, std::span<const int> rowTarget, std::span<const int> colTarget)
    : window(w), board(w.CellState, w.PuzzleSize, rowTarget, colTarget) {
  for (int k = 0; k < board.Cell_Count(); ++k)
    if (board.Is(k, Tent)) unsurrounded[static_cast<std::size_t>(unsurroundedCount++)] = k;
}

// Cell k must still be open, because the open counts drop without a check. That also means a cell
// joins the tent queue at most once.
void Rating::Write_Open_Cell(int k, std::int16_t code) {
  window.CellState[static_cast<std::size_t>(k)] = code;
  board.Open_Cell_Decided(k, code);
  if (code == Tent) unsurrounded[static_cast<std::size_t>(unsurroundedCount++)] = k;
}

void Rating::Make_Grass(int k) {
  // A decided cell or NoCell is passed over and leaves Changed alone, so a rule that only repeats
  // known facts does not count as progress.
  if (!board.Is(k, Open)) return;
  Write_Open_Cell(k, Grass);
  Changed = true;
}

void Rating::Make_Tent(int k) {
  if (!board.Is(k, Open)) return;
  Write_Open_Cell(k, Tent);
  Changed = true;
}

void Grass_Around_Tents(Rating& rating) {
  const RuleBoard& board = rating.board;
  // Only grass is written here, so the queue does not grow while it is walked.
  for (int i = 0; i < rating.unsurroundedCount; ++i)
    for (int neighbour : board.Eight(rating.unsurrounded[static_cast<std::size_t>(i)]))
      if (board.Is(neighbour, Open)) rating.Write_Open_Cell(neighbour, Grass);
  rating.unsurroundedCount = 0;
}

}  // namespace ldv
