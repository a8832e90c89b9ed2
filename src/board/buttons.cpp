// Which command buttons are enabled, from the game state.
#include "board/main_window.h"

namespace ldv {

void Main::Set_Buttons() {
  const bool idle = GameOver;
  // A size outside MinSize to MaxSize counts as having no puzzles, so TotalPuzzles is not indexed
  // out of range.
  const std::int32_t total =
      PuzzleSize >= MinSize && PuzzleSize <= MaxSize ? TotalPuzzles[PuzzleSize] : 0;
  const bool open = !Paused && HintIdle;

  cmdOptions.enabled = idle;
  cmdGenerate.enabled = idle;
  cmdOpen.enabled = idle && total > 0;
  // With 20 puzzles in the pack, number 19 enables Next and number 20 does not.
  cmdNext.enabled = idle && PuzzleNumber >= 1 && PuzzleNumber < total;
  cmdPlayers.enabled = idle;
  cmdResetTime.enabled = idle;

  cmdRestart.enabled = !idle && StepCount != 0;
  cmdSolution.enabled = !idle;
  cmdUndo.enabled = !idle && StepCount != 0;
  cmdRedo.enabled = !idle && StepCount < MaxStep;
  cmdPause.enabled = !idle && open;
  cmdHint.enabled = !idle && open;
  cmdExit.enabled = true;
}

void Main::Prepare_New_Game() {
  StepCount = 0;
  MaxStep = 0;
  GameOver = false;
  HintIdle = true;
  Paused = false;
  // Must come before the three lines below: with GameOver false it would switch Pause, Solution
  // and Hint on again.
  Set_Buttons();
  cmdPause.enabled = false;
  cmdSolution.enabled = false;
  cmdHint.enabled = false;
}

}  // namespace ldv
