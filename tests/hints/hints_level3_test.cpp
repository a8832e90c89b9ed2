// The hints of level 3: each rule found on the player's board with its blinking cells, penalty,
// sound and message; the cases of the shared field of two trees with their pieced messages;
// and the hints agreeing with the rater at the states of real ratings.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fakes/rating_states.h"
#include "hint_fixture.h"
#include "hints/hints.h"
#include "rating_boards.h"

namespace ldv {
namespace {

using test::Entries;
using test::Fixture_Lines;
using test::HintTable;
using test::Lines;

const std::string CornerPairMessage =
    "None of the two blanking trees can have the blinking open field to place his tent without "
    "leaving the other tree any possibility to place his tent, therefore this field must be "
    "grass! Click HERE to continue...";
const std::string M1 =
    "One of the blinking trees can't place his tent on the blinking field between them without "
    "causing the other tree loosing the possibility to place his tent.";
const std::string M3 =
    "All possibilities for both blinking trees to place their tents, results in grass for the "
    "blinking open field!";
const std::string M4 =
    "All possibilities for both blinking trees to place their tents, results in grass for the "
    "blinking open field(s)!";
const std::string M5 =
    " Since the field with the blinking tent is the only other option for that tree to place his "
    "tent, that field must be a tent!";
const std::string M6 =
    " As a result of that, the other two fields where the tent of that tree can be placed, the "
    "blinking field between those two other options must be grass!";
const std::string M7 =
    " As a result of that, we can know the position of the tents for both trees.";
const std::string M8 = " You can place a tent on every field with a blinking tent.";
const std::string M9 = " Click HERE to continue...";

// ---- Each rule on a board where no rule of a lower level applies --------------------------------

struct HintCase {
  const char* rule;
  std::string board;
  Entries entries;
  int penalty;
  std::string message;
};

// Every open cell touches a tree, every tree has two open cells or more, and the clues of 9 are
// out of reach, so no rule of levels 1 and 2 applies.
const std::vector<HintCase> Cases = {
    {"3.1 Corner_Pair_Grass: the tree above has no far cell, the right one's is grass",
     R"(
       999999
       gT.ggg 9
       g.Tggg 9
       gg.ggg 9
       gggggg 9
       gggggg 9
       gggggg 9)",
     {{7, -1}, {1, 3}, {8, 3}},
     15,
     CornerPairMessage},
    {"3.2 Shared_Field_Pair: the left tree's far cell is its only other option",
     R"(
       999999
       gggggg 9
       ggg.gg 9
       .T.Tgg 9
       gggggg 9
       gggggg 9
       gggggg 9)",
     {{13, 3}, {15, 3}, {14, 4}, {12, -2}},
     30,
     M1 + M5 + M9},
    {"3.3 Last_Tent_Row: the gap between the trees of a row missing one tent",
     R"(
       999999
       gggggg 9
       gg.g.g 9
       ^gT.T. 2
       Tggggg 9
       gggggg 9
       gggggg 9)",
     {{15, -1}},
     15,
     "The placement for the last tent in this row makes it impossible for the blinking field to "
     "be a tent, so it must be grass! Click HERE to continue..."},
    {"3.4 Last_Tent_Column: the same board mirrored",
     R"(
       992999
       gg^Tgg 9
       gggggg 9
       g.Tggg 9
       gg.ggg 9
       g.Tggg 9
       gg.ggg 9)",
     {{20, -1}},
     15,
     "The placement for the last tent in this column makes it impossible for the blinking field "
     "to be a tent, so it must be grass! Click HERE to continue..."},
};

TEST(PairHints, EachRuleBlinksItsCellsWithItsPenaltySoundAndMessage) {
  for (const HintCase& c : Cases) {
    HintTable t;
    t.Play(Lines(c.board));
    const RuleBoard player = Player_Board(t.main);
    ASSERT_FALSE(Corner_Diagonal(player).has_value()) << c.rule;
    for (LineKind kind : {LineKind::Row, LineKind::Column}) {
      ASSERT_FALSE(Tree_Gap(player, kind).has_value()) << c.rule;
      ASSERT_FALSE(Forced_Trees(player, kind).has_value()) << c.rule;
    }
    const auto board = t.main.CellState;

    t.main.Give_Hint();

    EXPECT_TRUE(t.fake.dialogs.boxes.empty()) << c.rule;
    EXPECT_EQ(t.Blink_Entries(), c.entries) << c.rule;
    EXPECT_EQ(t.Penalty(), c.penalty) << c.rule;
    EXPECT_EQ(t.Sounds(), std::vector<int>{HintSound}) << c.rule;
    EXPECT_EQ(t.main.lblHint.caption, c.message) << c.rule;
    EXPECT_FALSE(t.main.HintIdle) << c.rule;
    EXPECT_TRUE(t.main.Timer2.enabled) << c.rule;
    EXPECT_FALSE(t.main.cmdHint.enabled) << c.rule;
    EXPECT_EQ(t.main.CellState, board) << c.rule << ": a hint never changes the board";
  }
}

// ---- The cases of the shared field ----------------------------------------------------------

struct FieldCase {
  const char* row;
  std::string board;
  Entries entries;
  std::string message;
};

// The level's own procedure on boards with only the pattern open: the first tree, the second
// tree, then the field or what takes its place, then the case's cells.
const std::vector<FieldCase> FieldCases = {
    {"in-line, the tree with the open far cell has a side cell open too: the corner between "
     "them; the field is not proven grass, so it is highlighted",
     R"(
       000000
       gggggg 0
       ..g.gg 0
       .T.Tgg 0
       gggggg 0
       gggggg 0
       gggggg 0)",
     {{13, 3}, {15, 3}, {14, 4}, {6, -1}},
     M1 + M6 + M9},
    {"corner, S closed, one tree only its far cell and the other only its back cell",
     R"(
       000000
       gggggg 0
       gg.ggg 0
       ggTggg 0
       gg.Tgg 0
       ggg.gg 0
       gggggg 0)",
     {{14, 3}, {21, 3}, {20, 4}, {8, -2}},
     M1 + M8 + M9},
    {"corner, S closed, one tree only its back cell, the other far and back: that tree's corner "
     "between them",
     R"(
       000000
       gggggg 0
       gggggg 0
       g.Tggg 0
       gg.T.g 0
       ggg..g 0
       gggggg 0)",
     {{14, 3}, {21, 3}, {20, 4}, {28, -1}},
     M1 + M6 + M9},
    {"corner, S open, the right tree with nothing else, the tree below with its far cell: the "
     "field entry moves to S, tents on the field and the far cell",
     R"(
       000000
       gggggg 0
       gggggg 0
       gggg.T 0
       ggggT. 0
       gggg.g 0
       gggggg 0)",
     {{17, 3}, {22, 3}, {23, -1}, {16, -2}, {28, -2}},
     M1 + M7 + M8 + M9},
    {"corner, S open, the tree below with nothing else, the right tree with its back cell: the "
     "field stays, tents on the back cell and S",
     R"(
       000000
       gggggg 0
       g.gggg 0
       .Tgggg 0
       T.gggg 0
       gggggg 0
       gggggg 0)",
     {{13, 3}, {18, 3}, {12, -1}, {7, -2}, {19, -2}},
     M1 + M7 + M8 + M9},
    {"corner, S open, one tree with nothing else, the other with four open cells: its corner "
     "between far and back takes the field's place",
     R"(
       000000
       gggggg 0
       gggggg 0
       g..Tgg 0
       g.T.gg 0
       g...gg 0
       gggggg 0)",
     {{15, 3}, {20, 3}, {25, -1}},
     M3 + M9},
    {"the same with that corner decided: the tree's two other open corners, as the rater "
     "grasses them",
     R"(
       000000
       gggggg 0
       gggggg 0
       g..Tgg 0
       g.T.gg 0
       gg..gg 0
       gggggg 0)",
     {{15, 3}, {20, 3}, {27, -1}, {13, -1}},
     M4 + M9},
    {"the worked example: S open, the first tree its far cell, the second its back cell: the "
     "field entry goes, both trees' corners follow",
     R"(
       000000
       gggggg 0
       gg..gg 0
       ggT.gg 0
       gg.Tgg 0
       gg..gg 0
       gggggg 0)",
     {{14, 3}, {21, 3}, {9, -1}, {26, -1}},
     M4 + M9},
    {"the worked example with the second tree's corner decided: the first tree's corner alone, "
     "as the rater grasses it",
     R"(
       000000
       gggggg 0
       gg..gg 0
       ggT.gg 0
       gg.Tgg 0
       ggg.gg 0
       gggggg 0)",
     {{14, 3}, {21, 3}, {9, -1}},
     M4 + M9},
    {"the worked example mirrored left to right: now the first tree has its back cell and the "
     "second its far cell, and the corners still follow in tree order",
     R"(
       000000
       gggggg 0
       gg..gg 0
       gg.Tgg 0
       ggT.gg 0
       gg..gg 0
       gggggg 0)",
     {{15, 3}, {20, 3}, {8, -1}, {27, -1}},
     M4 + M9},
};

TEST(SharedFieldHint, ShowsEachCaseWithItsEntriesAndItsMessageInPieces) {
  for (const FieldCase& c : FieldCases) {
    HintTable t;
    t.Play(Lines(c.board));
    t.main.Try_Pair_Hints();
    EXPECT_EQ(t.Blink_Entries(), c.entries) << c.row;
    EXPECT_EQ(t.main.lblHint.caption, c.message) << c.row;
    EXPECT_EQ(t.Penalty(), 30) << c.row;
    EXPECT_EQ(t.Sounds(), std::vector<int>{HintSound}) << c.row;
    EXPECT_FALSE(t.main.HintIdle) << c.row;
  }
}

TEST(SharedFieldHint, PassesOverAFieldThatGivesNothingAndGoesOnWithTheNextCell) {
  HintTable t;
  // The first field's corner above the far cell is decided; the second field's tree has its
  // far cell as its only other option.
  t.Play(Lines(R"(
    000000
    gggggg 0
    g.g.gg 0
    .T.Tgg 0
    gggggg 0
    .T.Tgg 0
    gggggg 0)"));
  t.main.Try_Pair_Hints();
  EXPECT_EQ(t.Blink_Entries(), (Entries{{25, 3}, {27, 3}, {26, 4}, {24, -2}}));
  EXPECT_EQ(t.main.lblHint.caption, M1 + M5 + M9);
}

// ---- Agreement with the rater at the states of real ratings ------------------------------------

struct AgreementCase {
  int n;
  int boards;
};

class PairHintAgreement : public testing::TestWithParam<AgreementCase> {};

// At every state of a rating where a rule of level 3 is the first rule that acts, the player's
// board holding the rater's work board gets a hint of level 3 (the hint misses nothing the
// rater finds); so does the level's own procedure at every state where the shared field's rater
// step would act and rule 3.1's would not. The hint proposes the rater's cells: the same tents, and
// grass only where the rater writes it. The stated differences: where the shared field's corner
// case with S closed, one tree with only its back cell and the other with far and back, comes
// first, only the hint concludes (grass on the corner between that tree's far and back cells);
// where one tree has only the field and S and the other four open cells, the hint shows one corner
// of the rater's three while that one is open. Every proposed cell agrees with the solution.
TEST_P(PairHintAgreement, TheHintProposesWhatTheRaterWritesAtEveryStateWhereLevelThreeActs) {
  const AgreementCase c = GetParam();
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  HintTable t;  // one table for every state: each one starts a new game on it
  int sharedFields = 0, onlyTheHint = 0;
  for (const test::CandidateBoard& b : test::Unique_Candidates(c.n, c.boards)) {
    test::Put_Puzzle(main, b);
    const test::Targets targets = test::Targets_Of(main);
    const auto solution = Fixture_Lines(b.n, b.cells, b.rowClues, b.colClues);
    test::Walk_Rating(main, [&](Rating&) {
      const RuleEntry* first = nullptr;
      std::vector<test::Written> written;
      for (const RuleEntry& rule : Rule_Catalogue()) {
        written = test::Try_Step(main, targets, rule.rate);
        if (written.empty()) continue;
        first = &rule;
        break;
      }
      const bool wholeChain = first != nullptr && first->level == 3;
      if (!wholeChain) {
        // Beyond the gate: wherever the shared field's rater step would act and the corner
        // pair before it would not, the level's own procedure shows the shared field.
        written = test::Try_Step(main, targets, Rate_Shared_Field_Pair);
        const RuleBoard work(main.CellState, b.n, targets.rows, targets.columns);
        if (written.empty() || Corner_Pair_Grass(work)) return;
      }
      const std::string id = wholeChain ? first->id : "3.2";

      t.Play(solution, Fixture_Lines(b.n, main.CellState, b.rowClues, b.colClues));
      t.main.BlinkLast = -1;
      const auto shared = Shared_Field_Pair(Player_Board(t.main), SharedFieldForm::Hint);
      if (wholeChain)
        t.main.Give_Hint();
      else
        t.main.Try_Pair_Hints();
      ASSERT_TRUE(t.fake.dialogs.boxes.empty());
      ASSERT_GE(t.main.BlinkLast, 0) << "rule " << id << ": the hint finds nothing";

      std::set<int> hintGrass, hintTents, raterGrass, raterTents;
      for (const auto& [cell, kind] : t.Blink_Entries()) {
        if (kind == -1) hintGrass.insert(cell);
        if (kind == -2) hintTents.insert(cell);
        if (kind == -1 || kind == -2) {
          EXPECT_EQ(b.cells[static_cast<std::size_t>(cell)] == Tent, kind == -2)
              << "rule " << id << " proposes a wrong cell " << cell;
        }
      }
      for (const test::Written& w : written)
        (w.code == Tent ? raterTents : raterGrass).insert(w.cell);

      if (id != "3.1" && shared && shared->kind == SharedFieldCase::BackWithBoth) {
        ++onlyTheHint;
        return;
      }
      const bool isShared = id == "3.2";
      EXPECT_EQ(t.Penalty(), isShared ? 30 : 15) << "rule " << id;
      EXPECT_EQ(hintTents, raterTents) << "rule " << id;
      for (int cell : hintGrass) EXPECT_TRUE(raterGrass.count(cell)) << "rule " << id;
      if (!isShared) {
        EXPECT_EQ(hintGrass, raterGrass) << "rule " << id;
        return;
      }
      ++sharedFields;
      const bool oneCornerOfThree = t.main.lblHint.caption == M3 + M9;
      if (raterTents.empty() && !oneCornerOfThree) {
        EXPECT_EQ(hintGrass, raterGrass) << "rule " << id;
      }
    });
  }
  EXPECT_GT(sharedFields + onlyTheHint, 0) << "no state of these ratings reached the shared field";
}

INSTANTIATE_TEST_SUITE_P(GeneratedPuzzles, PairHintAgreement,
                         testing::Values(AgreementCase{6, 300}, AgreementCase{8, 300},
                                         AgreementCase{12, 300}, AgreementCase{18, 100}),
                         [](const testing::TestParamInfo<AgreementCase>& param) {
                           return "Size" + std::to_string(param.param.n);
                         });

}  // namespace
}  // namespace ldv
