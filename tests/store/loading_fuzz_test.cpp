// Damaged and random pack records: loading and starting them never goes wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "board/main_window.h"
#include "fakes/fake_platform.h"
#include "store/pack_file.h"
#include "store_support.h"

namespace ldv {
namespace {

namespace fs = std::filesystem;

// Feeds Load_Puzzle with pack records made from seeded random numbers and checks that the board it
// builds stays within its rules. The generator yields three kinds of record: pure noise, likely
// values mixed with bad ones, and a sound puzzle with bytes overwritten. The fixture sizes the
// board, a test writes the pack and loads from it, and Check_Board then compares the board with
// the record held in the global state. Prepare has to run before each load, because it sets the
// board size and ends the previous game. A second test fills packs of random length with random
// bytes, where a record that is not completely there must be refused.
class Damaged {
 public:
  explicit Damaged(std::uint64_t seed) : random_(seed) {}

  // Both ends are included. Each call advances the one generator, so adding, removing or
  // reordering draws changes the records of all later rounds.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  std::int16_t Any() { return static_cast<std::int16_t>(Between(-32768, 32767)); }
  std::int16_t Pick(std::initializer_list<int> values) {
    // A value listed twice is twice as likely: {0, 1, 1, 2, 3, 3} gives 3 in two of six draws.
    const int i = Between(0, static_cast<int>(values.size()) - 1);
    return static_cast<std::int16_t>(values.begin()[i]);
  }

  // Every field anything at all.
  PuzzleRecord Noise() {
    PuzzleRecord r;
    for (auto& v : r.TentDirection) v = Any();
    for (auto& v : r.Solution) v = Any();
    for (auto& v : r.RowCounts) v = Any();
    for (auto& v : r.ColCounts) v = Any();
    r.LevelSize = Any();
    r.BestMinutes = Any();
    r.BestSeconds = Any();
    r.BestPlayer = Any();
    return r;
  }

  // Values close to what a pack holds, with the damage a reader must survive mixed in: codes
  // outside 0 to 3, tent sides of 0, above 4 or off the board, negative or too large counts,
  // odd levels and sizes.
  PuzzleRecord Plausible(int n) {
    PuzzleRecord r;
    // Fills the arrays to their full length, not just the n * n cells in use, so the unused tail
    // holds damaged values too.
    for (int k = 0; k < MaxCells; ++k) {
      r.Solution[k] = Chance(90) ? Pick({0, 1, 1, 2, 3, 3}) : Pick({-1, 4, 7, -32768, 32767});
      r.TentDirection[k] = Chance(85) ? Pick({1, 2, 3, 4}) : Pick({0, 5, -1, 32767, -32768});
    }
    for (int i = 0; i < MaxSize; ++i) {
      r.RowCounts[i] = Chance(85) ? static_cast<std::int16_t>(Between(0, n / 2))
                                  : Pick({-1, n + 1, 99, -32768, 32767});
      r.ColCounts[i] = Chance(85) ? static_cast<std::int16_t>(Between(0, n / 2))
                                  : Pick({-1, n + 1, 99, -32768, 32767});
    }
    // LevelSize is level * 32 + size. For n = 8 the list holds 40 (level 1), 168 (level 5), -24
    // (level -1) and 200 (level 6, above the levels in use); 2 * 32 + 7 names size 7 whatever n
    // is.
    r.LevelSize = Chance(40) ? static_cast<std::int16_t>(n)  // unrated: rated on loading
                             : Pick({n + 32, n + 160, n - 32, n + 192, 1, 0, 31, 33, -1, -33,
                                     -32768, 32767, 2 * 32 + 7});
    r.BestMinutes = Pick({0, 1, 59, 123, -1, 32767, -32768});
    r.BestSeconds = Pick({0, 5, 59, 60, -1, 32767});
    r.BestPlayer = Pick({0, 1, 2, 3, -1, 32767});
    return r;
  }

  // A sound puzzle with a few of its bytes changed.
  PuzzleRecord Mutated() {
    PuzzleBytes bytes = Encode_Puzzle(test::Record_Of(test::Six_By_Six(), Between(0, 5)));
    const int changes = Between(1, 8);
    for (int i = 0; i < changes; ++i) {
      // The same byte can be drawn twice or get back its old value, so fewer bytes than changes
      // may differ.
      bytes[static_cast<std::size_t>(Between(0, PuzzleRecordBytes - 1))] =
          static_cast<std::uint8_t>(Between(0, 255));
    }
    return Decode_Puzzle(bytes);
  }

 private:
  std::mt19937_64 random_;
};

class LoadingDamagedPacks : public ::testing::Test {
 protected:
  LoadingDamagedPacks() {
    fs::create_directories(fake.dataFolder());
    global.DataFolder = fake.dataFolder();
    global.PlayerNames = {"", "Ann             ", "Bob             "};
    global.PlayerCount = 2;
    global.CurrentPlayer = 1;
  }

  // Layout_Board comes after the size, which it lays the board out for. GameOver starts as true so
  // that a test can tell from it whether the load began a game.
  void Prepare(int n) {
    main.PuzzleSize = static_cast<std::int16_t>(n);
    main.Layout_Board();
    main.GameOver = true;
    main.HintIdle = true;
    main.Paused = false;
  }

  // What a loaded board must hold, whatever the record was.
  void Check_Board(int n, const PuzzleRecord& rec) {
    ASSERT_EQ(main.CellCount, n * n);
    int trees = 0;
    for (int k = 0; k < n * n; ++k) {
      const std::int16_t code = main.CellState[k];
      ASSERT_TRUE(code >= 0 && code <= 3) << k << " holds " << code;
      // Code 3 is a tree, and the tent side is checked for trees alone.
      if (rec.Solution[k] != 3) continue;
      ++trees;
      const int side = main.TentDir[k], row = k / n, column = k % n;
      ASSERT_TRUE(side >= 0 && side <= 4) << k;
      // Sides 1 to 4 are up, right, down and left, and 0 means no side. With n = 6, cell 5 is row
      // 0, column 5, so sides 1 and 2 would point off the board.
      ASSERT_FALSE(side == 1 && row == 0) << k;
      ASSERT_FALSE(side == 2 && column == n - 1) << k;
      ASSERT_FALSE(side == 3 && row == n - 1) << k;
      ASSERT_FALSE(side == 4 && column == 0) << k;
    }
    ASSERT_EQ(main.TreeCount, trees);
    for (int i = 0; i < n; ++i) {
      // The captions show the stored counts unchanged, even a damaged -1 or 99.
      ASSERT_EQ(main.RowCnt[i].caption, std::to_string(rec.RowCounts[i]));
      ASSERT_EQ(main.ColCnt[i].caption, std::to_string(rec.ColCounts[i]));
    }
  }

  test::FakePlatform fake;
  Global global;
  // Built from the two members above, so it has to stay declared after them: members are
  // constructed in order of declaration.
  Main main{global, fake.platform};
};

TEST_F(LoadingDamagedPacks, LoadAndStartEveryRecordWithoutFault) {
  Damaged damaged(20240611);
  for (int round = 0; round < 1500; ++round) {
    const int n = damaged.Between(MinSize, MaxSize);
    Prepare(n);
    const int kind = round % 3;
    const PuzzleRecord rec = kind == 0   ? damaged.Noise()
                             : kind == 1 ? damaged.Plausible(n)
                                         : damaged.Mutated();
    const std::string pack = fake.dataFolder() + Pack_File_Name(n);
    test::Write_Pack(pack, {test::Record_Of(test::Six_By_Six(), 1), rec});
    main.TotalPuzzles[n] = 2;
    // In the other rounds the times file of an earlier round stays in place, perhaps with records
    // for another size.
    if (damaged.Chance(30)) {
      test::Write_Times(
          fake.dataFolder() + Personal_File_Name(1),
          {test::Time_Of(damaged.Any(), damaged.Any(), damaged.Any(), damaged.Any()),
           test::Time_Of(2, damaged.Pick({n, n + 32, n - 32, 0}), damaged.Any(), damaged.Any())});
    }

    main.Load_Puzzle(2);

    ASSERT_TRUE(fake.dialogs.boxes.empty()) << "round " << round;
    ASSERT_EQ(main.PuzzleNumber, 2);
    ASSERT_FALSE(main.GameOver);
    // Level 0 marks an unrated record, so after a load it must have been replaced by a rating.
    ASSERT_NE(main.PuzzleLevel, 0) << "round " << round;
    ASSERT_EQ(main.StatusBar1[2].text, "Level: " + std::to_string(main.PuzzleLevel));
    PuzzleRecord stored;
    ASSERT_EQ(Read_Puzzle_Record(pack, 2, stored), RecordResult::Done);
    // A rating made during the load has to reach the disk as well as memory. The size check after
    // it shows that the record was rewritten in place and not appended.
    ASSERT_EQ(stored, global.PuzzleRec);
    ASSERT_EQ(std::filesystem::file_size(pack), 2u * PuzzleRecordBytes);
    // A failed ASSERT inside Check_Board returns from that helper only; this wrapper makes it end
    // the test too.
    ASSERT_NO_FATAL_FAILURE(Check_Board(n, global.PuzzleRec)) << "round " << round;

    main.Restart_Puzzle();
    for (int k = 0; k < n * n; ++k) {
      ASSERT_TRUE(main.CellState[k] >= 0 && main.CellState[k] <= 3) << "round " << round;
    }
  }
}

TEST_F(LoadingDamagedPacks, CutOrPaddedPacksLoadWholeRecordsOrReportTheFailure) {
  Damaged damaged(77);
  for (int round = 0; round < 400; ++round) {
    const int n = damaged.Between(MinSize, MaxSize);
    Prepare(n);
    const std::string pack = fake.dataFolder() + Pack_File_Name(n);
    const std::size_t length =
        static_cast<std::size_t>(damaged.Between(0, 3 * PuzzleRecordBytes + 700));
    test::Bytes bytes(length);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(damaged.Between(0, 255));
    test::Write_Bytes(pack, bytes);
    main.TotalPuzzles[n] = 4;
    const int asked = damaged.Between(-2, 5);
    const std::int32_t numberBefore = main.PuzzleNumber;
    fake.dialogs.boxes.clear();

    main.Load_Puzzle(asked);

    // The test for asked >= 1 must come first, since a negative number cast to size_t becomes
    // huge. With a length of 2.5 records, 2 is whole and 3 is not.
    const bool whole = asked >= 1 && static_cast<std::size_t>(asked) * PuzzleRecordBytes <= length;
    if (whole) {
      ASSERT_TRUE(fake.dialogs.boxes.empty()) << "round " << round;
      ASSERT_EQ(main.PuzzleNumber, asked);
      ASSERT_NO_FATAL_FAILURE(Check_Board(n, global.PuzzleRec)) << "round " << round;
      main.Restart_Puzzle();
    } else {
      ASSERT_EQ(fake.dialogs.boxes.size(), 1u) << "round " << round;
      ASSERT_EQ(fake.dialogs.boxes[0].text, "Error reading puzzle from file!");
      // A refused load keeps the number from before the call, which can come from an earlier round
      // that succeeded.
      ASSERT_EQ(main.PuzzleNumber, numberBefore);
      ASSERT_TRUE(main.GameOver);
    }
    ASSERT_GE(std::filesystem::file_size(pack), length);  // never cut
  }
}

}  // namespace
}  // namespace ldv
