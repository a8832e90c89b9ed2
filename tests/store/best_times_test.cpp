// Best times: rewriting the record of the puzzle in play, and the times stored after a solve.
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/store_files.h"
#include "store/pack_file.h"

namespace ldv {
namespace {

using test::Bytes;
using test::File_Bytes;
using test::Sample_Puzzle;

// Runs Save_Puzzle against a pack of size 10 on disk and compares the whole file afterwards, byte
// for byte. A test sets up the pack, or leaves it out, then puts the puzzle number and the record
// in play into the shared state and saves. The number decides where the record goes, so both must
// be set before the save. A refused or failed save has to raise one message box and leave the disk
// as it was.
const char* const FewerPuzzles =
    "There are less Puzzles in the Puzzle Pack than the current number!!!\n\r"
    "Current Puzzle will not be updated!";

class SavePuzzle : public test::StoreTest {
 protected:
  Bytes Pack_Of(int records) {
    std::vector<PuzzleRecord> recs;
    for (int i = 1; i <= records; ++i) recs.push_back(Sample_Puzzle(10, i, 2, 9, 9, 2));
    test::Write_Pack(Pack(10), recs);
    return File_Bytes(Pack(10));
  }
  // The record of puzzle `number` with a new best time.
  void Set_Best(int number) {
    // The last three arguments differ from those in Pack_Of, so a save that wrote nothing would
    // show up in the comparison.
    main.PuzzleNumber = number;
    g.PuzzleRec = Sample_Puzzle(10, number, 2, 1, 30, 1);
  }
};

TEST_F(SavePuzzle, RewritesOnlyItsRecordInPlace) {
  struct Case {
    int records, number;
  };
  for (const Case c : {Case{3, 2}, Case{3, 3}, Case{1, 1}}) {
    Bytes expected = Pack_Of(c.records);
    Set_Best(c.number);
    const PuzzleBytes rec = Encode_Puzzle(g.PuzzleRec);
    // Records are numbered from 1 and lie back to back: puzzle 2 starts at byte PuzzleRecordBytes,
    // puzzle 1 at byte 0.
    std::copy(rec.begin(), rec.end(), expected.begin() + (c.number - 1) * PuzzleRecordBytes);

    main.Save_Puzzle();

    EXPECT_EQ(File_Bytes(Pack(10)), expected) << c.number << " of " << c.records;
  }
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(SavePuzzle, RefusesANumberBeyondTheEndOfThePack) {
  const Bytes before = Pack_Of(2);
  Set_Best(3);
  main.Save_Puzzle();
  EXPECT_EQ(File_Bytes(Pack(10)), before);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, FewerPuzzles);
  EXPECT_EQ(fp.dialogs.boxes[0].title, "Puzzle Save Error");
  EXPECT_EQ(fp.dialogs.boxes[0].icon, MsgIcon::Critical);
  EXPECT_EQ(fp.dialogs.boxes[0].buttons, MsgButtons::OK);
}

TEST_F(SavePuzzle, RefusesWithoutAPackAndMakesNone) {
  Set_Best(1);
  main.Save_Puzzle();
  EXPECT_FALSE(std::filesystem::exists(Pack(10)));
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, FewerPuzzles);
}

TEST_F(SavePuzzle, ReportsAFailedWriteAndLeavesThePackAsItWas) {
  const Bytes before = Pack_Of(3);
  Set_Best(3);
  {
    // The limit lies exactly where record 3 starts, so not one byte of it can be rewritten.
    test::DiskFullAt full(2 * PuzzleRecordBytes);
    main.Save_Puzzle();
  }
  EXPECT_EQ(File_Bytes(Pack(10)), before);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Error writing puzzle to file!");
  EXPECT_EQ(fp.dialogs.boxes[0].title, "File Error");
  EXPECT_EQ(fp.dialogs.boxes[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(fp.dialogs.boxes[0].buttons, MsgButtons::OK);
}

}  // namespace
}  // namespace ldv
