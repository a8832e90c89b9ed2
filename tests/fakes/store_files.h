// Pack and personal-time files for tests: writing them from records, reading them back, and a
// disk that takes no byte beyond a given length.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "board/main_window.h"
#include "fake_platform.h"
#include "store/records.h"

namespace ldv::test {

using Bytes = std::vector<std::uint8_t>;

// The whole file; empty when it cannot be read.
Bytes File_Bytes(const std::string& path);
void Write_Bytes(const std::string& path, const Bytes& bytes);

// A pack record of size n whose every field tells the record apart from its neighbours.
PuzzleRecord Sample_Puzzle(int n, int number, int level = 1, int bestMinutes = 0,
                           int bestSeconds = 0, int bestPlayer = 0);
TimeRecord Time_Of(int puzzleNo, int levelSize, int minutes, int seconds);

void Write_Pack(const std::string& path, const std::vector<PuzzleRecord>& records);
void Write_Times(const std::string& path, const std::vector<TimeRecord>& records);
// Every whole record of the file, in order.
std::vector<PuzzleRecord> Read_Pack(const std::string& path);
std::vector<TimeRecord> Read_Times(const std::string& path);

// While it lives, no file of this process can grow to or be written at or beyond `bytes`
// bytes: a write there fails as on a full disk, whoever runs the test.
class DiskFullAt {
 public:
  explicit DiskFullAt(std::uint64_t bytes);
  ~DiskFullAt();
  DiskFullAt(const DiskFullAt&) = delete;
  DiskFullAt& operator=(const DiskFullAt&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// A window with a data folder of its own and two players, Ann (1) and Bob (2), on a board of
// size 10, Ann playing.
class StoreTest : public ::testing::Test {
 protected:
  StoreTest();
  FakePlatform fp;
  Global g;
  Main main{g, fp.platform};
  std::string Pack(int n) const;
  std::string Personal(int player) const;
};

}  // namespace ldv::test
