// Tests of the cell clicks: the state cycle, the step history, the count-label colours, the
// tree question and the solved test.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace ldv {
namespace {

using test::Game;
using test::Parse_Board;

// Drives Click_Cell on a fake window and checks the cell states, step history, label colours,
// penalties and message boxes that follow. Game supplies the order the tests build on: Start_Up
// first, then Play, which puts the board in, resets the end, pause and hint flags and restarts the
// puzzle. Cells hold 0 open, 1 grass, 2 tent or 3 tree, and a cell's index is row times size plus
// column. Solution is the solved board that Click_Towards plays up to.
const test::BoardFixture Solution = Parse_Board(test::SixBySix);

TEST(ClickCell, ThreeClicksCycleAnOpenCellThroughGrassAndTentBackToOpen) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  const int k = game.Index(1, 0);
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    game.main.Click_Cell(k);
    seen.push_back(game.main.CellState[k]);
    EXPECT_EQ(game.main.Grid[k].picture, game.main.CellState[k]);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(game.main.StepCount, 3);
  EXPECT_EQ(game.main.MaxStep, 3);
  EXPECT_EQ(game.main.LabelStap.caption, "3");
  // Steps are numbered from 1, so the first click is in slot 1 and the third in slot 3. The
  // history stores the cell's index, not its state.
  EXPECT_EQ(game.main.StepHistory[1], k);
  EXPECT_EQ(game.main.StepHistory[3], k);
  EXPECT_TRUE(game.main.cmdUndo.enabled);
  EXPECT_TRUE(game.main.cmdRestart.enabled);
  EXPECT_FALSE(game.main.cmdRedo.enabled);
}

TEST(ClickCell, GrassCellsOfTheStartCycleToo) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  game.Click(5, 5);
  EXPECT_EQ(game.main.CellState[game.Index(5, 5)], 2) << "grass becomes a tent";
}

TEST(ClickCell, PlayedToTheEndCongratulatesStopsTheClockAndEndsTheGame) {
  Game game;
  game.fake.settings.Set("Options", "Sound", "True");
  game.Start_Up();
  game.fake.clock.Set(20, 0, 0);
  game.Play(test::SixBySix);
  const int last = game.Index(4, 3);
  // Leaves out (4,3), index 27, which is grass in the solution. The five tents and all other cells
  // are right by then, so this open cell alone keeps the game from ending.
  game.Click_Towards(Solution, {last});
  EXPECT_FALSE(game.main.GameOver) << "one cell still open";
  EXPECT_EQ(game.Boxes(), 0u);
  game.fake.clock.Set(20, 2, 5);
  game.main.Tick_Clock();
  game.fake.sound.played.clear();

  game.main.Click_Cell(last);
  EXPECT_EQ(game.fake.sound.played, (std::vector<std::int32_t>{2, 0}));
  ASSERT_EQ(game.Boxes(), 1u);
  EXPECT_EQ(game.Last_Box().title, "Puzzle Solved!!!");
  EXPECT_EQ(game.Last_Box().text, "Congratulations! Your time is 02:05");
  EXPECT_EQ(game.Last_Box().icon, MsgIcon::None);
  EXPECT_EQ(game.Last_Box().buttons, MsgButtons::OK);
  EXPECT_TRUE(game.main.GameOver);
  EXPECT_FALSE(game.main.Timer3.enabled);
  EXPECT_EQ(game.main.ElapsedSeconds, 125);
  EXPECT_TRUE(game.main.cmdGenerate.enabled) << "the idle set";
  EXPECT_FALSE(game.main.cmdSolution.enabled);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(game.main.RowCnt[i].foreColour, ColourGreen) << "row " << i;
    EXPECT_EQ(game.main.ColCnt[i].foreColour, ColourGreen) << "column " << i;
  }

  // Free play stores nothing.
  EXPECT_EQ(game.main.StatusBar1[5].text, "Best Time: --:-- (No Best Time Yet)");
  EXPECT_EQ(game.main.StatusBar1[6].text, "Your Time: --:--");

  // Both clicks would act in a running game: (4,3) would turn from grass to tent, and the tree
  // (0,0) would ask its question. The unchanged board and box count rule out both.
  const std::string end = game.Board();
  game.Click(4, 3);
  game.Click(0, 0);
  EXPECT_EQ(game.Board(), end) << "clicks after the end are ignored";
  EXPECT_EQ(game.Boxes(), 1u);
}

TEST(ClickCell, AnExtraTentAMisplacedTentOrAnOpenCellIsNotSolved) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::int16_t>> changes;  // cell, code, over the solution
  };
  // Codes laid over a copy of Solution. Moving the tent from (3,4) to (3,1) keeps row 3 at one
  // tent, yet column 1 then holds three against a clue of 2 and column 4 none against 1. The last
  // entry has all five tents in place and fails only for the open cell (1,0).
  for (const Case& c : std::vector<Case>{
           {"an extra tent", {{3 * 6 + 1, 2}}},
           {"a misplaced tent", {{1 * 6 + 3, 1}, {2 * 6 + 4, 2}}},  // tree (1,4) tent south
           {"a tent moved off a tree", {{3 * 6 + 4, 1}, {3 * 6 + 1, 2}}},
           {"a tent missing", {{0 * 6 + 1, 1}}},
           {"a cell left open", {{1 * 6 + 0, 0}}}}) {
    Game game;
    game.Start_Up().Play(test::SixBySix);
    test::BoardFixture target = Solution;
    for (const auto& [k, code] : c.changes) target.cells[k] = code;
    game.Click_Towards(target);
    EXPECT_EQ(game.Board(), test::Board_Text(6, target.cells)) << c.what;
    EXPECT_FALSE(game.main.GameOver) << c.what;
    EXPECT_EQ(game.Boxes(), 0u) << c.what;
    EXPECT_TRUE(game.main.Timer3.enabled) << c.what;

    // Play has to go on from the wrong position. An extra tent at (3,1) takes two clicks, 2 to 0
    // to 1, and the second one completes the board.
    game.Click_Towards(Solution);
    EXPECT_TRUE(game.main.GameOver) << c.what << ", put right";
    ASSERT_EQ(game.Boxes(), 1u) << c.what;
    EXPECT_EQ(game.Last_Box().title, "Puzzle Solved!!!");
  }
}

// A line turns green when its tents match the clue and none of its cells is open, and red once it
// has more tents than the clue, open cells or not. With the right count but open cells left it
// keeps the window text colour.
TEST(ClickCell, ColoursTheLinesGreenWhenCompleteAndRedWithTooManyTents) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  Label& row1 = game.main.RowCnt[1];  // open cells (1,0), (1,1), (1,3); clue 1
  Label& col3 = game.main.ColCnt[3];  // open cells (1,3), (4,3); clue 1

  game.Click(1, 3, 2);  // the tent, but open cells are left in both lines
  EXPECT_EQ(row1.foreColour, SystemWindowText);
  EXPECT_EQ(col3.foreColour, SystemWindowText);
  game.Click(4, 3);  // the last open cell of column 3 becomes grass
  EXPECT_EQ(col3.foreColour, ColourGreen);
  EXPECT_EQ(row1.foreColour, SystemWindowText);
  game.Click(1, 0, 2);  // a second tent in row 1, open cells still there
  EXPECT_EQ(row1.foreColour, ColourRed);
  game.Click(1, 0);  // back to open
  game.Click(1, 0);
  EXPECT_EQ(row1.foreColour, SystemWindowText) << "grass, but (1,1) still open";
  game.Click(1, 1);
  EXPECT_EQ(row1.foreColour, ColourGreen);
}

TEST(ClickCell, IsIgnoredWhilePausedAfterTheEndDuringAHintOrWhileGenerating) {
  struct Case {
    const char* what;
    void (*set)(Main&);
  };
  // Each setter changes one flag after Play, because Play itself resets Paused, GameOver and
  // HintIdle. The lambdas capture nothing, which lets them convert to the plain function pointer
  // in Case.
  for (const Case& c : std::vector<Case>{{"paused", [](Main& m) { m.Paused = true; }},
                                         {"game over", [](Main& m) { m.GameOver = true; }},
                                         {"hint shown", [](Main& m) { m.HintIdle = false; }},
                                         {"generating", [](Main& m) { m.Generating = true; }}}) {
    Game game;
    game.Start_Up().Play(test::SixBySix);
    c.set(game.main);
    const std::string before = game.Board();
    game.Click(1, 0);
    game.Click(0, 0);  // a tree
    EXPECT_EQ(game.Board(), before) << c.what;
    EXPECT_EQ(game.main.StepCount, 0) << c.what;
    EXPECT_EQ(game.Boxes(), 0u) << c.what;
  }
}

TEST(ClickCell, IndexesOffTheBoardAreIgnored) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  const std::string before = game.Board();
  // 36 is the first index past a 6 by 6 board, and 323 is cell (17,17) of the 18-wide Grid, so a
  // control can exist for an index that is off the current board. Both ends of the signed 16-bit
  // range are tried as well.
  for (int k : {-1, 36, 323, 324, 32767, -32768}) game.main.Click_Cell(k);
  EXPECT_EQ(game.Board(), before);
  EXPECT_EQ(game.main.StepCount, 0);
}

TEST(ClickCell, ATreeTellsWhereItsTentIsAtAPenalty) {
  struct Case {
    int row, column;
    const char* answer;
  };
  // Each tree of the fixture, by its tent's side.
  for (const Case& c : std::vector<Case>{{0, 0, "The Tent for this Tree is East"},
                                         {1, 4, "The Tent for this Tree is West"},
                                         {2, 1, "The Tent for this Tree is West"},
                                         {4, 2, "The Tent for this Tree is West"},
                                         {4, 4, "The Tent for this Tree is North"}}) {
    Game game;
    game.Start_Up();
    // Play takes the start time from the clock, so the clock must be set before it. One minute
    // later the tick gives 60 seconds, and the answer adds 30 because the tent is not placed yet:
    // 90.
    game.fake.clock.Set(12, 0, 0);
    game.Play(test::SixBySix);
    game.fake.clock.Set(12, 1, 0);
    game.main.Tick_Clock();
    game.Click(c.row, c.column);
    ASSERT_EQ(game.Boxes(), 2u) << c.answer;
    EXPECT_EQ(game.fake.dialogs.boxes[0].title, "Hint required?");
    EXPECT_EQ(game.fake.dialogs.boxes[0].text,
              "You clicked on a Tree, which means that you want to know where the Tent resides "
              "of that Tree. Continue?");
    EXPECT_EQ(game.fake.dialogs.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(game.fake.dialogs.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(game.Last_Box().text, c.answer);
    EXPECT_EQ(game.Last_Box().title, "Tent Check");
    EXPECT_EQ(game.Last_Box().icon, MsgIcon::None);
    EXPECT_EQ(game.main.ElapsedSeconds, 90) << c.answer;
    EXPECT_EQ(game.main.StepCount, 0);
  }
}

TEST(ClickCell, ATreeWhoseTentIsPlacedCostsFifteenSecondsAndNoCostsNothing) {
  Game game;
  game.fake.settings.Set("Options", "Sound", "True");
  game.Start_Up();
  game.fake.clock.Set(12, 0, 0);
  game.Play(test::SixBySix);
  game.Click(0, 1, 2);  // the tent of tree (0,0)
  game.fake.sound.played.clear();
  const bool undoBefore = game.main.cmdUndo.enabled;

  game.fake.dialogs.answers = {MsgAnswer::No};
  game.Click(0, 0);
  EXPECT_EQ(game.Boxes(), 1u);
  EXPECT_EQ(game.main.ElapsedSeconds, 0);
  EXPECT_EQ(game.main.StartSeconds, 12 * 3600);

  game.Click(0, 0);
  EXPECT_EQ(game.main.ElapsedSeconds, 15);
  game.Click(2, 1);  // its tent is not placed yet
  EXPECT_EQ(game.main.ElapsedSeconds, 45);
  // The clock still stands at 12:00:00, so all elapsed time is penalty: 15 for the tree whose tent
  // is placed, then 30 for (2,1). It is charged by moving the start back, 43200 - 45 = 43155, so
  // later ticks keep counting it.
  EXPECT_EQ(game.main.StartSeconds, 12 * 3600 - 45);
  EXPECT_EQ(game.main.StepCount, 2) << "a tree click records no step";
  EXPECT_TRUE(game.fake.sound.played.empty()) << "and plays no sound";
  EXPECT_EQ(game.main.cmdUndo.enabled, undoBefore);
}

TEST(ClickCell, ATreesPenaltyIsChargedAfterTheAnswerWhileTheClockCountsTheBoxesOpenTime) {
  Game game;
  game.Start_Up();
  game.fake.clock.Set(12, 0, 0);
  game.Play(test::SixBySix);
  game.fake.clock.Set(12, 1, 0);
  game.main.Tick_Clock();
  // From here on an open box costs 10 seconds on a clock that stood at 60: 70 at the refused
  // question, 80 at the second question and 90 at the answer.
  test::Clock_Runs_While_Boxes_Open(game.fake, game.main, 10);
  std::vector<std::string> clockInBoxes;  // the clock as each box is read
  // The helper's hook is moved out before whileOpen is replaced, so the new hook can run it first
  // and read the label with the box's own time counted. Calling it through whileOpen would make
  // the new hook call itself.
  const auto ticking = std::move(game.fake.dialogs.whileOpen);
  game.fake.dialogs.whileOpen = [&](const test::AskedBox& box) {
    ticking(box);
    clockInBoxes.push_back(box.title + " " + game.main.LabelTijd.caption);
  };

  game.fake.dialogs.answers = {MsgAnswer::No};
  game.Click(2, 1);
  EXPECT_EQ(game.main.ElapsedSeconds, 70) << "the question's time counts, at no penalty";

  game.Click(2, 1);  // its tent is not placed: 30 seconds, once the answer is read
  EXPECT_EQ(clockInBoxes, (std::vector<std::string>{"Hint required? 01:10", "Hint required? 01:20",
                                                    "Tent Check 01:30"}));
  EXPECT_EQ(game.main.ElapsedSeconds, 90 + 30);
  EXPECT_EQ(game.main.LabelTijd.caption, "01:30") << "shown at the next tick";
  game.main.Tick_Clock();
  EXPECT_EQ(game.main.LabelTijd.caption, "02:00");
}

// A direction that leads off the board, or is 0, leaves no tent to name. The edge has to be judged
// by row and column: 11 + 1 = 12 and 18 - 1 = 17 are both valid indexes, but in another row than
// the tree.
TEST(ClickCell, ATreeWithoutAValidTentDirectionAnswersNothingAndCostsNothing) {
  test::BoardFixture f = Parse_Board({"1 1 1 1 1 1",    //
                                      ". T . . . . 1",  //
                                      ". . . . . T 1",  //
                                      ". . . . . . 1",  //
                                      "T . . T . . 1",  //
                                      ". . . . . . 1",  //
                                      ". . . . T . 1"});
  f.tentDir[1] = 1;   // north from row 0
  f.tentDir[11] = 2;  // east from the last column
  f.tentDir[18] = 4;  // west from the first column
  f.tentDir[34] = 3;  // south from the last row
  f.tentDir[21] = 0;
  Game game;
  game.Start_Up().Play(f);
  for (int k : {1, 11, 18, 34, 21}) {
    game.fake.dialogs.boxes.clear();
    game.main.Click_Cell(k);
    ASSERT_EQ(game.Boxes(), 1u) << k << ": only the question";
    EXPECT_EQ(game.Last_Box().title, "Hint required?");
    EXPECT_EQ(game.main.ElapsedSeconds, 0) << k;
  }
}

TEST(ClickCell, PastTheLastRecordableStepMovesAreMadeButNotRecorded) {
  Game game;
  game.Start_Up().Play(test::SixBySix);
  const int a = game.Index(1, 0), b = game.Index(1, 1);
  // 32767 is the top of a signed 16-bit value and the last step that is recorded. As 3 * 10922 =
  // 32766, one click is left over after the full cycles and the cell ends as grass.
  for (int i = 0; i < 32767; ++i) game.main.Click_Cell(a);
  ASSERT_EQ(game.main.StepCount, 32767);
  EXPECT_EQ(game.main.CellState[a], 32767 % 3);

  game.main.Click_Cell(b);
  EXPECT_EQ(game.main.CellState[b], 1) << "the move is made";
  EXPECT_EQ(game.main.StepCount, 32767);
  EXPECT_EQ(game.main.MaxStep, 32767);
  EXPECT_EQ(game.main.LabelStap.caption, "32767");
  EXPECT_EQ(game.main.StepHistory.size(), 32768u);
  EXPECT_EQ(game.main.StepHistory[32767], a);

  // The unrecorded click on b is passed over: the last recorded step belongs to a, which goes back
  // from 1 to 0 while b keeps its grass.
  game.main.Undo_Step();  // takes back the last recorded step
  EXPECT_EQ(game.main.CellState[a], 0);
  EXPECT_EQ(game.main.CellState[b], 1);
  EXPECT_EQ(game.main.StepCount, 32766);
  // The undo made slot 32767 free again, so this click, b from 1 to 2, is recorded there.
  game.main.Click_Cell(b);  // recorded again, in place of the undone step
  EXPECT_EQ(game.main.StepCount, 32767);
  EXPECT_EQ(game.main.StepHistory[32767], b);
  game.main.Undo_Step();
  game.main.Redo_Step();
  EXPECT_EQ(game.main.CellState[b], 2);
  EXPECT_FALSE(game.main.cmdRedo.enabled);
}

}  // namespace
}  // namespace ldv
