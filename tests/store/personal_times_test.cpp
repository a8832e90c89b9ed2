// The personal best-time files: storing a player's time and the synchronisation at start-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/store_files.h"
#include "store/best_times.h"
#include "store/pack_file.h"

namespace ldv {
namespace {

using test::Bytes;
using test::File_Bytes;
using test::Read_Times;
using test::Sample_Puzzle;
using test::Time_Of;
using Times = std::vector<TimeRecord>;

// The files, the window and the path helpers come from StoreTest; the separate name just groups
// the tests of Save_Personal_Time.
class SavePersonalTime : public test::StoreTest {};

TEST_F(SavePersonalTime, CreatesTheFileOfAPlayerWithoutOne) {
  g.CurrentPlayer = 2;
  // LevelSize is 2 * 32 + 10 = 74, level 2 of size 10. A saved time keeps the level, whereas the
  // synchronisation writes the size alone.
  g.TimeRec = Time_Of(7, 2 * 32 + 10, 3, 15);
  main.Save_Personal_Time();
  EXPECT_EQ(Read_Times(Personal(2)), (Times{Time_Of(7, 74, 3, 15)}));
  EXPECT_FALSE(std::filesystem::exists(Personal(1)));
}

TEST_F(SavePersonalTime, AppendsWithoutARecordNumberAndKeepsIt) {
  test::Write_Times(Personal(1), {Time_Of(1, 10, 1, 1), Time_Of(2, 10, 2, 2)});
  // Record number 0 means that the puzzle has no record yet, so the time is appended. Saving does
  // not put the new number here.
  g.PersonalRecordIndex = 0;
  g.TimeRec = Time_Of(3, 10, 0, 40);
  main.Save_Personal_Time();
  EXPECT_EQ(Read_Times(Personal(1)),
            (Times{Time_Of(1, 10, 1, 1), Time_Of(2, 10, 2, 2), Time_Of(3, 10, 0, 40)}));
  EXPECT_EQ(g.PersonalRecordIndex, 0);
}

TEST_F(SavePersonalTime, ReplacesTheNamedRecordInPlace) {
  test::Write_Times(Personal(1), {Time_Of(1, 10, 1, 1), Time_Of(2, 10, 2, 2), Time_Of(3, 8, 3, 3)});
  // Record numbers count from 1, so 2 names the middle record. The new LevelSize 42 is level 1 of
  // size 10 and shows that the whole record is replaced, not just the time.
  g.PersonalRecordIndex = 2;
  g.TimeRec = Time_Of(2, 42, 0, 59);
  main.Save_Personal_Time();
  EXPECT_EQ(Read_Times(Personal(1)),
            (Times{Time_Of(1, 10, 1, 1), Time_Of(2, 42, 0, 59), Time_Of(3, 8, 3, 3)}));
}

TEST_F(SavePersonalTime, AFullFileTakesNoFurtherRecordButStillAReplacement) {
  // 32767 is the largest signed 16-bit number, so a further record would have a number that no
  // longer fits in one.
  test::Write_Times(Personal(1), Times(32767, Time_Of(1, 6, 1, 1)));
  g.TimeRec = Time_Of(9, 10, 4, 4);
  main.Save_Personal_Time();
  EXPECT_EQ(std::filesystem::file_size(Personal(1)), 32767u * 8);

  // The last possible record can still be replaced, since that does not lengthen the file.
  g.PersonalRecordIndex = 32767;
  main.Save_Personal_Time();
  const Times after = Read_Times(Personal(1));
  ASSERT_EQ(after.size(), 32767u);
  EXPECT_EQ(after.back(), Time_Of(9, 10, 4, 4));
}

TEST_F(SavePersonalTime, FailsWithoutAWordWhereNothingCanBeWritten) {
  // A plain file where the path needs a folder makes opening fail even for root, which a read-only
  // permission would not.
  const std::string blocker = fp.root.str() + "/blocker";
  test::Write_Bytes(blocker, {1, 2, 3});
  g.DataFolder = blocker + "/Ldv/";
  g.TimeRec = Time_Of(1, 10, 1, 1);
  main.Save_Personal_Time();
  // The first call took the appending path; a record number sends the second one down the
  // replacing path.
  g.PersonalRecordIndex = 4;
  main.Save_Personal_Time();
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(File_Bytes(blocker), (Bytes{1, 2, 3}));
}

TEST_F(SavePersonalTime, AFullDiskLeavesTheFileAsItWas) {
  const Times before = {Time_Of(1, 10, 1, 1), Time_Of(2, 10, 2, 2)};
  test::Write_Times(Personal(1), before);
  g.TimeRec = Time_Of(3, 10, 3, 3);
  {
    // The limit equals the present length of the file, so the appended record finds no room. The
    // block ends the fake before the file is read back.
    test::DiskFullAt full(2 * 8);
    main.Save_Personal_Time();
  }
  EXPECT_EQ(Read_Times(Personal(1)), before);
  EXPECT_EQ(std::filesystem::file_size(Personal(1)), 2u * 8);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST(StoredSeconds, ReachBeyondSixteenBits) {
  // 546 * 60 + 8 = 32768, one more than a signed 16-bit value holds. The largest stored minutes
  // give 32767 * 60 + 59 = 1966079, so the sum needs a wider type.
  EXPECT_EQ(Stored_Seconds(546, 8), 32768);
  EXPECT_EQ(Stored_Seconds(32767, 59), 1966079);
}

class SyncPersonalTimes : public test::StoreTest {};

TEST_F(SyncPersonalTimes, GivesAHeldBestTimeARecordAndAPlayerWithoutAnyAnEmptyFile) {
  // The arguments are size, puzzle number, level, minutes, seconds and player. Puzzle 3 is held by
  // player 1 with 4:27 at level 2 and gets a record with LevelSize 10, without the level; puzzle 2
  // names player 0 and gets none.
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1), Sample_Puzzle(10, 2, 3, 0, 0, 0),
                              Sample_Puzzle(10, 3, 2, 4, 27, 1)});
  main.Sync_Personal_Times();
  EXPECT_EQ(Read_Times(Personal(1)), (Times{Time_Of(3, 10, 4, 27)}));
  ASSERT_TRUE(std::filesystem::exists(Personal(2)));
  EXPECT_EQ(std::filesystem::file_size(Personal(2)), 0u);
}

TEST_F(SyncPersonalTimes, AppendsBySizeThenRecordBehindTheRecordsAlreadyThere) {
  // Pack 12 is written before pack 6, so the expected order, size 6 first, cannot come from the
  // order in which the files were made.
  test::Write_Pack(Pack(12), {Sample_Puzzle(12, 1, 1, 0, 5, 2)});
  test::Write_Pack(Pack(6), {Sample_Puzzle(6, 1, 1, 1, 0, 2), Sample_Puzzle(6, 2, 1, 2, 0, 1),
                             Sample_Puzzle(6, 3, 1, 3, 0, 2)});
  test::Write_Times(Personal(2), {Time_Of(9, 8, 1, 2)});
  main.Sync_Personal_Times();
  EXPECT_EQ(Read_Times(Personal(2)), (Times{Time_Of(9, 8, 1, 2), Time_Of(1, 6, 1, 0),
                                            Time_Of(3, 6, 3, 0), Time_Of(1, 12, 0, 5)}));
  EXPECT_EQ(Read_Times(Personal(1)), (Times{Time_Of(2, 6, 2, 0)}));
}

TEST_F(SyncPersonalTimes, LeavesAPuzzleThatHasARecordAlone) {
  // Another level in LevelSize, another time, even 0:00 after a reset: still the puzzle's record.
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1, 2, 1, 1, 1), Sample_Puzzle(10, 2, 2, 2, 2, 1)});
  // 10 + 64 = 74 is level 2 of size 10. A record belongs to a puzzle if number and size agree;
  // level and time play no part, and neither does the order of the records.
  test::Write_Times(Personal(1), {Time_Of(2, 10 + 64, 9, 9), Time_Of(1, 10, 0, 0)});
  const Bytes before = File_Bytes(Personal(1));
  main.Sync_Personal_Times();
  EXPECT_EQ(File_Bytes(Personal(1)), before);
}

TEST_F(SyncPersonalTimes, APuzzleOfTheSameNumberInAnotherSizeIsNoMatch) {
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1, 1, 0, 30, 1)});
  // Number and time agree with the puzzle in the pack, so the size alone must tell them apart.
  test::Write_Times(Personal(1), {Time_Of(1, 8, 0, 30)});
  main.Sync_Personal_Times();
  EXPECT_EQ(Read_Times(Personal(1)), (Times{Time_Of(1, 8, 0, 30), Time_Of(1, 10, 0, 30)}));
}

TEST_F(SyncPersonalTimes, SkipsBestTimesOfNoKnownPlayer) {
  // There are two players, so 0, 3 and -1 all name nobody. Player 3 must not get a file either.
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1, 1, 1, 0, 0), Sample_Puzzle(10, 2, 1, 1, 0, 3),
                              Sample_Puzzle(10, 3, 1, 1, 0, -1)});
  main.Sync_Personal_Times();
  EXPECT_EQ(std::filesystem::file_size(Personal(1)), 0u);
  EXPECT_EQ(std::filesystem::file_size(Personal(2)), 0u);
  EXPECT_FALSE(std::filesystem::exists(g.DataFolder + Personal_File_Name(3)));
}

TEST_F(SyncPersonalTimes, ASecondStartAddsNothing) {
  // Level -1 (LevelSize 10 - 32) as well: its record is written with the size alone.
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1, -1, 2, 0, 1), Sample_Puzzle(10, 2, 4, 3, 0, 1)});
  main.Sync_Personal_Times();
  const Times first = Read_Times(Personal(1));
  // Size_Part(-22) is -22, not 10. A record that took over the pack's LevelSize of -22 would not
  // be found as size 10 at the next start, and the time would be added again.
  EXPECT_EQ(first, (Times{Time_Of(1, 10, 2, 0), Time_Of(2, 10, 3, 0)}));
  main.Sync_Personal_Times();
  EXPECT_EQ(Read_Times(Personal(1)), first);
}

TEST_F(SyncPersonalTimes, VisitsOnlyTheWholeRecordsOfAPack) {
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1, 1, 1, 0, 1), Sample_Puzzle(10, 2, 1, 2, 0, 1)});
  Bytes cut = File_Bytes(Pack(10));
  // 2752 - 688 = 2064 bytes. Rounding half to even, as Count_Puzzles does, would make 2 records of
  // this and lead to reading half a puzzle.
  cut.resize(cut.size() - PuzzleRecordBytes / 2);  // 1.5 records
  test::Write_Bytes(Pack(10), cut);
  main.Sync_Personal_Times();
  EXPECT_EQ(Read_Times(Personal(1)), (Times{Time_Of(1, 10, 1, 0)}));
  EXPECT_EQ(File_Bytes(Pack(10)), cut);
}

TEST_F(SyncPersonalTimes, GoesOnPastWhatItCannotOpenOrWrite) {
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1, 1, 1, 0, 1), Sample_Puzzle(10, 2, 1, 2, 0, 2)});
  std::filesystem::create_directory(Pack(8));      // a pack that cannot be read
  // The failure for player 1 comes with puzzle 1, so the record for player 2 shows that the walk
  // went on to puzzle 2.
  std::filesystem::create_directory(Personal(1));  // a personal file that cannot be written
  main.Sync_Personal_Times();
  EXPECT_EQ(Read_Times(Personal(2)), (Times{Time_Of(2, 10, 2, 0)}));
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(SyncPersonalTimes, AFullDiskLeavesEveryFileAsItWas) {
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1, 1, 1, 0, 1)});
  test::Write_Times(Personal(1), {Time_Of(5, 10, 1, 1)});
  const Bytes pack = File_Bytes(Pack(10)), own = File_Bytes(Personal(1));
  {
    // The personal file is already 8 bytes long, so the record to be added does not fit.
    test::DiskFullAt full(8);
    main.Sync_Personal_Times();
  }
  EXPECT_EQ(File_Bytes(Personal(1)), own);
  EXPECT_EQ(File_Bytes(Pack(10)), pack);
}

// At start-up the players are known before the synchronisation, which sees only the packs
// already in the data folder, not those about to be copied from the program folder.
TEST(StartUp, SynchronisesThePersonalFilesWithThePacksAlreadyInTheDataFolder) {
  test::FakePlatform fp;
  fp.settings.Set("Players", "Count", "2");
  fp.settings.Set("Players", "Player01", "Ann");
  fp.settings.Set("Players", "Player02", "Bob");
  std::filesystem::create_directories(fp.dataFolder());
  // Player 2 holds 2:03 here, the one time that may reach a personal file during this start.
  test::Write_Pack(fp.dataFolder() + Pack_File_Name(9), {Sample_Puzzle(9, 1, 1, 2, 3, 2)});
  // Names player 1, whose file must nevertheless stay empty: at the moment of synchronising this
  // pack is not yet in the data folder.
  test::Write_Pack(fp.programFolder() + Pack_File_Name(10), {Sample_Puzzle(10, 1, 1, 4, 5, 1)});
  Global g;
  Main main(g, fp.platform);
  main.Init_Main();
  EXPECT_EQ(Read_Times(fp.dataFolder() + Personal_File_Name(2)), (Times{Time_Of(1, 9, 2, 3)}));
  ASSERT_TRUE(std::filesystem::exists(fp.dataFolder() + Personal_File_Name(1)));
  EXPECT_EQ(std::filesystem::file_size(fp.dataFolder() + Personal_File_Name(1)), 0u);
}

TEST(StartUp, MakesNoPersonalFileWithoutPlayers) {
  test::FakePlatform fp;
  std::filesystem::create_directories(fp.dataFolder());
  // The time names player 1, but without a player list that number belongs to nobody.
  test::Write_Pack(fp.dataFolder() + Pack_File_Name(9), {Sample_Puzzle(9, 1, 1, 2, 3, 1)});
  Global g;
  Main main(g, fp.platform);
  main.Init_Main();
  EXPECT_FALSE(std::filesystem::exists(fp.dataFolder() + Personal_File_Name(1)));
}

}  // namespace
}  // namespace ldv
