// Tests of appending a newly generated puzzle to its pack.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/main_window.h"
#include "fakes/store_files.h"
#include "store/pack_file.h"

namespace ldv {
namespace {

namespace fs = std::filesystem;
using test::File_Bytes;
using test::Read_Pack;
using test::Sample_Puzzle;
using test::Write_Pack;

// A window on size 10 with a freshly generated puzzle of level 3 in the record.
class SaveNew : public test::StoreTest {
 protected:
  SaveNew() {
    // The new puzzle is made with 99, a number Pack_Of does not reach in these tests, to keep it
    // apart from the records already in a pack.
    g.PuzzleRec = Sample_Puzzle(10, 99, 3);
    main.PuzzleLevel = 3;
    // Recognisable texts in the panels let a test see which of them Save_New has written and which
    // it has left alone.
    for (int i = 1; i <= 6; ++i) main.StatusBar1[i].text = "panel " + std::to_string(i);
  }
  std::vector<PuzzleRecord> Pack_Of(int count) const {
    std::vector<PuzzleRecord> records;
    for (int k = 1; k <= count; ++k) records.push_back(Sample_Puzzle(10, k));
    return records;
  }
  // A new puzzle becomes the last of its pack, so its number and the total are the same. Panel 1
  // must keep its text.
  void Expect_Status_Of_New(int number) {
    EXPECT_EQ(main.StatusBar1[1].text, "panel 1");
    EXPECT_EQ(main.StatusBar1[2].text, "Level: 3");
    EXPECT_EQ(main.StatusBar1[3].text, "Puzzle #: " + std::to_string(number));
    EXPECT_EQ(main.StatusBar1[4].text, "Total Puzzles: " + std::to_string(number));
    EXPECT_EQ(main.StatusBar1[5].text, "Best Time: --:-- (No Best Time Yet)");
    EXPECT_EQ(main.StatusBar1[6].text, "Your Time: --:--");
  }
};

TEST_F(SaveNew, CreatesTheMissingPackWithTheNewPuzzleAsItsFirstRecord) {
  // A missing pack is acceptable here because the count from start-up is 0 as well. With a count
  // above 0 the same situation is refused, as a later test shows.
  main.Save_New();
  EXPECT_EQ(Read_Pack(Pack(10)), std::vector<PuzzleRecord>{g.PuzzleRec});
  EXPECT_EQ(main.PuzzleNumber, 1);
  EXPECT_EQ(main.TotalPuzzles[10], 1);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  Expect_Status_Of_New(1);
}

TEST_F(SaveNew, RefusesWhenThePackWasCutShorterDuringTheRun) {
  // Five records on disk would make the new puzzle number 6, which is not above the 10 counted
  // earlier. That is how the loss is noticed.
  Write_Pack(Pack(10), Pack_Of(5));
  main.TotalPuzzles[10] = 10;  // counted at start-up, before another program cut it to 5
  const auto before = File_Bytes(Pack(10));

  main.Save_New();

  EXPECT_EQ(File_Bytes(Pack(10)), before);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            "There were more Puzzles in the current Size Pack at Program Start!!!\n\r"
            "Current New Puzzle will not be added to the Puzzle Pack!");
  EXPECT_EQ(fp.dialogs.boxes[0].title, "Puzzle Save Error");
  EXPECT_EQ(fp.dialogs.boxes[0].icon, MsgIcon::Critical);
  EXPECT_EQ(fp.dialogs.boxes[0].buttons, MsgButtons::OK);
  // The number worked out from the disk is kept even though nothing was stored, while the total
  // stays at its old value.
  EXPECT_EQ(main.PuzzleNumber, 6);
  EXPECT_EQ(main.TotalPuzzles[10], 10);
  EXPECT_EQ(main.StatusBar1[2].text, "panel 2");
  EXPECT_EQ(main.StatusBar1[3].text, "Puzzle #: NEW");
  EXPECT_EQ(main.StatusBar1[4].text, "panel 4");
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: NOT AVAILABLE");
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: --:--");

  // Its best time cannot be stored either: the puzzle lies beyond the end of the pack.
  g.PuzzleRec.BestSeconds = 40;
  // Save_Puzzle writes at PuzzleNumber, still 6, in a pack of 5 records. Write_Puzzle_Record would
  // lengthen the file for such a number, so the refusal has to come before the write.
  main.Save_Puzzle();
  EXPECT_EQ(File_Bytes(Pack(10)), before);
  ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
  EXPECT_EQ(fp.dialogs.boxes[1].title, "Puzzle Save Error");
}

TEST_F(SaveNew, RefusesWithoutMakingAPackWhenThePackWasDeletedDuringTheRun) {
  // With no file the new number would be 1, not above the 4 counted, so this is refused like a
  // shortened pack. Finding that out must not create the file.
  main.TotalPuzzles[10] = 4;  // counted at start-up, before another program deleted the pack
  main.Save_New();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, "Puzzle Save Error");
  EXPECT_FALSE(fs::exists(Pack(10)));
  EXPECT_EQ(main.PuzzleNumber, 1);
  EXPECT_EQ(main.TotalPuzzles[10], 4);
  EXPECT_EQ(main.StatusBar1[3].text, "Puzzle #: NEW");
}

TEST_F(SaveNew, AppendsAfterTheRecordsThatAnotherProgramAdded) {
  Write_Pack(Pack(10), Pack_Of(12));
  // A pack that has grown is no error. The number comes from the length on disk, giving 13, and
  // not from the old count, which would give 11 and overwrite a record of the other program.
  main.TotalPuzzles[10] = 10;

  main.Save_New();

  auto expected = Pack_Of(12);
  expected.push_back(g.PuzzleRec);
  EXPECT_EQ(Read_Pack(Pack(10)), expected);
  EXPECT_EQ(fs::file_size(Pack(10)), 13u * PuzzleRecordBytes);
  EXPECT_EQ(main.PuzzleNumber, 13);
  EXPECT_EQ(main.TotalPuzzles[10], 13);
  Expect_Status_Of_New(13);
}

TEST_F(SaveNew, NumbersTheNewRecordByThePackLengthInRecordsPlusOneRoundedHalfToEven) {
  // A pack that ends in part of a record: the new number is its length in records plus one,
  // rounded, and the record goes at that place.
  struct Case {
    int records, extraBytes;  // the pack on disk
    int counted;              // its rounded record count, as at start-up
    int number;
  };
  // With 600 extra bytes the sum is 5.44 + 1, rounded to 6, and the record overwrites the partial
  // tail. With 700 it is 6.51, rounded to 7, so the record starts at byte 8256, 676 bytes past the
  // old end. With 4 records and 688 bytes it is exactly 5.5 and goes to the even 6.
  for (const Case& c : {Case{5, 600, 5, 6}, Case{5, 700, 6, 7}, Case{4, 688, 4, 6}}) {
    SCOPED_TRACE(std::to_string(c.records) + " records and " + std::to_string(c.extraBytes) +
                 " bytes");
    Write_Pack(Pack(10), Pack_Of(c.records));
    test::Bytes bytes = File_Bytes(Pack(10));
    bytes.resize(bytes.size() + c.extraBytes, 0x5A);
    test::Write_Bytes(Pack(10), bytes);
    main.TotalPuzzles[10] = c.counted;

    main.Save_New();

    EXPECT_EQ(main.PuzzleNumber, c.number);
    EXPECT_EQ(main.TotalPuzzles[10], c.number);
    // Whatever the tail was, the pack afterwards ends on a whole record.
    EXPECT_EQ(fs::file_size(Pack(10)), static_cast<std::uintmax_t>(c.number) * PuzzleRecordBytes);
    const std::vector<PuzzleRecord> stored = Read_Pack(Pack(10));
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(c.number));
    EXPECT_EQ(stored.back(), g.PuzzleRec);
    EXPECT_EQ(stored[c.records - 1], Pack_Of(c.records).back()) << "the whole records stay";
    Expect_Status_Of_New(c.number);
  }
}

TEST_F(SaveNew, AppendsToThePackOfTheCurrentSizeOnly) {
  // The pack of the neighbouring size has content and a count, so a write or a count that went to
  // the wrong size would be seen.
  Write_Pack(Pack(11), Pack_Of(2));
  main.TotalPuzzles[11] = 2;
  main.Save_New();
  EXPECT_EQ(Read_Pack(Pack(11)).size(), 2u);
  EXPECT_EQ(Read_Pack(Pack(10)).size(), 1u);
  EXPECT_EQ(main.TotalPuzzles[11], 2);
}

TEST_F(SaveNew, AFailedWriteReportsAndLeavesThePackAndTheCountsAsTheyWere) {
  struct Case {
    const char* what;
    int records;
    std::uint64_t fullAt;  // bytes the disk takes
  };
  // The limits are file lengths. 3 * 1376 leaves no room for record 4, 600 more lets in less than
  // half of it, and 100 stops the first record of a new pack.
  for (const Case& c : {Case{"nothing fits", 3, 3 * PuzzleRecordBytes},
                        Case{"half a record fits", 3, 3 * PuzzleRecordBytes + 600},
                        Case{"no pack yet, part of a record fits", 0, 100}}) {
    SCOPED_TRACE(c.what);
    // Each case starts afresh: the pack and the boxes of the case before would otherwise spoil the
    // checks on both.
    fs::remove(Pack(10));
    fp.dialogs.boxes.clear();
    if (c.records > 0) Write_Pack(Pack(10), Pack_Of(c.records));
    main.TotalPuzzles[10] = c.records;
    for (int i = 1; i <= 6; ++i) main.StatusBar1[i].text = "panel " + std::to_string(i);
    const auto before = File_Bytes(Pack(10));
    {
      // The limit lasts to the end of this block, so it no longer applies when the next case
      // writes its own pack.
      test::DiskFullAt full(c.fullAt);
      main.Save_New();
    }
    EXPECT_EQ(File_Bytes(Pack(10)), before) << "no part of a record is left behind";
    // A pack that was created just for the failed write has to disappear again, and one that
    // existed has to stay.
    EXPECT_EQ(fs::exists(Pack(10)), c.records > 0);
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(fp.dialogs.boxes[0].text, "Error writing puzzle to file!");
    EXPECT_EQ(fp.dialogs.boxes[0].title, "File Error");
    EXPECT_EQ(fp.dialogs.boxes[0].icon, MsgIcon::Exclamation);
    // PuzzleNumber moves on to the number that was tried, 4 or 1, although the total does not.
    EXPECT_EQ(main.PuzzleNumber, c.records + 1);
    EXPECT_EQ(main.TotalPuzzles[10], c.records);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(main.StatusBar1[i].text, "panel " + std::to_string(i));
  }
}

TEST_F(SaveNew, APackThatCannotBeOpenedIsAWriteFailure) {
  // The count is 0, so the check for a shortened pack does not apply, and the failure to open is
  // reported with the same text as a full disk.
  fs::create_directories(Pack(10));  // a folder where the pack should be
  main.Save_New();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Error writing puzzle to file!");
  EXPECT_EQ(main.TotalPuzzles[10], 0);
  EXPECT_TRUE(fs::is_directory(Pack(10)));
}

}  // namespace
}  // namespace ldv
