// Tests of starting and restarting a puzzle: the solution, the automatic grass, the clock.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace ldv {
namespace {

using test::Game;
using test::Parse_Board;

// Starts puzzles through Game and checks what Restart_Puzzle derives from the installed board: the
// solution, the automatic grass, the label colours, the counters and the clock. Cells other than
// trees go back to open; then a cell with no tree directly above, below, left or right becomes
// grass, and a line with clue 0 turns green and has its open cells grassed. Play resets GameOver,
// HintIdle and Paused before it restarts, so tests that need earlier moves, a pause or a shown
// hint call Restart_Puzzle again themselves.
TEST(RestartPuzzle, ClearsTheBoardToTreesAndGrassesCellsWithNoTreeNeighbour) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  EXPECT_EQ(game.Board(),
            "T.gg.g\n"
            "..g.Tg\n"
            ".Tgg.g\n"
            "g.gg.g\n"
            "g.T.Tg\n"
            "gggggg\n");
  EXPECT_EQ(game.Pictures(), game.Board()) << "every cell shows its state";
}

TEST(RestartPuzzle, DiagonalTreesDoNotCountAndTheBoardEdgeHasNoTree) {
  Game game;
  // Clues of 1 everywhere keep the zero-clue rule out of the result. (1,4) touches the trees (0,5)
  // and (2,3) only at corners and becomes grass. (1,0) is index 6, right after the tree at index 5
  // in the row above, and is grass too, so neighbours do not wrap round the edge.
  game.Start_Up().Play({"1 1 1 1 1 1",    //
                        ". . . . . T 1",  //
                        ". . . . . . 1",  //
                        ". . . T . . 1",  //
                        ". . . . . . 1",  //
                        ". . . . . . 1",  //
                        "T . . . . . 1"});
  EXPECT_EQ(game.Board(),
            "gggg.T\n"
            "ggg.g.\n"
            "gg.T.g\n"
            "ggg.gg\n"
            ".ggggg\n"
            "T.gggg\n");
}

TEST(RestartPuzzle, AZeroClueLineTurnsGreenAndAllItsOpenCellsAreGrass) {
  Game game;
  // (2,2) has a tree to its left and would stay open, but column 2 has clue 0 and makes it grass.
  // Open cells remain only where both clues are above 0: (0,1), (2,0), (4,1) and (4,3).
  game.Start_Up().Play({"1 1 0 1 0 0",    //
                        "T ^ . . . . 1",  //
                        ". . . . . . 0",  //
                        "^ T . . . . 1",  //
                        ". . . . . . 0",  //
                        ". . T ^ . . 1",  //
                        ". . . . . . 0"});
  for (int r : {1, 3, 5}) EXPECT_EQ(game.main.RowCnt[r].foreColour, ColourGreen) << r;
  for (int r : {0, 2, 4}) EXPECT_EQ(game.main.RowCnt[r].foreColour, SystemWindowText) << r;
  for (int c : {2, 4, 5}) EXPECT_EQ(game.main.ColCnt[c].foreColour, ColourGreen) << c;
  for (int c : {0, 1, 3}) EXPECT_EQ(game.main.ColCnt[c].foreColour, SystemWindowText) << c;
  EXPECT_EQ(game.Board(),
            "T.gggg\n"
            "gggggg\n"
            ".Tgggg\n"
            "gggggg\n"
            "g.T.gg\n"
            "gggggg\n");
  // Row 5 and column 5 were all grass before the line check already, and still turn green.
  EXPECT_EQ(game.main.RowCnt[5].foreColour, ColourGreen);
  EXPECT_EQ(game.main.ColCnt[5].foreColour, ColourGreen);
}

TEST(RestartPuzzle, BuildsTheSolutionFromTheTreesAndTheirTentDirections) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  // SolutionGrid marks trees with 3 and tents with 2 and leaves the rest 0, unlike CellState,
  // which has 1 for grass. Each tent lies one step from its tree: east of 0 is 1, west of 10 is 9,
  // and north of 28 is 28 - 6 = 22.
  std::vector<std::int16_t> expected(36, 0);
  for (int k : {0, 10, 13, 26, 28}) expected[k] = 3;
  for (int k : {1, 9, 12, 22, 25}) expected[k] = 2;
  EXPECT_EQ(game.main.SolutionGrid, expected);
}

TEST(RestartPuzzle, ATentDirectionOffTheBoardMarksNoTentAnywhere) {
  // Trees on every edge, each pointing outward; one more with a value outside 1 to 4.
  Game game;
  game.Start_Up();
  test::BoardFixture f = Parse_Board({"1 1 1 1 1 1",    //
                                      ". T . . . . 1",  //
                                      ". . . . . T 1",  //
                                      ". . . . . . 1",  //
                                      "T . . T . . 1",  //
                                      ". . . . . . 1",  //
                                      ". . . . T . 1"});
  f.tentDir[1] = 1;   // north from row 0
  f.tentDir[11] = 2;  // east from column 5: would be the first cell of row 2
  f.tentDir[18] = 4;  // west from column 0: would be the last cell of row 2
  f.tentDir[34] = 3;  // south from row 5
  f.tentDir[21] = 7;  // no direction at all
  game.Play(f);
  // Expects 3 on the trees and 0 elsewhere. By index alone, 11 + 1 = 12 and 18 - 1 = 17 would put
  // tents in row 2, while 1 - 6 = -5 and 34 + 6 = 40 would fall outside the 36 cells.
  for (int k = 0; k < 36; ++k) {
    EXPECT_EQ(game.main.SolutionGrid[k], game.main.CellState[k] == 3 ? 3 : 0) << k;
  }
  EXPECT_FALSE(game.main.GameOver) << "such a puzzle plays on";
}

TEST(RestartPuzzle, AfterMovesPutsTheStartBackAndTheCounterAtZero) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  const std::string start = game.Board();
  game.Click(0, 1, 2);  // a tent: row 0 complete but open cells left
  game.Click(1, 0);     // grass
  game.Click(3, 4, 2);
  game.main.Undo_Step();
  // The clicks make 2 + 1 + 2 = 5 steps and the undo takes one back, so the restart has both a
  // step count and a step to redo to clear.
  ASSERT_EQ(game.main.StepCount, 4);
  game.main.RowCnt[0].foreColour = ColourRed;
  game.main.Restart_Puzzle();
  EXPECT_EQ(game.Board(), start);
  EXPECT_EQ(game.Pictures(), start);
  EXPECT_EQ(game.main.StepCount, 0);
  EXPECT_EQ(game.main.MaxStep, 0);
  EXPECT_EQ(game.main.LabelStap.caption, "0");
  EXPECT_FALSE(game.main.cmdUndo.enabled);
  EXPECT_FALSE(game.main.cmdRedo.enabled);
  EXPECT_FALSE(game.main.cmdRestart.enabled);
  EXPECT_TRUE(game.main.cmdSolution.enabled);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game.main.RowCnt[i].foreColour, SystemWindowText) << i;
  EXPECT_EQ(game.main.RowCnt[5].foreColour, ColourGreen);
  game.main.Undo_Step();
  EXPECT_EQ(game.Board(), start) << "the automatic grass is no step";
}

TEST(RestartPuzzle, PutsEveryRowAndColumnLabelBackToItsStartingColour) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  game.Click(1, 0, 2);  // two tents in column 0: red
  game.Click(2, 0, 2);
  game.Click(1, 3, 2);  // column 3 complete: green
  game.Click(4, 3);
  ASSERT_EQ(game.main.ColCnt[0].foreColour, ColourRed);
  ASSERT_EQ(game.main.ColCnt[3].foreColour, ColourGreen);
  for (int i = 0; i < 6; ++i) {  // whatever the colours were, in every line
    game.main.RowCnt[i].foreColour = ColourRed;
    game.main.ColCnt[i].foreColour = ColourRed;
  }
  game.main.Restart_Puzzle();
  // Only the lines whose clue is 0 start green: row 5 and columns 2 and 5.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(game.main.RowCnt[i].foreColour, i == 5 ? ColourGreen : SystemWindowText)
        << "row " << i;
    EXPECT_EQ(game.main.ColCnt[i].foreColour, i == 2 || i == 5 ? ColourGreen : SystemWindowText)
        << "column " << i;
  }
}

TEST(RestartPuzzle, StartsTheClockAtZeroAndPlaysTheDiscardSound) {
  Game game;
  game.fake.settings.Set("Options", "Sound", "True");
  game.Start_Up();
  game.fake.clock.Set(14, 3, 9);
  // Set after Start_Up, which shows 00:00 itself, so the label can get back to zero only through
  // the restart.
  game.main.LabelTijd.caption = "12:34";
  game.Play(test::SixBySix);
  EXPECT_EQ(game.main.LabelTijd.caption, "00:00");
  EXPECT_TRUE(game.main.Timer3.enabled);
  EXPECT_EQ(game.main.StartSeconds, 14 * 3600 + 3 * 60 + 9);
  EXPECT_EQ(game.main.NowSeconds, game.main.StartSeconds);
  EXPECT_EQ(game.main.TimeText, "14:03:09");
  // The list is not cleared beforehand, so start-up and Play together played this one sound.
  EXPECT_EQ(game.fake.sound.played, std::vector<std::int32_t>{1});
}

TEST(RestartPuzzle, UnderThePauseCoverOrAShownHintLeavesThemUp) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  game.main.Pause_Game();
  // Called directly, because Play would reset Paused before restarting. The restart sets the clock
  // going even so, while the cover stays up and the pause button stays disabled.
  game.main.Restart_Puzzle();
  EXPECT_TRUE(game.main.Paused);
  EXPECT_TRUE(game.main.Shield.visible);
  EXPECT_TRUE(game.main.Timer3.enabled) << "the clock runs behind the cover";
  EXPECT_FALSE(game.main.cmdPause.enabled);

  game.main.Resume_Game();
  game.main.HintIdle = false;
  game.main.Restart_Puzzle();
  EXPECT_FALSE(game.main.HintIdle);
  EXPECT_FALSE(game.main.cmdHint.enabled);
}

}  // namespace
}  // namespace ldv
