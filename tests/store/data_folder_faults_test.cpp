// A data folder that cannot take what the game writes: missing, read-only, on a full disk, or
// with special files in place of packs and personal files. Each operation on the times fails as
// it should, quietly or with its message, the game plays on, and no file is left damaged or open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>

#include "board/game_fixture.h"
#include "fakes/store_files.h"
#include "store/pack_file.h"
#include "store_support.h"

namespace ldv {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::File_Bytes;
using test::Read_Times;
using test::Sample_Puzzle;
using test::Time_Of;
using Times = std::vector<TimeRecord>;
using Titles = std::vector<std::string>;

constexpr int StartOfPlay = 10 * 3600;

// The files and folders under a folder with their bytes, to tell that nothing changed.
std::map<std::string, Bytes> Folder_Contents(const std::string& folder) {
  std::map<std::string, Bytes> contents;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    contents[entry.path().string()] = entry.is_regular_file() ? File_Bytes(entry.path()) : Bytes{};
  }
  return contents;
}

int Open_Files() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

class DataFolderFaults : public test::StoreTest {
 protected:
  const test::BoardFixture board = test::Parse_Board(test::SixBySix);

  // A data folder path that nobody can make: its parent is a plain file.
  std::string Blocked_Folder() {
    const std::string blocker = fp.root.str() + "/blocker";
    test::Write_Bytes(blocker, {1, 2, 3});
    return blocker + "/Ldv/";
  }
  // Puzzle 2 of size 6 on the board and in play, as the loaders leave it for Ann.
  void Start_Puzzle_Two(std::int32_t personalIndex, TimeRecord personal) {
    test::Install(main, board);
    g.PuzzleRec = test::Record_Of(board, 3);
    g.PersonalRecordIndex = personalIndex;
    g.TimeRec = personal;
    main.PuzzleNumber = 2;
    main.PuzzleLevel = 3;
    main.GameOver = false;
    main.HintIdle = true;
    main.Paused = false;
    fp.clock.seconds = StartOfPlay;
    main.Restart_Puzzle();
  }
  void Solve_In(std::int32_t seconds) { test::Solve_At(fp, main, board, StartOfPlay + seconds); }
  Titles Box_Titles() const {
    Titles titles;
    for (const test::AskedBox& b : fp.dialogs.boxes) titles.push_back(b.title);
    return titles;
  }
};

TEST_F(DataFolderFaults, ASolveThatCannotBeStoredSaysWhatItShouldAndThePlayGoesOn) {
  enum class Fault { Missing, NoByteWritable, CannotGrow, ReadOnly };
  struct Case {
    const char* what;
    Fault fault;
    Titles boxes;
  };
  std::vector<Case> cases{
      {"a data folder that is missing",
       Fault::Missing,
       {"Puzzle Solved!!!", "Puzzle Save Error", "New Best Time!!!"}},
      {"a disk that takes no byte",
       Fault::NoByteWritable,
       {"Puzzle Solved!!!", "Personal Best Time!!!", "File Error", "New Best Time!!!"}},
      {"a full disk, where no file can grow",
       Fault::CannotGrow,
       {"Puzzle Solved!!!", "New Best Time!!!"}},
  };
  // File permissions do not bind the superuser, which the tests may run as.
  if (::geteuid() != 0) {
    cases.push_back(
        {"a read-only data folder",
         Fault::ReadOnly,
         {"Puzzle Solved!!!", "Personal Best Time!!!", "File Error", "New Best Time!!!"}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fp.dialogs.boxes.clear();
    g.DataFolder = fp.dataFolder();
    fs::remove_all(g.DataFolder);
    fs::create_directories(g.DataFolder);
    test::Write_Pack(Pack(6),
                     {Sample_Puzzle(6, 1), test::Record_Of(board, 3), Sample_Puzzle(6, 3)});
    // Ann's times: puzzle 2 at a slower time as her second record. Where the folder is missing
    // the load found none; on the full disk she has none either, and a file longer than the
    // pack, so that only growing a file fails.
    Times own = {Time_Of(1, 6, 1, 1), Time_Of(2, 3 * 32 + 6, 9, 0)};
    std::int32_t index = c.fault == Fault::Missing ? 0 : 2;
    if (c.fault == Fault::CannotGrow) {
      own.assign(600, Time_Of(1, 8, 1, 1));
      index = 0;
    }
    test::Write_Times(Personal(1), own);
    const std::string watched = c.fault == Fault::Missing ? fp.root.str() : g.DataFolder;
    if (c.fault == Fault::Missing) g.DataFolder = Blocked_Folder();
    if (c.fault == Fault::ReadOnly) {
      for (const std::string& f : {Pack(6), Personal(1)}) fs::permissions(f, fs::perms::owner_read);
      fs::permissions(g.DataFolder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const auto before = Folder_Contents(watched);
    Start_Puzzle_Two(index, index == 2 ? own[1] : TimeRecord{});

    {
      std::optional<test::DiskFullAt> full;
      if (c.fault == Fault::NoByteWritable) full.emplace(0);
      if (c.fault == Fault::CannotGrow) full.emplace(600 * 8);
      Solve_In(2 * 60 + 5);
    }

    if (c.fault == Fault::ReadOnly) fs::permissions(g.DataFolder, fs::perms::owner_all);
    EXPECT_EQ(Box_Titles(), c.boxes);
    for (const test::AskedBox& b : fp.dialogs.boxes) {
      if (b.title == "File Error") {
        EXPECT_EQ(b.text, "Error writing puzzle to file!");
      }
    }
    if (c.fault == Fault::CannotGrow) {
      // What is rewritten in place still lands; the personal time that needed room does not.
      EXPECT_EQ(test::Read_Pack(Pack(6))[1].BestMinutes, 2);
      EXPECT_EQ(File_Bytes(Personal(1)), before.at(Personal(1)));
    } else {
      EXPECT_EQ(Folder_Contents(watched), before) << "no file made, none changed";
    }
    EXPECT_EQ(main.StatusBar1[5].text, "Best Time: 02:05 by Ann");
    EXPECT_EQ(main.StatusBar1[6].text, "Your Time: 02:05");

    // The game is over as after any solve, and the next one starts and plays.
    EXPECT_TRUE(main.GameOver);
    EXPECT_TRUE(main.cmdGenerate.enabled);
    Start_Puzzle_Two(0, {});
    main.Click_Cell(6);
    EXPECT_EQ(main.StepCount, 1);
  }
}

TEST_F(DataFolderFaults, AnAppendCutShortByAFullDiskLeavesNoPartOfTheRecord) {
  const Times own = {Time_Of(1, 10, 1, 1), Time_Of(2, 10, 2, 2)};
  test::Write_Times(Personal(1), own);
  g.TimeRec = Time_Of(3, 10, 3, 3);
  {
    test::DiskFullAt full(2 * 8 + 3);  // room for three bytes of the new record
    main.Save_Personal_Time();
  }
  EXPECT_EQ(fs::file_size(Personal(1)), 2u * 8);
  EXPECT_EQ(Read_Times(Personal(1)), own);

  // A pack record likewise, whoever writes it.
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1)});
  const Bytes pack = File_Bytes(Pack(10));
  {
    test::DiskFullAt full(PuzzleRecordBytes + 700);
    EXPECT_EQ(Write_Puzzle_Record(Pack(10), 2, Sample_Puzzle(10, 2)), RecordResult::Failed);
  }
  EXPECT_EQ(File_Bytes(Pack(10)), pack);
}

TEST_F(DataFolderFaults, StoringABestTimeInAMissingFolderIsRefusedAndMakesNothing) {
  g.DataFolder = Blocked_Folder();
  const auto before = Folder_Contents(fp.root.str());
  main.PuzzleNumber = 1;
  g.PuzzleRec = Sample_Puzzle(10, 1, 2, 1, 0, 1);
  main.Save_Puzzle();
  ASSERT_EQ(Box_Titles(), (Titles{"Puzzle Save Error"}));
  EXPECT_EQ(Folder_Contents(fp.root.str()), before);
}

TEST_F(DataFolderFaults, TheStartUpSynchronisationInAMissingFolderDoesNothingAndSaysNothing) {
  g.DataFolder = Blocked_Folder();
  const auto before = Folder_Contents(fp.root.str());
  main.Sync_Personal_Times();
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(Folder_Contents(fp.root.str()), before);
}

// The reset goes on past what it cannot read or write, says nothing about it, and closes every
// file it opened.
TEST_F(DataFolderFaults, AResetThatCannotWriteLeavesEveryFileAsItWasAndNoneOpen) {
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1, 1, 2, 3, 1), Sample_Puzzle(10, 2, 1, 4, 5, 2)});
  test::Write_Times(Personal(1), {Time_Of(1, 10, 2, 3)});
  test::Write_Times(Personal(2), {Time_Of(2, 10, 4, 5), Time_Of(7, 10, 1, 1)});
  const auto before = Folder_Contents(g.DataFolder);
  const int openBefore = Open_Files();
  {
    test::DiskFullAt full(0);
    main.Reset_Times();
  }
  EXPECT_EQ(Open_Files(), openBefore);
  EXPECT_EQ(Folder_Contents(g.DataFolder), before);
  EXPECT_EQ(Box_Titles(), (Titles{"Warning!!!"}));
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: --:-- (No Best Time Yet)");
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: --:--");
}

// A FIFO has no end to its data and blocks whoever opens it until its other end is opened; the
// game takes it as a file it cannot read, in every operation, and never waits for it.
class SpecialFiles : public DataFolderFaults {
 protected:
  void Make_Fifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }
  bool Is_Fifo(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
  }
  Titles Box_Texts() const {
    Titles texts;
    for (const test::AskedBox& b : fp.dialogs.boxes) texts.push_back(b.text);
    return texts;
  }
};

TEST_F(SpecialFiles, StartUpPassesOverFifosInPlaceOfPacksAndPersonalFiles) {
  fp.settings.Set("Players", "Count", "2");
  fp.settings.Set("Players", "Player01", "Ann");
  fp.settings.Set("Players", "Player02", "Bob");
  fp.settings.Set("Players", "Last_Player", "1");
  fp.settings.Set("Options", "Size", "10");
  // Ann's file and the pack of size 10 are FIFOs; Bob holds a best time of size 8, which the
  // synchronisation still records; the shipped pack of size 9 is a FIFO too and is not copied.
  Make_Fifo(Personal(1));
  Make_Fifo(Pack(10));
  test::Write_Pack(Pack(8), {Sample_Puzzle(8, 1, 2, 3, 4, 2)});
  Make_Fifo(fp.programFolder() + Pack_File_Name(9));
  test::Write_Pack(fp.programFolder() + Pack_File_Name(11), {Sample_Puzzle(11, 1)});
  const int openBefore = Open_Files();

  main.Init_Main();

  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(Open_Files(), openBefore);
  EXPECT_TRUE(Is_Fifo(Personal(1)));
  EXPECT_TRUE(Is_Fifo(Pack(10)));
  EXPECT_EQ(Read_Times(Personal(2)), (Times{Time_Of(1, 8, 3, 4)}));
  EXPECT_FALSE(fs::exists(Pack(9)));
  EXPECT_EQ(test::Read_Pack(Pack(11)).size(), 1u);
  EXPECT_EQ(main.TotalPuzzles[10], 0);
  EXPECT_EQ(main.TotalPuzzles[8], 1);
  EXPECT_EQ(main.StatusBar1[4].text, "Total Puzzles: 0");
}

TEST_F(SpecialFiles, ResetTimesPassesOverFifosAndResetsTheOtherFiles) {
  Make_Fifo(Pack(10));
  Make_Fifo(Personal(1));
  test::Write_Times(Personal(2), {Time_Of(2, 10, 4, 5), Time_Of(7, 8, 1, 1)});
  const int openBefore = Open_Files();

  main.Reset_Times();

  EXPECT_EQ(Open_Files(), openBefore);
  EXPECT_EQ(Box_Titles(), (Titles{"Warning!!!"}));
  EXPECT_TRUE(Is_Fifo(Pack(10)));
  EXPECT_TRUE(Is_Fifo(Personal(1)));
  EXPECT_EQ(Read_Times(Personal(2)), (Times{Time_Of(2, 10, 0, 0), Time_Of(7, 8, 1, 1)}));
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: --:-- (No Best Time Yet)");
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: --:--");
}

TEST_F(SpecialFiles, PlayWithFifosInPlaceOfThePackOrThePersonalFileSaysWhatAnUnreadableOneDoes) {
  main.Layout_Board();
  main.GameOver = true;
  main.TotalPuzzles[10] = 1;

  // A pack that cannot be read: the load fails with its message and the game stays as it was.
  Make_Fifo(Pack(10));
  main.Load_Puzzle(1);
  EXPECT_EQ(Box_Texts(), (Titles{"Error reading puzzle from file!"}));
  EXPECT_TRUE(main.GameOver);
  EXPECT_EQ(main.PuzzleNumber, 0);
  // Storing a best time in it is refused as for a pack that holds too few puzzles.
  fp.dialogs.boxes.clear();
  main.PuzzleNumber = 1;
  main.Save_Puzzle();
  EXPECT_EQ(Box_Titles(), (Titles{"Puzzle Save Error"}));

  // A personal file that cannot be read holds no time, and storing one there fails quietly.
  fs::remove(Pack(10));
  test::Write_Pack(Pack(10), {Sample_Puzzle(10, 1, 2)});
  Make_Fifo(Personal(1));
  fp.dialogs.boxes.clear();
  main.Load_Puzzle(1);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_FALSE(main.GameOver);
  EXPECT_EQ(g.PersonalRecordIndex, 0);
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: --:--");
  g.TimeRec = Time_Of(1, 2 * 32 + 10, 1, 2);
  main.Save_Personal_Time();
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_TRUE(Is_Fifo(Personal(1)));
}

}  // namespace
}  // namespace ldv
