// The wing as the rater applies it: which trees form one, its nine cases in every orientation,
// the board's edges, and which wing acts when there are two.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fakes/rating_states.h"
#include "rule_board.h"
#include "wing_cases.h"

namespace ldv {
namespace {

using test::Text;
using test::WorkBoard;
using namespace test;  // the wing's cases and offsets

// ---- What a step concluded -------------------------------------------------------------------

// The cells a step wrote, without the grass it put around its new tents.
std::map<int, std::int16_t> Conclusions(int n, const std::vector<std::int16_t>& before,
                                        const std::vector<std::int16_t>& after) {
  std::map<int, std::int16_t> out;
  for (int k = 0; k < n * n; ++k) {
    if (after[k] == before[k]) continue;
    bool besideNewTent = false;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        const int r = k / n + dr, c = k % n + dc;
        if (r < 0 || r >= n || c < 0 || c >= n || (dr == 0 && dc == 0)) continue;
        const int other = r * n + c;
        if (after[other] == Tent && before[other] == Open) besideNewTent = true;
      }
    if (after[k] == Grass && besideNewTent) continue;
    out[k] = after[k];
  }
  return out;
}

// The wing at the centre of the board of a case, turned into an orientation, is found with that
// case and concludes what the offset table gives.
void Expect_Case_Concludes(const WingCase& c, int o) {
  SCOPED_TRACE("case " + std::to_string(c.number) + ", orientation " + std::to_string(o));
  WorkBoard work(With_Clues(Oriented(c.board, o)));
  for (const std::string& tree : c.trees)
    ASSERT_EQ(work.main.CellState[Cell_Of(Table(tree, o))], Tree) << tree;

  const auto found =
      Find_Wing(RuleBoard(work.main.CellState, Side, work.fixture.rowClues, work.fixture.colClues));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->centre, Centre);
  EXPECT_EQ(found->orientation, o);
  EXPECT_EQ(found->wingCase, c.number);

  const std::vector<std::int16_t> before = work.main.CellState;
  work.After(Rate_Wing);
  EXPECT_TRUE(work.changed);
  std::map<int, std::int16_t> expected;
  for (const Expected& e : c.expected(o)) expected[Cell_Of(e.at)] = e.code;
  EXPECT_EQ(Conclusions(Side, before, work.main.CellState), expected) << work.Board();
}

TEST(Wing, EachOfTheNineCasesConcludesWhatTheOffsetTableGivesInEveryOrientation) {
  for (const WingCase& c : WingCases)
    for (int o = 1; o <= 4; ++o) Expect_Case_Concludes(c, o);
}

// ---- The order of the cases at one centre ------------------------------------------------------

// Where several cases hold at one wing, the first in order acts; a case whose condition holds
// but that writes nothing (a fourth tree whose corner or one of whose places is not open) hands
// over to the next. The base board has a fourth tree for each of cases 1, 2 and 3, with three
// open cells beside A and beside B.
TEST(Wing, TriesTheCasesInTheirOrderAndPassesOnWhenACaseWritesNothing) {
  const std::vector<std::string> base{"gggg..g",  //
                                      "ggg.T.g",  //
                                      "gg.T.gg",  //
                                      "g.TTggg",  //
                                      ".T.gT.g",  //
                                      "..gg..g",  //
                                      "ggggggg"};
  const auto with = [](std::vector<std::string> rows,
                       std::initializer_list<std::pair<int, int>> grass) {
    for (auto [r, c] : grass) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 'g';
    return rows;
  };
  const std::vector<WingCase> orders = {
      {1,
       base,
       {"case 1 D", "case 2 D", "case 3 D"},
       [](int o) { return Corner("case 1 D", +1, -1, o); }},
      // case 1's corner R is grass
      {2, with(base, {{0, 5}}), {}, [](int o) { return Corner("case 2 D", -1, -1, o); }},
      // case 1's place P is grass
      {2, with(base, {{0, 4}}), {}, [](int o) { return Corner("case 2 D", -1, -1, o); }},
      // case 1's place Q is grass
      {2, with(base, {{1, 5}}), {}, [](int o) { return Corner("case 2 D", -1, -1, o); }},
      // case 1's corner and case 2's place P are grass
      {3, with(base, {{0, 5}, {5, 4}}), {}, [](int o) { return Corner("case 3 D", -1, +1, o); }},
      // case 2 comes before case 7 on the board of case 7
      {2,
       {"ggggggg",  //
        "ggggggg",  //
        "gg.T..g",  //
        "ggTTg.g",  //
        "gg.gT.g",  //
        "gg.g..g",  //
        "ggggggg"},
       {"case 2 D"},
       [](int o) { return Corner("case 2 D", -1, -1, o); }},
      // case 3 comes before case 4 on the board of case 4
      {3,
       {"gg.gggg",  //
        "ggT.ggg",  //
        ".T.T.gg",  //
        "g.TTggg",  //
        ".T.gggg",  //
        "..ggggg",  //
        "ggggggg"},
       {"case 3 D", "case 4 tree 1", "case 4 tree 2"},
       [](int o) { return Corner("case 3 D", -1, +1, o); }},
  };
  for (std::size_t i = 0; i < orders.size(); ++i) {
    SCOPED_TRACE("board " + std::to_string(i + 1) + " of the table");
    for (int o = 1; o <= 4; ++o) Expect_Case_Concludes(orders[i], o);
  }
}

// Mirrored left to right, a wing keeps its case and swaps orientation 1 with 2 and 3 with 4;
// so does every cell it decides. Checked at the states of real ratings where the wing
// concludes something and no other wing of the mirrored board comes first.
TEST(Wing, MirroredLeftToRightConcludesTheMirroredCellsWithTheSameCase) {
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  int compared = 0;
  for (int n : {12, 18}) {
    for (const test::CandidateBoard& b : test::Unique_Candidates(n, n == 18 ? 40 : 150)) {
      test::Put_Puzzle(main, b);
      const test::Targets targets = test::Targets_Of(main);
      test::Walk_Rating(main, [&](Rating& rating) {
        const auto found = Find_Wing(rating.board);
        if (!found) return;
        const auto mirror = [n](int k) { return k / n * n + (n - 1 - k % n); };
        std::vector<std::int16_t> mirrored(main.CellState.size());
        for (int k = 0; k < n * n; ++k) mirrored[mirror(k)] = main.CellState[k];
        std::vector<int> columns(targets.columns.rbegin(), targets.columns.rend());
        const RuleBoard board(mirrored, n, targets.rows, columns);
        const auto other = Find_Wing(board);
        ASSERT_TRUE(other.has_value());
        if (other->centre != mirror(found->centre)) return;  // another wing comes first
        ++compared;
        EXPECT_EQ(other->wingCase, found->wingCase);
        EXPECT_EQ(other->orientation, found->orientation + (found->orientation % 2 == 1 ? 1 : -1));
        ASSERT_EQ(other->Entries().size(), found->Entries().size());
        for (std::size_t i = 0; i < found->Entries().size(); ++i) {
          EXPECT_EQ(other->Entries()[i].mark, found->Entries()[i].mark);
          EXPECT_EQ(other->Entries()[i].cell, mirror(found->Entries()[i].cell));
        }
      });
    }
  }
  EXPECT_GT(compared, 0);
}

// ---- Which trees form a wing -----------------------------------------------------------------

TEST(Wing, NeedsThreeFreeTreesAtARightAngleWithNoOtherTreeBesideThem) {
  struct Edit {
    int row, column;
    char cell;
  };
  const struct {
    const char* what;
    std::vector<Edit> edits;
  } changes[] = {
      {"trees above and below the centre", {{3, 2, 'g'}, {4, 3, 'T'}}},
      {"trees above and below the centre, the lower one with two open cells beside it",
       {{3, 2, 'g'}, {4, 3, 'T'}, {4, 4, '.'}}},
      {"trees left and right of the centre", {{2, 3, 'g'}, {3, 4, 'T'}}},
      {"three tree neighbours", {{3, 4, 'T'}}},
      {"a tent beside the centre", {{4, 3, '^'}}},
      {"a tent beside A", {{1, 3, '^'}}},
      {"a second tree beside A", {{1, 3, 'T'}}},
      {"a second tree beside B", {{3, 1, 'T'}}},
      {"only one open cell beside A", {{2, 4, 'g'}}},
  };
  for (const auto& change : changes) {
    // The board of case 7, which concludes as it stands.
    std::vector<std::string> rows = WingCases[6].board;
    for (const Edit& e : change.edits)
      rows[static_cast<std::size_t>(e.row)][static_cast<std::size_t>(e.column)] = e.cell;
    WorkBoard work(With_Clues(rows));
    const std::string before = work.Board();
    EXPECT_EQ(work.After(Rate_Wing), before) << change.what;
    EXPECT_FALSE(work.changed) << change.what;
  }
}

// ---- The board's edges -------------------------------------------------------------------------

TEST(Wing, AtTheEdgeCountsOnlyCellsOnTheBoardAndNeverWrapsIntoAnotherRow) {
  const struct {
    const char* what;
    std::vector<std::string> board, after;
  } cases[] = {
      {"centre in the second row and column, B in the first column, trees at the end of the "
       "rows above: case 7, the tent between A and B",
       {"0 0 0 0 0 0",    //
        ". T . . g T 0",  //
        "T T g . g T 0",  //
        ". g g g g g 0",  //
        ". . g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {"^ T . g g T",  //
        "T T g g g T",  //
        ". g g g g g",  //
        "g g g g g g",  //
        "g g g g g g",  //
        "g g g g g g"}},
      {"the same at the last column, B in the last column, trees at the start of the rows "
       "below",
       {"0 0 0 0 0 0",    //
        "g g . . T . 0",  //
        "g g . g T T 0",  //
        "T g g g g . 0",  //
        "T g g g . . 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {"g g g . T ^",  //
        "g g g g T T",  //
        "T g g g g .",  //
        "T g g g g g",  //
        "g g g g g g",  //
        "g g g g g g"}},
      {"case 5 with D in the top row: the cell above D is off the board, so D's tent goes to "
       "its left",
       {"0 0 0 0 0 0",    //
        ". T . T . g 0",  //
        "g . T T g g 0",  //
        "g g . g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {"^ T . T . g",  //
        "g g T T g g",  //
        "g g . g g g",  //
        "g g g g g g",  //
        "g g g g g g",  //
        "g g g g g g"}},
      {"case 5 with D in the top row and the cell left of it grass: the one place of D on the "
       "board is not open, so case 5 writes nothing and case 8 acts",
       {"0 0 0 0 0 0",    //
        "g T . T . g 0",  //
        "g . T T g . 0",  //
        "g g . g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {"g T . T . g",  //
        "g . T T g g",  //
        "g g . g g g",  //
        "g g g g g g",  //
        "g g g g g g",  //
        "g g g g g g"}},
      {"case 5 with D in the top right corner: neither place of D is on the board (the cell "
       "after D in index order starts the next row), so case 5 writes nothing and case 8 acts",
       {"0 0 0 0 0 0",    //
        "g g . T . T 0",  //
        ". . g T T . 0",  //
        "g g g g . g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {"g g . T . T",  //
        ". g g T T .",  //
        "g g g g . g",  //
        "g g g g g g",  //
        "g g g g g g",  //
        "g g g g g g"}},
  };
  for (const auto& c : cases) {
    WorkBoard work(c.board);
    EXPECT_EQ(work.After(Rate_Wing), Text(c.after)) << c.what;
    EXPECT_TRUE(work.changed) << c.what;
  }
}

// ---- Two wings ---------------------------------------------------------------------------------

TEST(Wing, OfTwoWingsTheFirstInIndexOrderThatConcludesActsAlone) {
  // Two wings of case 8, one above the other; then the same with the upper one blocked.
  WorkBoard work({"0 0 0 0 0 0 0 0",    //
                  "g g g g g g g g 0",  //
                  "g g . T . g g g 0",  //
                  "g . T T g . g g 0",  //
                  "g g . g g g g g 0",  //
                  "g g g g . T . g 0",  //
                  "g g g . T T g . 0",  //
                  "g g g g . g g g 0",  //
                  "g g g g g g g g 0"});
  EXPECT_EQ(work.After(Rate_Wing), Text({"gggggggg",  //
                                         "gg.T.ggg",  //
                                         "g.TTgggg",  //
                                         "gg.ggggg",  //
                                         "gggg.T.g",  //
                                         "ggg.TTg.",  //
                                         "gggg.ggg",  //
                                         "gggggggg"}));
  EXPECT_EQ(work.After(Rate_Wing), Text({"gggggggg",  //
                                         "gg.T.ggg",  //
                                         "g.TTgggg",  //
                                         "gg.ggggg",  //
                                         "gggg.T.g",  //
                                         "ggg.TTgg",  //
                                         "gggg.ggg",  //
                                         "gggggggg"}));
  work.After(Rate_Wing);
  EXPECT_FALSE(work.changed);
}

TEST(Wing, PassesOverAWingThatMeetsNoCaseAndTakesTheNextOne) {
  WorkBoard work({"0 0 0 0 0 0 0 0",    //
                  "g g g g g g g g 0",  //
                  "g g . T . g g g 0",  //
                  "g . T T g g g g 0",  //
                  "g g g g g g g g 0",  //
                  "g g g g . T . g 0",  //
                  "g g g . T T g . 0",  //
                  "g g g g . g g g 0",  //
                  "g g g g g g g g 0"});
  work.After(Rate_Wing);
  EXPECT_TRUE(work.changed);
  EXPECT_EQ(work.main.CellState[5 * 8 + 7], Grass);
}

}  // namespace
}  // namespace ldv
