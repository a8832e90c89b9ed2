// Copying the shipped packs and counting the puzzles at start-up.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "board/main_window.h"
#include "fakes/fake_platform.h"
#include "store/pack_file.h"
#include "store_support.h"

namespace ldv {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::File_Bytes;
using test::Write_Bytes;

class Packs : public ::testing::Test {
 protected:
  // The body runs after main has been built, so the folders reach main through global and not at
  // construction. The data folder is created here because Copy_Packs does not make it.
  Packs() {
    fs::create_directories(fake.dataFolder());
    global.AppFolder = fake.programFolder();
    global.DataFolder = fake.dataFolder();
  }
  std::string Shipped(int n) const { return fake.programFolder() + Pack_File_Name(n); }
  std::string InUse(int n) const { return fake.dataFolder() + Pack_File_Name(n); }

  // Main is constructed from the two members above it, so they have to be declared first; they
  // then also outlive it.
  test::FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
};

TEST_F(Packs, CopiesTheShippedPacksThatTheDataFolderLacks) {
  // Each size has its own fill byte and length, so packs copied under each other's names would not
  // pass.
  const Bytes six(3 * PuzzleRecordBytes, 0x16), eighteen(PuzzleRecordBytes, 0x18);
  Write_Bytes(Shipped(6), six);
  Write_Bytes(Shipped(18), eighteen);
  Write_Bytes(Shipped(12), {});  // an empty pack is a pack too

  main.Copy_Packs();

  EXPECT_EQ(File_Bytes(InUse(6)), six);
  EXPECT_EQ(File_Bytes(InUse(18)), eighteen);
  EXPECT_TRUE(fs::exists(InUse(12)));
  EXPECT_EQ(fs::file_size(InUse(12)), 0u);
  // Sizes without a shipped pack must not get even an empty file. The ends of the range, 6 and 18,
  // are covered by the copies above.
  for (int n = 7; n <= 17; ++n) {
    if (n == 12) continue;
    EXPECT_FALSE(fs::exists(InUse(n))) << n;
  }
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(fake.dataFolder())) ++entries;
  EXPECT_EQ(entries, 3);  // nothing half-copied left beside the packs
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(Packs, NeverOverwritesAPackInUse) {
  // The pack in use differs from the shipped one in both length and content. It holds the player's
  // new puzzles and best times, which a second copy would wipe out.
  const Bytes played(2 * PuzzleRecordBytes, 0xAB);
  Write_Bytes(InUse(10), played);
  Write_Bytes(Shipped(10), Bytes(5 * PuzzleRecordBytes, 0x01));
  main.Copy_Packs();
  EXPECT_EQ(File_Bytes(InUse(10)), played);
}

// Installed packs are usually read-only; the copies in use must take new puzzles and times.
TEST_F(Packs, ACopyOfAReadOnlyShippedPackIsAnOrdinaryFileOfTheUser) {
  const Bytes shipped(2 * PuzzleRecordBytes, 0x21);
  Write_Bytes(Shipped(7), shipped);
  fs::permissions(Shipped(7),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The permissions must follow the umask and not the read-only source: 022 gives 0644 and 077
  // gives 0600.
  for (const mode_t mask : {022, 077}) {
    SCOPED_TRACE(mask);
    // A pack that is already there is not copied again, so without this the second round would
    // look at the copy from the first.
    fs::remove(InUse(7));
    // The umask applies to the whole process. It is put back before the first ASSERT, so a failure
    // cannot pass it on to later tests.
    const mode_t old = ::umask(mask);
    main.Copy_Packs();
    ::umask(old);

    ASSERT_EQ(File_Bytes(InUse(7)), shipped);
    struct stat info {};
    ASSERT_EQ(::stat(InUse(7).c_str(), &info), 0);
    // 07777 drops the file type from st_mode and keeps the permission bits, including the set-id
    // and sticky ones.
    EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask);
    EXPECT_EQ(info.st_uid, ::geteuid());
  }
  // The copy takes a rewritten record like any pack the game made itself.
  EXPECT_EQ(Write_Puzzle_Record(InUse(7), 3, PuzzleRecord{}, WhenMissing::Fail),
            RecordResult::Done);
  // The pack was shipped with two records, so writing record 3 has made it longer by one.
  EXPECT_EQ(fs::file_size(InUse(7)), 3u * PuzzleRecordBytes);
  EXPECT_EQ(File_Bytes(Shipped(7)), shipped);
}

TEST_F(Packs, SkipsSizesThatCannotBeCopiedSilently) {
  // Size 8 fails and size 9 must still be copied: one bad pack does not end the loop over the
  // sizes.
  fs::create_directories(Shipped(8));  // a folder, not a pack
  Write_Bytes(Shipped(9), Bytes(PuzzleRecordBytes, 9));
  // A data folder that does not exist is neither created nor reported to the player.
  global.DataFolder = fake.root.str() + "/no-such-folder/";
  main.Copy_Packs();
  EXPECT_FALSE(fs::exists(global.DataFolder));
  global.DataFolder = fake.dataFolder();
  main.Copy_Packs();
  EXPECT_FALSE(fs::exists(InUse(8)));
  EXPECT_TRUE(fs::exists(InUse(9)));
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(Packs, CountsTheRecordsOfEveryPackRoundingHalfToEven) {
  struct Case {
    int n;
    std::size_t bytes;
    int count;
  };
  // The count is the length divided by 1376, with exact halves going to the even neighbour: 5.5
  // records give 6 and 4.5 give 4, while one byte more than 4.5 gives 5.
  const Case cases[] = {{6, 0, 0},
                        {7, 2752, 2},
                        {8, 5 * 1376 + 688, 6},
                        {9, 4 * 1376 + 688, 4},
                        {10, 4 * 1376 + 689, 5},
                        {11, 1376, 1}};
  for (const Case& c : cases) Write_Bytes(InUse(c.n), Bytes(c.bytes, 0));
  fs::create_directories(InUse(12));  // a folder in place of the pack counts nothing

  main.Count_Puzzles();

  for (const Case& c : cases) EXPECT_EQ(main.TotalPuzzles[c.n], c.count) << c.n;
  for (int n = 12; n <= 18; ++n) EXPECT_EQ(main.TotalPuzzles[n], 0) << n;
}

TEST_F(Packs, ShowsTheCountOfTheCurrentSizeInPanelFour) {
  Write_Bytes(InUse(7), Bytes(2752, 0));
  Write_Bytes(InUse(12), Bytes(5 * PuzzleRecordBytes, 0));
  // The panel shows the total of one size, not the sum over the packs: 2 here, although size 12
  // has five more.
  main.PuzzleSize = 7;
  main.Count_Puzzles();
  EXPECT_EQ(main.StatusBar1[4].text, "Total Puzzles: 2");
  main.PuzzleSize = 18;
  main.Count_Puzzles();
  EXPECT_EQ(main.StatusBar1[4].text, "Total Puzzles: 0");
}

TEST_F(Packs, DeletesTheObsoletePacksAndKeepsTheOnesInUse) {
  // The pack in use has the same name as an obsolete one apart from the extension, so the deletion
  // has to go by the extension too.
  const Bytes pack(PuzzleRecordBytes, 0x12);
  Write_Bytes(InUse(12), pack);
  Write_Bytes(fake.dataFolder() + "LdPack12.ldp", Bytes(100, 1));
  Write_Bytes(fake.dataFolder() + "LdPack06.ldp", Bytes(100, 1));
  Write_Bytes(fake.dataFolder() + "LdPack19.ldp", Bytes(100, 1));  // no such size
  // Counting is also what removes the old .ldp files, for sizes 6 to 18; number 19 lies outside
  // that range and stays.
  main.Count_Puzzles();
  EXPECT_FALSE(fs::exists(fake.dataFolder() + "LdPack12.ldp"));
  EXPECT_FALSE(fs::exists(fake.dataFolder() + "LdPack06.ldp"));
  EXPECT_TRUE(fs::exists(fake.dataFolder() + "LdPack19.ldp"));
  EXPECT_EQ(File_Bytes(InUse(12)), pack);
  EXPECT_EQ(main.TotalPuzzles[12], 1);
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(Packs, StartUpCopiesThenCountsForTheSavedSize) {
  fake.settings.Set("Options", "Size", "8");
  // The pack exists in the program folder alone, so the total of 3 can be reached only if the copy
  // is made before the count.
  Write_Bytes(Shipped(8), Bytes(3 * PuzzleRecordBytes, 0));
  Write_Bytes(fake.dataFolder() + "LdPack08.ldp", Bytes(10, 0));
  main.Init_Main();
  EXPECT_EQ(main.TotalPuzzles[8], 3);
  EXPECT_EQ(main.StatusBar1[4].text, "Total Puzzles: 3");
  EXPECT_FALSE(fs::exists(fake.dataFolder() + "LdPack08.ldp"));
  EXPECT_TRUE(main.cmdOpen.enabled);
  EXPECT_FALSE(main.cmdNext.enabled);
}

}  // namespace
}  // namespace ldv
