// Best times: rewriting the record of the puzzle in play, and the times stored after a solve.
#include "store/best_times.h"

#include <string>
#include <vector>

#include "board/main_window.h"
#include "common/helpers.h"
#include "store/pack_file.h"

namespace ldv {

namespace {

void Fill_Time_Record(Main& main, std::int32_t elapsed) {
  TimeRecord& rec = main.G.TimeRec;
  rec.PuzzleNo = static_cast<std::int16_t>(main.PuzzleNumber);
  rec.LevelSize = static_cast<std::int16_t>(main.PuzzleLevel * 32 + main.PuzzleSize);
  rec.Minutes = static_cast<std::int16_t>(elapsed / 60);
  rec.Seconds = static_cast<std::int16_t>(elapsed % 60);
}

// Whether a time improves on a stored one: 0 stands for no time yet, and a negative stored time
// (a damaged record) is never improved on.
bool Improves_On(std::int32_t elapsed, std::int32_t stored) {
  return stored == 0 || (stored > 0 && elapsed < stored);
}

void Show_Personal_Time(Main& main) {
  const TimeRecord& rec = main.G.TimeRec;
  main.StatusBar1[6].text = "Your Time: " + Time_Text(rec.Minutes, rec.Seconds);
}

// How the rewrite of the record in play ended.
enum class PackWrite { Written, Refused, Failed };

// The check and the write of Save_Puzzle, without its messages.
PackWrite Write_Puzzle_In_Play(Main& main) {
  const std::string pack = main.G.DataFolder + Pack_File_Name(main.PuzzleSize);
  if (Record_Count(pack, PuzzleRecordBytes) < main.PuzzleNumber) return PackWrite::Refused;
  // The pack was there a moment ago; a write never makes a new one.
  return Write_Puzzle_Record(pack, main.PuzzleNumber, main.G.PuzzleRec, WhenMissing::Fail) ==
                 RecordResult::Done
             ? PackWrite::Written
             : PackWrite::Failed;
}

void Report_Pack_Write(Main& main, PackWrite result) {
  if (result == PackWrite::Refused) {
    main.P.dialogs.Message_Box(
        "There are less Puzzles in the Puzzle Pack than the current number!!!\n\r"
        "Current Puzzle will not be updated!",
        "Puzzle Save Error", MsgIcon::Critical, MsgButtons::OK);
  } else if (result == PackWrite::Failed) {
    main.P.dialogs.Message_Box("Error writing puzzle to file!", "File Error", MsgIcon::Exclamation,
                               MsgButtons::OK);
  }
}

// The personal time, decided on the player's file as it is now: another copy of the game, or an
// earlier solve of this puzzle in this run, may have stored a time for it since it was loaded.
// The file stays locked from that reading to the write.
void Store_Personal_Time(Main& main, std::int32_t elapsed) {
  Global& g = main.G;
  bool stored = false, announce = false;
  {
    const std::string path = g.DataFolder + Personal_File_Name(g.CurrentPlayer);
    const FileLock lock(path, WhenMissing::Create);
    const std::vector<TimeRecord> records =
        Read_Time_Records(path, static_cast<std::size_t>(MostPersonalRecords));
    const std::int64_t found = Find_Time_Record(records, main.PuzzleSize, main.PuzzleNumber);
    if (found > 0) {
      g.PersonalRecordIndex = static_cast<std::int32_t>(found);
      g.TimeRec = records[static_cast<std::size_t>(found - 1)];
    }
    if (g.PersonalRecordIndex == 0) {
      stored = true;
    } else if (Improves_On(elapsed, Stored_Seconds(g.TimeRec.Minutes, g.TimeRec.Seconds))) {
      stored = announce = true;
    }
    if (stored) {
      Fill_Time_Record(main, elapsed);
      main.Save_Personal_Time();
    }
  }
  if (announce) {
    main.P.dialogs.Message_Box("New Personal Time for this puzzle. Congratulations!",
                               "Personal Best Time!!!", MsgIcon::Information, MsgButtons::OK);
  }
  if (stored) Show_Personal_Time(main);
}

// The best time, decided on the pack's record as it is now, for the same reason; the pack stays
// locked from that reading to the write.
void Store_Best_Time(Main& main, std::int32_t elapsed) {
  Global& g = main.G;
  PuzzleRecord& rec = g.PuzzleRec;
  PackWrite written = PackWrite::Written;
  {
    const std::string pack = g.DataFolder + Pack_File_Name(main.PuzzleSize);
    const FileLock lock(pack);
    PuzzleRecord onDisk;
    if (Read_Puzzle_Record(pack, main.PuzzleNumber, onDisk) == RecordResult::Done) {
      rec.BestMinutes = onDisk.BestMinutes;
      rec.BestSeconds = onDisk.BestSeconds;
      rec.BestPlayer = onDisk.BestPlayer;
    }
    if (!Improves_On(elapsed, Stored_Seconds(rec.BestMinutes, rec.BestSeconds))) return;
    rec.BestMinutes = static_cast<std::int16_t>(elapsed / 60);
    rec.BestSeconds = static_cast<std::int16_t>(elapsed % 60);
    rec.BestPlayer = g.CurrentPlayer;
    written = Write_Puzzle_In_Play(main);
  }
  Report_Pack_Write(main, written);
  main.P.dialogs.Message_Box("New Best Time for this puzzle. Congratulations!", "New Best Time!!!",
                             MsgIcon::Information, MsgButtons::OK);
  main.StatusBar1[5].text = "Best Time: " + Time_Text(rec.BestMinutes, rec.BestSeconds) + " by " +
                            Player_Name(g, rec.BestPlayer);
}

}  // namespace

void Main::Save_Puzzle() { Report_Pack_Write(*this, Write_Puzzle_In_Play(*this)); }

void Store_Solve_Times(Main& main) {
  const std::int32_t elapsed = main.ElapsedSeconds;
  // A time or a puzzle number that the 16-bit fields cannot hold is not stored.
  if (elapsed < 0 || elapsed > LongestStoredSeconds) return;
  if (main.PuzzleNumber >= 1 && main.PuzzleNumber <= HighestPersonalPuzzle) {
    Store_Personal_Time(main, elapsed);
  }
  Store_Best_Time(main, elapsed);
}

}  // namespace ldv
