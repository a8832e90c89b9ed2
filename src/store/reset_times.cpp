// Reset Times: clearing the best times of the current size's pack and every player's personal
// times of that size.
#include <string>
#include <vector>

#include "board/main_window.h"
#include "store/pack_file.h"

namespace ldv {

// A record or file that cannot be read or written is passed over and the reset goes on with
// the rest; no file is created, none changes its length. A personal record counts as one of
// this size when loading would show it as the time of a puzzle of this size, so that of a
// puzzle rated -1 (LevelSize N - 32) as well.
void Main::Reset_Times() {
  if (P.dialogs.Message_Box(
          "This will reset the times of all puzzles in the current level. Continue?", "Warning!!!",
          MsgIcon::Critical, MsgButtons::OKCancel) != MsgAnswer::OK) {
    return;
  }
  const int n = PuzzleSize;

  const std::string pack = G.DataFolder + Pack_File_Name(n);
  const std::int64_t records = Whole_Record_Count(pack, PuzzleRecordBytes);
  for (std::int64_t r = 1; r <= records; ++r) {
    if (Read_Puzzle_Record(pack, r, G.PuzzleRec) != RecordResult::Done) continue;
    G.PuzzleRec.BestMinutes = 0;
    G.PuzzleRec.BestSeconds = 0;
    G.PuzzleRec.BestPlayer = 0;
    (void)Write_Puzzle_Record(pack, r, G.PuzzleRec, WhenMissing::Fail);
  }

  for (int p = 1; p <= G.PlayerCount; ++p) {
    const std::string path = G.DataFolder + Personal_File_Name(p);
    const std::vector<TimeRecord> own = Read_Time_Records(path);
    for (std::size_t j = 0; j < own.size(); ++j) {
      G.TimeRec = own[j];
      if (Board_Size_Of(G.TimeRec.LevelSize) != n) continue;
      G.TimeRec.Minutes = 0;
      G.TimeRec.Seconds = 0;
      (void)Write_Time_Record(path, static_cast<std::int64_t>(j) + 1, G.TimeRec, WhenMissing::Fail);
    }
  }

  StatusBar1[5].text = "Best Time: --:-- (No Best Time Yet)";
  StatusBar1[6].text = "Your Time: --:--";
}

}  // namespace ldv
