// Loading a puzzle from the pack of the current size: Next, Open... and the shared load.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "board/cells.h"
#include "board/main_window.h"
#include "common/helpers.h"
#include "common/number_reading.h"
#include "store/best_times.h"
#include "store/pack_file.h"

namespace ldv {

namespace {

// The side of a tree's tent as the game may use it: 1 to 4 when the tent cell lies on the board,
// 0 (no tent) for anything a damaged pack may hold instead.
std::int16_t Tent_Side_On_Board(std::int16_t side, int k, int n) {
  return Tent_Cell(k, side, n) >= 0 ? side : std::int16_t{0};
}

void Show_Read_Error(Platform& platform) {
  platform.dialogs.Message_Box("Error reading puzzle from file!", "File Error",
                               MsgIcon::Exclamation, MsgButtons::OK);
}

}  // namespace

void Main::Next_Puzzle() {
  if (PuzzleNumber >= std::numeric_limits<std::int32_t>::max()) {
    Show_Read_Error(P);
    return;
  }
  Load_Puzzle(PuzzleNumber + 1);
}

void Main::Open_Puzzle() {
  const int n = PuzzleSize;
  const std::int32_t total = n >= MinSize && n <= MaxSize ? TotalPuzzles[n] : 0;
  const std::string prompt = "Please choose a puzzle between 1 and " + std::to_string(total);
  for (;;) {
    const std::string answer = P.dialogs.Input_Box(prompt, "Select Puzzle", "1");
    if (answer.empty()) return;
    const std::int64_t chosen = Whole_Number(answer);
    if (chosen < 1 || chosen > total || chosen > std::numeric_limits<std::int32_t>::max()) continue;
    Load_Puzzle(static_cast<std::int32_t>(chosen));
    return;
  }
}

void Main::Load_Puzzle(std::int32_t number) {
  const int n = PuzzleSize;

  // The record is read whole before anything changes, so that a failed read leaves the game as
  // it was.
  PuzzleRecord record;
  if (n < MinSize || n > MaxSize ||
      Read_Puzzle_Record(G.DataFolder + Pack_File_Name(n), number, record) != RecordResult::Done) {
    Show_Read_Error(P);
    return;
  }
  G.PuzzleRec = record;
  PuzzleNumber = number;

  // The current player's own time for this puzzle, when the player's file holds one.
  G.PersonalRecordIndex = 0;
  StatusBar1[6].text = "Your Time: --:--";
  if (G.CurrentPlayer >= 1) {
    const std::vector<TimeRecord> times =
        Read_Time_Records(G.DataFolder + Personal_File_Name(G.CurrentPlayer),
                          static_cast<std::size_t>(MostPersonalRecords));
    const std::int64_t found = Find_Time_Record(times, n, PuzzleNumber);
    if (found > 0) {
      G.TimeRec = times[static_cast<std::size_t>(found - 1)];
      G.PersonalRecordIndex = static_cast<std::int32_t>(found);
      StatusBar1[6].text = "Your Time: " + Time_Text(G.TimeRec.Minutes, G.TimeRec.Seconds);
    } else if (!times.empty()) {
      G.TimeRec = times.back();  // what the search went through last
    }
  }

  Prepare_New_Game();
  LabelStap.caption = "0";

  // A record without a level is rated now, once: the level goes back into the pack.
  PuzzleLevel = static_cast<std::int16_t>(Level_Part(G.PuzzleRec.LevelSize));
  if (PuzzleLevel == 0) {
    const int level = Rate_Puzzle();
    PuzzleLevel = static_cast<std::int16_t>(level >= -1 && level <= 5 ? level : -1);
    G.PuzzleRec.LevelSize = static_cast<std::int16_t>(PuzzleLevel * 32 + n);
    (void)Write_Puzzle_Record(G.DataFolder + Pack_File_Name(n), PuzzleNumber, G.PuzzleRec,
                              WhenMissing::Fail);
  }

  StatusBar1[2].text = "Level: " + std::to_string(PuzzleLevel);
  StatusBar1[3].text = "Puzzle #: " + std::to_string(PuzzleNumber);
  const PuzzleRecord& rec = G.PuzzleRec;
  if ((rec.BestMinutes > 0 || rec.BestSeconds > 0) && Is_Player(G, rec.BestPlayer)) {
    StatusBar1[5].text = "Best Time: " + Time_Text(rec.BestMinutes, rec.BestSeconds) + " by " +
                         Player_Name(G, rec.BestPlayer);
  } else {
    StatusBar1[5].text = "Best Time: --:-- (No Best Time Yet)";
  }

  // The board: the trees with the sides of their tents; any code other than grass, tent or tree
  // is taken as an open cell, and a side that points off the board as no tent.
  const int cells =
      std::min({static_cast<int>(CellCount), n * n, static_cast<int>(CellState.size()),
                static_cast<int>(TentDir.size())});
  TreeCount = 0;
  for (int k = 0; k < cells; ++k) {
    const std::int16_t code = rec.Solution[k];
    CellState[k] = code >= 0 && code <= 3 ? code : std::int16_t{0};
    if (code == 3) {
      TentDir[k] = Tent_Side_On_Board(rec.TentDirection[k], k, n);
      ++TreeCount;
    }
  }
  for (int r = 0; r < n; ++r) {
    RowCnt[r].caption = std::to_string(rec.RowCounts[r]);
    ColCnt[r].caption = std::to_string(rec.ColCounts[r]);
  }

  Restart_Puzzle();
}

}  // namespace ldv
