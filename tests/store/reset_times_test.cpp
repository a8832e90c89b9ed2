// Reset Times: the question, the cleared best and personal times of one size, and what stays.
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/store_files.h"

namespace ldv {
namespace {

using test::Bytes;
using test::File_Bytes;
using test::Read_Pack;
using test::Read_Times;
using test::Sample_Puzzle;
using test::Time_Of;

// Runs Reset_Times against files in a test folder: the fixture writes packs and personal time
// files, a test calls the reset, and the files are read back as records or raw bytes. The reset
// first asks a question through the fake dialogs; a test scripts an answer only to cancel, and the
// others expect the reset to go ahead. The current size is 10 throughout, so data of sizes 8, 9
// and 12 serves as the control that must come through unchanged. Status panels 5 and 6 carry the
// best and the personal time.
class ResetTimes : public test::StoreTest {
 protected:
  // Packs of sizes 8, 10 and 12 with best times, and personal files of both players.
  void Fill_Folder() {
    test::Write_Pack(Pack(8), {Sample_Puzzle(8, 1, 2, 3, 4, 1), Sample_Puzzle(8, 2, 1, 5, 6, 2)});
    test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1, 3, 1, 2, 1), Sample_Puzzle(10, 2),
                                Sample_Puzzle(10, 3, 5, 40, 59, 2)});
    test::Write_Pack(Pack(12), {Sample_Puzzle(12, 1, 4, 7, 8, 2)});
    // The second argument joins size and level as size + 32 * level: 10 + 96 is size 10 at level
    // 3, 10 - 32 = -22 is size 10 at level -1, and a bare 10 is level 0. The reset has to
    // recognise size 10 in all three.
    test::Write_Times(Personal(1),
                      {Time_Of(1, 8 + 64, 3, 4), Time_Of(1, 10 + 96, 1, 2),
                       Time_Of(3, 10 - 32, 9, 9), Time_Of(2, 10, 2, 30), Time_Of(1, 12, 5, 5)});
    test::Write_Times(Personal(2), {Time_Of(3, 10 + 160, 40, 59)});
  }
  void Panels(const std::string& best, const std::string& yours) {
    main.StatusBar1[5].text = best;
    main.StatusBar1[6].text = yours;
  }
};

TEST_F(ResetTimes, AsksWithOkAndCancelUnderAWarning) {
  fp.dialogs.answers = {MsgAnswer::Cancel};
  main.Reset_Times();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  const test::AskedBox& box = fp.dialogs.boxes[0];
  EXPECT_EQ(box.text, "This will reset the times of all puzzles in the current level. Continue?");
  EXPECT_EQ(box.title, "Warning!!!");
  EXPECT_EQ(box.icon, MsgIcon::Critical);
  EXPECT_EQ(box.buttons, MsgButtons::OKCancel);
}

TEST_F(ResetTimes, CancelLeavesEveryFileAndPanelAsItWas) {
  Fill_Folder();
  const std::vector<std::string> files = {Pack(8), Pack(10), Pack(12), Personal(1), Personal(2)};
  std::vector<Bytes> before;
  // Raw bytes are kept instead of records, so even a rewrite that decodes to the same values but
  // changes a byte would show.
  for (const std::string& f : files) before.push_back(File_Bytes(f));
  Panels("Best Time: 01:02 by Ann", "Your Time: 01:02");

  fp.dialogs.answers = {MsgAnswer::Cancel};
  main.Reset_Times();

  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(File_Bytes(files[i]), before[i]) << files[i];
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: 01:02 by Ann");
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: 01:02");
}

TEST_F(ResetTimes, ClearsTheBestTimesOfTheCurrentSizeAndNothingElseOfItsPack) {
  Fill_Folder();
  const Bytes size8 = File_Bytes(Pack(8)), size12 = File_Bytes(Pack(12));
  std::vector<PuzzleRecord> expected = Read_Pack(Pack(10));
  // The expectation zeroes just the three best-time fields; comparing whole records then covers
  // the rest of the puzzle.
  for (PuzzleRecord& r : expected) r.BestMinutes = r.BestSeconds = r.BestPlayer = 0;
  const auto length = std::filesystem::file_size(Pack(10));

  main.Reset_Times();

  EXPECT_EQ(Read_Pack(Pack(10)), expected);
  EXPECT_EQ(std::filesystem::file_size(Pack(10)), length);
  EXPECT_EQ(File_Bytes(Pack(8)), size8);
  EXPECT_EQ(File_Bytes(Pack(12)), size12);
}

TEST_F(ResetTimes, ClearsEveryPlayersPersonalTimesOfTheCurrentSizeOnly) {
  Fill_Folder();
  main.Reset_Times();
  // Cleared records keep their place, number and LevelSize; only minutes and seconds become 0.
  EXPECT_EQ(Read_Times(Personal(1)),
            (std::vector<TimeRecord>{Time_Of(1, 8 + 64, 3, 4), Time_Of(1, 10 + 96, 0, 0),
                                     Time_Of(3, 10 - 32, 0, 0),  // a puzzle rated -1
                                     Time_Of(2, 10, 0, 0), Time_Of(1, 12, 5, 5)}));
  EXPECT_EQ(Read_Times(Personal(2)), (std::vector<TimeRecord>{Time_Of(3, 10 + 160, 0, 0)}));
}

// Loading finds a player's time of a puzzle rated -1 (LevelSize N - 32) as the time of that
// puzzle, so the reset of its size clears it like the others.
TEST_F(ResetTimes, APuzzleRatedMinusOneShowsNoOldTimeAfterwards) {
  Fill_Folder();
  // Puzzle 3 is now rated -1, which matches the third record of Personal(1), stored with 9:09
  // under LevelSize -22.
  test::Write_Pack(Pack(10),
                   {Sample_Puzzle(10, 1), Sample_Puzzle(10, 2), Sample_Puzzle(10, 3, -1, 9, 9, 1)});
  main.PuzzleSize = 10;
  main.Layout_Board();
  main.GameOver = true;
  main.TotalPuzzles[10] = 3;

  main.Reset_Times();
  main.Load_Puzzle(3);

  EXPECT_EQ(main.PuzzleLevel, -1);
  // The index counts from 1 and still finds the cleared record, so the personal panel reads 00:00
  // and not --:--. A zeroed best time, in contrast, reads as no best time.
  EXPECT_EQ(g.PersonalRecordIndex, 3);
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: 00:00");
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: --:-- (No Best Time Yet)");
}

TEST_F(ResetTimes, CreatesNoFileAndKeepsEveryLength) {
  test::Write_Times(Personal(2), {Time_Of(4, 10, 1, 1), Time_Of(5, 9, 1, 1), Time_Of(6, 10, 2, 2)});
  // A trailing part of a record: 3.5 records count as 4 by the rounding, but never rewritten.
  Bytes odd = File_Bytes(Personal(2));
  // Four bytes are half a time record, so a record takes 8 bytes and the file ends at 3 * 8 + 4 =
  // 28.
  odd.insert(odd.end(), {7, 7, 7, 7});
  test::Write_Bytes(Personal(2), odd);

  main.Reset_Times();

  EXPECT_FALSE(std::filesystem::exists(Pack(10)));
  EXPECT_FALSE(std::filesystem::exists(Personal(1)));
  EXPECT_EQ(std::filesystem::file_size(Personal(2)), odd.size());
  EXPECT_EQ(
      Read_Times(Personal(2)),
      (std::vector<TimeRecord>{Time_Of(4, 10, 0, 0), Time_Of(5, 9, 1, 1), Time_Of(6, 10, 0, 0)}));
  const Bytes after = File_Bytes(Personal(2));
  EXPECT_EQ(Bytes(after.end() - 4, after.end()), (Bytes{7, 7, 7, 7}));
}

TEST_F(ResetTimes, ShowsNoBestAndNoPersonalTimeAfterwards) {
  Panels("Best Time: 12:34 by Bob", "Your Time: 00:00");
  // No pack or personal file is written here, yet both panels must still change.
  main.Reset_Times();
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: --:-- (No Best Time Yet)");
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: --:--");
}

// A file that cannot be read or written is passed over; the others are still reset.
TEST_F(ResetTimes, GoesOnPastAFileItCannotOpen) {
  Fill_Folder();
  // The file must go first, because create_directory cannot put a folder where a file exists.
  std::filesystem::remove(Pack(10));
  std::filesystem::create_directory(Pack(10));  // no file can be opened there
  std::filesystem::remove(Personal(1));
  std::filesystem::create_directory(Personal(1));

  main.Reset_Times();

  EXPECT_EQ(Read_Times(Personal(2)), (std::vector<TimeRecord>{Time_Of(3, 10 + 160, 0, 0)}));
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: --:-- (No Best Time Yet)");
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);  // only the question
}

TEST_F(ResetTimes, AFolderWhereNothingCanBeWrittenEndsQuietly) {
  const std::string blocker = fp.root.str() + "/blocker";
  test::Write_Bytes(blocker, {1, 2, 3});
  // A regular file stands where a folder is needed, so no path below it can be opened or created,
  // whatever rights the test runs with.
  g.DataFolder = blocker + "/Ldv/";
  main.Reset_Times();
  EXPECT_EQ(File_Bytes(blocker), (Bytes{1, 2, 3}));
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: --:--");
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);
}

}  // namespace
}  // namespace ldv
