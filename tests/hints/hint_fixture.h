// A window with a game in play on a board written as text, for the tests of the hint engine.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/main_window.h"
#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"

namespace ldv::test {

using Entries = std::vector<std::pair<int, int>>;  // (cell, kind) in list order

// A board fixture written as one text, one line of the fixture per line; blank lines are
// left out.
std::vector<std::string> Lines(const std::string& text);

class HintTable {
 public:
  HintTable();

  FakePlatform fake;
  Global global;
  Main main{global, fake.platform};

  // Starts a game on the player's board: its cells, its clues in the count labels, the cell
  // pictures, at step 0, sound on. Every tent on the board is one that a neighbouring tree
  // points at, and a tree left over points at an open neighbour when it has one, so no cell
  // of the board is wrong.
  void Play(const std::vector<std::string>& board);
  // The same with the solution given apart: trees and clues of both must agree.
  void Play(const std::vector<std::string>& solution, const std::vector<std::string>& board);

  void Mark();                      // penalties and sounds are counted from here
  Entries Blink_Entries() const;    // entries 0 to BlinkLast
  int Penalty() const;              // seconds added since the mark
  std::vector<int> Sounds() const;  // the slots played since the mark
  int Cell(int row, int column) const { return row * main.PuzzleSize + column; }
  // Lays out the board for side n with the clues in the count labels, and starts no game: for
  // tests that put the states of a rating on the table one after another.
  void Lay_Out(int n, const std::vector<int>& rows, const std::vector<int>& columns);
  std::vector<int> Pictures() const;  // the pictures of the board's cells in index order

 private:
  void Start_Game();
  std::int32_t startElapsed_ = 0;
};

}  // namespace ldv::test
