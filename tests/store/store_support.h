// Helpers for the store tests: files of bytes, packs of records, and a small known puzzle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fakes/board_fixture.h"
#include "store/pack_file.h"

namespace ldv::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes File_Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void Write_File(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A pack file holding exactly these records, in order.
inline void Write_Pack(const std::string& path, const std::vector<PuzzleRecord>& records) {
  Bytes bytes;
  for (const PuzzleRecord& r : records) {
    const PuzzleBytes b = Encode_Puzzle(r);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  Write_File(path, bytes);
}

// A personal file holding exactly these records, in order.
inline void Write_Times(const std::string& path, const std::vector<TimeRecord>& records) {
  Bytes bytes;
  for (const TimeRecord& r : records) {
    const TimeBytes b = Encode_Time(r);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  Write_File(path, bytes);
}

inline TimeRecord Time_Of(int puzzleNo, int levelSize, int minutes, int seconds) {
  TimeRecord t;
  t.PuzzleNo = static_cast<std::int16_t>(puzzleNo);
  t.LevelSize = static_cast<std::int16_t>(levelSize);
  t.Minutes = static_cast<std::int16_t>(minutes);
  t.Seconds = static_cast<std::int16_t>(seconds);
  return t;
}

// A solved 6 x 6 puzzle: six trees, each with its tent beside it.
inline BoardFixture Six_By_Six() {
  return Parse_Board({"1 2 0 1 1 1",    //
                      "T ^ g ^ T g 2",  //
                      "g g g g g g 0",  //
                      "^ T g g T ^ 2",  //
                      "g g g g g g 0",  //
                      "T ^ g g ^ T 2",  //
                      "g g g g g g 0"});
}

}  // namespace ldv::test
