// The player's board as the hint rules read it: the cells in play and the clues of the labels.
#include <algorithm>
#include <array>
#include <cstdint>

#include "board/main_window.h"
#include "common/number_reading.h"
#include "hints/hints.h"

namespace ldv {

namespace {

// A clue as the label shows it, kept well inside the range of an int.
int Label_Clue(const Label& label) {
  constexpr std::int64_t Limit = 1 << 20;
  return static_cast<int>(std::clamp<std::int64_t>(Whole_Number(label.caption), -Limit, Limit));
}

}  // namespace

RuleBoard Player_Board(const Main& m) {
  std::array<int, MaxSize> rowClues{}, colClues{};
  for (std::size_t i = 0; i < rowClues.size(); ++i) {
    rowClues[i] = Label_Clue(m.RowCnt[i]);
    colClues[i] = Label_Clue(m.ColCnt[i]);
  }
  const int cells = std::clamp<int>(m.CellCount, 0, static_cast<int>(m.CellState.size()));
  RuleBoard board(std::span(m.CellState).first(static_cast<std::size_t>(cells)), m.PuzzleSize,
                  rowClues, colClues);
  board.servedFieldOppositeTent = true;
  return board;
}

}  // namespace ldv
