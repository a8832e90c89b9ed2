// A window model on the fake platform, started up and ready to play a fixture board.
#pragma once

#include <string>
#include <vector>

#include "board/main_window.h"
#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"

namespace ldv::test {

// A small solved puzzle of five trees. After the start only these cells stay open:
//   T . g g . g
//   . . g . T g
//   . T g g . g
//   g . g g . g
//   g . T . T g
//   g g g g g g
inline const std::vector<std::string> SixBySix = {"1 2 0 1 1 0",    //
                                                  "T ^ g g g g 1",  //
                                                  "g g g ^ T g 1",  //
                                                  "^ T g g g g 1",  //
                                                  "g g g g ^ g 1",  //
                                                  "g ^ T g T g 1",  //
                                                  "g g g g g g 0"};

struct Game {
  FakePlatform fake;
  Global global;
  Main main{global, fake.platform};

  std::size_t Boxes() const { return fake.dialogs.boxes.size(); }
  const AskedBox& Last_Box() const { return fake.dialogs.boxes.back(); }

  // Start-up as the program runs it.
  Game& Start_Up() {
    main.Init_Main();
    return *this;
  }

  // Puts the fixture on the board and starts it as the loaders do.
  Game& Play(const BoardFixture& fixture) {
    Install(main, fixture);
    main.GameOver = false;
    main.HintIdle = true;
    main.Paused = false;
    main.Restart_Puzzle();
    return *this;
  }
  Game& Play(const std::vector<std::string>& board) { return Play(Parse_Board(board)); }

  // The board as text in the fixture's letters.
  std::string Board() const { return Board_Text(main.PuzzleSize, main.CellState); }
  // The pictures the cells show, in the fixture's letters.
  std::string Pictures() const {
    std::vector<std::int16_t> shown;
    for (int k = 0; k < main.CellCount; ++k)
      shown.push_back(static_cast<std::int16_t>(main.Grid[k].picture));
    return Board_Text(main.PuzzleSize, shown);
  }
  int Index(int row, int column) const { return row * main.PuzzleSize + column; }
  void Click(int row, int column) { main.Click_Cell(Index(row, column)); }
  void Click(int row, int column, int times) {
    for (int i = 0; i < times; ++i) Click(row, column);
  }
  // Clicks the cell until it holds the code (0 open, 1 grass, 2 tent); at most two clicks.
  void Click_To(int k, std::int16_t code) {
    for (int i = 0; i < 3 && main.CellState[k] != code; ++i) main.Click_Cell(k);
  }
  // Clicks every cell that differs from the fixture, in index order, except the cells listed.
  void Click_Towards(const BoardFixture& target, const std::vector<int>& except = {}) {
    for (int k = 0; k < main.CellCount; ++k) {
      bool skip = false;
      for (int e : except) skip = skip || e == k;
      if (!skip && main.CellState[k] != 3) Click_To(k, target.cells[k]);
    }
  }
};

}  // namespace ldv::test
