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

// A pack that a failed write created goes again: a size with no puzzle has no pack. (The write
// itself cuts off any part of a record that it left behind an existing pack.)
void Remove_Made_Pack(const std::string& pack, bool existed) {
  std::error_code error;
  if (!existed && std::filesystem::is_regular_file(pack, error)) {
    std::filesystem::remove(pack, error);
  }
}

}  // namespace

void Main::Save_New() {
  const int n = PuzzleSize;
  if (n < MinSize || n > MaxSize) return;
  const std::string pack = G.DataFolder + Pack_File_Name(n);
  const std::int64_t number = New_Record_Number(pack);
  std::error_code error;
  const bool existed = std::filesystem::exists(std::filesystem::symlink_status(pack, error));
  PuzzleNumber = static_cast<std::int32_t>(number > std::numeric_limits<std::int32_t>::max()
                                               ? std::numeric_limits<std::int32_t>::max()
                                               : number);

  if (TotalPuzzles[n] >= number) {
    P.dialogs.Message_Box(
        "There were more Puzzles in the current Size Pack at Program Start!!!\n\r"
        "Current New Puzzle will not be added to the Puzzle Pack!",
        "Puzzle Save Error", MsgIcon::Critical, MsgButtons::OK);
    StatusBar1[3].text = "Puzzle #: NEW";
    StatusBar1[5].text = "Best Time: NOT AVAILABLE";
    StatusBar1[6].text = "Your Time: --:--";
    return;
  }

  if (Write_Puzzle_Record(pack, number, G.PuzzleRec, WhenMissing::Create) != RecordResult::Done) {
    Remove_Made_Pack(pack, existed);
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
