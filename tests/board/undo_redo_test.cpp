// Tests of walking the step history back and forth, and of showing the solution.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace ldv {
namespace {

using test::Game;

// Clicks take a cell from open (0) to grass (1) to tent (2) and back to open, so three clicks make
// three steps. Undoing them passes through 2, 1 and 0, and redoing gives 1, 2 and 0. Both ends are
// 0, which is why the states in between are recorded.
TEST(UndoRedo, WalkAThreeClickCycleBackAndForth) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  const int k = game.Index(1, 0);
  game.Click(1, 0, 3);
  std::vector<int> undone, redone;
  std::vector<std::string> counters;
  for (int i = 0; i < 3; ++i) {
    game.main.Undo_Step();
    undone.push_back(game.main.CellState[k]);
    // For these three states the picture number equals the state number, so a step that changed
    // the state without repainting the cell would show up here.
    EXPECT_EQ(game.main.Grid[k].picture, game.main.CellState[k]);
    counters.push_back(game.main.LabelStap.caption);
  }
  EXPECT_EQ(undone, (std::vector<int>{2, 1, 0})) << "open was a tent before, then grass";
  EXPECT_EQ(counters, (std::vector<std::string>{"2", "1", "0"}));
  EXPECT_FALSE(game.main.cmdUndo.enabled);
  EXPECT_FALSE(game.main.cmdRestart.enabled);
  EXPECT_TRUE(game.main.cmdRedo.enabled);
  for (int i = 0; i < 3; ++i) {
    game.main.Redo_Step();
    redone.push_back(game.main.CellState[k]);
    EXPECT_EQ(game.main.Grid[k].picture, game.main.CellState[k]);
  }
  EXPECT_EQ(redone, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(game.main.LabelStap.caption, "3");
  EXPECT_FALSE(game.main.cmdRedo.enabled);
  // MaxStep is the length of the history and StepCount the position in it. Walking moves StepCount
  // alone.
  EXPECT_EQ(game.main.MaxStep, 3) << "Undo and Redo keep the history";
}

TEST(UndoRedo, DoNothingAtTheEndsOfTheHistory) {
  Game game;
  game.fake.settings.Set("Options", "Sound", "True");
  game.Start_Up().Play(test::SixBySix);
  // Starting a puzzle may already have played something; clearing the list leaves just what the
  // calls below add.
  game.fake.sound.played.clear();
  const std::string start = game.Board();
  game.main.Undo_Step();
  game.main.Redo_Step();
  EXPECT_EQ(game.Board(), start);
  EXPECT_EQ(game.main.StepCount, 0);
  EXPECT_TRUE(game.fake.sound.played.empty());

  game.Click(1, 0);
  game.fake.sound.played.clear();
  game.main.Redo_Step();
  EXPECT_EQ(game.main.StepCount, 1);
  EXPECT_TRUE(game.fake.sound.played.empty());
  game.main.Undo_Step();
  game.main.Redo_Step();
  // One sound 6 for the step back and one for the step forward. The calls that found no step to
  // walk added none.
  EXPECT_EQ(game.fake.sound.played, (std::vector<std::int32_t>{6, 6}));
}

// Three clicks and two undos leave the position at 1 of 3. The new click becomes step 2 and cuts
// the history there, so MaxStep falls from 3 to 2 and Redo has nothing to bring back.
TEST(UndoRedo, AClickAfterUndoDropsTheUndoneSteps) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  game.Click(1, 0);
  game.Click(1, 1);
  game.Click(3, 1);
  game.main.Undo_Step();
  game.main.Undo_Step();
  game.Click(4, 3);
  EXPECT_EQ(game.main.StepCount, 2);
  EXPECT_EQ(game.main.MaxStep, 2);
  EXPECT_FALSE(game.main.cmdRedo.enabled);
  game.main.Redo_Step();
  EXPECT_EQ(game.main.CellState[game.Index(1, 1)], 0) << "the undone step stays undone";
  // Takes back the click on (4,3), which shows that it took the place of the dropped second step.
  // The first step, grass on (1,0), stays.
  game.main.Undo_Step();
  EXPECT_EQ(game.main.CellState[game.Index(4, 3)], 0);
  EXPECT_EQ(game.main.CellState[game.Index(1, 0)], 1);
}

// Undo and Redo colour a line by its tents alone: more than the clue is red, exactly the clue is
// green, fewer is the default colour. Row 1 has clue 1, so two tents are red and one is green
// although (1,1) is still open. After a click the open cells count too, as the next test shows for
// row 4.
TEST(UndoRedo, ALineWithItsClueOfTentsIsGreenAfterUndoEvenWithOpenCells) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  Label& row1 = game.main.RowCnt[1];  // open cells (1,0), (1,1), (1,3); clue 1
  game.Click(1, 3, 2);
  game.Click(1, 0, 2);
  EXPECT_EQ(row1.foreColour, ColourRed);
  game.main.Undo_Step();  // (1,0) back to grass: one tent, (1,1) still open
  EXPECT_EQ(row1.foreColour, ColourGreen);
  game.main.Redo_Step();
  EXPECT_EQ(row1.foreColour, ColourRed);
  game.main.Undo_Step();
  game.main.Undo_Step();
  game.main.Undo_Step();  // (1,0) open, (1,3) back to grass: no tent
  EXPECT_EQ(row1.foreColour, SystemWindowText);
  EXPECT_EQ(game.main.ColCnt[3].foreColour, SystemWindowText);
}

// The cell (4,3) lies in row 4 and column 3, and the two lines must change differently. Undoing
// its tent leaves row 4 with none and column 3 with one, so default and green. Redoing it gives
// one and two, so green and red.
TEST(UndoRedo, RecolourTheColumnAsWellAsTheRowOfTheCell) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  Label& row4 = game.main.RowCnt[4];  // clue 1, open cells (4,1) and (4,3)
  Label& col3 = game.main.ColCnt[3];  // clue 1, open cells (1,3) and (4,3)
  game.Click(1, 3, 2);
  game.Click(4, 3, 2);  // a second tent in column 3
  ASSERT_EQ(col3.foreColour, ColourRed);
  // Row 4 already has its one tent here but is not green, because the last action was a click and
  // a cell is open. The same board reached by Redo below is green.
  ASSERT_EQ(row4.foreColour, SystemWindowText) << "(4,1) is still open";
  // The steps form a sequence on one game, so each row starts from the board the row before it
  // left; they cannot be reordered.
  const struct {
    const char* step;
    void (Main::*action)();
    Colour row, column;
  } steps[] = {
      {"undo: (4,3) grass", &Main::Undo_Step, SystemWindowText, ColourGreen},
      {"redo: (4,3) a tent again", &Main::Redo_Step, ColourGreen, ColourRed},
      {"undo again", &Main::Undo_Step, SystemWindowText, ColourGreen},
  };
  for (const auto& s : steps) {
    (game.main.*s.action)();
    EXPECT_EQ(row4.foreColour, s.row) << s.step;
    EXPECT_EQ(col3.foreColour, s.column) << s.step;
  }
}

// A hint on display makes Undo silent: state, picture and counter change, but no sound is played
// and the buttons are not refreshed. Redo does its full work in the same situation. The two clicks
// give two steps to walk.
TEST(UndoRedo, WhileAHintIsShownUndoStillCountsAndRedoKeepsItsSoundAndButtons) {
  Game game;
  game.fake.settings.Set("Options", "Sound", "True");
  game.Start_Up().Play(test::SixBySix);
  game.Click(1, 3, 2);  // column 3: one tent, (4,3) open
  // Clearing HintIdle by hand stands for a hint on display. Set_Buttons must follow, since the
  // buttons do not change with the flag by themselves and the checks below depend on their
  // starting state.
  game.main.HintIdle = false;
  game.main.Set_Buttons();
  game.fake.sound.played.clear();

  game.main.Undo_Step();  // silent
  EXPECT_EQ(game.main.StepCount, 1);
  EXPECT_EQ(game.main.LabelStap.caption, "1");
  EXPECT_EQ(game.main.Grid[game.Index(1, 3)].picture, 1);
  game.main.Undo_Step();
  EXPECT_EQ(game.main.LabelStap.caption, "0");
  EXPECT_TRUE(game.fake.sound.played.empty());
  EXPECT_FALSE(game.main.cmdRedo.enabled) << "silent: the buttons are left as they were";

  game.main.Redo_Step();  // Redo has no silent mode
  EXPECT_EQ(game.main.StepCount, 1);
  EXPECT_EQ(game.main.LabelStap.caption, "1");
  EXPECT_EQ(game.fake.sound.played, std::vector<std::int32_t>{6});
  EXPECT_TRUE(game.main.cmdRedo.enabled) << "refreshed";
  EXPECT_TRUE(game.main.cmdUndo.enabled);
  game.main.Redo_Step();
  EXPECT_EQ(game.main.LabelStap.caption, "2");
  // The column gets its tent back and turns green although (4,3) is open, so the colouring by
  // tents alone holds during a hint as well.
  EXPECT_EQ(game.main.ColCnt[3].foreColour, ColourGreen);
  EXPECT_EQ(game.fake.sound.played, (std::vector<std::int32_t>{6, 6}));
  EXPECT_FALSE(game.main.cmdRedo.enabled) << "refreshed at the end of the history";
  EXPECT_FALSE(game.main.cmdHint.enabled) << "refreshed with the hint still shown";
  EXPECT_FALSE(game.main.cmdPause.enabled);
}

TEST(UndoStep, WhileAHintIsShownPlaysNoSoundAndLeavesTheButtons) {
  Game game;
  game.fake.settings.Set("Options", "Sound", "True");
  game.Start_Up().Play(test::SixBySix);
  game.Click(1, 0);
  game.Click(1, 1);
  game.main.HintIdle = false;
  game.main.Set_Buttons();
  game.fake.sound.played.clear();
  game.main.Undo_Step();
  game.main.Undo_Step();
  EXPECT_EQ(game.main.StepCount, 0);
  EXPECT_EQ(game.main.CellState[game.Index(1, 0)], 0);
  EXPECT_TRUE(game.fake.sound.played.empty());
  // The button stays enabled at step 0 because the silent mode does not refresh it. Undo can
  // therefore still be pressed with nothing left, and the call below checks that Undo_Step itself
  // stops at the start and does not rely on the button.
  EXPECT_TRUE(game.main.cmdUndo.enabled) << "not refreshed";
  EXPECT_FALSE(game.main.cmdRedo.enabled) << "not refreshed";
  game.main.Undo_Step();
  EXPECT_EQ(game.main.StepCount, 0);
  EXPECT_EQ(game.main.CellState[game.Index(1, 0)], 0);
}

// The solution is painted over the pictures while the cell states and the history stay. The
// player's tent on (3,1) is wrong, so its picture turns to grass, yet the saved board text still
// matches. In the picture text, ^ is a tent, T a tree and g grass.
TEST(ShowSolution, PaintsTentsTreesAndGrassStopsTheClockAndEndsTheGame) {
  Game game;
  game.fake.settings.Set("Options", "Sound", "True");
  game.Start_Up().Play(test::SixBySix);
  game.Click(3, 1, 2);
  game.Click(1, 0);
  const std::string board = game.Board();
  game.fake.sound.played.clear();
  game.main.Show_Solution();
  EXPECT_EQ(game.Pictures(),
            "T^gggg\n"
            "ggg^Tg\n"
            "^Tgggg\n"
            "gggg^g\n"
            "g^TgTg\n"
            "gggggg\n");
  EXPECT_EQ(game.Board(), board) << "the cell states stay";
  // Two clicks on (3,1) and one on (1,0) make three steps; showing the solution adds none.
  EXPECT_EQ(game.main.StepCount, 3);
  EXPECT_FALSE(game.main.Timer3.enabled);
  EXPECT_TRUE(game.main.GameOver);
  EXPECT_EQ(game.fake.sound.played, std::vector<std::int32_t>{4});
  EXPECT_EQ(game.Boxes(), 0u);
  EXPECT_TRUE(game.main.cmdGenerate.enabled);
  EXPECT_TRUE(game.main.cmdOptions.enabled);
  EXPECT_TRUE(game.main.cmdPlayers.enabled);
  EXPECT_TRUE(game.main.cmdResetTime.enabled);
  EXPECT_FALSE(game.main.cmdUndo.enabled);
  // A click after the end of the game must not change a cell, although (1,1) was open before.
  game.Click(1, 1);
  EXPECT_EQ(game.Board(), board);
}

// The hint has to end before the solution is painted. Otherwise the blinking could go on and put
// the hint's pictures back over the solution.
TEST(ShowSolution, WhileAHintIsShownEndsTheHintFirstSoItsCellsShowTheSolution) {
  Game game;
  game.fake.settings.Set("Options", "Sound", "True");
  game.Start_Up().Play(test::SixBySix);
  // A hint on display: a tent proposed on a cell whose solution is grass, and a tree
  // highlighted, caught in the blink phase that shows them.
  const int grassCell = game.Index(1, 0), tree = game.Index(0, 0);
  // The two entries use different signs: -2 shows picture 2, the proposed tent, while 7 is shown
  // as picture 7. Blink_Hint paints them because BlinkPhase is set to true first.
  game.main.Add_Blink(grassCell, -2);
  game.main.Add_Blink(tree, 7);
  game.main.lblHint.caption = "A hint. Click HERE to continue...";
  game.main.HintIdle = false;
  game.main.Timer2.enabled = true;
  game.main.BlinkPhase = true;
  game.main.Blink_Hint();
  // Stops here if the hint is not on screen; without it the pictures after Show_Solution would
  // prove nothing about ending a hint.
  ASSERT_EQ(game.main.Grid[grassCell].picture, 2);
  ASSERT_EQ(game.main.Grid[tree].picture, 7);
  game.fake.sound.played.clear();

  game.main.Show_Solution();

  EXPECT_TRUE(game.main.HintIdle);
  EXPECT_FALSE(game.main.Timer2.enabled) << "the blinking stops";
  EXPECT_EQ(game.main.lblHint.caption, "");
  EXPECT_EQ(game.Pictures(),
            "T^gggg\n"
            "ggg^Tg\n"
            "^Tgggg\n"
            "gggg^g\n"
            "g^TgTg\n"
            "gggggg\n");
  EXPECT_EQ(game.fake.sound.played, std::vector<std::int32_t>{4});
  EXPECT_TRUE(game.main.GameOver);
  EXPECT_TRUE(game.main.cmdGenerate.enabled);
  EXPECT_FALSE(game.main.cmdHint.enabled);
}

TEST(ShowSolution, UnderThePauseCoverPaintsBehindIt) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  game.main.Pause_Game();
  game.main.Show_Solution();
  EXPECT_TRUE(game.main.Shield.visible);
  EXPECT_TRUE(game.main.Paused);
  // Cell 1 is row 0, column 1, a tent in the solution. Its picture is already painted while the
  // cover is still visible, and the cover goes away with Resume_Game, not with the solution.
  EXPECT_EQ(game.main.Grid[1].picture, 2);
  game.main.Resume_Game();
  EXPECT_FALSE(game.main.Shield.visible);
  EXPECT_TRUE(game.main.Timer3.enabled) << "Continue runs the clock again";
}

}  // namespace
}  // namespace ldv
