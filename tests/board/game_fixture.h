// A window model on the fake platform, started up and ready to play a fixture board.
#pragma once

#include <string>
#include <vector>

#include "board/main_window.h"
#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"

namespace ldv::test {

struct Game {
  FakePlatform fake;
  Global global;
  Main main{global, fake.platform};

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
};

}  // namespace ldv::test
