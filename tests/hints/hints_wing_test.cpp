// The hint of the wing: the wing and its claimed cells highlighted, then the case's own cells,
// its message, penalty and sound; and that it shows what the rater carries out.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fakes/rating_states.h"
#include "generator/wing_cases.h"
#include "hint_fixture.h"
#include "hints/hints.h"
#include "rating_boards.h"

namespace ldv {
namespace {

using test::Entries;
using test::HintTable;
using test::Lines;
using test::Offset;

const std::string FourthTreeGrassMessage =
    "The 'Wing' formation of red blinking trees are claiming the red blinking open fields. "
    "Therefore any other possibility for the other blinking tree to place his tent forces the "
    "blinking open field to be grass. Click HERE to continue!";
const std::string FourthTreeTentMessage =
    "The 'Wing' formation of red blinking trees are claiming the red blinking open fields. This "
    "leaves only one possibility for the other blinking tree to place his tent. Click HERE to "
    "continue!";
const std::string TwoTentsMessage =
    "The 'Wing' formation of red blinking trees are claiming the red blinking open fields. "
    "Therefore the other blinking trees have no other choice to place their tents on the fields "
    "with the blinking tents. Click HERE to continue!";
const std::string TentBetweenMessage =
    "The 'Wing' formation of red blinking trees are claiming the red blinking open fields. "
    "Therefore a tent must be on the field with the blinking tent. Also, any open field blinking "
    "with grass, must be grass (if any). Click HERE to continue!";
const std::string GrassBeyondMessage =
    "The 'Wing' formation of red blinking trees are claiming the red blinking open fields. "
    "Therefore, any open field blinking with grass, must be grass. Click HERE to continue!";

// The wing pattern as (row, column) offsets from the centre, per orientation 1 to 4.
struct PatternRow {
  Offset a, b;
  bool extraAboveA;  // orientation 2 shows the cell above A whatever A's count
  Offset aPlusA, x, bPlusB;
  std::array<Offset, 4> around;
};
const std::array<PatternRow, 4> Pattern{{
    {{-1, 0}, {0, -1}, false, {-2, 0}, {-1, -1}, {0, -2}, {{{-1, +1}, {0, +1}, {+1, -1}, {+1, 0}}}},
    {{-1, 0}, {0, +1}, true, {-2, 0}, {-1, +1}, {0, +2}, {{{-1, -1}, {0, -1}, {+1, 0}, {+1, +1}}}},
    {{0, -1}, {+1, 0}, false, {0, -2}, {+1, -1}, {+2, 0}, {{{-1, -1}, {-1, 0}, {0, +1}, {+1, +1}}}},
    {{0, +1}, {+1, 0}, false, {0, +2}, {+1, +1}, {+2, 0}, {{{-1, 0}, {-1, +1}, {0, -1}, {+1, -1}}}},
}};

// The open orthogonal neighbours of a cell of an n x n board.
int Open_Beside(const std::vector<std::int16_t>& cells, int n, int k) {
  int open = 0;
  const int r = k / n, c = k % n;
  for (auto [dr, dc] : {std::pair{-1, 0}, {0, -1}, {0, 1}, {1, 0}}) {
    const int rr = r + dr, cc = c + dc;
    if (rr >= 0 && rr < n && cc >= 0 && cc < n && cells[rr * n + cc] == Open) ++open;
  }
  return open;
}

// The entries of the wing pattern for the wing with its centre at `centre` of an n x n board.
Entries Expected_Pattern(const std::vector<std::int16_t>& cells, int n, int centre,
                         int orientation) {
  const PatternRow& p = Pattern[static_cast<std::size_t>(orientation - 1)];
  const auto at = [&](Offset o) {
    const int r = centre / n + o.first, c = centre % n + o.second;
    return r >= 0 && r < n && c >= 0 && c < n ? r * n + c : -1;
  };
  const int nA = Open_Beside(cells, n, at(p.a)), nB = Open_Beside(cells, n, at(p.b));
  Entries e{{centre, 7}, {at(p.a), 7}, {at(p.b), 7}};
  const auto claim = [&](Offset o) {
    const int k = at(o);
    if (k >= 0 && cells[k] == Open) e.emplace_back(k, 4);
  };
  if (p.extraAboveA) claim(p.aPlusA);
  if (nA == 3) claim(p.aPlusA);
  if (nA == 3 || nB == 3) claim(p.x);
  if (nB == 3) claim(p.bPlusB);
  for (Offset o : p.around) claim(o);
  return e;
}

// The fourth tree of each case that has one, with the steps to its free places along a and b.
struct FourthTree {
  const char* d;
  int sP, sQ;
};
const std::map<int, FourthTree> FourthTrees{{1, {"case 1 D", +1, -1}},
                                            {2, {"case 2 D", -1, -1}},
                                            {3, {"case 3 D", -1, +1}},
                                            {5, {"case 5 D", +1, +1}},
                                            {6, {"case 6 D", +1, +1}}};

// The entries a case adds after the pattern and its message, from the tables of the rule.
std::pair<Entries, std::string> Expected_Case(const test::WingCase& c, int o) {
  using test::Cell_Of;
  using test::Table;
  if (const auto it = FourthTrees.find(c.number); it != FourthTrees.end()) {
    const FourthTree& f = it->second;
    const Offset d = Table(f.d, o), a = test::StepA[static_cast<std::size_t>(o - 1)],
                 b = test::StepB[static_cast<std::size_t>(o - 1)];
    const Offset p{d.first + f.sP * a.first, d.second + f.sP * a.second};
    const Offset q{d.first + f.sQ * b.first, d.second + f.sQ * b.second};
    const Offset vertical = p.second == d.second ? p : q, horizontal = p.second == d.second ? q : p;
    return {{{Cell_Of(d), 3},
             {Cell_Of(vertical), -2},
             {Cell_Of(horizontal), -2},
             {Cell_Of(test::Corner_Of(f.d, f.sP, f.sQ, o)), -1}},
            FourthTreeGrassMessage};
  }
  if (c.number == 4)
    return {{{Cell_Of(Table("case 4 tree 2", o)), 3},
             {Cell_Of(Table("case 4 tent 1", o)), -2},
             {Cell_Of(Table("case 4 tree 1", o)), 3},
             {Cell_Of(Table("case 4 tent 2", o)), -2}},
            TwoTentsMessage};
  Entries e;
  for (const test::Expected& x : c.expected(o))
    e.emplace_back(Cell_Of(x.at), x.code == Tent ? -2 : -1);
  return {e, c.number == 7 ? TentBetweenMessage : GrassBeyondMessage};
}

TEST(WingHint, ShowsThePatternThenTheCaseWithItsMessageInEveryCaseAndOrientation) {
  for (const test::WingCase& c : test::WingCases) {
    for (int o = 1; o <= 4; ++o) {
      SCOPED_TRACE("case " + std::to_string(c.number) + ", orientation " + std::to_string(o));
      HintTable t;
      t.Play(test::With_Clues(test::Oriented(c.board, o)));
      const auto board = t.main.CellState;
      ASSERT_TRUE(Try_Wing_Hint(t.main, Player_Board(t.main)));

      Entries expected = Expected_Pattern(board, test::Side, test::Centre, o);
      const auto [caseEntries, message] = Expected_Case(c, o);
      expected.insert(expected.end(), caseEntries.begin(), caseEntries.end());
      EXPECT_EQ(t.Blink_Entries(), expected);
      EXPECT_EQ(t.main.lblHint.caption, message);
      EXPECT_EQ(t.Penalty(), 40);
      EXPECT_EQ(t.Sounds(), std::vector<int>{8});
      EXPECT_FALSE(t.main.HintIdle);
      EXPECT_TRUE(t.main.Timer2.enabled);
      EXPECT_EQ(t.main.CellState, board) << "a hint never changes the board";
    }
  }
}

// The two cases the hint's description works through, entry by entry.
TEST(WingHint, ListsTheTreesAndTentsOfCaseFourAndTheFourthTreeOfCaseSixInOrder) {
  const int n = test::Side, C = test::Centre;
  {
    HintTable t;  // case 4, A right of and B below the centre
    t.Play(test::With_Clues(test::Oriented(test::WingCases[3].board, 4)));
    ASSERT_TRUE(Try_Wing_Hint(t.main, Player_Board(t.main)));
    const Entries all = t.Blink_Entries();
    const Entries tail(all.end() - 4, all.end());
    EXPECT_EQ(tail,
              (Entries{{C + n + 2, 3}, {C + n + 3, -2}, {C + 2 * n + 1, 3}, {C + 3 * n + 1, -2}}));
  }
  {
    HintTable t;  // case 6, A above and B right of the centre, R grassed
    t.Play(test::With_Clues(test::Oriented(test::WingCases[5].board, 2)));
    ASSERT_TRUE(Try_Wing_Hint(t.main, Player_Board(t.main)));
    const int d = C - 2 * n + 1;
    const Entries all = t.Blink_Entries();
    const Entries tail(all.end() - 4, all.end());
    EXPECT_EQ(tail, (Entries{{d, 3}, {d - n, -2}, {d + 1, -2}, {d - n + 1, -1}}));
  }
}

TEST(WingHint, HighlightsOnlyOpenClaimedCellsAndTheCellAboveAOfTheSecondOrientationTwice) {
  // Case 6 in orientation 2: three open cells beside A, so the cell above A is both the
  // orientation's extra entry and A's claimed cell. The cell below the centre is grass and is
  // left out; after the dismissal it still shows grass.
  HintTable t;
  std::vector<std::string> rows = test::Oriented(test::WingCases[5].board, 2);
  rows[4][3] = 'g';  // below the centre
  rows[3][2] = '.';  // left of the centre, open
  t.Play(test::With_Clues(rows));
  ASSERT_TRUE(Try_Wing_Hint(t.main, Player_Board(t.main)));
  const int n = test::Side, C = test::Centre;
  const Entries all = t.Blink_Entries();
  const Entries pattern(all.begin(), all.end() - 4);
  EXPECT_EQ(pattern, (Entries{{C, 7},
                              {C - n, 7},
                              {C + 1, 7},
                              {C - 2 * n, 4},
                              {C - 2 * n, 4},
                              {C - n + 1, 4},
                              {C - n - 1, 4},
                              {C - 1, 4},
                              {C + n + 1, 4}}));
  t.main.Blink_Hint();
  t.main.Close_Hint();
  EXPECT_EQ(t.main.Grid[C + n].picture, Grass);
  EXPECT_EQ(t.main.Grid[C - 2 * n].picture, Open);
  EXPECT_EQ(t.main.Grid[C].picture, Tree);
}

TEST(WingHint, OfTheSecondOrientationWithTheCentreInTheSecondRowHasNoEntryAboveA) {
  // The board of the edge test at the last column: case 7, A in the top row.
  HintTable t;
  t.Play(Lines(R"(
    000000
    gg..T. 0
    gg.gTT 0
    Tgggg. 0
    Tggg.. 0
    gggggg 0
    gggggg 0)"));
  ASSERT_TRUE(Try_Wing_Hint(t.main, Player_Board(t.main)));
  // C (1,4), A (0,4), B (1,5); the four cells around are (0,3), (1,3) grass, (2,4) grass, (2,5).
  EXPECT_EQ(t.Blink_Entries(), (Entries{{10, 7},
                                        {4, 7},
                                        {11, 7},
                                        {3, 4},
                                        {17, 4},
                                        {5, -2},
                                        {2, -1},
                                        {8, -1},
                                        {23, -1},
                                        {22, -1}}));
  EXPECT_EQ(t.main.lblHint.caption, TentBetweenMessage);
}

TEST(WingHint, OfTwoWingsShowsTheFirstThatConcludesAndPassesOverOneThatDoesNot) {
  HintTable t;
  t.Play(Lines(R"(
    00000000
    gggggggg 0
    gg.T.ggg 0
    g.TTgggg 0
    gggggggg 0
    gggg.T.g 0
    ggg.TTg. 0
    gggg.ggg 0
    gggggggg 0)"));
  ASSERT_TRUE(Try_Wing_Hint(t.main, Player_Board(t.main)));
  const Entries all = t.Blink_Entries();
  EXPECT_EQ(all.front(), (std::pair{5 * 8 + 5, 7}));
  EXPECT_EQ(all.back(), (std::pair{5 * 8 + 7, -1}));
  EXPECT_EQ(t.main.lblHint.caption, GrassBeyondMessage);
}

TEST(WingHint, FindsNothingWithoutAWingThatConcludesAndLeavesTheWorkToLevelFive) {
  HintTable t;
  t.Play(test::With_Clues(test::Oriented(test::WingCases[6].board, 1)));
  t.main.CellState[test::Centre - 1] = Grass;  // B is gone: no wing
  t.main.Grid[test::Centre - 1].picture = Grass;
  EXPECT_FALSE(Try_Wing_Hint(t.main, Player_Board(t.main)));
  EXPECT_EQ(t.main.BlinkLast, -1);
  EXPECT_EQ(t.Penalty(), 0);
  EXPECT_TRUE(t.main.HintIdle);
}

// On boards from real ratings where the wing is the first rule of the catalogue to act, the
// chain runs through every lower hint to the wing and shows exactly the wing the rule finds. (On
// some of them a hint of a lower rule that the rater lacks comes first; those are passed over.)
TEST(WingHint, IsTheHintOnABoardWhereTheRaterFirstNeedsTheWing) {
  const auto boards = test::Boards_Where({"4.6"}, 18, 100);
  ASSERT_FALSE(boards.empty()) << "no rating of these puzzles needs the wing";
  int shown = 0;
  for (const test::RatingBoard& found : boards) {
    HintTable t;
    t.Play(found.solution, found.board);
    t.main.Give_Hint();
    EXPECT_TRUE(t.fake.dialogs.boxes.empty());
    if (t.main.lblHint.caption.rfind("The 'Wing' formation", 0) != 0) continue;
    ++shown;
    const Entries entries = t.Blink_Entries();
    HintTable again;
    again.Play(found.solution, found.board);
    ASSERT_TRUE(Try_Wing_Hint(again.main, Player_Board(again.main)));
    EXPECT_EQ(entries, again.Blink_Entries());
    EXPECT_EQ(t.main.lblHint.caption, again.main.lblHint.caption);
    EXPECT_EQ(t.Penalty(), 40);
    EXPECT_EQ(t.Sounds(), std::vector<int>{8});
    EXPECT_FALSE(t.main.HintIdle);
  }
  EXPECT_GT(shown, 0);
}

// The board the rater leaves after the wing equals the player's board with the hint's grass
// and tents carried out and the grass around those tents: the hint shows what the rater does.
// The places a fourth tree could take, shown as tents beside the grassed corner, are the one
// thing the hint shows beyond the rater.
TEST(WingHint, ProposesExactlyWhatTheRaterWritesAtTheStatesOfRealRatings) {
  test::FakePlatform fake;  // for the window that carries the hint out
  HintTable t;
  int compared = 0;
  const auto compare = [&](Main& main, const test::Targets& targets, int n) {
    const bool shown = Try_Wing_Hint(t.main, Player_Board(t.main));
    const auto written = test::Try_Step(main, targets, Rate_Wing);
    ASSERT_EQ(shown, !written.empty());
    if (!shown) return;
    ++compared;
    std::vector<std::int16_t> proposed = main.CellState;
    const bool options = t.main.lblHint.caption == FourthTreeGrassMessage;
    for (int i = 0; i <= t.main.BlinkLast; ++i) {
      const int kind = t.main.BlinkKind[i], cell = t.main.BlinkCell[i];
      if (kind == -1) proposed[cell] = Grass;
      if (kind == -2 && !options) proposed[cell] = Tent;
    }
    Main after(main.G, fake.platform);
    after.PuzzleSize = static_cast<std::int16_t>(n);
    after.Layout_Board();
    after.CellState = proposed;
    Rating rating(after, targets.rows, targets.columns);
    Grass_Around_Tents(rating);
    std::vector<std::int16_t> rater = main.CellState;
    for (const test::Written& w : written) rater[w.cell] = w.code;
    EXPECT_EQ(after.CellState, rater) << test::Board_Text(n, main.CellState);
  };
  test::At_Rating_States(t, {{8, 300}, {12, 300}, {18, 100}}, compare);
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace ldv
