// Candidate boards as the generator makes them, from a seed: a shuffled visit order, then
// passes over it that pair a tree with a tent in one drawn direction until no pair fits.
// Used to feed the uniqueness search the boards it meets in the game.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/main_window.h"

namespace ldv::test {

struct CandidateBoard {
  int n = 0;
  std::vector<std::int16_t> cells;    // 0 open, 1 grass, 2 tent, 3 tree
  std::vector<std::int16_t> tentDir;  // per tree 1 up, 2 right, 3 down, 4 left
  std::vector<int> rowClues, colClues;
  int trees = 0;
};

inline CandidateBoard Make_Candidate(int n, std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  auto draw = [&engine] { return static_cast<double>(engine() >> 11) * 0x1.0p-53; };

  CandidateBoard b;
  b.n = n;
  const int cells = n * n;
  b.cells.assign(cells, 0);
  b.tentDir.assign(cells, 0);
  b.rowClues.assign(n, 0);
  b.colClues.assign(n, 0);

  std::vector<int> order(cells);
  for (int k = 0; k < cells; ++k) order[k] = k;
  for (int s = 0; s < 5000; ++s) {
    const int a = static_cast<int>(cells * draw());
    const int c = static_cast<int>(cells * draw());
    std::swap(order[a], order[c]);
  }

  auto saturated = [&] {
    for (int k = 0; k < cells; ++k) {
      if (b.cells[k] >= 2) continue;
      const int r = k / n, c = k % n;
      if ((r > 0 && b.cells[k - n] == 0) || (c < n - 1 && b.cells[k + 1] == 0) ||
          (r < n - 1 && b.cells[k + n] == 0) || (c > 0 && b.cells[k - 1] == 0))
        return false;
    }
    return true;
  };

  do {
    for (int i = 0; i < cells; ++i) {
      const int d = order[i];
      if (b.cells[d] >= 2) continue;
      const int dir = static_cast<int>(4 * draw());
      const int r = d / n, c = d % n;
      int t = -1;
      if (dir == 0 && r > 0) t = d - n;
      if (dir == 1 && c < n - 1) t = d + 1;
      if (dir == 2 && r < n - 1) t = d + n;
      if (dir == 3 && c > 0) t = d - 1;
      if (t < 0 || b.cells[t] != 0) continue;
      b.cells[d] = 3;
      b.tentDir[d] = static_cast<std::int16_t>(dir + 1);
      b.cells[t] = 2;
      const int tr = t / n, tc = t % n;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          const int gr = tr + dr, gc = tc + dc;
          if (gr < 0 || gr >= n || gc < 0 || gc >= n) continue;
          if (b.cells[gr * n + gc] == 0) b.cells[gr * n + gc] = 1;
        }
      ++b.rowClues[tr];
      ++b.colClues[tc];
      ++b.trees;
    }
  } while (!saturated());
  return b;
}

// Puts the candidate on the window as the generator leaves it for the search: the board in
// CellState, the directions in TentDir, the tree count and the clues in the count labels.
inline void Put_Candidate(Main& m, const CandidateBoard& b) {
  m.PuzzleSize = static_cast<std::int16_t>(b.n);
  m.Layout_Board();
  m.CellState = b.cells;
  m.TentDir = b.tentDir;
  m.TreeCount = static_cast<std::int16_t>(b.trees);
  for (int i = 0; i < b.n; ++i) {
    m.RowCnt[i].caption = std::to_string(b.rowClues[i]);
    m.ColCnt[i].caption = std::to_string(b.colClues[i]);
  }
}

}  // namespace ldv::test
