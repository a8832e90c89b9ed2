// The board arrays and the placing of the cells and count labels for a board size.
#include "board/main_window.h"

namespace ldv {

Twips Cell_Pitch(int n) {
  if (n <= 6) return 1080;
  if (n == 7) return 840;
  if (n <= 9) return 720;
  if (n == 10) return 600;
  if (n <= 13) return 480;
  return 360;
}

void Main::Layout_Board() {
  const int n = PuzzleSize;
  CellCount = static_cast<std::int16_t>(n * n);
  CellState.assign(CellCount, 0);
  TentDir.assign(CellCount, 0);
  SolutionGrid.assign(CellCount, 0);

  for (auto& cell : Grid) cell.visible = false;
  for (auto& label : RowCnt) label.visible = false;
  for (auto& label : ColCnt) label.visible = false;

  const Twips p = Cell_Pitch(n);
  const Twips side = p + 15;  // neighbouring cells overlap by their border
  for (int i = 0; i < n; ++i) {
    ColCnt[i].place.width = side;
    ColCnt[i].place.left = 360 + i * p;
    RowCnt[i].place.top = 360 + i * p + (p - 255) / 2;
    for (int j = 0; j < n; ++j) Grid[i * n + j].place = {360 + j * p, 360 + i * p, side, side};
  }
  for (int k = 0; k < CellCount; ++k) {
    Grid[k].picture = 0;
    Grid[k].visible = true;
  }
  for (int i = 0; i < n; ++i) {
    RowCnt[i].visible = true;
    ColCnt[i].visible = true;
  }
}

}  // namespace ldv
