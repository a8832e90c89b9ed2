// The board a rule reads, the rater's writes into its work board and the grass around tents.
#include "generator/rules.h"

#include <algorithm>

#include "board/main_window.h"

namespace ldv {

RuleBoard::RuleBoard(std::span<const std::int16_t> cells, int n, std::span<const int> rowClues,
                     std::span<const int> colClues) {
  if (n < MinSize || n > MaxSize || cells.size() < static_cast<std::size_t>(n * n)) return;
  cells_ = cells.first(static_cast<std::size_t>(n * n));
  n_ = n;
  std::copy_n(rowClues.begin(), std::min(rowClues.size(), static_cast<std::size_t>(n)),
              rowClue_.begin());
  std::copy_n(colClues.begin(), std::min(colClues.size(), static_cast<std::size_t>(n)),
              colClue_.begin());
}

std::array<int, 8> RuleBoard::Eight(int k) const {
  const int up = Up(k), down = Down(k);
  return {
      up,   up != NoCell ? Left(up) : NoCell,     up != NoCell ? Right(up) : NoCell,     Right(k),
      down, down != NoCell ? Left(down) : NoCell, down != NoCell ? Right(down) : NoCell, Left(k)};
}

int RuleBoard::Count_Orthogonal(int k, std::int16_t code) const {
  int count = 0;
  for (int neighbour : Orthogonal(k))
    if (Is(neighbour, code)) ++count;
  return count;
}

int RuleBoard::Tents_Of(Line line) const {
  int tents = 0;
  for (int p = 0; p < n_; ++p)
    if (Is(Line_Cell(line, p), Tent)) ++tents;
  return tents;
}

Rating::Rating(Main& w, std::span<const int> rowTarget, std::span<const int> colTarget)
    : window(w), board(w.CellState, w.PuzzleSize, rowTarget, colTarget) {}

void Rating::Make_Grass(int k) {
  if (!board.Is(k, Open)) return;
  window.CellState[static_cast<std::size_t>(k)] = Grass;
  Changed = true;
}

void Rating::Make_Tent(int k) {
  if (!board.Is(k, Open)) return;
  window.CellState[static_cast<std::size_t>(k)] = Tent;
  Changed = true;
}

void Grass_Around_Tents(Rating& rating) {
  const RuleBoard& board = rating.board;
  for (int k = 0; k < board.Cell_Count(); ++k) {
    if (!board.Is(k, Tent)) continue;
    for (int neighbour : board.Eight(k))
      if (board.Is(neighbour, Open))
        rating.window.CellState[static_cast<std::size_t>(neighbour)] = Grass;
  }
}

}  // namespace ldv
