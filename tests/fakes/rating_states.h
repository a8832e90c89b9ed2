// Puzzles with one solution, made the way the generator makes them, and the states a rating of
// one passes through: the ground the properties of the rules are checked on.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board/main_window.h"
#include "generator/rules.h"
#include "generator/uniqueness_boards.h"

namespace ldv::test {

// The first `count` candidates, from seed `firstSeed` on, that the uniqueness search accepts.
// The same arguments give the same boards; they are made once per test program.
const std::vector<CandidateBoard>& Unique_Candidates(int n, int count, std::uint64_t firstSeed = 1);

// Lays out the window for the candidate's size and makes the candidate the current puzzle
// record, ready for Rate_Puzzle: the solution, the tent sides and the clues.
void Put_Puzzle(Main& m, const CandidateBoard& b);

// The clues of the current record, as the rater copies them.
struct Targets {
  std::vector<int> rows, columns;
};
Targets Targets_Of(const Main& m);

// Rates the current record round by round exactly as Rate_Puzzle does, and calls visit with
// the rating at the state before every round. visit may try rules on the work board, but must
// leave it as it found it. Gives the result of the rating: its level, or -1.
int Walk_Rating(Main& m, const std::function<void(Rating&)>& visit);

// A cell a rule wrote, with the code it wrote.
struct Written {
  int cell;
  std::int16_t code;
  bool operator==(const Written&) const = default;
};

// Runs one rater step on the window's work board, gives the cells it wrote (automatic grass
// included) in index order, and puts the board back as it was. `changed` tells whether the
// step set Changed.
std::vector<Written> Try_Step(Main& m, const Targets& targets, RaterStep step,
                              bool* changed = nullptr);

}  // namespace ldv::test
