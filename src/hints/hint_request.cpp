// The hint request: the check of the player's cells against the solution, the common tail of a
// found hint, and the end of the hint chain.
#include <cstddef>
#include <string>

#include "board/cells.h"
#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

namespace {

const char* const ReportTitle = "Hint Report";
const char* const NotCorrect =
    "One or more fields are not correct!\nUndo untill all incorrect solved fields are restored?";
const char* const SeeThem = "Do you want to see the incorrect solved fields?";
const char* const BlinkingNotCorrect =
    "The blinking fields ar not correct! Click HERE to continue...";

constexpr int WrongCellsPenalty = 10;
constexpr int PenaltyPerWrongCell = 10;

}  // namespace

// A solution tent cell is one that a neighbouring tree points its tent at; grass there is
// wrong, and so is a tent anywhere else.
bool Main::Is_Wrong_Cell(int k) const {
  const int n = PuzzleSize;
  const auto cells = static_cast<std::size_t>(n > 0 ? n * n : 0);
  if (k < 0 || k >= CellCount || static_cast<std::size_t>(k) >= cells || CellState.size() < cells ||
      TentDir.size() < cells)
    return false;
  const int state = CellState[k];
  if (state != Grass && state != Tent) return false;
  const int row = k / n, column = k % n;
  const auto pointsAt = [&](int tree, int side) {
    return CellState[tree] == Tree && TentDir[tree] == side;
  };
  const bool solutionTent =
      (row > 0 && pointsAt(k - n, South)) || (column < n - 1 && pointsAt(k + 1, West)) ||
      (row < n - 1 && pointsAt(k + n, North)) || (column > 0 && pointsAt(k - 1, East));
  return state == Grass ? solutionTent : !solutionTent;
}

int Main::Count_Wrong_Cells() const {
  int wrong = 0;
  for (int k = 0; k < CellCount; ++k)
    if (Is_Wrong_Cell(k)) ++wrong;
  return wrong;
}

void Main::Give_Hint() {
  cmdPause.enabled = false;
  BlinkLast = -1;
  for (int k = 0; k < CellCount; ++k)
    if (Is_Wrong_Cell(k)) Add_Blink(k, CellState[k]);
  if (BlinkLast == -1) {
    Try_Simple_Hints();
    return;
  }

  HintIdle = false;
  Set_Buttons();
  Add_Penalty(WrongCellsPenalty);
  Speel(ErrorSound);
  if (P.dialogs.Message_Box(NotCorrect, ReportTitle, MsgIcon::Exclamation, MsgButtons::YesNo) ==
      MsgAnswer::Yes) {
    // Undo (silently, while HintIdle is False) back to the last board without a wrong cell.
    // The start of a game holds none, so this ends at step 0 at the latest.
    while (StepCount > 0 && Count_Wrong_Cells() > 0) {
      const auto before = StepCount;
      Undo_Step();
      if (StepCount >= before) break;  // no step could be taken back
    }
    BlinkLast = -1;
    HintIdle = true;
    Set_Buttons();
    return;
  }
  if (P.dialogs.Message_Box(SeeThem, ReportTitle, MsgIcon::Question, MsgButtons::YesNo) ==
      MsgAnswer::Yes) {
    Add_Penalty(PenaltyPerWrongCell * (BlinkLast + 1));
    lblHint.caption = BlinkingNotCorrect;
    Timer2.enabled = true;
    return;
  }
  HintIdle = true;
  Set_Buttons();
}

void Main::Show_Found_Hint(int penalty, const std::string& message, int sound) {
  lblHint.caption = message;
  Show_Found_Hint(penalty, sound);
}

void Main::Show_Found_Hint(int penalty, int sound) {
  HintIdle = false;
  Set_Buttons();
  Add_Penalty(penalty);
  Timer2.enabled = true;
  Speel(sound);
}

void Main::No_More_Hints() {
  Set_Buttons();
  lblHint.caption = NoMoreHints;
}

}  // namespace ldv
