// Appending a newly generated puzzle to the pack of its size.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "board/main_window.h"
#include "common/helpers.h"
#include "common/number_reading.h"
#include "store/pack_file.h"

namespace ldv {

namespace {

// The number the new record gets: one after the records the pack holds now, 1 for no pack.
std::int64_t New_Record_Number(const std::string& pack) {
  if (!File_Exists(pack)) return 1;
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(pack, error);
  if (error) return 1;
  return Round_Half_Even(static_cast<double>(length) / PuzzleRecordBytes + 1.0);
}

struct Length {
  bool existed = false;
  std::uintmax_t bytes = 0;
};

Length Length_Of(const std::string& pack) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_regular_file(pack, error)) return {};
  const std::uintmax_t bytes = fs::file_size(pack, error);
  return error ? Length{} : Length{true, bytes};
}

// A write that failed halfway (a full disk) must not leave part of a record behind: the pack
// goes back to the length it had, and a pack that the write created goes again.
void Undo_Partial_Append(const std::string& pack, const Length& before) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_regular_file(pack, error)) return;
  if (!before.existed) {
    fs::remove(pack, error);
    return;
  }
  const std::uintmax_t now = fs::file_size(pack, error);
  if (!error && now > before.bytes) fs::resize_file(pack, before.bytes, error);
}

}  // namespace

void Main::Save_New() {
  const int n = PuzzleSize;
  if (n < MinSize || n > MaxSize) return;
  const std::string pack = G.DataFolder + Pack_File_Name(n);
  const std::int64_t number = New_Record_Number(pack);
  const Length before = Length_Of(pack);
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
    Undo_Partial_Append(pack, before);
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
