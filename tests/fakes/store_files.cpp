// Pack and personal-time files for tests.
#include "store_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "store/pack_file.h"

namespace ldv::test {

// A stream that failed to open is at its end from the start, so the range is empty; a missing file
// and an empty one look alike here.
Bytes File_Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write_Bytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Cell codes run from 0 to 3 and shift by one with each number: for number 1, cell 2 gets (2 + 1)
// % 4 = 3, a tree, with direction 1 + 2 % 4 = 3. Cells past n * n keep the record's defaults,
// apart from the last slot.
PuzzleRecord Sample_Puzzle(int n, int number, int level, int bestMinutes, int bestSeconds,
                           int bestPlayer) {
  PuzzleRecord rec;
  for (int k = 0; k < n * n; ++k) {
    rec.Solution[k] = static_cast<std::int16_t>((k + number) % 4);
    rec.TentDirection[k] = static_cast<std::int16_t>(rec.Solution[k] == 3 ? 1 + k % 4 : 0);
  }
  // Numbers 1 and 21 give the same cells and clues, as those repeat with 4 and 5; the number
  // itself in this slot keeps the two apart.
  rec.TentDirection[MaxCells - 1] = static_cast<std::int16_t>(number);  // told apart at the end
  for (int i = 0; i < n; ++i) {
    rec.RowCounts[i] = static_cast<std::int16_t>((i + number) % 5);
    rec.ColCounts[i] = static_cast<std::int16_t>((i + 2 * number) % 5);
  }
  // Level 1 on size 6 packs to 38; the two parts stay separable while n is below 32.
  rec.LevelSize = static_cast<std::int16_t>(level * 32 + n);
  rec.BestMinutes = static_cast<std::int16_t>(bestMinutes);
  rec.BestSeconds = static_cast<std::int16_t>(bestSeconds);
  rec.BestPlayer = static_cast<std::int16_t>(bestPlayer);
  return rec;
}

TimeRecord Time_Of(int puzzleNo, int levelSize, int minutes, int seconds) {
  return {static_cast<std::int16_t>(puzzleNo), static_cast<std::int16_t>(levelSize),
          static_cast<std::int16_t>(minutes), static_cast<std::int16_t>(seconds)};
}

// Records follow one another with no header or separator, the layout that Read_Pack steps through.
void Write_Pack(const std::string& path, const std::vector<PuzzleRecord>& records) {
  Bytes bytes;
  for (const PuzzleRecord& r : records) {
    const PuzzleBytes b = Encode_Puzzle(r);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  Write_Bytes(path, bytes);
}

void Write_Times(const std::string& path, const std::vector<TimeRecord>& records) {
  Bytes bytes;
  for (const TimeRecord& r : records) {
    const TimeBytes b = Encode_Time(r);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  Write_Bytes(path, bytes);
}

std::vector<PuzzleRecord> Read_Pack(const std::string& path) {
  const Bytes bytes = File_Bytes(path);
  std::vector<PuzzleRecord> records;
  for (std::size_t at = 0; at + PuzzleRecordBytes <= bytes.size(); at += PuzzleRecordBytes) {
    records.push_back(Decode_Puzzle(
        std::span<const std::uint8_t, PuzzleRecordBytes>(bytes.data() + at, PuzzleRecordBytes)));
  }
  return records;
}

std::vector<TimeRecord> Read_Times(const std::string& path) {
  const Bytes bytes = File_Bytes(path);
  std::vector<TimeRecord> records;
  for (std::size_t at = 0; at + TimeRecordBytes <= bytes.size(); at += TimeRecordBytes) {
    records.push_back(Decode_Time(
        std::span<const std::uint8_t, TimeRecordBytes>(bytes.data() + at, TimeRecordBytes)));
  }
  return records;
}

DiskFullAt::DiskFullAt(std::uint64_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &old_);
  rlimit limit = old_;
  // Only the soft limit is lowered: a value above the hard limit would be refused, and the
  // untouched hard limit lets the destructor raise the soft one again.
  limit.rlim_cur = std::min<rlim_t>(bytes, old_.rlim_max);
  // The default action of SIGXFSZ ends the process; once ignored, the write fails with an error
  // instead. This comes before the limit is set, so that no write meets the limit unprepared.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The limit goes back first, so the signal stays ignored for as long as the low limit holds.
// Nested objects must end in reverse order, since each restores what it found.
DiskFullAt::~DiskFullAt() {
  ::setrlimit(RLIMIT_FSIZE, &old_);
  std::signal(SIGXFSZ, oldHandler_);
}

StoreTest::StoreTest() {
  g.DataFolder = fp.dataFolder();
  std::filesystem::create_directories(g.DataFolder);
  g.PlayerCount = 2;
  // Players count from 1, so slot 0 is a filler.
  g.PlayerNames = {"", "Ann             ", "Bob             "};
  g.CurrentPlayer = 1;
  main.PuzzleSize = 10;
}

std::string StoreTest::Pack(int n) const { return g.DataFolder + Pack_File_Name(n); }
std::string StoreTest::Personal(int player) const {
  return g.DataFolder + Personal_File_Name(player);
}

}  // namespace ldv::test
