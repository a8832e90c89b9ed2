// Tests of the hint request: the check of the player's cells against the solution, the batch
// undo, the showing of the wrong cells and the end of the hint chain.
#include <gtest/gtest.h>

#include "hint_fixture.h"

namespace ldv {
namespace {

using test::Entries;
using test::HintTable;
using test::Lines;

// Tree (0,0) has its tent east at (0,1), which also touches tree (1,1), whose tent is south.
const auto Solution = Lines(R"(
  120020
  T^.... 1
  .T.... 0
  .^..^. 2
  ....T. 0
  ^..... 1
  T..T^. 1
)");

TEST(WrongCells, AreGrassOnASolutionTentAndTentsAnywhereElse) {
  HintTable t;
  // (0,1) is right although tree (1,1) points elsewhere; grass at (2,4) and the tent at (3,3)
  // are wrong.
  t.Play(Solution, Lines(R"(
    120020
    T^g... 1
    gT.... 0
    .^..g. 2
    ...^T. 0
    ^..... 1
    T..T^. 1
  )"));
  EXPECT_FALSE(t.main.Is_Wrong_Cell(t.Cell(0, 1)));
  EXPECT_FALSE(t.main.Is_Wrong_Cell(t.Cell(0, 2)));
  EXPECT_FALSE(t.main.Is_Wrong_Cell(t.Cell(2, 0)));
  EXPECT_FALSE(t.main.Is_Wrong_Cell(t.Cell(2, 2)));  // open cells are never wrong
  EXPECT_FALSE(t.main.Is_Wrong_Cell(t.Cell(0, 0)));  // nor trees
  EXPECT_TRUE(t.main.Is_Wrong_Cell(t.Cell(2, 4)));
  EXPECT_TRUE(t.main.Is_Wrong_Cell(t.Cell(3, 3)));
  EXPECT_EQ(t.main.Count_Wrong_Cells(), 2);
}

TEST(WrongCells, AreNotReadAcrossTheEdgesOfTheBoard) {
  // The tree at the end of row 0 points east, which would be the first cell of row 1 if rows
  // wrapped; a tent there is wrong.
  HintTable t;
  t.Play(Lines(R"(
    100000
    .....T 0
    ...... 1
    ...... 0
    ...... 0
    ...... 0
    ...... 0
  )"));
  t.main.TentDir[t.Cell(0, 5)] = 2;
  t.main.CellState[t.Cell(1, 0)] = 2;
  EXPECT_TRUE(t.main.Is_Wrong_Cell(t.Cell(1, 0)));
}

TEST(GiveHint, EndsTheChainWithNoMoreHintsWhenNoRuleApplies) {
  HintTable t;
  t.Play(Solution, Lines(R"(
    120020
    T^gggg 1
    gTgggg 0
    g^gg^g 2
    ggggTg 0
    ^ggggg 1
    TggT^g 1
  )"));
  t.main.Give_Hint();
  EXPECT_TRUE(t.fake.dialogs.boxes.empty());
  EXPECT_EQ(t.main.lblHint.caption, "No more logical hints available...");
  EXPECT_EQ(t.main.BlinkLast, -1);
  EXPECT_EQ(t.Penalty(), 0);
  EXPECT_TRUE(t.Sounds().empty());
  EXPECT_TRUE(t.main.HintIdle);
  EXPECT_FALSE(t.main.Timer2.enabled);
  EXPECT_TRUE(t.main.cmdHint.enabled);
  EXPECT_TRUE(t.main.cmdPause.enabled);

  t.main.Close_Hint();
  EXPECT_EQ(t.main.lblHint.caption, "");
}

// The trees of the solution above and nothing else.
const auto TreesOnly = Lines(R"(
  120020
  T..... 1
  .T.... 0
  ...... 2
  ....T. 0
  ...... 1
  T..T.. 1
)");

TEST(GiveHint, SendsABoardWithoutGrassOrTentsStraightToTheRules) {
  HintTable t;
  t.Play(Solution, TreesOnly);
  t.main.Give_Hint();
  EXPECT_TRUE(t.fake.dialogs.boxes.empty());
  EXPECT_EQ(t.main.lblHint.caption,
            "The blinking field is not next to a tree, it must be grass! Click HERE to "
            "continue...");
  EXPECT_EQ(t.Penalty(), 5) << "only the hint's own penalty";
}

TEST(GiveHint, YesUndoesEveryStepBackToTheLastRightBoardForTenSeconds) {
  HintTable t;
  t.Play(Solution, TreesOnly);
  t.main.Click_Cell(t.Cell(0, 2));  // grass, right
  t.main.Click_Cell(t.Cell(0, 3));  // grass, right
  t.main.Click_Cell(t.Cell(0, 3));  // tent, wrong
  t.main.Click_Cell(t.Cell(3, 0));  // grass, right, but after the wrong step
  t.Mark();
  t.fake.dialogs.answers = {MsgAnswer::Yes};

  t.main.Give_Hint();

  ASSERT_EQ(t.fake.dialogs.boxes.size(), 1u);
  const test::AskedBox& box = t.fake.dialogs.boxes[0];
  EXPECT_EQ(box.text,
            "One or more fields are not correct!\nUndo untill all incorrect solved fields are "
            "restored?");
  EXPECT_EQ(box.title, "Hint Report");
  EXPECT_EQ(box.icon, MsgIcon::Exclamation);
  EXPECT_EQ(box.buttons, MsgButtons::YesNo);
  EXPECT_EQ(t.main.StepCount, 2);
  EXPECT_EQ(t.main.MaxStep, 4) << "the undone steps can be redone";
  EXPECT_EQ(t.main.CellState[t.Cell(0, 3)], 1);
  EXPECT_EQ(t.main.CellState[t.Cell(3, 0)], 0);
  EXPECT_EQ(t.main.CellState[t.Cell(0, 2)], 1);
  EXPECT_EQ(t.Penalty(), 10);
  EXPECT_EQ(t.Sounds(), std::vector<int>{8}) << "the undo is silent";
  EXPECT_EQ(t.main.BlinkLast, -1);
  EXPECT_TRUE(t.main.HintIdle);
  EXPECT_FALSE(t.main.Timer2.enabled);
  EXPECT_TRUE(t.main.cmdHint.enabled);
  EXPECT_TRUE(t.main.cmdPause.enabled);
}

// A right grass cell, a tent where no tree points, and grass on two cells where trees point.
const auto ThreeWrong = Lines(R"(
  120020
  T.g^.. 1
  .T.... 0
  .g..g. 2
  ....T. 0
  ...... 1
  T..T.. 1
)");

TEST(GiveHint, NoThenYesBlinksExactlyTheWrongCellsForTenSecondsMoreEach) {
  HintTable t;
  t.Play(Solution, ThreeWrong);
  t.fake.dialogs.answers = {MsgAnswer::No, MsgAnswer::Yes};

  t.main.Give_Hint();

  ASSERT_EQ(t.fake.dialogs.boxes.size(), 2u);
  EXPECT_EQ(t.fake.dialogs.boxes[1].text, "Do you want to see the incorrect solved fields?");
  EXPECT_EQ(t.fake.dialogs.boxes[1].title, "Hint Report");
  EXPECT_EQ(t.fake.dialogs.boxes[1].icon, MsgIcon::Question);
  EXPECT_EQ(t.Blink_Entries(), (Entries{{t.Cell(0, 3), 2}, {t.Cell(2, 1), 1}, {t.Cell(2, 4), 1}}));
  EXPECT_EQ(t.Penalty(), 40);
  EXPECT_EQ(t.main.lblHint.caption,
            "The blinking fields ar not correct! Click HERE to continue...");
  EXPECT_TRUE(t.main.Timer2.enabled);
  EXPECT_FALSE(t.main.HintIdle);
  EXPECT_FALSE(t.main.cmdHint.enabled);

  // The wrong cells blink against the open picture and keep their own after the dismissal.
  t.main.BlinkPhase = true;
  t.main.Blink_Hint();
  for (int k : {t.Cell(0, 3), t.Cell(2, 1), t.Cell(2, 4)}) EXPECT_EQ(t.main.Grid[k].picture, 0);
  EXPECT_EQ(t.main.Grid[t.Cell(0, 2)].picture, 1) << "a right cell does not blink";
  t.main.Close_Hint();
  EXPECT_EQ(t.main.Grid[t.Cell(0, 3)].picture, 2);
  EXPECT_EQ(t.main.Grid[t.Cell(2, 1)].picture, 1);
  EXPECT_EQ(t.main.Grid[t.Cell(2, 4)].picture, 1);
}

TEST(GiveHint, NoTwiceCostsTenSecondsAndLeavesTheBoardAndTheLabelAsTheyWere) {
  HintTable t;
  t.Play(Solution, ThreeWrong);
  const auto board = t.main.CellState;
  t.fake.dialogs.answers = {MsgAnswer::No, MsgAnswer::No};

  t.main.Give_Hint();

  EXPECT_EQ(t.fake.dialogs.boxes.size(), 2u);
  EXPECT_EQ(t.Penalty(), 10);
  EXPECT_EQ(t.main.CellState, board);
  EXPECT_EQ(t.main.lblHint.caption, "RULES");
  EXPECT_TRUE(t.main.HintIdle);
  EXPECT_FALSE(t.main.Timer2.enabled);
  EXPECT_TRUE(t.main.cmdHint.enabled);
  EXPECT_TRUE(t.main.cmdPause.enabled);
}

}  // namespace
}  // namespace ldv
