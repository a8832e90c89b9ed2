// Starting a puzzle, cell clicks and the solved test, undo, redo and the solution.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "board/cells.h"
#include "board/main_window.h"
#include "common/number_reading.h"
#include "store/best_times.h"

namespace ldv {

namespace {

// The most steps one game records: the step counter is a signed 16-bit number.
constexpr std::int16_t MostSteps = std::numeric_limits<std::int16_t>::max();

// The board arrays and the cell count agree with the board size.
bool Board_Ready(const Main& m) {
  const int n = m.PuzzleSize;
  const auto count = static_cast<std::size_t>(m.CellCount);
  return n >= 1 && n <= MaxSize && m.CellCount == n * n && m.CellState.size() == count &&
         m.TentDir.size() == count && m.SolutionGrid.size() == count;
}

bool Clue_Is_Zero(const Label& label) { return Whole_Number(label.caption) == 0; }

// Colours a count label from its line's tents against its clue: green for a complete line,
// red for too many tents. After a click a line with open cells is not yet complete; after
// Undo and Redo only the tents count.
void Colour_Line(Main& m, Label& label, int first, int stride, bool openCellsCount) {
  int tents = 0, open = 0;
  for (int i = 0, k = first; i < m.PuzzleSize; ++i, k += stride) {
    if (m.CellState[k] == Tent) ++tents;
    if (m.CellState[k] == Open) ++open;
  }
  const std::int64_t clue = Whole_Number(label.caption);
  if (tents == clue && (open == 0 || !openCellsCount)) {
    label.foreColour = ColourGreen;
  } else if (tents > clue) {
    label.foreColour = ColourRed;
  } else {
    label.foreColour = SystemWindowText;
  }
}

void Colour_Lines_Of(Main& m, int k, bool openCellsCount) {
  const int n = m.PuzzleSize;
  Colour_Line(m, m.RowCnt[k / n], k / n * n, 1, openCellsCount);
  Colour_Line(m, m.ColCnt[k % n], k % n, n, openCellsCount);
}

// Solved: no open cell, and the tents are exactly the solution's, one for every tree.
bool Solved(const Main& m) {
  int tents = 0;
  for (int k = 0; k < m.CellCount; ++k) {
    if (m.CellState[k] == Open) return false;
    if (m.CellState[k] == Tent) {
      if (m.SolutionGrid[k] != Tent) return false;
      ++tents;
    }
  }
  return tents == m.TreeCount;
}

// A cell index of the current board.
bool On_Board(const Main& m, int k) { return k >= 0 && k < m.CellCount; }

}  // namespace

void Main::Restart_Puzzle() {
  Speel(1);
  MaxStep = 0;
  StepCount = 0;
  Set_Buttons();
  LabelStap.caption = "0";
  for (int i = 0; i < PuzzleSize && i < MaxSize; ++i) {
    RowCnt[i].foreColour = SystemWindowText;
    ColCnt[i].foreColour = SystemWindowText;
  }

  if (Board_Ready(*this)) {
    const int n = PuzzleSize;
    std::fill(SolutionGrid.begin(), SolutionGrid.end(), std::int16_t{0});
    for (int k = 0; k < CellCount; ++k) {
      if (CellState[k] == Tree) {
        Grid[k].picture = Tree;
        SolutionGrid[k] = Tree;
        // A direction off the board is damaged data: the tree gets no tent.
        const int tent = Tent_Cell(k, TentDir[k], n);
        if (tent >= 0) SolutionGrid[tent] = Tent;
      } else {
        Grid[k].picture = Open;
        CellState[k] = Open;
      }
    }

    const auto grass = [this](int k) {
      CellState[k] = Grass;
      Grid[k].picture = Grass;
    };

    // A cell with no tree beside it can only be grass.
    for (int k = 0; k < CellCount; ++k) {
      if (CellState[k] != Open) continue;
      bool treeBeside = false;
      for (int side = North; side <= West; ++side) {
        const int next = Tent_Cell(k, side, n);
        treeBeside = treeBeside || (next >= 0 && CellState[next] == Tree);
      }
      if (!treeBeside) grass(k);
    }

    // A line whose clue is 0 holds no tent: all its open cells are grass.
    const auto grassLine = [&](Label& clue, int first, int stride) {
      if (!Clue_Is_Zero(clue)) return;
      clue.foreColour = ColourGreen;
      for (int i = 0, k = first; i < n; ++i, k += stride)
        if (CellState[k] == Open) grass(k);
    };
    for (int r = 0; r < n; ++r) grassLine(RowCnt[r], r * n, 1);
    for (int c = 0; c < n; ++c) grassLine(ColCnt[c], c, n);
  }

  Time_Of_Day_Seconds();
  StartSeconds = NowSeconds;
  Timer3.enabled = true;
  LabelTijd.caption = "00:00";
}

void Main::Click_Cell(int k) {
  if (Paused || GameOver || !HintIdle || Generating) return;
  if (!Board_Ready(*this) || !On_Board(*this, k)) return;
  const int n = PuzzleSize;

  if (CellState[k] == Tree) {
    if (P.dialogs.Message_Box("You clicked on a Tree, which means that you want to know where the "
                              "Tent resides of that Tree. Continue?",
                              "Hint required?", MsgIcon::Question,
                              MsgButtons::YesNo) != MsgAnswer::Yes) {
      return;
    }
    const int direction = TentDir[k];
    const int tent = Tent_Cell(k, direction, n);
    if (tent < 0) return;
    static const char* const Sides[] = {"North", "East", "South", "West"};
    P.dialogs.Message_Box(std::string("The Tent for this Tree is ") + Sides[direction - 1],
                          "Tent Check", MsgIcon::None, MsgButtons::OK);
    Add_Penalty(CellState[tent] == Tent ? 15 : 30);
    return;
  }

  Speel(2);
  // Past the last step the counter can hold, moves are still made but no longer recorded.
  if (StepCount < MostSteps) {
    ++StepCount;
    MaxStep = StepCount;
    LabelStap.caption = std::to_string(StepCount);
    StepHistory.resize(static_cast<std::size_t>(MaxStep) + 1);
    StepHistory[MaxStep] = static_cast<std::int16_t>(k);
  }
  CellState[k] = static_cast<std::int16_t>((CellState[k] + 1) % 3);
  Grid[k].picture = CellState[k];
  Colour_Lines_Of(*this, k, true);

  if (Solved(*this)) {
    Speel(0);
    Timer3.enabled = false;
    P.dialogs.Message_Box("Congratulations! Your time is " + LabelTijd.caption, "Puzzle Solved!!!",
                          MsgIcon::None, MsgButtons::OK);
    // In free play nothing is stored.
    if (G.CurrentPlayer > 0) Store_Solve_Times(*this);
    GameOver = true;
  }
  Set_Buttons();
}

void Main::Undo_Step() {
  if (StepCount <= 0 || !Board_Ready(*this) ||
      static_cast<std::size_t>(StepCount) >= StepHistory.size()) {
    return;
  }
  const int k = StepHistory[StepCount];
  if (!On_Board(*this, k)) return;
  // While a hint is on display Undo runs silently and leaves the buttons to the hint.
  if (HintIdle) Speel(6);
  CellState[k] = static_cast<std::int16_t>(CellState[k] == Open ? Tent : CellState[k] - 1);
  Grid[k].picture = CellState[k];
  Colour_Lines_Of(*this, k, false);
  --StepCount;
  LabelStap.caption = std::to_string(StepCount);
  if (HintIdle) Set_Buttons();
}

void Main::Redo_Step() {
  if (StepCount < 0 || StepCount >= MaxStep || !Board_Ready(*this) ||
      static_cast<std::size_t>(StepCount) + 1 >= StepHistory.size()) {
    return;
  }
  const int k = StepHistory[StepCount + 1];
  if (!On_Board(*this, k)) return;
  Speel(6);
  ++StepCount;
  CellState[k] = static_cast<std::int16_t>(CellState[k] == Tent ? Open : CellState[k] + 1);
  Grid[k].picture = CellState[k];
  Colour_Lines_Of(*this, k, false);
  LabelStap.caption = std::to_string(StepCount);
  Set_Buttons();
}

void Main::Show_Solution() {
  if (!HintIdle) Close_Hint();
  Speel(4);
  if (Board_Ready(*this)) {
    for (int k = 0; k < CellCount; ++k) {
      const std::int16_t s = SolutionGrid[k];
      Grid[k].picture = s == Tent || s == Tree ? s : Grass;
    }
  }
  Timer3.enabled = false;
  GameOver = true;
  Set_Buttons();
}

}  // namespace ldv
