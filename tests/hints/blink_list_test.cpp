// Tests of the blink list: appending, the blink tick and the dismissal of a hint.
#include <gtest/gtest.h>

#include <climits>

#include "hint_fixture.h"
#include "hints/hints.h"

namespace ldv {
namespace {

using test::Entries;
using test::HintTable;

// No trees: every cell open.
const auto Open6 = test::Lines(R"(
  000000
  ...... 0
  ...... 0
  ...... 0
  ...... 0
  ...... 0
  ...... 0
)");

TEST(AddBlink, GrowsBothListsAndKeepsTheEarlierEntries) {
  HintTable t;
  t.Play(Open6);
  // BlinkLast is the index of the last entry, so -1 means an empty list. Tests that fill the list
  // through Add_Blink set it first.
  t.main.BlinkLast = -1;
  t.main.Add_Blink(7, -1);
  t.main.Add_Blink(3, 2);
  EXPECT_EQ(t.Blink_Entries(), (Entries{{7, -1}, {3, 2}}));
  // The vectors may be longer than the list, because entries past BlinkLast stay in them; hence a
  // lower bound and not an exact size.
  EXPECT_GE(t.main.BlinkCell.size(), 2u);
  EXPECT_GE(t.main.BlinkKind.size(), 2u);
}

TEST(AddBlink, OverwritesEntriesDroppedByEmptyingTheList) {
  HintTable t;
  t.Play(Open6);
  t.main.BlinkLast = -1;
  t.main.Add_Blink(7, -1);
  t.main.Add_Blink(8, -1);
  // Emptying moves the index alone: slots 0 and 1 still hold cells 7 and 8. Add_Blink has to write
  // over slot 0; a plain push to the end would leave {7, -1} as the first entry.
  t.main.BlinkLast = -1;
  t.main.Add_Blink(9, 3);
  EXPECT_EQ(t.Blink_Entries(), (Entries{{9, 3}}));
}

TEST(AddBlinkTwoTrees, AppendsBothTreesThenTheFieldAsGrass) {
  HintTable t;
  t.Play(Open6);
  t.main.BlinkLast = -1;
  // An entry made beforehand shows that the two-tree call appends to the list and does not start a
  // new one.
  t.main.Add_Blink(0, -2);
  t.main.Add_Blink_Two_Trees(14, 21, 20);
  EXPECT_EQ(t.Blink_Entries(), (Entries{{0, -2}, {14, 3}, {21, 3}, {20, -1}}));
}

// The table of kinds: the picture in phase True, in phase False, and after the dismissal.
struct KindCase {
  int kind, phaseTrue, phaseFalse, dismissed;
};
// A negative kind shows its absolute value in phase True and the open picture 0 in phase False.
// Kinds 0 to 3 do the reverse: 0 in phase True, their own picture in phase False. Kinds 4 to 7
// show themselves in phase True and kind - 4 in phase False, so 6 alternates between 6 and 2. The
// dismissal leaves the same picture as phase False.
const std::vector<KindCase> Kinds = {
    {-1, 1, 0, 0}, {-2, 2, 0, 0}, {-3, 3, 0, 0}, {-7, 7, 0, 0}, {0, 0, 0, 0}, {1, 0, 1, 1},
    {2, 0, 2, 2},  {3, 0, 3, 3},  {4, 4, 0, 0},  {5, 5, 1, 1},  {6, 6, 2, 2}, {7, 7, 3, 3},
};

TEST(BlinkHint, ShowsEveryKindInBothPhasesAndRestoresItOnDismissal) {
  HintTable t;
  t.Play(Open6);
  t.main.BlinkLast = -1;
  // Entry i goes to cell i, so the twelve kinds lie on separate cells and the index serves for
  // both the table and the grid.
  for (std::size_t i = 0; i < Kinds.size(); ++i)
    t.main.Add_Blink(static_cast<int>(i), Kinds[i].kind);
  // The list was built without Give_Hint, so the state of a hint on display is set by hand; with
  // HintIdle still true Close_Hint would not restore the cells.
  t.main.HintIdle = false;
  t.main.Timer2.enabled = true;
  t.main.lblHint.caption = "A hint";

  t.main.BlinkPhase = true;
  t.main.Blink_Hint();
  // A tick paints with the phase it finds and flips it afterwards, so the flag already names the
  // next tick's phase.
  EXPECT_FALSE(t.main.BlinkPhase);
  for (std::size_t i = 0; i < Kinds.size(); ++i)
    EXPECT_EQ(t.main.Grid[i].picture, Kinds[i].phaseTrue) << "kind " << Kinds[i].kind;
  t.main.Blink_Hint();
  EXPECT_TRUE(t.main.BlinkPhase);
  for (std::size_t i = 0; i < Kinds.size(); ++i)
    EXPECT_EQ(t.main.Grid[i].picture, Kinds[i].phaseFalse) << "kind " << Kinds[i].kind;

  t.main.Blink_Hint();  // back in phase True: the dismissal restores from there
  // Kind 6 shows picture 6 at this moment, so finding 2 below proves that the dismissal repainted
  // the cell.
  t.main.Close_Hint();
  for (std::size_t i = 0; i < Kinds.size(); ++i)
    EXPECT_EQ(t.main.Grid[i].picture, Kinds[i].dismissed) << "kind " << Kinds[i].kind;
  EXPECT_FALSE(t.main.Timer2.enabled);
  EXPECT_TRUE(t.main.HintIdle);
  EXPECT_EQ(t.main.lblHint.caption, "");
  EXPECT_TRUE(t.main.cmdHint.enabled);
  EXPECT_TRUE(t.main.cmdPause.enabled);
}

// Entries are painted in list order, so the last one for a cell wins. In phase False kind -2
// paints 0 and then kind 3 paints 3; in phase True they paint 2 and then 0. Both results differ
// from what the first entry alone would give.
TEST(BlinkHint, ShowsTheLaterEntryOfACellListedTwice) {
  HintTable t;
  t.Play(Open6);
  t.main.BlinkLast = -1;
  t.main.Add_Blink(5, -2);
  t.main.Add_Blink(5, 3);
  t.main.BlinkPhase = false;
  t.main.Blink_Hint();
  EXPECT_EQ(t.main.Grid[5].picture, 3);
  t.main.Blink_Hint();
  EXPECT_EQ(t.main.Grid[5].picture, 0);
}

TEST(BlinkHint, IgnoresEntriesAfterTheLastOne) {
  HintTable t;
  t.Play(Open6);
  t.main.BlinkLast = -1;
  t.main.Add_Blink(1, -2);
  t.main.Add_Blink(2, -2);
  // Cell 2 stays in the vectors at index 1 but is now outside the list, so its picture must remain
  // open.
  t.main.BlinkLast = 0;
  t.main.BlinkPhase = true;
  t.main.Blink_Hint();
  EXPECT_EQ(t.main.Grid[1].picture, 2);
  EXPECT_EQ(t.main.Grid[2].picture, 0);
}

TEST(BlinkHint, PassesOverEntriesThatNameNoCellOfTheBoardOrNoPicture) {
  HintTable t;
  t.Play(Open6);  // 36 cells; the window holds pictures for 324
  const std::vector<int> before = t.Pictures();
  t.main.BlinkLast = -1;
  t.main.Add_Blink(-1, -2);
  t.main.Add_Blink(36, -2);  // on the window, off the board
  // The window's pictures have indices 0 to 323, which makes 324 the first one past their end.
  t.main.Add_Blink(324, -2);
  t.main.Add_Blink(INT_MAX, 3);
  t.main.Add_Blink(INT_MIN, 3);
  // Kind 8 has to be refused in both phases: taking off 4, as for kinds 4 to 7, would give 4, a
  // picture that does exist.
  t.main.Add_Blink(10, 8);
  t.main.Add_Blink(11, -8);
  // The absolute value of INT_MIN does not fit in an int, so the range must be checked without
  // negating the kind first.
  t.main.Add_Blink(12, INT_MIN);
  t.main.Add_Blink(13, INT_MAX);
  // Standing last, this entry is reached only if the bad ones are skipped one by one and do not
  // end the loop.
  t.main.Add_Blink(14, -2);  // a good one after them
  for (bool phase : {true, false}) {
    t.main.BlinkPhase = phase;
    t.main.Blink_Hint();
    std::vector<int> expected = before;
    expected[14] = phase ? 2 : 0;
    if (!phase) expected[11] = expected[12] = 0;  // a proposal over an open cell shows it open
    EXPECT_EQ(t.Pictures(), expected) << "phase " << phase;
    // Start_Game gives pictures to the board's 36 cells alone, so -1 here means that no tick has
    // painted cell 36.
    EXPECT_EQ(t.main.Grid[36].picture, -1);
  }
}

// The index claims three entries, but only cell 4 has a kind to go with it; cells 5 and 6 must be
// left out and not paired with memory past the end of BlinkKind.
TEST(BlinkHint, StaysWithinTheListsWhenTheLastIndexRunsPastThem) {
  HintTable t;
  t.Play(Open6);
  t.main.BlinkCell = {4, 5, 6};  // left longer by a rating, which grows the cells alone
  t.main.BlinkKind = {-2};
  t.main.BlinkLast = 2;
  t.main.BlinkPhase = true;
  t.main.Blink_Hint();
  EXPECT_EQ(t.main.Grid[4].picture, 2);
  EXPECT_EQ(t.main.Grid[5].picture, 0);
  // Any negative index counts as empty: the tick paints nothing, and the next Add_Blink starts at
  // slot 0, not at -5 + 1.
  t.main.BlinkLast = -5;
  t.main.Blink_Hint();
  t.main.Add_Blink(7, -1);
  EXPECT_EQ(t.Blink_Entries(), (Entries{{7, -1}}));
}

TEST(BlinkPhase, IsNeverResetSoTheNextHintMayStartInTheOtherPhase) {
  HintTable t;
  t.Play(Open6);
  t.main.BlinkLast = -1;
  t.main.Add_Blink(3, -2);
  t.main.HintIdle = false;
  t.main.BlinkPhase = true;
  // Three flips from True end in False, so the phase differs from the one this hint started with.
  for (int tick = 0; tick < 3; ++tick) t.main.Blink_Hint();
  t.main.Close_Hint();
  EXPECT_FALSE(t.main.BlinkPhase);
  t.main.Give_Hint();  // finds nothing on this board
  EXPECT_FALSE(t.main.BlinkPhase);
}

TEST(CloseHint, OnTheEndOfTheChainOnlyClearsTheCaption) {
  HintTable t;
  t.Play(Open6);
  // Play left HintIdle true, so the caption is what marks the end of the chain here.
  t.main.lblHint.caption = "No more logical hints available...";
  t.main.cmdHint.enabled = false;  // states Set_Buttons would change
  t.main.cmdPause.enabled = false;
  t.main.Close_Hint();
  EXPECT_EQ(t.main.lblHint.caption, "");
  EXPECT_FALSE(t.main.cmdHint.enabled);
  EXPECT_FALSE(t.main.cmdPause.enabled);
  EXPECT_TRUE(t.main.HintIdle);
}

TEST(CloseHint, WithoutAHintOnDisplayOnlyRefreshesTheButtons) {
  HintTable t;
  t.Play(Open6);
  t.main.BlinkLast = -1;
  t.main.Add_Blink(2, -2);  // left over from wrong cells shown without blinking
  t.main.Grid[2].picture = 0;
  t.main.cmdHint.enabled = false;
  t.main.Close_Hint();
  EXPECT_EQ(t.main.lblHint.caption, "RULES");
  EXPECT_EQ(t.main.Grid[2].picture, 0);
  EXPECT_TRUE(t.main.cmdHint.enabled);
  EXPECT_TRUE(t.main.HintIdle);
}

TEST(ShowSolution, DismissesAHintOnDisplayBeforePaintingTheSolution) {
  const auto solution = test::Lines(R"(
    100000
    T^.... 1
    ...... 0
    ...... 0
    ...... 0
    ...... 0
    ...... 0
  )");
  HintTable t;
  t.Play(solution, test::Lines(R"(
    100000
    T..... 1
    ...... 0
    ...... 0
    ...... 0
    ...... 0
    ...... 0
  )"));
  // SolutionGrid uses the cell codes 3 for a tree and 2 for a tent; the cells left at 0 are
  // painted as grass, which is why the expected pictures start out as 1.
  t.main.SolutionGrid.assign(36, 0);
  t.main.SolutionGrid[0] = 3;
  t.main.SolutionGrid[1] = 2;
  t.main.Give_Hint();  // every cell away from the tree blinks as grass
  ASSERT_FALSE(t.main.HintIdle);
  t.main.BlinkPhase = false;
  t.main.Blink_Hint();
  const Entries shown = t.Blink_Entries();

  // The dismissal has to come first. It puts picture 0 back on the 33 blinking cells, so running
  // it after the painting would wipe out the solution's grass there.
  t.main.Show_Solution();

  EXPECT_FALSE(t.main.Timer2.enabled) << "no tick may paint over the solution";
  EXPECT_TRUE(t.main.HintIdle);
  EXPECT_EQ(t.main.lblHint.caption, "");
  EXPECT_EQ(t.Blink_Entries(), shown) << "the list stays until the next request";
  std::vector<int> expected(36, 1);
  expected[0] = 3;
  expected[1] = 2;
  EXPECT_EQ(t.Pictures(), expected);
}

TEST(CloseHint, IsIgnoredWhileAPuzzleIsBeingGenerated) {
  HintTable t;
  t.Play(Open6);
  t.main.BlinkLast = -1;
  t.main.Add_Blink(2, -2);
  t.main.HintIdle = false;
  t.main.Timer2.enabled = true;
  // This is the phase True picture of kind -2; a dismissal would turn it back to 0.
  t.main.Grid[2].picture = 2;
  t.main.Generating = true;
  // The end-of-chain caption has a branch of its own in Close_Hint, so the generating check must
  // come before that one too.
  for (const char* caption : {"A hint", "No more logical hints available..."}) {
    t.main.lblHint.caption = caption;
    t.main.Close_Hint();
    EXPECT_EQ(t.main.lblHint.caption, caption);
    EXPECT_TRUE(t.main.Timer2.enabled);
    EXPECT_FALSE(t.main.HintIdle);
    EXPECT_EQ(t.main.Grid[2].picture, 2);
  }
}

}  // namespace
}  // namespace ldv
