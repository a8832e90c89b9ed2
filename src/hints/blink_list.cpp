// The blink list: appending entries, the blink tick and the dismissal of a hint.
#include <algorithm>
#include <array>
#include <cstddef>

#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

namespace {

constexpr int HighlightShift = 4;  // picture k + 4 is picture k on a highlighted ground

// Paints every entry of the list with the picture that pictureOf(kind) gives. An entry whose
// cell is off the board, or whose kind names no picture, is passed over.
template <typename PictureOf>
void Paint_Blink_List(Main& m, PictureOf pictureOf) {
  const std::size_t entries = std::min({m.BlinkCell.size(), m.BlinkKind.size(),
                                        static_cast<std::size_t>(std::max(m.BlinkLast + 1, 0))});
  const int cells = std::min<int>(m.CellCount, static_cast<int>(m.Grid.size()));
  for (std::size_t i = 0; i < entries; ++i) {
    const int cell = m.BlinkCell[i];
    const int picture = pictureOf(m.BlinkKind[i]);
    if (cell < 0 || cell >= cells || picture < 0) continue;
    m.Grid[cell].picture = picture;
  }
}

}  // namespace

// Kind -k proposes picture k over an open cell; kinds 0 to 3 blink the cell's own picture
// against the open one; kinds 4 to 7 blink a highlighted picture against its normal one.
int Blink_Picture(int kind, bool phase) {
  if (kind < 0) {
    if (!phase) return 0;
    return kind >= -(CellPictures - 1) ? -kind : -1;
  }
  if (kind < HighlightShift) return phase ? 0 : kind;
  if (kind < CellPictures) return phase ? kind : kind - HighlightShift;
  return -1;
}

// At rest a cell shows its picture of phase False: a proposal its open cell, the others their
// normal picture.
int Rest_Picture(int kind) { return Blink_Picture(kind, false); }

void Main::Add_Blink(int cell, int kind) {
  BlinkLast = std::max(BlinkLast, -1) + 1;
  const auto size = static_cast<std::size_t>(BlinkLast) + 1;
  BlinkCell.resize(size);
  BlinkKind.resize(size);
  BlinkCell[BlinkLast] = cell;
  BlinkKind[BlinkLast] = kind;
}

void Main::Add_Blink_Two_Trees(int treeA, int treeB, int field) {
  Add_Blink(treeA, 3);
  Add_Blink(treeB, 3);
  Add_Blink(field, -1);
}

void Main::Add_Blink_Wing(int C, int orientation, int nA, int nB) {
  constexpr int HighlightedTree = 7, HighlightedOpen = 4;
  const RuleBoard board = Player_Board(*this);
  const auto cell = [&](int alongA, int alongB) {
    return Wing_Cell(board, C, orientation, alongA, alongB);
  };
  const auto claim = [&](int k) {
    if (board.Is(k, Open)) Add_Blink(k, HighlightedOpen);
  };
  Add_Blink(C, HighlightedTree);
  Add_Blink(cell(1, 0), HighlightedTree);
  Add_Blink(cell(0, 1), HighlightedTree);
  // The wing with A above and B to the right also shows the cell above A, whatever A's count.
  if (orientation == 2) claim(cell(2, 0));
  if (nA == 3) claim(cell(2, 0));
  if (nA == 3 || nB == 3) claim(cell(1, 1));
  if (nB == 3) claim(cell(0, 2));
  std::array<int, 4> around{cell(1, -1), cell(0, -1), cell(-1, 1), cell(-1, 0)};
  std::sort(around.begin(), around.end());
  for (int k : around) claim(k);
}

void Main::Blink_Hint() {
  const bool phase = BlinkPhase;
  Paint_Blink_List(*this, [phase](int kind) { return Blink_Picture(kind, phase); });
  BlinkPhase = !BlinkPhase;
}

void Main::Close_Hint() {
  if (Generating) return;
  if (lblHint.caption == NoMoreHints) {
    lblHint.caption.clear();
    return;
  }
  if (!HintIdle) {
    Timer2.enabled = false;
    lblHint.caption.clear();
    Paint_Blink_List(*this, Rest_Picture);
    HintIdle = true;
  }
  Set_Buttons();
}

}  // namespace ldv
