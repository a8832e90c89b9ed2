// Tests of the puzzle generator: the placement of tree-and-tent pairs, the saturation of the
// board, the record, the seeds, and a whole run with the judges of a candidate scripted.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "board/game_fixture.h"
#include "store/pack_file.h"

namespace ldv {
namespace {

using test::Game;

// Draws from a script first, then from a seeded engine. The script starts after the shuffle
// when asked, so that tests can steer the direction of each visit.
class ScriptedRandom : public RandomSource {
 public:
  // Values are handed out from the front and used up. Once the script is empty, draws come from
  // the engine, so a test needs to list no more values than the visits it checks.
  std::deque<double> script;
  bool identityShuffle = false;  // the shuffle's draws are all 0: the visit order stays 0, 1, ...
  long draws = 0;
  std::mt19937_64 engine{7};
  // Reseeding restarts the count of shuffle draws, so the next attempt gets its zeros again. The
  // script and the total in draws carry on across seeds.
  void Seed(std::uint64_t seed) override {
    engine.seed(seed);
    drawsSinceSeed = 0;
  }
  double Next() override {
    ++draws;
    // The count goes up after the comparison, so the draws numbered 0 to 9999 since the last seed
    // return 0 and the next one is the first to reach the script. These zeros are included in
    // draws, which is why a test has to add 10000 to the number of direction draws it expects.
    if (identityShuffle && drawsSinceSeed++ < 10000) return 0.0;
    if (!script.empty()) {
      const double r = script.front();
      script.pop_front();
      return r;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
  }

 private:
  long drawsSinceSeed = 0;
};

// These are the lower ends of four equal quarters of the range from 0 to 1. The first placement
// test ties them to the stored sides: 0.25 gives direction 2, 0.5 gives 3 and 0.75 gives 4.
constexpr double Up = 0.0, Right = 0.25, Down = 0.5, Left = 0.75;

// A game on a board of size n whose random source the test controls.
struct Generator {
  explicit Generator(int n) {
    // The size has to be in the settings before Start_Up runs; the tests then rely on a board of n
    // x n cells.
    game.fake.settings.Set("Options", "Size", std::to_string(n));
    game.Start_Up();
  }
  // Members are initialised in the order they are declared, so game has to stay ahead of the two
  // references that bind to its parts.
  Game game;
  Main& main = game.main;
  test::FakeEventLoop& events = game.fake.events;
};

// What a candidate board looked like when it was handed to the uniqueness search.
struct Candidate {
  // Both vectors are indexed by cell, row by row. A cell code is 0 open, 1 grass, 2 tent or 3
  // tree, and the tests read tentDir only at cells that hold a tree.
  std::vector<std::int16_t> cells, tentDir;
  std::vector<std::string> rowCaptions, colCaptions;
  PuzzleRecord record;
  int treeCount = 0;
  long handOvers = 0;
};

// Everything is taken by value, because the generator goes on to reuse its boards and its record
// for the next attempt. The braces fill Candidate by position, so a change in the order of its
// fields has to be repeated here.
Candidate Capture(const Main& m, long handOvers) {
  Candidate c{m.CellState, m.TentDir, {}, {}, m.G.PuzzleRec, m.TreeCount, handOvers};
  for (int i = 0; i < m.PuzzleSize; ++i) {
    c.rowCaptions.push_back(m.RowCnt[i].caption);
    c.colCaptions.push_back(m.ColCnt[i].caption);
  }
  return c;
}

// Generates with the real random source until the first candidate board and ends there.
Candidate First_Candidate(int n, std::uint64_t ticks) {
  Generator g(n);
  g.game.fake.clock.ticks = ticks;
  Candidate c;
  g.main.UniquenessStandIn = [&] {
    c = Capture(g.main, g.events.handOvers);
    g.main.P.events.End_Program();
    return false;
  };
  g.main.Generate_Puzzle();
  return c;
}

// Gives -1 for a step off the board and for a d outside 1 to 4. The column tests prevent wrapping:
// on a board of size 6, cell 5 is the end of row 0, and k + 1 would give cell 6 at the start of
// row 1.
int Neighbour(int k, int d, int n) {  // d: 1 up, 2 right, 3 down, 4 left
  const int row = k / n, column = k % n;
  if (d == 1) return row > 0 ? k - n : -1;
  if (d == 2) return column < n - 1 ? k + 1 : -1;
  if (d == 3) return row < n - 1 ? k + n : -1;
  if (d == 4) return column > 0 ? k - 1 : -1;
  return -1;
}

// Compares rows and columns instead of cell numbers, diagonals included. With n = 6, cells 5 and 6
// are neighbours by number but lie five columns apart and do not touch, while 5 and 10 do. A cell
// does not touch itself, so a tent can be tested against the set that contains it.
bool Touch(int a, int b, int n) {
  return a != b && std::abs(a / n - b / n) <= 1 && std::abs(a % n - b % n) <= 1;
}

TEST(Placement, VisitsDrawOneDirectionEachAndPlaceTreesOnOpenOrGrassCellsOnly) {
  Generator g(6);
  ScriptedRandom random;
  random.identityShuffle = true;
  random.script = {Right,  // cell 0: tree, its tent on 1; 2, 6, 7 and 8 turn grass
                           // cell 1 is a tent: no draw
                   Down,   // cell 2 (grass): 8 is grass, so nothing, though 3 would have fitted
                   Left,   // cell 3: 2 is grass, nothing
                   Up,     // cell 4: off the board, nothing
                   Left,   // cell 5: tree, its tent on 4
                   Down,   // cell 6 (grass): tree on grass, its tent on 12
                   Up};    // cell 7: 1 is a tent, nothing
  test::FakePlatform& fake = g.game.fake;
  // The same fakes as the fixture's except for the random source, and a second Main on top of
  // them. The hooks set on fake.events therefore act on this Main, while g.main stays idle.
  Platform scripted{fake.dialogs, fake.settings, fake.folders, fake.screen, fake.clock,
                    random,       fake.events,   fake.sound,   fake.browser};
  Main main(g.game.global, scripted);
  main.Init_Main();
  std::string board;
  long drawsBeforeVisit9 = 0;
  fake.events.onHandOver = [&](long h) {
    // A hand-over comes before the visit it belongs to. At the ninth one, cells 0 to 7 have been
    // visited and cell 8 has not, so the board shows exactly the effect of the scripted draws.
    if (h == 9) {
      board = test::Board_Text(6, main.CellState);
      drawsBeforeVisit9 = random.draws;
      fake.events.End_Program();
    }
  };
  main.Generate_Puzzle();

  EXPECT_EQ(board,
            "T^gg^T\n"
            "Tggggg\n"
            "^g....\n"
            "gg....\n"
            "......\n"
            "......\n");
  EXPECT_EQ(drawsBeforeVisit9, 10000 + 7) << "no draw for the tent on cell 1";
  EXPECT_EQ(main.TentDir[0], 2);
  EXPECT_EQ(main.TentDir[5], 4);
  EXPECT_EQ(main.TentDir[6], 3);
  EXPECT_EQ(main.TreeCount, 3);
  // The captions count tents, not trees. Row 0 has tents on cells 1 and 4 and shows 2; row 1 has
  // the tree on cell 6 but no tent and shows 0; the tent of that tree, on cell 12, counts for row
  // 2 and column 0.
  EXPECT_EQ(main.RowCnt[0].caption, "2");
  EXPECT_EQ(main.RowCnt[2].caption, "1");
  EXPECT_EQ(main.RowCnt[1].caption, "0");
  EXPECT_EQ(main.ColCnt[0].caption, "1");
  EXPECT_EQ(main.ColCnt[1].caption, "1");
  EXPECT_EQ(main.ColCnt[4].caption, "1");
}

TEST(Placement, TreesAndTentsAlreadyPlacedAreVisitedWithoutADraw) {
  // Over several passes and attempts on an 8 x 8 board: each visit, in the shuffled order,
  // draws once exactly when its cell is open or grass as it comes up.
  Generator g(8);
  // Neither a script nor the identity shuffle is set here, so all draws come from the seeded
  // engine. The class is used for its count of draws.
  ScriptedRandom random;
  test::FakePlatform& fake = g.game.fake;
  Platform scripted{fake.dialogs, fake.settings, fake.folders, fake.screen, fake.clock,
                    random,       fake.events,   fake.sound,   fake.browser};
  Main main(g.game.global, scripted);
  main.Init_Main();
  int attempts = 0, seenAttempt = 0;
  long visit = 0, drawsBefore = 0;
  std::int16_t codeBefore = -1;
  std::map<std::int16_t, int> visitsByCode, drawsByCode;
  main.UniquenessStandIn = [&] {
    ++attempts;
    return false;
  };
  // Each call closes the visit opened by the call before it: the draws made in between are booked
  // under the code the cell had when its visit began. Nothing is booked when an attempt ended in
  // between, since the difference would then include the draws of the next shuffle.
  fake.events.onHandOver = [&](long h) {
    if (seenAttempt == attempts && visit > 0) {
      ++visitsByCode[codeBefore];
      drawsByCode[codeBefore] += static_cast<int>(random.draws - drawsBefore);
    }
    if (seenAttempt != attempts) visit = 0;  // a new attempt, a new order
    seenAttempt = attempts;
    // The code has to be read now, because the visit itself may turn an open or grass cell into a
    // tree. Later passes repeat the same order, hence the remainder: visit 64 is again the cell at
    // Order[0].
    codeBefore = main.CellState[main.Order[visit % 64]];
    drawsBefore = random.draws;
    ++visit;
    if (h == 1000) fake.events.End_Program();
  };
  main.Generate_Puzzle();

  EXPECT_GE(attempts, 2);
  // Looking up a code that was never met yields 0, so the checks for zero draws below would also
  // hold if no tent or tree had ever been visited. These two lines rule that out.
  EXPECT_GT(visitsByCode[2], 0);
  EXPECT_GT(visitsByCode[3], 0);
  EXPECT_EQ(drawsByCode[2], 0) << "tents";
  EXPECT_EQ(drawsByCode[3], 0) << "trees";
  EXPECT_EQ(drawsByCode[0], visitsByCode[0]) << "open cells";
  EXPECT_EQ(drawsByCode[1], visitsByCode[1]) << "grass";
  EXPECT_GT(visitsByCode[1], 0);
}

TEST(Placement, FinishedBoardsAreSaturatedPairedAndCountedInTheCaptions) {
  for (int n : {6, 7, 10, 13, 18}) {
    for (std::uint64_t ticks : {1u, 500u, 90001u}) {
      const Candidate c = First_Candidate(n, ticks);
      SCOPED_TRACE("size " + std::to_string(n) + ", ticks " + std::to_string(ticks));
      ASSERT_EQ(c.cells.size(), static_cast<std::size_t>(n * n));
      // There is one hand-over per visit, so a board given to the search in the middle of a pass
      // would leave a remainder.
      EXPECT_EQ(c.handOvers % (n * n), 0) << "only whole passes";

      std::set<int> tents;
      int trees = 0;
      std::vector<int> rowTents(n, 0), colTents(n, 0);
      for (int k = 0; k < n * n; ++k) {
        if (c.cells[k] == 3) {
          ++trees;
          const int t = Neighbour(k, c.tentDir[k], n);
          ASSERT_GE(t, 0) << "tree " << k;
          EXPECT_EQ(c.cells[t], 2) << "tree " << k;
          // The insertion fails if another tree has already claimed this tent, so two trees
          // pointing at one tent are caught here.
          EXPECT_TRUE(tents.insert(t).second) << "tent " << t << " shared";
        }
        if (c.cells[k] == 2) {
          ++rowTents[k / n];
          ++colTents[k % n];
        }
      }
      EXPECT_EQ(trees, c.treeCount);
      EXPECT_EQ(static_cast<int>(tents.size()), trees) << "every tent has its tree";

      // This needs a second loop, because whether a cell lies beside a tent is known only after
      // the tents of all trees have been collected.
      for (int k = 0; k < n * n; ++k) {
        bool besideTent = false;
        for (int t : tents) besideTent = besideTent || Touch(k, t, n);
        if (c.cells[k] == 2) {
          EXPECT_FALSE(besideTent) << "tents touch at " << k;
        }
        if (c.cells[k] < 2) {
          // Grass is exactly the cells beside a tent; no pair fits anywhere any more.
          EXPECT_EQ(c.cells[k] == 1, besideTent) << "cell " << k;
          // A new tree may stand on an open or a grass cell, but its tent needs an open one. A
          // pair therefore fits wherever a cell with code 0 or 1 has an open cell at its side.
          // Single open cells may remain, but only where all their side neighbours are trees.
          for (int d = 1; d <= 4; ++d) {
            const int t = Neighbour(k, d, n);
            if (t >= 0) {
              EXPECT_NE(c.cells[t], 0) << "a pair still fits at " << k << "-" << t;
            }
          }
        }
      }
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(c.rowCaptions[i], std::to_string(rowTents[i])) << "row " << i;
        EXPECT_EQ(c.colCaptions[i], std::to_string(colTents[i])) << "column " << i;
      }
    }
  }
}

TEST(Record, HoldsTheFinishedBoardTheTentSidesOfTheTreesAndTheCountedClues) {
  const int n = 8;
  const Candidate c = First_Candidate(n, 4242);
  const PuzzleRecord& rec = c.record;
  // The loop covers the whole fixed array, not just the 64 cells of this board, so that values
  // left beyond the board would show up. The size test comes first in the condition because
  // c.cells ends at n * n.
  for (int k = 0; k < MaxCells; ++k) {
    const std::int16_t cell = k < n * n ? c.cells[k] : 0;
    EXPECT_EQ(rec.Solution[k], cell) << k;
    EXPECT_EQ(rec.TentDirection[k], cell == 3 ? c.tentDir[k] : 0) << k;
  }
  for (int i = 0; i < MaxSize; ++i) {
    EXPECT_EQ(rec.RowCounts[i], i < n ? std::stoi(c.rowCaptions[i]) : 0) << i;
    EXPECT_EQ(rec.ColCounts[i], i < n ? std::stoi(c.colCaptions[i]) : 0) << i;
  }
  // A candidate that has not been accepted carries the bare size. In the test of an accepted
  // puzzle, level 1 adds 32 to it, which makes 38 for size 6.
  EXPECT_EQ(rec.LevelSize, n);
  EXPECT_EQ(rec.BestMinutes, 0);
  EXPECT_EQ(rec.BestSeconds, 0);
  EXPECT_EQ(rec.BestPlayer, 0);
}

TEST(Record, KeepsOldTentSidesAfterARejectedSearchButIsClearedAfterARejectedRating) {
  // Each case rejects the first candidate one way and looks at the record of the second.
  for (bool byRating : {false, true}) {
    SCOPED_TRACE(byRating ? "rejected by the rating" : "rejected by the search");
    Generator g(10);
    std::vector<Candidate> seen;
    // Each candidate as the first judge sees it, whichever that is.
    const auto see = [&] {
      // Each attempt seeds the random source once, so the number of seeds is the number of the
      // current candidate. If that many have been captured, the other judge has already shown this
      // one and it must not be stored twice.
      if (seen.size() == g.game.fake.random.seeds.size()) return;
      seen.push_back(Capture(g.main, g.events.handOvers));
      if (seen.size() == 2) g.main.P.events.End_Program();
    };
    g.main.UniquenessStandIn = [&] {
      see();
      return byRating;
    };
    g.main.RatingStandIn = [&] {
      see();
      return byRating ? -1 : 1;
    };
    g.main.Generate_Puzzle();
    ASSERT_EQ(seen.size(), 2u);

    int stale = 0;
    for (int k = 0; k < 100; ++k) {
      // Where the second board has a tree, its own tent side has replaced the old one, so only the
      // other cells can show a leftover. If a cell was a tree with side 2 on the first board and
      // is grass on the second, the record still holds 2 after a rejected search and 0 after a
      // rejected rating.
      if (seen[1].cells[k] == 3) continue;
      const std::int16_t old = seen[0].cells[k] == 3 ? seen[0].tentDir[k] : 0;
      EXPECT_EQ(seen[1].record.TentDirection[k], byRating ? 0 : old) << k;
      stale += old != 0;
    }
    // Without a tree of the first board that is missing from the second, both cases would expect
    // nothing but zeros and the test could not tell them apart.
    EXPECT_GT(stale, 0) << "the two boards differ in their trees";
  }
}

TEST(Seeding, EveryAttemptHasItsOwnSeedAndTheSameSeedsGiveTheSameBoards) {
  // Every run builds its own Generator and sets the same ticks, so nothing but the clock value is
  // shared between two runs. The seeds go out through the parameter, which is why again is
  // compared only after the second run has filled it.
  auto run = [](std::vector<std::uint64_t>& seeds) {
    Generator g(9);
    std::vector<std::vector<std::int16_t>> boards;
    g.main.UniquenessStandIn = [&] {
      boards.push_back(g.main.CellState);
      if (boards.size() == 3) g.main.P.events.End_Program();
      return false;
    };
    g.game.fake.clock.ticks = 77;
    g.main.Generate_Puzzle();
    seeds = g.game.fake.random.seeds;
    return boards;
  };
  std::vector<std::uint64_t> seeds, again;
  const auto boards = run(seeds);
  ASSERT_EQ(boards.size(), 3u);
  EXPECT_EQ(std::set<std::uint64_t>(seeds.begin(), seeds.end()).size(), 3u);
  EXPECT_NE(boards[0], boards[1]);
  EXPECT_NE(boards[1], boards[2]);
  EXPECT_EQ(run(again), boards);
  EXPECT_EQ(again, seeds);
}

TEST(Seeding, AttemptsGetDifferentSeedsWhenTheClockDoesNotMove) {
  Generator g(6);
  // Both clock readings are constant, so the four seeds can differ only if something besides the
  // time goes into them.
  struct StillClock : Clock {
    std::int32_t Time_Of_Day() override { return 0; }
    std::uint64_t High_Resolution_Ticks() override { return 5; }
  } still;
  test::FakePlatform& fake = g.game.fake;
  Platform stopped{fake.dialogs, fake.settings, fake.folders, fake.screen, still,
                   fake.random,  fake.events,   fake.sound,   fake.browser};
  Main main(g.game.global, stopped);
  main.Init_Main();
  int attempts = 0;
  main.RatingStandIn = [] { return 1; };  // every candidate goes to the search
  main.UniquenessStandIn = [&] {
    if (++attempts == 4) fake.events.End_Program();
    return false;
  };
  main.Generate_Puzzle();
  const auto& seeds = fake.random.seeds;
  ASSERT_EQ(seeds.size(), 4u);
  EXPECT_EQ(std::set<std::uint64_t>(seeds.begin(), seeds.end()).size(), 4u);
}

// The float sum of ten rounds of level 1 on a 6 x 6 board: ten steps of 1/12.
float Ten_Level_One_Rounds() {
  // Each addition in float rounds, so the steps are really summed rather than computed as one
  // product, which could differ in the last digit. The exact value is 10/12 = 0.8333..., and the
  // report is expected to show it with seven digits.
  const float step = static_cast<float>(1.0 / 12.0);
  float sum = 0.0f;
  for (int i = 0; i < 10; ++i) sum += step;
  return sum;
}

TEST(GeneratePuzzle, StoresReportsAndStartsTheAcceptedPuzzle) {
  struct Case {
    std::string separator, difficulty;
  };
  for (const Case& c : {Case{".", "0.8333333"}, Case{",", "0,8333333"}}) {
    Generator g(6);
    g.game.fake.dialogs.decimalSeparator = c.separator;
    g.main.UniquenessStandIn = [] { return true; };
    g.main.RatingStandIn = [&] {
      g.main.Difficulty = Ten_Level_One_Rounds();
      return 1;
    };
    // Any value but 0 would do; it lets the later check show that a new puzzle resets the index.
    g.game.global.PersonalRecordIndex = 4;
    g.main.Generate_Puzzle();

    const std::string pack = g.game.fake.dataFolder() + Pack_File_Name(6);
    PuzzleRecord stored;
    ASSERT_EQ(Read_Puzzle_Record(pack, 1, stored), RecordResult::Done);
    EXPECT_EQ(stored, g.game.global.PuzzleRec);
    EXPECT_EQ(stored.LevelSize, 32 + 6);
    EXPECT_EQ(g.main.PuzzleNumber, 1);
    EXPECT_EQ(g.main.TotalPuzzles[6], 1);
    EXPECT_EQ(g.main.PuzzleLevel, 1);
    EXPECT_EQ(g.game.global.PersonalRecordIndex, 0);

    ASSERT_EQ(g.game.Boxes(), 1u);
    EXPECT_EQ(g.game.Last_Box().text,
              "The new generated puzzle has level 1 with difficulty " + c.difficulty);
    EXPECT_EQ(g.game.Last_Box().title, "Generate report");
    EXPECT_EQ(g.game.Last_Box().icon, MsgIcon::Information);

    // The game is on: the trees of the record, the clues shown, the clock running.
    EXPECT_FALSE(g.main.Generating);
    EXPECT_FALSE(g.main.Timer1.enabled);
    EXPECT_TRUE(g.main.Timer3.enabled);
    EXPECT_TRUE(g.main.cmdHint.enabled);
    EXPECT_FALSE(g.main.cmdGenerate.enabled);
    for (int k = 0; k < 36; ++k) {
      // The comparison works both ways: every tree of the record stands on the playing board, and
      // no other cell shows one. Tents are compared only in SolutionGrid, since the player has yet
      // to find them.
      EXPECT_EQ(g.main.CellState[k] == 3, stored.Solution[k] == 3) << k;
      if (stored.Solution[k] >= 2) {
        EXPECT_EQ(g.main.SolutionGrid[k], stored.Solution[k]) << k;
      }
    }
    for (int i = 0; i < 6; ++i) {
      EXPECT_TRUE(g.main.RowCnt[i].visible);
      EXPECT_TRUE(g.main.ColCnt[i].visible);
      EXPECT_EQ(g.main.RowCnt[i].caption, std::to_string(stored.RowCounts[i]));
      EXPECT_EQ(g.main.ColCnt[i].caption, std::to_string(stored.ColCounts[i]));
    }
  }
}

TEST(GeneratePuzzle, RatesOnlyUniqueCandidatesAndKeepsTheFirstTheRaterSolves) {
  // Per candidate the judges asked in turn with their answers: "S" search, "R" rating, "+"
  // accepted, "-" turned down; three presses of New.
  for (int n : {6, 12, 18}) {
    SCOPED_TRACE("size " + std::to_string(n));
    Generator g(n);
    Main& m = g.main;
    g.game.fake.clock.ticks = 4000 + n;
    std::vector<std::string> judged;
    // The number of seeds serves as the candidate's number, counted from 1. Growing the list to
    // that length leaves an empty string for a candidate no judge was asked about, and the check
    // of the step strings below rejects an empty string.
    const auto note = [&](const std::string& step) {
      const std::size_t candidate = g.game.fake.random.seeds.size();
      if (judged.size() < candidate) judged.resize(candidate);
      judged[candidate - 1] += step;
    };
    m.UniquenessStandIn = [&] {
      const bool unique = m.CheckUniqueSolution();
      note(unique ? "S+" : "S-");
      return unique;
    };
    m.RatingStandIn = [&] {
      const int level = m.Rate_Puzzle();
      note(level != -1 ? "R+" : "R-");
      return level;
    };
    for (int i = 0; i < 3; ++i) {
      // The puzzle accepted by the previous press has started a game, so that game is marked as
      // over before the next one is generated.
      m.GameOver = true;
      m.Generate_Puzzle();
      // The report names the level of the accepted rating, the one stored with the puzzle.
      EXPECT_EQ(g.game.Last_Box().text.rfind(
                    "The new generated puzzle has level " +
                        std::to_string(Level_Part(g.game.global.PuzzleRec.LevelSize)) +
                        " with difficulty ",
                    0),
                0u);
    }
    int accepted = 0;
    for (const std::string& steps : judged) {
      if (steps == "S+R+") {
        ++accepted;
      } else {
        EXPECT_TRUE(steps == "S-" || steps == "S+R-") << steps;
      }
    }
    // A rating repeated for the report would lengthen the last entry to S+R+R+, which is neither
    // counted as accepted nor allowed as a rejection.
    EXPECT_EQ(accepted, 3) << "one candidate per press, and no judge asked again for the report";
    EXPECT_EQ(judged.back(), "S+R+");
  }
}

TEST(GeneratePuzzle, IgnoresBoardAndHintClicksMidSearchAndStopsWhenTheProgramEnds) {
  Generator g(6);
  Main& m = g.main;
  // A pass over the 36 cells takes 36 hand-overs, so at 30 the first pass is still running and the
  // search has not been reached.
  const int lastHandOver = 30;  // within the first pass
  bool checked = false;
  m.lblHint.caption = "an old text";
  g.events.onHandOver = [&](long h) {
    if (h == 20) {
      // Every command button but Exit is off, the clues are hidden.
      for (const Button* b :
           {&m.cmdOptions, &m.cmdPause, &m.cmdGenerate, &m.cmdOpen, &m.cmdNext, &m.cmdRestart,
            &m.cmdSolution, &m.cmdUndo, &m.cmdRedo, &m.cmdHint, &m.cmdPlayers, &m.cmdResetTime})
        EXPECT_FALSE(b->enabled);
      EXPECT_TRUE(m.cmdExit.enabled);
      for (int i = 0; i < 6; ++i) EXPECT_FALSE(m.RowCnt[i].visible || m.ColCnt[i].visible);

      // These are copies, not references; otherwise the comparisons after the clicks would compare
      // the board with itself.
      const auto cells = m.CellState;
      const auto pictures = g.game.Pictures();
      for (int k = 0; k < 36; ++k) m.Click_Cell(k);  // open, grass, tent and tree cells alike
      m.Close_Hint();
      EXPECT_EQ(m.CellState, cells);
      EXPECT_EQ(g.game.Pictures(), pictures);
      EXPECT_EQ(m.StepCount, 0);
      EXPECT_EQ(m.lblHint.caption, "an old text");
      EXPECT_FALSE(m.cmdSolution.enabled || m.cmdHint.enabled || m.cmdPause.enabled);
      EXPECT_EQ(g.game.Boxes(), 0u) << "no tree question";
      checked = true;
    }
    if (h == lastHandOver) m.Confirm_Exit();  // answered Yes
  };
  bool searched = false;
  // The assignment sets the flag and also answers true. If the search were reached after all, the
  // board would count as unique and could go on to be stored.
  m.UniquenessStandIn = [&] { return searched = true; };
  m.Generate_Puzzle();

  EXPECT_TRUE(checked);
  EXPECT_EQ(g.events.handOvers, lastHandOver) << "nothing ran after the program ended";
  EXPECT_FALSE(searched);
  EXPECT_EQ(g.game.Boxes(), 1u) << "only the quit question";
  EXPECT_FALSE(std::filesystem::exists(g.game.fake.dataFolder() + Pack_File_Name(6)));
}

TEST(GeneratePuzzle, StopsWithoutRatingWhenTheProgramEndsDuringTheSearch) {
  Generator g(6);
  bool searched = false, rated = false;  // rated after the search
  // The answer is true although the program is ending, so it cannot be a refusal that keeps the
  // rating from running. The generator has to notice the end by itself after the search returns.
  g.main.UniquenessStandIn = [&] {
    g.main.Close_Main();  // the window is closed while the search runs
    return searched = true;
  };
  g.main.RatingStandIn = [&] {
    rated = rated || searched;
    return 1;
  };
  g.main.Generate_Puzzle();
  EXPECT_FALSE(rated);
  EXPECT_EQ(g.game.Boxes(), 0u);
  EXPECT_FALSE(std::filesystem::exists(g.game.fake.dataFolder() + Pack_File_Name(6)));
}

TEST(GeneratePuzzle, IgnoresClicksDuringTheUniquenessSearchAndEndsItWhenExitIsAnswered) {
  Generator g(12);
  Main& m = g.main;
  long searchStart = -1;
  bool searchAnswered = false, rated = false, clicked = false;  // rated after the search
  m.UniquenessStandIn = [&] {
    // Hand-overs are counted through placement and search alike, so the start of the search is
    // noted to place the clicks and the exit relative to it. Until then it is -1 and the hook does
    // nothing.
    searchStart = g.events.handOvers;
    const bool answer = m.CheckUniqueSolution();
    searchAnswered = true;
    return answer;
  };
  m.RatingStandIn = [&] {
    rated = rated || searchAnswered;
    return 1;
  };
  m.lblHint.caption = "an old text";
  g.events.onHandOver = [&](long h) {
    if (searchStart < 0) return;
    if (h == searchStart + 3) {
      // The search keeps its base board in CellState and its work board in SolutionGrid. A click
      // that changed either one halfway through would falsify its answer, so both are compared
      // around the clicks.
      const auto base = m.CellState, work = m.SolutionGrid, tentDir = m.TentDir;
      const auto pictures = g.game.Pictures();
      for (int k = 0; k < 144; ++k) m.Click_Cell(k);
      m.Close_Hint();
      EXPECT_EQ(m.CellState, base) << "the search's base board";
      EXPECT_EQ(m.SolutionGrid, work) << "the search's work board";
      EXPECT_EQ(m.TentDir, tentDir);
      EXPECT_EQ(g.game.Pictures(), pictures);
      EXPECT_EQ(m.StepCount, 0);
      EXPECT_EQ(m.lblHint.caption, "an old text");
      EXPECT_EQ(g.game.Boxes(), 0u);
      clicked = true;
    }
    if (h == searchStart + 5) m.Confirm_Exit();  // answered Yes
  };
  m.Generate_Puzzle();

  EXPECT_TRUE(clicked);
  EXPECT_TRUE(searchAnswered);
  // The exit is answered inside the fifth hand-over of the search. A count beyond that would mean
  // that the search or the generator had gone on for another step.
  EXPECT_EQ(g.events.handOvers, searchStart + 5) << "the search stopped at the end";
  EXPECT_FALSE(rated);
  EXPECT_FALSE(m.Generating);
  EXPECT_FALSE(m.Timer1.enabled);
  EXPECT_EQ(g.game.Boxes(), 1u) << "only the quit question";
  EXPECT_FALSE(std::filesystem::exists(g.game.fake.dataFolder() + Pack_File_Name(12)));
}

TEST(GeneratePuzzle, StartsTheAnimationAtTheCornersOnTheOpenBoard) {
  Generator g(12);
  // Both fields start with values a fresh animation would not have, so the test can see that
  // generating resets them.
  g.main.AnimRestart = false;
  g.main.AnimPosition = 5;
  bool checked = false;
  g.events.onHandOver = [&](long h) {
    if (h != 1) return;
    EXPECT_TRUE(g.main.Timer1.enabled);
    EXPECT_TRUE(g.main.AnimRestart);
    // The step is called directly at the first hand-over, before any cell has been visited. On the
    // 12 x 12 board, cells 0 and 143 are opposite corners, and 13 is the next cell on the
    // diagonal, which the first step must not have reached yet.
    g.main.Animate_Generation();
    EXPECT_EQ(g.main.Grid[0].picture, 1);
    EXPECT_EQ(g.main.Grid[143].picture, 1);
    EXPECT_EQ(g.main.Grid[13].picture, 0);
    checked = true;
    g.events.End_Program();
  };
  g.main.Generate_Puzzle();
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace ldv
