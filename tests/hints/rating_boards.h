// Boards taken from real ratings of generated puzzles: the work board before a round in which a
// given rule is the first of the catalogue to act, written as fixture lines so that a test can
// play it as the player's board.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"
#include "fakes/rating_states.h"

namespace ldv::test {

struct RatingBoard {
  std::vector<std::string> solution, board;  // fixture lines with the clues
  int n = 0;
};

// Fixture lines of a board with the clues of the current record.
inline std::vector<std::string> Fixture_Lines(const Main& m,
                                              const std::vector<std::int16_t>& cells) {
  const int n = m.PuzzleSize;
  std::string columns;
  for (int c = 0; c < n; ++c) columns += std::to_string(m.G.PuzzleRec.ColCounts[c]);
  std::vector<std::string> lines{columns};
  const std::string text = Board_Text(n, cells);
  for (int r = 0; r < n; ++r)
    lines.push_back(
        text.substr(static_cast<std::size_t>(r * (n + 1)), static_cast<std::size_t>(n)) + " " +
        std::to_string(m.G.PuzzleRec.RowCounts[r]));
  return lines;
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

}  // namespace ldv::test
