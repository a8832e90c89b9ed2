// Boards written as text for tests: 'T' tree, '^' tent, 'g' grass, '.' open.
//
//   Parse_Board({"1 0 1",      <- column clues (blanks ignored)
//                "T ^ . 1",    <- a row: its N cells, then its clue
//                ". . g 0",
//                "^ T . 1"});
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/records.h"

namespace ldv {
class Main;
}

namespace ldv::test {

struct FakePlatform;

struct BoardFixture {
  int n = 0;
  std::vector<std::int16_t> cells;    // codes 0 open, 1 grass, 2 tent, 3 tree
  std::vector<std::int16_t> tentDir;  // per tree 1 north, 2 east, 3 south, 4 west; 0 when unpaired
  std::vector<int> rowClues, colClues;
};

BoardFixture Parse_Board(const std::vector<std::string>& lines);

// The tent directions of the trees of a solved board: each tree paired with one orthogonal
// tent, every tent used once. Trees that cannot be paired keep 0.
std::vector<std::int16_t> Pair_Tents(int n, const std::vector<std::int16_t>& cells);

// The board back as text, one row per line, in the fixture's letters.
std::string Board_Text(int n, const std::vector<std::int16_t>& cells);

// A pack record of the fixture as its solution: trees, tent directions, the board, the clues.
PuzzleRecord Record_Of(const BoardFixture& solution, int level = 0);

// Lays out the window for the fixture's size and puts the fixture on it: the cells, the tent
// directions, the clues in the count labels and the record in PuzzleRec, ready for Restart_Puzzle.
void Install(Main& main, const BoardFixture& fixture);

// Lets the given seconds of the day pass while each message box is open, and the game clock
// tick meanwhile as its timer does when it runs: the boxes are modal, the timers are not.
void Clock_Runs_While_Boxes_Open(FakePlatform& fake, Main& main, int seconds);

}  // namespace ldv::test
