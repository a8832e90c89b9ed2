// A window holding a board fixture as the rater's work board, for the tests of the rules.
#pragma once

#include <string>
#include <vector>

#include "board/main_window.h"
#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"
#include "generator/rules.h"

namespace ldv::test {

struct WorkBoard {
  explicit WorkBoard(const std::vector<std::string>& lines) : fixture(Parse_Board(lines)) {
    Install(main, fixture);
  }

  // Runs one rater step on the board and gives the board afterwards.
  std::string After(RaterStep step) {
    Rating rating(main, fixture.rowClues, fixture.colClues);
    step(rating);
    changed = rating.Changed;
    return Board();
  }

  std::string Board() const { return Board_Text(main.PuzzleSize, main.CellState); }

  FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
  BoardFixture fixture;
  bool changed = false;
};

// The board text of fixture rows written with blanks, without their clues.
inline std::string Text(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& row : rows) {
    for (char c : row)
      if (c != ' ') out += c;
    out += '\n';
  }
  return out;
}

}  // namespace ldv::test
