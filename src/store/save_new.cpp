// Appending a newly generated puzzle to the pack of its size.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "board/main_window.h"
#include "common/number_reading.h"
#include "store/pack_file.h"

namespace ldv {

namespace {

// The number the new record gets: one after the records the pack holds now, 1 for no pack.
std::int64_t New_Record_Number(const std::string& pack) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(pack, error);
  if (error) return 1;
  return Round_Half_Even(static_cast<double>(length) / PuzzleRecordBytes + 1.0);
}

// A pack that this append made goes again when nothing went into it: a size with no puzzle has no
// pack. Only an empty file goes: another copy of the game may have put its puzzle into a pack
// that was missing when this one looked. (The write itself cuts off any part of a record that
// it left behind an existing pack.)
void Remove_Made_Pack(const std::string& pack, bool existed) {
  std::error_code error;
  if (!existed && std::filesystem::is_regular_file(pack, error) &&
      std::filesystem::file_size(pack, error) == 0 && !error) {
    std::filesystem::remove(pack, error);
  }
}

// How an append ended.
enum class Append { Written, Refused, Failed };

}  // namespace

void Main::Save_New() {
  const int n = PuzzleSize;
  if (n < MinSize || n > MaxSize) return;
  const std::string pack = G.DataFolder + Pack_File_Name(n);
  std::int64_t number = 1;
  Append result = Append::Written;
  {
    // The records are counted and the new one written with the pack locked, so that another
    // copy of the game appending at the same moment cannot take the same number: the copy
    // that comes second counts the other's record and writes after it.
    std::error_code error;
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(pack, error));
    const FileLock lock(pack, WhenMissing::Create);
    number = New_Record_Number(pack);
    if (TotalPuzzles[n] >= number) {
      result = Append::Refused;
    } else if (Write_Puzzle_Record(pack, number, G.PuzzleRec, WhenMissing::Create) !=
               RecordResult::Done) {
      result = Append::Failed;
    }
    // The lock made the pack it needed; nothing was appended to it.
    if (result != Append::Written) Remove_Made_Pack(pack, existed);
  }
  PuzzleNumber = static_cast<std::int32_t>(number > std::numeric_limits<std::int32_t>::max()
                                               ? std::numeric_limits<std::int32_t>::max()
                                               : number);

  if (result == Append::Refused) {
    P.dialogs.Message_Box(
        "There were more Puzzles in the current Size Pack at Program Start!!!\n\r"
        "Current New Puzzle will not be added to the Puzzle Pack!",
        "Puzzle Save Error", MsgIcon::Critical, MsgButtons::OK);
    StatusBar1[3].text = "Puzzle #: NEW";
    StatusBar1[5].text = "Best Time: NOT AVAILABLE";
    StatusBar1[6].text = "Your Time: --:--";
    return;
  }
  if (result == Append::Failed) {
    P.dialogs.Message_Box("Error writing puzzle to file!", "File Error", MsgIcon::Exclamation,
                          MsgButtons::OK);
    return;
  }

  TotalPuzzles[n] = PuzzleNumber;
  StatusBar1[2].text = "Level: " + std::to_string(PuzzleLevel);
  StatusBar1[3].text = "Puzzle #: " + std::to_string(number);
  StatusBar1[4].text = "Total Puzzles: " + std::to_string(number);
  StatusBar1[5].text = "Best Time: --:-- (No Best Time Yet)";
  StatusBar1[6].text = "Your Time: --:--";
}

}  // namespace ldv
