// Tests of the uniqueness search: its answers, the boards it leaves behind, its hand-overs to
// the event loop, and agreement with the plain reference search on generated boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "board/game_fixture.h"
#include "board/main_window.h"
#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"
#include "literal_uniqueness.h"
#include "uniqueness_boards.h"

namespace ldv {
namespace {

using test::Board_Text;
using test::Parse_Board;

struct Search {
  test::FakePlatform fake;
  Global global;
  Main main{global, fake.platform};

  Search& Put(const std::vector<std::string>& board) {
    test::Install(main, Parse_Board(board));
    return *this;
  }
  Search& Put(const test::CandidateBoard& board) {
    test::Put_Candidate(main, board);
    return *this;
  }
  // Ends the program at the given hand-over.
  Search& End_At(long handOver) {
    fake.events.onHandOver = [this, handOver](long count) {
      if (count >= handOver) fake.events.ending = true;
    };
    return *this;
  }
  // Ready for the next board: no hand-overs counted, the program not ending.
  void Reset() {
    fake.events.handOvers = 0;
    fake.events.ending = false;
    fake.events.onHandOver = nullptr;
  }
  bool Run() { return main.CheckUniqueSolution(); }
  bool Run_Literal() { return test::Literal_Check_Unique_Solution(main); }
  long Steps() const { return fake.events.handOvers; }
  std::string Base() const { return Board_Text(main.PuzzleSize, main.CellState); }
  std::string Work() const { return Board_Text(main.PuzzleSize, main.SolutionGrid); }
};

// Two trees side by side in a row of clue 0: one tent above and one below, either way round.
const std::vector<std::string> SwappableTents = {"0 0 1 1 0 0",    //
                                                 ". . . . . . 0",  //
                                                 ". . ^ . . . 1",  //
                                                 ". . T T . . 0",  //
                                                 ". . . ^ . . 1",  //
                                                 ". . . . . . 0",  //
                                                 ". . . . . . 0"};

// Three trees whose other sides all lie in lines of clue 0 or off the board.
const std::vector<std::string> OnePlaceEach = {"1 0 1 0 0 1",    //
                                               "T . . . . T 0",  //
                                               "^ . . . . ^ 2",  //
                                               ". . . . . . 0",  //
                                               ". . T . . . 0",  //
                                               ". . ^ . . . 1",  //
                                               ". . . . . . 0"};

// One solution; but the first tree may also put its tent in the corner, which overfills
// column 0 and leaves column 2 short. The first tree's tent is never held against the clues.
const std::vector<std::string> OverfilledColumnLast = {"1 0 1 0 0 0",    //
                                                       ". T ^ . . . 1",  //
                                                       ". . . . . . 0",  //
                                                       "^ . . . . . 1",  //
                                                       "T . . . . . 0",  //
                                                       ". . . . . . 0",  //
                                                       ". . . . . . 0"};

TEST(CheckUniqueSolution, TwoTreesWithSwappableTentsAnswerFalse) {
  Search s;
  EXPECT_FALSE(s.Put(SwappableTents).Run());
  EXPECT_EQ(s.Base(),
            "gggggg\n"
            "gg..gg\n"
            "ggTTgg\n"
            "gg..gg\n"
            "gggggg\n"
            "gggggg\n")
      << "CellState holds the base board, the zero-clue row grassed beside the trees";
  EXPECT_EQ(s.Work(),
            "gggggg\n"
            "gg^ggg\n"
            "ggTTgg\n"
            "ggg^gg\n"
            "gggggg\n"
            "gggggg\n")
      << "SolutionGrid holds the second placement met";
  EXPECT_EQ(s.Steps(), 6) << "right tree up, left down, found; left tries on, right down, "
                             "left up, found again";
}

TEST(CheckUniqueSolution, TreesWithOnePlaceEachAnswerTrueAndLeaveTheBareBaseBoard) {
  Search s;
  EXPECT_TRUE(s.Put(OnePlaceEach).Run());
  EXPECT_EQ(s.Base(),
            "TggggT\n"
            ".gggg.\n"
            "gggggg\n"
            "ggTggg\n"
            "gg.ggg\n"
            "gggggg\n");
  EXPECT_EQ(s.Work(), s.Base()) << "the last step took every tent back";
  EXPECT_EQ(s.Steps(), 7);
}

TEST(CheckUniqueSolution, CountsAPlacementThatOverfillsAColumnWithTheFirstTreesTent) {
  Search s;
  EXPECT_FALSE(s.Put(OverfilledColumnLast).Run());
  EXPECT_EQ(s.Work(),
            "^T.ggg\n"
            "gggggg\n"
            "^ggggg\n"
            "Tggggg\n"
            "gggggg\n"
            "gggggg\n")
      << "the second placement has two tents in column 0";
}

TEST(CheckUniqueSolution, LeavesTentDirectionsTreeCountAndCluesAlone) {
  Search s;
  s.Put(test::Make_Candidate(10, 7));
  const std::vector<std::int16_t> tentDir = s.main.TentDir;
  const std::int16_t trees = s.main.TreeCount;
  std::vector<std::string> clues;
  for (int i = 0; i < 10; ++i) clues.push_back(s.main.RowCnt[i].caption + s.main.ColCnt[i].caption);
  s.Run();
  EXPECT_EQ(s.main.TentDir, tentDir);
  EXPECT_EQ(s.main.TreeCount, trees);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(s.main.RowCnt[i].caption + s.main.ColCnt[i].caption, clues[i]) << "line " << i;
}

// A generated board on which the search takes at least the given number of steps.
test::CandidateBoard Long_Search_Board(int n, long steps) {
  for (std::uint64_t seed = 1;; ++seed) {
    const test::CandidateBoard board = test::Make_Candidate(n, seed);
    Search s;
    s.Put(board).Run_Literal();
    if (s.Steps() >= steps) return board;
  }
}

TEST(CheckUniqueSolution, StopsAtTheHandOverThatReportsTheEndAndAnswersFalse) {
  const test::CandidateBoard board = Long_Search_Board(12, 600);
  for (long end : {1L, 2L, 3L, 40L, 599L}) {
    Search ours, reference;
    EXPECT_FALSE(ours.Put(board).End_At(end).Run()) << "ended at " << end;
    reference.Put(board).End_At(end).Run_Literal();
    EXPECT_EQ(ours.Steps(), end) << "no hand-over after the end was reported";
    EXPECT_EQ(ours.Base(), reference.Base()) << "ended at " << end;
    EXPECT_EQ(ours.Work(), reference.Work()) << "the work board as the step before left it";
  }
}

TEST(CheckUniqueSolution, AnswersFalseOnAOneSolutionBoardWhenTheProgramEnds) {
  Search s;
  EXPECT_FALSE(s.Put(OnePlaceEach).End_At(7).Run())
      << "the last step, which would answer True, reports the end first";
  EXPECT_EQ(s.Steps(), 7);
}

// Boards per size for the comparison below and the step at which both searches are ended, so
// that a board with a long search is compared on its first steps. A run by hand sets
// LINDOVAR_COMPARE_BOARDS (boards per size) and compares whole searches.
struct ComparisonSize {
  int boardsPerSize;
  long stepLimit;  // 0: none
};

ComparisonSize Comparison_Size() {
  if (const char* text = std::getenv("LINDOVAR_COMPARE_BOARDS")) return {std::atoi(text), 0};
#ifdef NDEBUG
  return {60, 20000};
#else
  return {20, 3000};
#endif
}

class ReferenceComparison : public testing::TestWithParam<int> {};

TEST_P(ReferenceComparison, GivesTheReferenceAnswersStepsAndBoardsOnGeneratedBoards) {
  const int n = GetParam();
  const ComparisonSize size = Comparison_Size();
  int unique = 0, cut = 0;
  long longest = 0;
  Search ours, reference;
  for (int j = 0; j < size.boardsPerSize; ++j) {
    const std::uint64_t seed = 1000003ull * static_cast<std::uint64_t>(n) + j;
    const test::CandidateBoard board = test::Make_Candidate(n, seed);
    ours.Reset();
    reference.Reset();
    if (size.stepLimit > 0) {
      ours.End_At(size.stepLimit);
      reference.End_At(size.stepLimit);
    }
    const bool answer = ours.Put(board).Run();
    ASSERT_EQ(answer, reference.Put(board).Run_Literal()) << "seed " << seed;
    ASSERT_EQ(ours.Steps(), reference.Steps()) << "seed " << seed;
    ASSERT_EQ(ours.Base(), reference.Base()) << "seed " << seed;
    ASSERT_EQ(ours.Work(), reference.Work()) << "seed " << seed;
    unique += answer;
    cut += reference.fake.events.ending;
    longest = std::max(longest, reference.Steps());
  }
  std::cout << n << "x" << n << ": compared " << size.boardsPerSize << " boards, " << unique
            << " unique, " << cut << " ended early, longest search " << longest << " steps\n";
}

INSTANTIATE_TEST_SUITE_P(EverySize, ReferenceComparison, testing::Range(MinSize, MaxSize + 1));

// The generator's own candidates, searched by both as they come: the reference first, then,
// on the same board again, the game's search. The rating accepts every board and the search's
// stand-in turns every one down, so the generator puts each candidate to the search, whichever
// judge it asks first, and keeps making candidates.
class GeneratorCandidates : public testing::TestWithParam<int> {};

TEST_P(GeneratorCandidates, GetTheReferenceAnswersStepsAndBoards) {
  const int n = GetParam();
  const int wanted = n == 6 ? 40 : 12;
  const long stepLimit = Comparison_Size().stepLimit;
  test::Game game;
  game.fake.settings.Set("Options", "Size", std::to_string(n));
  game.Start_Up();
  Main& m = game.main;
  test::FakeEventLoop& events = game.fake.events;

  int compared = 0;
  // Runs one search with the end of the program reported after stepLimit steps; gives its
  // answer and counts its steps.
  auto run = [&](auto&& search, long& steps) {
    const long start = events.handOvers;
    events.onHandOver = [&events, start, stepLimit](long count) {
      if (stepLimit > 0 && count - start >= stepLimit) events.ending = true;
    };
    const bool answer = search();
    events.onHandOver = nullptr;
    events.ending = false;
    steps = events.handOvers - start;
    return answer;
  };
  m.RatingStandIn = [] { return 1; };
  m.UniquenessStandIn = [&] {
    const std::vector<std::int16_t> board = m.CellState, work = m.SolutionGrid;
    long referenceSteps = 0, steps = 0;
    const bool reference =
        run([&] { return test::Literal_Check_Unique_Solution(m); }, referenceSteps);
    const std::vector<std::int16_t> referenceBase = m.CellState, referenceWork = m.SolutionGrid;
    m.CellState = board;
    m.SolutionGrid = work;
    const bool answer = run([&] { return m.CheckUniqueSolution(); }, steps);
    EXPECT_EQ(answer, reference) << "candidate " << compared << "\n" << Board_Text(n, board);
    EXPECT_EQ(steps, referenceSteps) << "candidate " << compared;
    EXPECT_EQ(m.CellState, referenceBase) << "candidate " << compared;
    EXPECT_EQ(m.SolutionGrid, referenceWork) << "candidate " << compared;
    if (++compared == wanted) events.End_Program();
    return false;
  };
  m.Generate_Puzzle();
  EXPECT_EQ(compared, wanted);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratorCandidates, testing::Values(6, 12, 18));

}  // namespace
}  // namespace ldv
