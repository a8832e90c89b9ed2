// The puzzle-pack files at start-up: copying the shipped packs and counting the puzzles.
#include <filesystem>
#include <limits>
#include <system_error>

#include "board/main_window.h"
#include "common/helpers.h"
#include "store/pack_file.h"

namespace ldv {

namespace {

// Copies a shipped pack into the data folder, never over a pack that is there. The copy is made
// under a passing name first, so that a failed copy leaves no half pack behind. It is the
// player's own file, writable like any other, however the shipped pack was installed.
void Copy_Pack(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  std::error_code error;
  const std::string part = to + ".part";
  fs::remove(part, error);
  if (!Copy_Into_New_File(from, part)) return;
  if (!File_Exists(to) && !fs::exists(fs::symlink_status(to, error))) fs::rename(part, to, error);
  fs::remove(part, error);
}

}  // namespace

void Main::Copy_Packs() {
  for (int n = MinSize; n <= MaxSize; ++n) {
    const std::string name = Pack_File_Name(n);
    if (File_Exists(G.DataFolder + name)) continue;
    Copy_Pack(G.AppFolder + name, G.DataFolder + name);
  }
}

void Main::Count_Puzzles() {
  for (int n = MinSize; n <= MaxSize; ++n) {
    const std::int64_t count = Record_Count(G.DataFolder + Pack_File_Name(n), PuzzleRecordBytes);
    TotalPuzzles[n] = static_cast<std::int32_t>(count > std::numeric_limits<std::int32_t>::max()
                                                    ? std::numeric_limits<std::int32_t>::max()
                                                    : count);
    std::error_code ignored;
    std::filesystem::remove(G.DataFolder + Obsolete_Pack_File_Name(n), ignored);
  }
  const int size = PuzzleSize >= MinSize && PuzzleSize <= MaxSize ? PuzzleSize : DefaultSize;
  StatusBar1[4].text = "Total Puzzles: " + std::to_string(TotalPuzzles[size]);
}

}  // namespace ldv
