// The personal best-time files: storing a player's time, and bringing every player's file up to
// date with the best times held in the packs at start-up.
#include <string>
#include <vector>

#include "board/main_window.h"
#include "common/helpers.h"
#include "store/best_times.h"
#include "store/pack_file.h"

namespace ldv {

namespace {

// A best time found in a pack: whose it is and which puzzle it belongs to.
struct HeldBestTime {
  std::int16_t player;
  int size;
  std::int16_t sizePart;  // of the pack record's LevelSize
  std::int64_t puzzle;
  std::int16_t minutes, seconds;
};

// Every best time of the packs in the data folder held by one of the players, by size and
// record number. A record that cannot be read is passed over.
std::vector<HeldBestTime> Held_Best_Times(Main& main) {
  Global& g = main.G;
  std::vector<HeldBestTime> held;
  for (int n = MinSize; n <= MaxSize; ++n) {
    const std::string pack = g.DataFolder + Pack_File_Name(n);
    const std::int64_t records = Whole_Record_Count(pack, PuzzleRecordBytes);
    for (std::int64_t r = 1; r <= records; ++r) {
      if (Read_Puzzle_Record(pack, r, g.PuzzleRec) != RecordResult::Done) continue;
      const PuzzleRecord& rec = g.PuzzleRec;
      if (rec.BestPlayer < 1 || rec.BestPlayer > g.PlayerCount) continue;
      held.push_back({rec.BestPlayer, n, static_cast<std::int16_t>(Size_Part(rec.LevelSize)), r,
                      rec.BestMinutes, rec.BestSeconds});
    }
  }
  return held;
}

// Whether a personal record stands for the puzzle of a held best time. Besides the size part
// of the pack record, the size itself counts: that is what the synchronisation writes, so a
// puzzle of level -1 is not given a new record at every start.
bool Stands_For(const TimeRecord& rec, const HeldBestTime& best) {
  const int sizePart = Size_Part(rec.LevelSize);
  return rec.PuzzleNo == best.puzzle && (sizePart == best.sizePart || sizePart == best.size);
}

}  // namespace

void Main::Save_Personal_Time() {
  const std::string path = G.DataFolder + Personal_File_Name(G.CurrentPlayer);
  const std::int64_t m = Record_Count(path, TimeRecordBytes);
  if (G.PersonalRecordIndex != 0) {
    (void)Write_Time_Record(path, G.PersonalRecordIndex, G.TimeRec);
  } else if (m < MostPersonalRecords) {
    (void)Write_Time_Record(path, m + 1, G.TimeRec);
  }
}

void Main::Sync_Personal_Times() {
  const std::vector<HeldBestTime> held = Held_Best_Times(*this);
  for (int p = 1; p <= G.PlayerCount; ++p) {
    const std::string path = G.DataFolder + Personal_File_Name(p);
    (void)Create_If_Missing(path);
    // Locked from the search to the last append, so that two copies starting at once do not
    // both add the same record.
    const FileLock lock(path);
    std::int64_t m = Record_Count(path, TimeRecordBytes);
    std::vector<TimeRecord> own = Read_Time_Records(path);
    for (const HeldBestTime& best : held) {
      if (best.player != p) continue;
      bool found = false;
      for (std::int64_t i = 0; i < m && i < static_cast<std::int64_t>(own.size()); ++i) {
        if (Stands_For(own[i], best)) {
          found = true;
          break;
        }
      }
      if (found || best.puzzle > HighestPersonalPuzzle || m >= MostPersonalRecords) continue;
      G.TimeRec.PuzzleNo = static_cast<std::int16_t>(best.puzzle);
      G.TimeRec.LevelSize = static_cast<std::int16_t>(PuzzleLevel * 32 + best.size);
      G.TimeRec.Minutes = best.minutes;
      G.TimeRec.Seconds = best.seconds;
      if (Write_Time_Record(path, m + 1, G.TimeRec) != RecordResult::Done) continue;
      ++m;
      own.resize(static_cast<std::size_t>(m));
      own.back() = G.TimeRec;
    }
  }
}

}  // namespace ldv
