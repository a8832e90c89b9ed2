// A player who does nothing but what the hints say solves every puzzle the rater solves: from
// the start of a game, each hint's conclusions carried out, until every tent is in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/rating_states.h"
#include "hint_fixture.h"
#include "hints/hints.h"
#include "rating_boards.h"

namespace ldv {
namespace {

using test::HintTable;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Carries out what the hint on display says, as a player reads it: grass on every cell blinking
// grass; tents on the cells blinking tents, except where the tents only show why the grass
// follows (a hint with grass whose message does not tell to place the tents); a tree with one
// place gets its tent there; around a tent every open cell becomes grass. Gives the number of
// cells it changed.
int Follow_Hint(Main& m) {
  const std::string& message = m.lblHint.caption;
  bool grassShown = false;
  for (int i = 0; i <= m.BlinkLast; ++i) grassShown = grassShown || m.BlinkKind[i] == -1;
  const bool placeTents = !grassShown ||
                          Has(message, "place a tent on every field with a blinking tent") ||
                          Has(message, "a tent must be on the field with the blinking tent");
  const RuleBoard board = Player_Board(m);
  std::vector<std::pair<int, std::int16_t>> writes;
  for (int i = 0; i <= m.BlinkLast; ++i) {
    const int cell = m.BlinkCell[i], kind = m.BlinkKind[i];
    if (kind == -1) writes.emplace_back(cell, Grass);
    if (kind == -2 && placeTents) writes.emplace_back(cell, Tent);
    if (kind == 3 && Has(message, "only one possible field for a tent"))
      for (int side : board.Orthogonal(cell))
        if (board.Is(side, Open)) writes.emplace_back(side, Tent);
    if (kind == 2 && Has(message, "surrounding the blinking tent must be grass"))
      for (int around : board.Eight(cell))
        if (board.Is(around, Open)) writes.emplace_back(around, Grass);
  }
  int changed = 0;
  for (const auto& [cell, code] : writes) {
    if (m.CellState[cell] != Open) continue;
    m.CellState[cell] = code;
    m.Grid[cell].picture = code;
    ++changed;
  }
  return changed;
}

struct FollowCase {
  int n;
  int boards;
};

class FollowTheHints : public testing::TestWithParam<FollowCase> {};

TEST_P(FollowTheHints, SolveEveryPuzzleTheRaterSolves) {
  const FollowCase c = GetParam();
  test::FakePlatform fake;
  Global global;
  Main rater(global, fake.platform);
  int followed = 0;
  for (const test::CandidateBoard& b : test::Unique_Candidates(c.n, c.boards)) {
    test::Put_Puzzle(rater, b);
    if (rater.Rate_Puzzle() < 1) continue;
    const std::vector<std::int16_t> solution(rater.G.PuzzleRec.Solution.begin(),
                                             rater.G.PuzzleRec.Solution.begin() + c.n * c.n);
    std::vector<std::int16_t> trees(solution.size(), Open);
    int tents = 0;
    for (std::size_t k = 0; k < solution.size(); ++k) {
      if (solution[k] == Tree) trees[k] = Tree;
      if (solution[k] == Tent) ++tents;
    }

    ++followed;
    HintTable t;
    t.Play(test::Fixture_Lines(rater, solution), test::Fixture_Lines(rater, trees));
    for (int hints = 0;; ++hints) {
      int placed = 0;
      for (int k = 0; k < c.n * c.n; ++k) placed += t.main.CellState[k] == Tent ? 1 : 0;
      if (placed == tents) break;
      t.main.Give_Hint();
      ASSERT_TRUE(t.fake.dialogs.boxes.empty()) << "a hint led to a wrong cell";
      if (t.main.lblHint.caption == NoMoreHints) {
        // Name the first rule of the rater that still acts here: its hint misses it.
        std::string rule = "none";
        const test::Targets targets = test::Targets_Of(rater);
        rater.CellState = t.main.CellState;
        for (const RuleEntry& entry : Rule_Catalogue()) {
          if (test::Try_Step(rater, targets, entry.rate).empty()) continue;
          rule = std::string(entry.id) + " " + entry.name;
          break;
        }
        FAIL() << "the hints ran dry after " << hints << " hints; the rater goes on with rule "
               << rule << " on\n"
               << test::Board_Text(c.n, t.main.CellState);
      }
      const std::string message = t.main.lblHint.caption;
      ASSERT_GT(Follow_Hint(t.main), 0) << "the hint changed nothing: " << message;
      for (int k = 0; k < c.n * c.n; ++k) {
        if (t.main.CellState[k] == Open || t.main.CellState[k] == Tree) continue;
        ASSERT_EQ(t.main.CellState[k] == Tent, solution[k] == Tent)
            << "cell " << k << " after the hint: " << message << "\n"
            << test::Board_Text(c.n, t.main.CellState);
      }
      t.main.Close_Hint();
    }
  }
  EXPECT_GT(followed, 0) << "no puzzle the rater solves";
}

INSTANTIATE_TEST_SUITE_P(GeneratedPuzzles, FollowTheHints,
                         testing::Values(FollowCase{6, 300}, FollowCase{8, 300},
                                         FollowCase{10, 200}, FollowCase{12, 300},
                                         FollowCase{15, 100}, FollowCase{18, 100}),
                         [](const testing::TestParamInfo<FollowCase>& param) {
                           return "Size" + std::to_string(param.param.n);
                         });

}  // namespace
}  // namespace ldv
