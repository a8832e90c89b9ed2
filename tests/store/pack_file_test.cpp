// The byte layout of the records and the one-record access to their files.
#include "store/pack_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "fakes/fake_platform.h"
#include "fakes/store_files.h"

namespace ldv {
namespace {

using test::Bytes;
using test::File_Bytes;
using test::Write_Bytes;

// Bytes 0, 1, 2, ... (mod 251) so that every position of a file is told apart.
Bytes Numbered_Bytes(std::size_t count) {
  Bytes b(count);
  // 251 is prime, so the pattern does not repeat in step with records of 8 or 1376 bytes: the
  // first byte of puzzle record 2, byte 1376, holds 121 and not 0. Data read from a wrong record
  // therefore shows up in a comparison.
  for (std::size_t i = 0; i < count; ++i) b[i] = static_cast<std::uint8_t>(i % 251);
  return b;
}

// Takes the two bytes in file order, low byte first. The caller splits the value by hand, so the
// expected bytes never pass through the encoder under test.
void Put(Bytes& b, std::size_t offset, std::uint8_t low, std::uint8_t high) {
  b[offset] = low;
  b[offset + 1] = high;
}

// A record with a distinct value at the first and last element of every field, and the bytes
// that the file holds for it, written out by hand.
struct KnownRecord {
  PuzzleRecord record;
  Bytes bytes = Bytes(PuzzleRecordBytes, 0);
  KnownRecord() {
    // Each value takes two bytes. The 324 directions fill bytes 0 to 647, the 324 solution cells
    // 648 to 1295, the 18 row counts 1296 to 1331, the 18 column counts 1332 to 1367, and the four
    // single values the last 8 bytes.
    record.TentDirection[0] = 1;
    Put(bytes, 0, 0x01, 0x00);
    // Negative values are stored in two's complement: -2 is 0xFFFE, so FE comes first and FF
    // second.
    record.TentDirection[323] = -2;
    Put(bytes, 646, 0xFE, 0xFF);
    record.Solution[0] = 3;
    Put(bytes, 648, 0x03, 0x00);
    record.Solution[323] = 0x1234;
    Put(bytes, 1294, 0x34, 0x12);
    record.RowCounts[0] = 0x0102;
    Put(bytes, 1296, 0x02, 0x01);
    record.RowCounts[17] = 17;
    Put(bytes, 1330, 0x11, 0x00);
    record.ColCounts[0] = -32768;
    Put(bytes, 1332, 0x00, 0x80);
    record.ColCounts[17] = 32767;
    Put(bytes, 1366, 0xFF, 0x7F);
    // 70 is 2 * 32 + 6, a puzzle of level 2 and size 6.
    record.LevelSize = 70;
    Put(bytes, 1368, 0x46, 0x00);
    record.BestMinutes = 300;
    Put(bytes, 1370, 0x2C, 0x01);
    record.BestSeconds = 59;
    Put(bytes, 1372, 0x3B, 0x00);
    record.BestPlayer = -1;
    Put(bytes, 1374, 0xFF, 0xFF);
  }
};

// Compares all 1376 bytes, so a value that spills outside its own field fails here as well as one
// at a wrong offset.
TEST(PuzzleRecordLayout, EncodesEveryFieldLittleEndianAtItsOffset) {
  const KnownRecord known;
  const PuzzleBytes encoded = Encode_Puzzle(known.record);
  EXPECT_EQ(Bytes(encoded.begin(), encoded.end()), known.bytes);
}

// Decodes the handwritten bytes instead of the encoder's output, since a mistake made alike in
// both directions would cancel out in a round trip.
TEST(PuzzleRecordLayout, DecodesTheKnownBytesBackIntoTheRecord) {
  const KnownRecord known;
  EXPECT_EQ(Decode_Puzzle(std::span<const std::uint8_t, PuzzleRecordBytes>(known.bytes.data(),
                                                                           PuzzleRecordBytes)),
            known.record);
}

// Decoding must not check or correct values. The pattern gives numbers no real puzzle has, such as
// 256 for the first direction (bytes 0 and 1), and they must still come back byte for byte.
TEST(PuzzleRecordLayout, SurvivesAnyBytesUnchanged) {
  const Bytes any = Numbered_Bytes(PuzzleRecordBytes);
  const PuzzleRecord decoded = Decode_Puzzle(
      std::span<const std::uint8_t, PuzzleRecordBytes>(any.data(), PuzzleRecordBytes));
  const PuzzleBytes again = Encode_Puzzle(decoded);
  EXPECT_EQ(Bytes(again.begin(), again.end()), any);
}

TEST(TimeRecordLayout, EncodesTheFourFieldsLittleEndianInOrder) {
  TimeRecord t;
  t.PuzzleNo = 0x0203;
  t.LevelSize = -20;
  t.Minutes = 546;
  t.Seconds = 8;
  const TimeBytes encoded = Encode_Time(t);
  // 0x0203 gives 03 02, -20 is 0xFFEC and gives EC FF, 546 is 0x0222 and gives 22 02.
  const Bytes expected{0x03, 0x02, 0xEC, 0xFF, 0x22, 0x02, 0x08, 0x00};
  EXPECT_EQ(Bytes(encoded.begin(), encoded.end()), expected);
  EXPECT_EQ(Decode_Time(encoded), t);
}

TEST(LevelSize, SplitsIntoALevelRoundedDownAndASizeWithTheSignOfTheWhole) {
  // The level is the value divided by 32 and rounded down, while the size is the remainder with
  // the sign of the value. For -20 that is level -1 and size -20, so level * 32 + size restores
  // the value for the positive cases but not for this one.
  const struct {
    std::int16_t levelSize;
    int level, size;
  } cases[] = {
      {70, 2, 6}, {38, 1, 6}, {12, 0, 12}, {-20, -1, -20}, {-32, -1, 0}, {-33, -2, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Level_Part(c.levelSize), c.level) << c.levelSize;
    EXPECT_EQ(Size_Part(c.levelSize), c.size) << c.levelSize;
  }
}

TEST(FileNames, WriteTheNumberAsTwoDigits) {
  EXPECT_EQ(Pack_File_Name(6), "LdPack06.ldv");
  EXPECT_EQ(Pack_File_Name(18), "LdPack18.ldv");
  EXPECT_EQ(Obsolete_Pack_File_Name(12), "LdPack12.ldp");
  EXPECT_EQ(Personal_File_Name(1), "PLBest01.ldv");
  EXPECT_EQ(Personal_File_Name(99), "PLBest99.ldv");
}

class RecordFile : public ::testing::Test {
 protected:
  // The folder must be declared before the path, because members are initialised in order of
  // declaration and the path is built from the folder. No file exists at the path until a test
  // makes one.
  test::TempDir dir;
  std::string path = dir.str() + "/pack.ldv";
};

TEST_F(RecordFile, ReadsTheRecordAtItsNumber) {
  // Records are numbered from 1, so record n starts at byte (n - 1) * 8. Record 2 is bytes 8 to
  // 15, and record 3 ends exactly at the end of the file.
  const Bytes file = Numbered_Bytes(3 * 8);
  Write_Bytes(path, file);
  std::array<std::uint8_t, 8> got{};
  ASSERT_EQ(Read_Record(path, 2, got), RecordResult::Done);
  EXPECT_EQ(Bytes(got.begin(), got.end()), Bytes(file.begin() + 8, file.begin() + 16));
  ASSERT_EQ(Read_Record(path, 3, got), RecordResult::Done);
  EXPECT_EQ(Bytes(got.begin(), got.end()), Bytes(file.begin() + 16, file.end()));
}

TEST_F(RecordFile, RefusesARecordTheFileDoesNotHoldInFull) {
  Write_Bytes(path, Numbered_Bytes(2 * 8 + 4));
  std::array<std::uint8_t, 8> got{};
  EXPECT_EQ(Read_Record(path, 3, got), RecordResult::NotThere);  // half a record
  EXPECT_EQ(Read_Record(path, 4, got), RecordResult::NotThere);  // wholly beyond
  EXPECT_EQ(Read_Record(path, 0, got), RecordResult::NotThere);
  EXPECT_EQ(Read_Record(path, -1, got), RecordResult::NotThere);
  // For this number (n - 1) * 8 does not fit in 64 bits, and the answer must still be NotThere,
  // not an offset that has wrapped round.
  EXPECT_EQ(Read_Record(path, std::numeric_limits<std::int64_t>::max(), got),
            RecordResult::NotThere);
  EXPECT_EQ(Read_Record(dir.str() + "/missing.ldv", 1, got), RecordResult::NoFile);
  EXPECT_EQ(Read_Record(dir.str(), 1, got), RecordResult::NoFile);  // a folder
}

TEST_F(RecordFile, TypedReadLeavesTheRecordAloneOnFailure) {
  // Record 2 has 10 of its 1376 bytes. The record passed in is filled beforehand, so a partly
  // decoded result would be noticed.
  Write_Bytes(path, Numbered_Bytes(PuzzleRecordBytes + 10));
  const KnownRecord known;
  PuzzleRecord record = known.record;
  EXPECT_EQ(Read_Puzzle_Record(path, 2, record), RecordResult::NotThere);
  EXPECT_EQ(record, known.record);
}

TEST_F(RecordFile, RewritesOneRecordInPlaceAndNothingElse) {
  // Three records give the rewritten one a neighbour on each side, and both must keep their bytes.
  const Bytes before = Numbered_Bytes(3 * PuzzleRecordBytes);
  Write_Bytes(path, before);
  const KnownRecord known;
  ASSERT_EQ(Write_Puzzle_Record(path, 2, known.record), RecordResult::Done);
  Bytes expected = before;
  std::copy(known.bytes.begin(), known.bytes.end(), expected.begin() + PuzzleRecordBytes);
  EXPECT_EQ(File_Bytes(path), expected);

  PuzzleRecord back;
  ASSERT_EQ(Read_Puzzle_Record(path, 2, back), RecordResult::Done);
  EXPECT_EQ(back, known.record);
}

TEST_F(RecordFile, RewritesTheLastRecordWithoutChangingTheLength) {
  Write_Bytes(path, Numbered_Bytes(2 * 8));
  TimeRecord t;
  t.PuzzleNo = 7;
  ASSERT_EQ(Write_Time_Record(path, 2, t), RecordResult::Done);
  EXPECT_EQ(std::filesystem::file_size(path), 16u);
  // Rewriting record 1 must not cut off record 2 behind it.
  ASSERT_EQ(Write_Time_Record(path, 1, t), RecordResult::Done);
  EXPECT_EQ(std::filesystem::file_size(path), 16u);
}

TEST_F(RecordFile, CreatesAMissingFileOnlyWhenAsked) {
  TimeRecord t;
  t.Minutes = 3;
  // Fail must not leave an empty file behind, hence the check for existence that follows.
  EXPECT_EQ(Write_Time_Record(path, 1, t, WhenMissing::Fail), RecordResult::NoFile);
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_EQ(Write_Time_Record(path, 1, t, WhenMissing::Create), RecordResult::Done);
  EXPECT_EQ(std::filesystem::file_size(path), 8u);
}

TEST_F(RecordFile, WritingPastTheEndLengthensTheFileWithZeros) {
  Write_Bytes(path, Bytes(8, 0xAA));
  TimeRecord t;
  t.PuzzleNo = 1;
  // Record 3 starts at byte 16 of a file of 8 bytes. The gap, bytes 8 to 15, must read as zeros,
  // and the file ends up 24 bytes long.
  ASSERT_EQ(Write_Time_Record(path, 3, t), RecordResult::Done);
  const Bytes got = File_Bytes(path);
  ASSERT_EQ(got.size(), 24u);
  EXPECT_EQ(Bytes(got.begin(), got.begin() + 8), Bytes(8, 0xAA));
  EXPECT_EQ(Bytes(got.begin() + 8, got.begin() + 16), Bytes(8, 0));
  EXPECT_EQ(got[16], 1);
}

TEST_F(RecordFile, AppendsAfterTheLastRecordAndTellsItsNumber) {
  std::int64_t n = 0;
  TimeRecord t;
  t.PuzzleNo = 5;
  // No file exists yet: unlike a write with WhenMissing::Fail, appending creates it. The number
  // handed back counts from 1.
  ASSERT_EQ(Append_Record(path, Encode_Time(t), &n), RecordResult::Done);
  EXPECT_EQ(n, 1);
  t.PuzzleNo = 6;
  ASSERT_EQ(Append_Record(path, Encode_Time(t), &n), RecordResult::Done);
  EXPECT_EQ(n, 2);
  const std::vector<TimeRecord> all = Read_Time_Records(path);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].PuzzleNo, 5);
  EXPECT_EQ(all[1].PuzzleNo, 6);
}

TEST_F(RecordFile, ReadsEveryWholeTimeRecordAndLeavesOutAPartialTail) {
  Bytes file;
  for (int i = 1; i <= 700; ++i) {  // more than one read block
    TimeRecord t;
    t.PuzzleNo = static_cast<std::int16_t>(i);
    const TimeBytes b = Encode_Time(t);
    file.insert(file.end(), b.begin(), b.end());
  }
  // The file is now 5603 bytes long: 700 records of 8 bytes and 3 bytes that make no record.
  file.insert(file.end(), {1, 2, 3});
  Write_Bytes(path, file);
  const std::vector<TimeRecord> all = Read_Time_Records(path);
  ASSERT_EQ(all.size(), 700u);
  for (int i = 0; i < 700; ++i) ASSERT_EQ(all[i].PuzzleNo, i + 1);
  EXPECT_TRUE(Read_Time_Records(dir.str() + "/missing.ldv").empty());
}

TEST_F(RecordFile, AFileThatCannotBeOpenedForWritingIsLeftAsItWas) {
  TimeRecord t;
  EXPECT_EQ(Write_Time_Record(dir.str(), 1, t), RecordResult::NoFile);  // a folder
  EXPECT_EQ(Write_Time_Record(dir.str() + "/no/such/folder.ldv", 1, t), RecordResult::NoFile);
  if (::geteuid() == 0) return;  // file permissions do not bind the superuser
  const Bytes before = Numbered_Bytes(2 * 8);
  Write_Bytes(path, before);
  // With read permission alone the file can still be opened for reading, which lets the last check
  // compare its bytes.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  EXPECT_EQ(Write_Time_Record(path, 1, t), RecordResult::NoFile);
  EXPECT_EQ(Append_Record(path, Encode_Time(t)), RecordResult::NoFile);
  EXPECT_EQ(File_Bytes(path), before);
}

TEST_F(RecordFile, CountsOnlyTheWholeRecordsForAWalkThroughTheFile) {
  // 44 bytes are five and a half records and count as 5, and 39 bytes below count as 4.
  // Main::Count_Puzzles rounds instead and gives 6 for five and a half.
  Write_Bytes(path, Numbered_Bytes(5 * 8 + 4));
  EXPECT_EQ(Whole_Record_Count(path, TimeRecordBytes), 5);
  Write_Bytes(path, Numbered_Bytes(4 * 8 + 7));
  EXPECT_EQ(Whole_Record_Count(path, TimeRecordBytes), 4);
  EXPECT_EQ(Whole_Record_Count(dir.str() + "/missing.ldv", TimeRecordBytes), 0);
  EXPECT_EQ(Whole_Record_Count(dir.str(), TimeRecordBytes), 0);  // a folder
}

TEST_F(RecordFile, CreatesAMissingFileEmptyAndLeavesAnExistingOneAlone) {
  ASSERT_TRUE(Create_If_Missing(path));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  const Bytes before = Numbered_Bytes(3 * 8);
  // The file now has content, so a second call that truncated it on opening would be caught.
  Write_Bytes(path, before);
  EXPECT_TRUE(Create_If_Missing(path));
  EXPECT_EQ(File_Bytes(path), before);
  EXPECT_FALSE(Create_If_Missing(dir.str() + "/no/such/folder.ldv"));
  EXPECT_FALSE(Create_If_Missing(dir.str()));  // a folder
}

// Whether another process could lock the file at this moment.
bool Lockable_By_Others(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // A flock lock belongs to the open file, not to the process, so a second open in this same
  // process is refused just as another program would be. LOCK_NB makes the call return at once
  // instead of waiting for the holder.
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

TEST_F(RecordFile, ALockHoldsOthersOffTheFileUntilItEnds) {
  Write_Bytes(path, Numbered_Bytes(16));
  {
    // The inner block sets the lifetime of the lock: its closing brace releases it, and the checks
    // after it rely on that.
    const FileLock lock(path);
    EXPECT_TRUE(lock.Locked());
    EXPECT_FALSE(Lockable_By_Others(path));
    // The holder itself still reads and writes the file through its own opens.
    EXPECT_EQ(Write_Time_Record(path, 3, TimeRecord{1, 2, 3, 4}), RecordResult::Done);
  }
  EXPECT_TRUE(Lockable_By_Others(path));
  EXPECT_EQ(File_Bytes(path).size(), 24u);

  // A missing file is made only when asked; a FIFO is not locked, and nothing waits for it.
  const std::string missing = dir.str() + "/missing.ldv";
  EXPECT_FALSE(FileLock(missing).Locked());
  EXPECT_FALSE(std::filesystem::exists(missing));
  // The unnamed lock lasts until the end of this statement, so it is released before the file is
  // looked at.
  EXPECT_TRUE(FileLock(missing, WhenMissing::Create).Locked());
  EXPECT_EQ(File_Bytes(missing).size(), 0u);
  const std::string fifo = dir.str() + "/fifo.ldv";
  // This pipe has no writer, and an ordinary blocking open for reading would wait here for ever.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_FALSE(FileLock(fifo).Locked());
}

}  // namespace
}  // namespace ldv
