// The uniqueness search written out plainly, as the reference for the game's own search: the
// work board is rebuilt from the base board at every step and the clues are counted afresh.
// Slow on purpose; tests and benchmarks compare the game's answers with it.
#pragma once

#include <cstdint>
#include <vector>

#include "board/main_window.h"
#include "common/number_reading.h"

namespace ldv::test {

// Every open cell among the eight around a tent becomes grass, up-left to down-right.
inline void Literal_Grass_Around_Tent(int cell, int n, std::vector<std::int16_t>& board) {
  const int row = cell / n, col = cell % n;
  const int rows[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  const int cols[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  for (int j = 0; j < 8; ++j) {
    const int r = row + rows[j], c = col + cols[j];
    if (r < 0 || r >= n || c < 0 || c >= n) continue;
    if (board[r * n + c] == 0) board[r * n + c] = 1;
  }
}

// The cell in direction 1 up, 2 right, 3 down, 4 left of a cell, or -1 off the board.
inline int Literal_Step(int cell, int dir, int n) {
  const int row = cell / n, col = cell % n;
  switch (dir) {
    case 1:
      return row > 0 ? cell - n : -1;
    case 2:
      return col < n - 1 ? cell + 1 : -1;
    case 3:
      return row < n - 1 ? cell + n : -1;
    case 4:
      return col > 0 ? cell - 1 : -1;
    default:
      return -1;
  }
}

// Same answers and side effects as Main::CheckUniqueSolution: the base board in CellState, the
// last work board in SolutionGrid, False when the event loop reports that the program is ending.
inline bool Literal_Check_Unique_Solution(Main& m) {
  const int n = m.PuzzleSize;
  const int cells = n * n;
  std::vector<std::int64_t> rowClue(n), colClue(n);
  for (int i = 0; i < n; ++i) {
    rowClue[i] = Whole_Number(m.RowCnt[i].caption);
    colClue[i] = Whole_Number(m.ColCnt[i].caption);
  }

  // Base board.
  std::vector<std::int16_t>& base = m.CellState;
  std::vector<int> treeCell;
  for (int k = 0; k < cells; ++k) {
    if (base[k] == 3) {
      treeCell.push_back(k);
    } else {
      base[k] = 0;
      const int r = k / n, c = k % n;
      bool tree = false;
      if (r > 0 && base[k - n] == 3) tree = true;
      if (c < n - 1 && base[k + 1] == 3) tree = true;
      if (r < n - 1 && base[k + n] == 3) tree = true;
      if (c > 0 && base[k - 1] == 3) tree = true;
      if (!tree) base[k] = 1;
    }
  }
  for (int r = 0; r < n; ++r)
    if (rowClue[r] == 0)
      for (int c = 0; c < n; ++c)
        if (base[r * n + c] == 0) base[r * n + c] = 1;
  for (int c = 0; c < n; ++c)
    if (colClue[c] == 0)
      for (int r = 0; r < n; ++r)
        if (base[r * n + c] == 0) base[r * n + c] = 1;

  // Search.
  const int t = static_cast<int>(treeCell.size());
  std::vector<int> treeDir(t, 0);
  std::vector<std::int16_t>& work = m.SolutionGrid;
  int i = t - 1;
  bool foundOne = false;
  for (;;) {
    if (m.P.events.Hand_Over()) return false;
    if (i == -1) {
      if (foundOne) return false;
      foundOne = true;
      i = 0;
    }
    if (i == t) return true;

    for (int k = 0; k < cells; ++k) work[k] = base[k];
    for (int j = t - 1; j >= i + 1; --j) {
      const int tent = Literal_Step(treeCell[j], treeDir[j], n);
      work[tent] = 2;
      Literal_Grass_Around_Tent(tent, n, work);
    }

    bool consistent = true;
    const int row = treeCell[i] / n;
    if (row + 2 < n) {
      int tents = 0;
      for (int c = 0; c < n; ++c) tents += work[(row + 2) * n + c] == 2;
      if (tents != rowClue[row + 2]) consistent = false;
    }
    for (int r = 0; consistent && r < n; ++r) {
      int tents = 0;
      for (int c = 0; c < n; ++c) tents += work[r * n + c] == 2;
      if (tents > rowClue[r]) consistent = false;
    }
    for (int c = 0; consistent && c < n; ++c) {
      int tents = 0;
      for (int r = 0; r < n; ++r) tents += work[r * n + c] == 2;
      if (tents > colClue[c]) consistent = false;
    }

    if (!consistent) {
      i = i + 1;
      continue;
    }
    for (;;) {
      treeDir[i] = (treeDir[i] + 1) % 5;
      const int tent = Literal_Step(treeCell[i], treeDir[i], n);
      if (tent >= 0 && work[tent] == 0) {
        work[tent] = 2;
        Literal_Grass_Around_Tent(tent, n, work);
        i = i - 1;
        break;
      }
      if (treeDir[i] == 0) {
        i = i + 1;
        break;
      }
    }
  }
}

}  // namespace ldv::test
