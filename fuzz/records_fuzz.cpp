// libFuzzer target: a pack and a personal-time file of any content, taken through the start-up
// (player list, synchronisation of the personal times, copying and counting the packs), a load
// with the rating of an unrated record, the start of the game, a solve with its stored times,
// and a reset of the times. Any crash, sanitizer report or broken invariant is a fault.
//
// The input: byte 0 picks the board size (6 + b % 13), byte 1 the current player (low two
// bits: free play, Ann, Bob, or a number beyond the list) and whether the times are reset
// afterwards (bit 2), byte 2 the record to load ((b % 6) - 1), bytes 3 and 4 the length of the
// personal file (little-endian, cut to what follows); then the personal file, then the pack.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/main_window.h"
#include "fakes/fake_platform.h"
#include "store/pack_file.h"

namespace {

namespace fs = std::filesystem;

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

void Write_File(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::uintmax_t Length_Of(const std::string& path) {
  std::error_code error;
  const std::uintmax_t length = fs::file_size(path, error);
  return error ? 0 : length;
}

void Check_Board(const ldv::Main& main) {
  Check(main.CellCount == main.PuzzleSize * main.PuzzleSize, "the board has N x N cells");
  for (int k = 0; k < main.CellCount; ++k) {
    Check(main.CellState[k] >= 0 && main.CellState[k] <= 3, "every cell holds a code 0 to 3");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ldv::test::FakePlatform fake;
  if (size < 5) return 0;
  const int n = ldv::MinSize + data[0] % 13;
  const int player = data[1] & 3;
  const bool reset = (data[1] & 4) != 0;
  const int number = data[2] % 6 - 1;
  std::size_t personalBytes = static_cast<std::size_t>(data[3]) | (std::size_t{data[4]} << 8);
  data += 5;
  size -= 5;
  if (personalBytes > size) personalBytes = size;

  // A fresh data folder and settings: two players, the size and the player of the input.
  const std::string folder = fake.dataFolder();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  fake.settings.values.clear();
  fake.settings.writes.clear();
  fake.dialogs.boxes.clear();
  fake.dialogs.asked.clear();
  fake.sound.loaded.clear();
  fake.sound.played.clear();
  fake.settings.Set("Players", "Count", "2");
  fake.settings.Set("Players", "Player01", "Ann");
  fake.settings.Set("Players", "Player02", "Bob");
  fake.settings.Set("Players", "Last_Player", std::to_string(player == 3 ? 5 : player));
  fake.settings.Set("Options", "Size", std::to_string(n));
  const std::string pack = folder + ldv::Pack_File_Name(n);
  const std::string personal = folder + ldv::Personal_File_Name(1);
  Write_File(personal, data, personalBytes);
  Write_File(pack, data + personalBytes, size - personalBytes);
  const std::uintmax_t packLength = Length_Of(pack);

  ldv::Global global;
  ldv::Main main(global, fake.platform);
  main.Init_Main();
  Check(main.PuzzleSize == n, "the stored size is taken");
  Check_Board(main);

  main.Load_Puzzle(number);
  Check_Board(main);
  if (!main.GameOver) {
    Check(main.PuzzleLevel != 0, "a loaded puzzle is rated");
    // Every cell but the trees to what the record's solution holds there, or grass: a solve
    // when the record is sound, and the stored times when it is solved.
    for (int k = 0; k < main.CellCount && !main.GameOver; ++k) {
      if (main.CellState[k] == 3) continue;
      const std::int16_t wanted = global.PuzzleRec.Solution[k] == 2 ? 2 : 1;
      for (int i = 0; i < 3 && main.CellState[k] != wanted && !main.GameOver; ++i) {
        main.Click_Cell(k);
      }
    }
    Check_Board(main);
  }
  Check(Length_Of(pack) >= packLength, "a pack is never shortened");
  if (reset) {
    main.GameOver = true;
    main.Reset_Times();
    Check(Length_Of(pack) >= packLength, "a pack is never shortened");
  }
  return 0;
}
