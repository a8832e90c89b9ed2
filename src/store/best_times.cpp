// Best times: rewriting the record of the puzzle in play, and the times stored after a solve.
#include "store/best_times.h"

#include <string>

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

}  // namespace

void Main::Save_Puzzle() {
  const std::string pack = G.DataFolder + Pack_File_Name(PuzzleSize);
  if (Record_Count(pack, PuzzleRecordBytes) < PuzzleNumber) {
    P.dialogs.Message_Box(
        "There are less Puzzles in the Puzzle Pack than the current number!!!\n\r"
        "Current Puzzle will not be updated!",
        "Puzzle Save Error", MsgIcon::Critical, MsgButtons::OK);
    return;
  }
  // The pack was there a moment ago; a write never makes a new one.
  if (Write_Puzzle_Record(pack, PuzzleNumber, G.PuzzleRec, WhenMissing::Fail) !=
      RecordResult::Done) {
    P.dialogs.Message_Box("Error writing puzzle to file!", "File Error", MsgIcon::Exclamation,
                          MsgButtons::OK);
  }
}

void Store_Solve_Times(Main& main) {
  Global& g = main.G;
  const std::int32_t elapsed = main.ElapsedSeconds;
  // A time or a puzzle number that the 16-bit fields cannot hold is not stored.
  const bool timeFits = elapsed >= 0 && elapsed <= LongestStoredSeconds;

  if (timeFits && main.PuzzleNumber >= 1 && main.PuzzleNumber <= HighestPersonalPuzzle) {
    if (g.PersonalRecordIndex == 0) {
      Fill_Time_Record(main, elapsed);
      main.Save_Personal_Time();
      Show_Personal_Time(main);
    } else {
      if (Improves_On(elapsed, Stored_Seconds(g.TimeRec.Minutes, g.TimeRec.Seconds))) {
        Fill_Time_Record(main, elapsed);
        main.Save_Personal_Time();
        main.P.dialogs.Message_Box("New Personal Time for this puzzle. Congratulations!",
                                   "Personal Best Time!!!", MsgIcon::Information, MsgButtons::OK);
        Show_Personal_Time(main);
      }
    }
  }

  PuzzleRecord& rec = g.PuzzleRec;
  if (timeFits && Improves_On(elapsed, Stored_Seconds(rec.BestMinutes, rec.BestSeconds))) {
    rec.BestMinutes = static_cast<std::int16_t>(elapsed / 60);
    rec.BestSeconds = static_cast<std::int16_t>(elapsed % 60);
    rec.BestPlayer = g.CurrentPlayer;
    main.Save_Puzzle();
    main.P.dialogs.Message_Box("New Best Time for this puzzle. Congratulations!",
                               "New Best Time!!!", MsgIcon::Information, MsgButtons::OK);
    main.StatusBar1[5].text = "Best Time: " + Time_Text(rec.BestMinutes, rec.BestSeconds) + " by " +
                              Player_Name(g, rec.BestPlayer);
  }
}

}  // namespace ldv
