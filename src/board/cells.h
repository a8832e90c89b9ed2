// The cells of the board: what a cell holds, and where a tree's tent stands on its four sides.
#pragma once

#include <cstdint>

namespace ldv {

// What a cell holds, as the board arrays and the pack files store it.
constexpr std::int16_t Open = 0, Grass = 1, Tent = 2, Tree = 3;

// The sides as stored with every tree.
constexpr int North = 1, East = 2, South = 3, West = 4;

// The cell on the given side (North to West) of cell k on a board of n x n, or -1 when the side
// is not 1 to 4 or leads off the board: off the top or the bottom, or across the left or right
// edge into another row.
constexpr int Tent_Cell(int k, int side, int n) {
  const int row = k / n, column = k % n;
  switch (side) {
    case North:
      return row > 0 ? k - n : -1;
    case East:
      return column < n - 1 ? k + 1 : -1;
    case South:
      return row < n - 1 ? k + n : -1;
    case West:
      return column > 0 ? k - 1 : -1;
    default:
      return -1;
  }
}

}  // namespace ldv
