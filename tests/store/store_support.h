// Helpers for the store tests: the shared pack and personal-time files, a small known puzzle,
// a pack record with a best time, and a board solved by clicks.
#pragma once

#include <cstdint>

#include "fakes/board_fixture.h"
#include "fakes/store_files.h"

namespace ldv::test {

// A solved 6 x 6 puzzle: six trees, each with its tent beside it.
inline BoardFixture Six_By_Six() {
  return Parse_Board({"1 2 0 1 1 1",    //
                      "T ^ g ^ T g 2",  //
                      "g g g g g g 0",  //
                      "^ T g g T ^ 2",  //
                      "g g g g g g 0",  //
                      "T ^ g g ^ T 2",  //
                      "g g g g g g 0"});
}

// The pack record of the board at the given level, with the given best time and its player.
inline PuzzleRecord Record_With_Best(const BoardFixture& board, int level, int bestMinutes,
                                     int bestSeconds, int bestPlayer) {
  PuzzleRecord rec = Record_Of(board, level);
  rec.BestMinutes = static_cast<std::int16_t>(bestMinutes);
  rec.BestSeconds = static_cast<std::int16_t>(bestSeconds);
  rec.BestPlayer = static_cast<std::int16_t>(bestPlayer);
  return rec;
}

// Sets the clock to the given second of the day and lets it tick; then clicks every cell of the
// board to the solution, as a player solves the puzzle.
inline void Solve_At(FakePlatform& fp, Main& main, const BoardFixture& solution,
                     std::int32_t second) {
  fp.clock.seconds = second;
  main.Tick_Clock();
  for (int k = 0; k < main.CellCount; ++k) {
    for (int i = 0; i < 3 && main.CellState[k] != solution.cells[k]; ++i) main.Click_Cell(k);
  }
}

}  // namespace ldv::test
