// Boards taken from real ratings of generated puzzles: the work board before a round in which a
// given rule is the first of the catalogue to act, written as fixture lines so that a test can
// play it as the player's board.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"
#include "fakes/rating_states.h"
#include "hint_fixture.h"

namespace ldv::test {

struct RatingBoard {
  std::vector<std::string> solution, board;  // fixture lines with the clues
  int n = 0;
};

// Fixture lines of a board of side n: the column clues, then each row with its clue.
inline std::vector<std::string> Fixture_Lines(int n, const std::vector<std::int16_t>& cells,
                                              const std::vector<int>& rows,
                                              const std::vector<int>& columns) {
  std::string clues;
  for (int clue : columns) clues += std::to_string(clue);
  std::vector<std::string> lines{clues};
  const std::string text = Board_Text(n, cells);
  for (int r = 0; r < n; ++r)
    lines.push_back(
        text.substr(static_cast<std::size_t>(r * (n + 1)), static_cast<std::size_t>(n)) + " " +
        std::to_string(rows[static_cast<std::size_t>(r)]));
  return lines;
}

// Fixture lines of a board with the clues of the current record.
inline std::vector<std::string> Fixture_Lines(const Main& m,
                                              const std::vector<std::int16_t>& cells) {
  const int n = m.PuzzleSize;
  const PuzzleRecord& rec = m.G.PuzzleRec;
  return Fixture_Lines(n, cells, {rec.RowCounts.begin(), rec.RowCounts.begin() + n},
                       {rec.ColCounts.begin(), rec.ColCounts.begin() + n});
}

// The boards, over `boards` uniquely solvable puzzles of side n, before every round whose first
// acting rule is one with an id of the list, in the order the ratings meet them.
inline std::vector<RatingBoard> Boards_Where(const std::vector<std::string>& ids, int n,
                                             int boards) {
  FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  std::vector<RatingBoard> found;
  for (const CandidateBoard& b : Unique_Candidates(n, boards)) {
    Put_Puzzle(main, b);
    const Targets targets = Targets_Of(main);
    Walk_Rating(main, [&](Rating&) {
      for (const RuleEntry& rule : Rule_Catalogue()) {
        if (Try_Step(main, targets, rule.rate).empty()) continue;
        if (std::find(ids.begin(), ids.end(), rule.id) == ids.end()) return;
        const std::vector<std::int16_t> solution(main.G.PuzzleRec.Solution.begin(),
                                                 main.G.PuzzleRec.Solution.begin() + n * n);
        found.push_back(
            RatingBoard{Fixture_Lines(main, solution), Fixture_Lines(main, main.CellState), n});
        return;
      }
    });
  }
  return found;
}

// Rates the puzzles of each (side, count) and, at the state before every round, lays the
// rater's work board on the table as the player's board with nothing blinking and the clues in
// the count labels, then calls visit with the rater's window, its clues and the side.
inline void At_Rating_States(
    HintTable& t, const std::vector<std::pair<int, int>>& sizes,
    const std::function<void(Main& rater, const Targets& targets, int n)>& visit) {
  FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  for (const auto& [n, count] : sizes) {
    for (const CandidateBoard& b : Unique_Candidates(n, count)) {
      Put_Puzzle(main, b);
      const Targets targets = Targets_Of(main);
      t.Lay_Out(n, targets.rows, targets.columns);
      Walk_Rating(main, [&](Rating&) {
        t.main.CellState = main.CellState;
        t.main.BlinkLast = -1;
        visit(main, targets, n);
      });
    }
  }
}

}  // namespace ldv::test
