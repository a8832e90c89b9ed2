// Rating a puzzle: the rounds, the level, the difficulty and how a rating ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/main_window.h"
#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"

namespace ldv {
namespace {

using test::Board_Text;
using test::BoardFixture;
using test::Parse_Board;

struct Rater {
  explicit Rater(const BoardFixture& solution) {
    test::Install(main, solution);
    for (int i = 0; i < solution.n; ++i) {  // the labels show another puzzle's clues
      main.RowCnt[i].caption = "7";
      main.ColCnt[i].caption = "7";
    }
  }
  std::string Board() const { return Board_Text(main.PuzzleSize, main.CellState); }

  test::FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
};

// Trees down column 0 in every even row, each with its tent to the right; the odd rows have
// clue 0. The rules take two rounds per tree: Complete_Row grasses the open cell below the
// last tree served, then Single_Tent_Spot finds the next tree's only cell. So N rounds of
// level 1.
BoardFixture Tree_Column(int n) {
  std::vector<std::string> lines{"0" + std::to_string(n / 2) + std::string(n - 2, '0')};
  for (int r = 0; r < n; ++r) {
    const bool even = r % 2 == 0;
    lines.push_back(std::string(even ? "T^" : "gg") + std::string(n - 2, 'g') + (even ? "1" : "0"));
  }
  return Parse_Board(lines);
}

TEST(RatePuzzle, ALevelOneSolveScoresOneStepUnitPerRoundInSinglePrecision) {
  const struct {
    int n;
    float difficulty;  // n rounds of 1 / (2 n), each addition rounded to single precision
  } cases[] = {{6, 0.5f}, {10, 0.50000006f}, {12, 0.49999994f}, {18, 0.500000119f}};
  for (const auto& c : cases) {
    const BoardFixture solution = Tree_Column(c.n);
    Rater rater(solution);
    EXPECT_EQ(rater.main.Rate_Puzzle(), 1) << c.n;
    EXPECT_EQ(rater.main.Difficulty, c.difficulty) << c.n;
    EXPECT_EQ(rater.Board(), Board_Text(c.n, solution.cells)) << "the rater's final board";
  }
}

// A 10x10 puzzle that the rules of level 1 finish in exactly 20 rounds: twenty additions of
// 0.05 in single precision come to 1.0000001, not 1.
TEST(RatePuzzle, TwentyRoundsOnATenByTenBoardScoreOnePointZeroZeroZeroZeroZeroZeroOne) {
  Rater rater(Parse_Board({"2 2 1 4 0 4 1 2 2 3",  //
                           "^Tggg^TgTg 2", "ggT^gggg^g 2", "g^TTg^TgTg 2", "ggg^gggg^g 2",
                           "gggggggggg 0", "^g^gT^g^T^ 5", "TgTTgggTgg 0", "ggg^T^T^T^ 4",
                           "T^gggggggT 1", "ggT^gT^gg^ 3"}));
  EXPECT_EQ(rater.main.Rate_Puzzle(), 1);
  EXPECT_EQ(rater.main.Difficulty, 1.0000001f);
  EXPECT_NE(rater.main.Difficulty, 1.0f);
}

// Two trees apart in one row, the tent of one above it and of the other below it: the other
// way round fills the same rows and columns, so the puzzle has two solutions. Each tree has a
// free cell on either side of the row, and nothing links the two, so no rule can decide. (Two
// trees side by side would not do: their pair decides by taking the puzzle to have one
// solution.)
const std::vector<std::string> TwoWays = {"0 1 0 0 1 0",    //
                                          "g g g g g g 0",  //
                                          "g ^ g g g g 1",  //
                                          "g T g g T g 0",  //
                                          "g g g g ^ g 1",  //
                                          "g g g g g g 0",  //
                                          "g g g g g g 0"};

TEST(RatePuzzle, GettingStuckAddsTwoAndGivesMinusOneWithTheBoardAsFarAsItGot) {
  Rater rater(Parse_Board(TwoWays));
  EXPECT_EQ(rater.main.Rate_Puzzle(), -1);
  // One round of level 1 (row 2's open cells become grass), then a round that finds nothing.
  EXPECT_EQ(rater.main.Difficulty, static_cast<float>(1.0 / 12.0) + 2.0f);
  EXPECT_EQ(rater.Board(),
            "gggggg\n"
            "g.gg.g\n"
            "gTggTg\n"
            "g.gg.g\n"
            "gggggg\n"
            "gggggg\n");
}

// The corner cell touches only the two trees, so no rule of the set-up grasses it; once the
// tent below the corner completes column 0, the column's rule does. A solution that leaves the
// corner open therefore never matches, while the same puzzle stored with grass there does.
TEST(RatePuzzle, TheEndTestComparesOpenCellsOfTheSolutionToo) {
  const auto corner = [](char c) {
    return std::vector<std::string>{"1 0 1 0 0 0",  //
                                    std::string(1, c) + "T^ggg 1",
                                    "Tggggg 0",
                                    "^ggggg 1",
                                    "gggggg 0",
                                    "gggggg 0",
                                    "gggggg 0"};
  };
  const float stepUnit = static_cast<float>(1.0 / 12.0);
  float fourRounds = 0.0f;
  for (int i = 0; i < 4; ++i) fourRounds = fourRounds + stepUnit;
  const std::string reached =
      "gT^ggg\n"
      "Tggggg\n"
      "^ggggg\n"
      "gggggg\n"
      "gggggg\n"
      "gggggg\n";

  Rater open(Parse_Board(corner('.')));
  EXPECT_EQ(open.main.Rate_Puzzle(), -1);
  EXPECT_EQ(open.main.Difficulty, fourRounds + 2.0f);
  EXPECT_EQ(open.Board(), reached);

  Rater grass(Parse_Board(corner('g')));
  EXPECT_EQ(grass.main.Rate_Puzzle(), 1);
  EXPECT_EQ(grass.main.Difficulty, fourRounds);
  EXPECT_EQ(grass.Board(), reached);
}

TEST(RatePuzzle, RatingTheSameRecordAgainGivesTheSameResult) {
  Rater rater(Tree_Column(10));
  const int first = rater.main.Rate_Puzzle();
  const float difficulty = rater.main.Difficulty;
  rater.main.CellState.assign(rater.main.CellState.size(), 2);  // whatever the board holds
  EXPECT_EQ(rater.main.Rate_Puzzle(), first);
  EXPECT_EQ(rater.main.Difficulty, difficulty);
}

TEST(RatePuzzle, AWindowNotLaidOutForTheSizeRatesMinusOne) {
  Rater rater(Tree_Column(10));
  rater.main.PuzzleSize = 12;  // CellState still has 100 cells
  EXPECT_EQ(rater.main.Rate_Puzzle(), -1);
  rater.main.PuzzleSize = 40;
  EXPECT_EQ(rater.main.Rate_Puzzle(), -1);
  EXPECT_EQ(rater.main.CellState.size(), 100u);
}

}  // namespace
}  // namespace ldv
