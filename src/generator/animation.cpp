// The waiting animation shown on the board while a puzzle is generated: four cells run along
// the diagonals from the corners inward, showing grass, then a tent, then a tree.
#include "board/main_window.h"

namespace ldv {

namespace {

constexpr int Positions = 9;
constexpr int Phases = 3;

// Shows picture on the four cells at distance p from the corners, skipping those off the board.
void Paint_Position(Main& m, int p, int picture) {
  const int n = m.PuzzleSize;
  const int cells[4][2] = {{p, p}, {n - 1 - p, p}, {n - 1 - p, n - 1 - p}, {p, n - 1 - p}};
  for (const auto& cell : cells) {
    const int row = cell[0], column = cell[1];
    if (row < 0 || row >= n || column < 0 || column >= n) continue;
    m.Grid[row * n + column].picture = picture;
  }
}

}  // namespace

void Main::Animate_Generation() {
  if (PuzzleSize < 1 || PuzzleSize > MaxSize) return;
  if (AnimRestart) {
    AnimPhase = 0;
    AnimPosition = 0;
    Paint_Position(*this, 0, 1);
    AnimRestart = false;
    return;
  }
  const int old = AnimPosition;
  AnimPosition = static_cast<std::int16_t>((old + 1) % Positions);
  if (AnimPosition == 0) AnimPhase = static_cast<std::int16_t>((AnimPhase + 1) % Phases);
  Paint_Position(*this, AnimPosition, AnimPhase + 1);
  Paint_Position(*this, old, 0);
}

}  // namespace ldv
