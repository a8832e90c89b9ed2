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

}  // namespace
}  // namespace ldv
