// A window holding a board fixture as the rater's work board, for the tests of the rules.
#pragma once

#include <gtest/gtest.h>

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

// A board for one rater step and the cells the step leaves on it.
struct BoardCase {
  std::string what;
  std::vector<std::string> board;  // clues of the columns first, each row with its clue
  std::vector<std::string> after;  // the cells afterwards, unchanged when empty
};

// The same with the step that is run on the board.
struct StepCase {
  std::string what;
  RaterStep step;
  std::vector<std::string> board;  // clues of the columns first, each row with its clue
  std::vector<std::string> after;  // the cells afterwards, unchanged when empty
};

// Runs the step on the board and checks the cells it leaves and whether it reports a change.
inline void Check_Step(RaterStep step, const std::string& what,
                       const std::vector<std::string>& board,
                       const std::vector<std::string>& expected) {
  WorkBoard work(board);
  const std::string before = work.Board();
  const std::string after = work.After(step);
  if (expected.empty()) {
    EXPECT_EQ(after, before) << what;
    EXPECT_FALSE(work.changed) << what;
  } else {
    EXPECT_EQ(after, Text(expected)) << what;
    EXPECT_TRUE(work.changed) << what;
  }
}

// Runs the given step on the case's board and checks what it leaves.
inline void Check(RaterStep step, const BoardCase& c) {
  Check_Step(step, c.what, c.board, c.after);
}

// Runs the case's own step on its board and checks what it leaves.
inline void Check(const StepCase& c) { Check_Step(c.step, c.what, c.board, c.after); }

// The board of a fixture flipped over its main diagonal: rows become columns, with their clues.
inline std::vector<std::string> Transposed(const std::vector<std::string>& lines) {
  const BoardFixture f = Parse_Board(lines);
  std::string columnClues;
  for (int clue : f.rowClues) columnClues += std::to_string(clue);
  std::vector<std::string> out{columnClues};
  for (int c = 0; c < f.n; ++c) {
    std::string row;
    for (int r = 0; r < f.n; ++r) row += ".g^T"[f.cells[static_cast<std::size_t>(r * f.n + c)]];
    out.push_back(row + " " + std::to_string(f.colClues[static_cast<std::size_t>(c)]));
  }
  return out;
}

// The cells of fixture rows (blanks left out) flipped over the main diagonal.
inline std::vector<std::string> Transposed_Cells(const std::vector<std::string>& rows) {
  std::vector<std::string> out(rows.size());
  for (const std::string& row : rows) {
    std::size_t c = 0;
    for (char cell : row)
      if (cell != ' ') out[c++] += cell;
  }
  return out;
}

}  // namespace ldv::test
