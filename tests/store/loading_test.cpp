// Loading a stored puzzle: Open..., Next and the load sequence they share.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "board/main_window.h"
#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"
#include "fakes/store_files.h"
#include "store/pack_file.h"
#include "store_support.h"

namespace ldv {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::File_Bytes;
using test::Time_Of;

// A pack of size 6 in the data folder, the window idle on that size.
class Loading : public ::testing::Test {
 protected:
  // CurrentPlayer is not set here, so tests that need a personal time choose the player
  // themselves. PuzzleSize has to be set before Layout_Board, which builds the cells and clue
  // labels for it.
  Loading() {
    fs::create_directories(fake.dataFolder());
    global.DataFolder = fake.dataFolder();
    global.PlayerNames = {"", "Ann             ", "Bob             "};
    global.PlayerCount = 2;
    main.PuzzleSize = 6;
    main.Layout_Board();
    main.GameOver = true;
    main.HintIdle = true;
  }

  std::string Pack() const { return fake.dataFolder() + Pack_File_Name(6); }
  std::string Personal(int p) const { return fake.dataFolder() + Personal_File_Name(p); }

  // Puzzle k of the pack: the known puzzle at a stored level, told apart by its best seconds.
  static PuzzleRecord Numbered(int k, int level = 2) {
    // The records share one board, so the best seconds are what shows which of them was read.
    // Level 0 makes an unrated record, which the load rates and writes back; the default of 2
    // avoids that write.
    PuzzleRecord r = test::Record_Of(test::Six_By_Six(), level);
    r.BestSeconds = static_cast<std::int16_t>(k);
    return r;
  }

  // A pack of count records numbered 1 to count, all rated.
  void Make_Pack(int count) {
    std::vector<PuzzleRecord> records;
    for (int k = 1; k <= count; ++k) records.push_back(Numbered(k));
    test::Write_Pack(Pack(), records);
    // The window keeps its own count of puzzles, apart from the file. Open_Puzzle offers numbers
    // up to this count, so it has to match the pack unless a test wants the two to disagree.
    main.TotalPuzzles[6] = count;
  }

  void Make_Pack(const std::vector<PuzzleRecord>& records) {
    test::Write_Pack(Pack(), records);
    main.TotalPuzzles[6] = static_cast<std::int32_t>(records.size());
  }

  test::FakePlatform fake;
  Global global;
  // Main works on this same Global, which is why tests can read the loaded record from global. It
  // must stay declared after global and fake, which have to exist when it is constructed.
  Main main{global, fake.platform};
};

TEST_F(Loading, PutsTheRecordOnTheBoardWithItsClues) {
  Make_Pack(3);
  const PuzzleRecord second = Numbered(2);
  main.Load_Puzzle(2);

  EXPECT_TRUE(fake.dialogs.boxes.empty());
  EXPECT_EQ(main.PuzzleNumber, 2);
  EXPECT_EQ(global.PuzzleRec, second);
  EXPECT_EQ(main.PuzzleLevel, 2);
  int trees = 0;
  for (int k = 0; k < 36; ++k) {
    if (second.Solution[k] != 3) continue;
    ++trees;
    EXPECT_EQ(main.CellState[k], 3) << k;
    EXPECT_EQ(main.TentDir[k], second.TentDirection[k]) << k;
  }
  EXPECT_EQ(main.TreeCount, trees);
  // Both lists add up to 6, because they count the same tents once by row and once by column.
  const char* rows[] = {"2", "0", "2", "0", "2", "0"};
  const char* cols[] = {"1", "2", "0", "1", "1", "1"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(main.RowCnt[i].caption, rows[i]) << i;
    EXPECT_EQ(main.ColCnt[i].caption, cols[i]) << i;
  }
}

TEST_F(Loading, PutsTheGameIntoTheStateOfANewGame) {
  Make_Pack(3);
  // Each value is the opposite of what a new game has, so a field the load forgot to reset would
  // fail the checks below.
  main.StepCount = 4;
  main.MaxStep = 9;
  main.Paused = true;
  main.HintIdle = false;
  main.LabelStap.caption = "4";
  main.Load_Puzzle(1);
  EXPECT_FALSE(main.GameOver);
  EXPECT_FALSE(main.Paused);
  EXPECT_TRUE(main.HintIdle);
  EXPECT_EQ(main.StepCount, 0);
  EXPECT_EQ(main.MaxStep, 0);
  EXPECT_EQ(main.LabelStap.caption, "0");
  for (const Button* b : {&main.cmdOptions, &main.cmdGenerate, &main.cmdOpen, &main.cmdNext,
                          &main.cmdPlayers, &main.cmdResetTime}) {
    EXPECT_FALSE(b->enabled) << b->caption;
  }
}

TEST_F(Loading, ShowsLevelNumberAndBestTimeInTheStatusBar) {
  struct Case {
    int minutes, seconds, player;
    const char* panel5;
  };
  const Case cases[] = {
      {1, 5, 1, "Best Time: 01:05 by Ann"},
      {123, 4, 1, "Best Time: 23:04 by Ann"},
      {0, 7, 2, "Best Time: 00:07 by Bob"},
      {1, 5, 0, "Best Time: --:-- (No Best Time Yet)"},
      {1, 5, 3, "Best Time: --:-- (No Best Time Yet)"},   // above PlayerCount
      {1, 5, -1, "Best Time: --:-- (No Best Time Yet)"},  // damaged
      {0, 0, 1, "Best Time: --:-- (No Best Time Yet)"},   // 0:00 is no best time
  };
  for (const Case& c : cases) {
    PuzzleRecord r = Numbered(1, 3);
    r.BestMinutes = static_cast<std::int16_t>(c.minutes);
    r.BestSeconds = static_cast<std::int16_t>(c.seconds);
    r.BestPlayer = static_cast<std::int16_t>(c.player);
    // The record under test is the second one, so a load that took the first record whatever the
    // number would show the wrong level and time.
    Make_Pack({Numbered(1), r});
    // The previous pass left a game running, so it is ended by hand before the next load.
    main.GameOver = true;
    main.Load_Puzzle(2);
    EXPECT_EQ(main.StatusBar1[2].text, "Level: 3");
    EXPECT_EQ(main.StatusBar1[3].text, "Puzzle #: 2");
    EXPECT_EQ(main.StatusBar1[5].text, c.panel5) << c.minutes << ":" << c.seconds;
    EXPECT_EQ(global.PuzzleRec.BestMinutes, c.minutes);  // the stored time stays
  }
}

TEST_F(Loading, RatesARecordWithoutLevelOnceAndStoresTheLevelInThePack) {
  // Only the middle record has level 0. With rated neighbours on both sides, a write at the wrong
  // offset would damage one of them and show in the byte comparison.
  Make_Pack({Numbered(1), Numbered(2, 0), Numbered(3)});
  const Bytes before = File_Bytes(Pack());

  main.Load_Puzzle(2);

  EXPECT_NE(main.PuzzleLevel, 0);
  // A rating lies between -1 and 5 but is never 0, as 0 would make the next load rate the puzzle
  // again.
  EXPECT_GE(main.PuzzleLevel, -1);
  EXPECT_LE(main.PuzzleLevel, 5);
  EXPECT_EQ(main.StatusBar1[2].text, "Level: " + std::to_string(main.PuzzleLevel));
  // The level sits above the size in one number: level 3 at size 6 gives 102, level -1 gives -26.
  EXPECT_EQ(global.PuzzleRec.LevelSize, main.PuzzleLevel * 32 + 6);
  PuzzleRecord stored;
  ASSERT_EQ(Read_Puzzle_Record(Pack(), 2, stored), RecordResult::Done);
  EXPECT_EQ(stored, global.PuzzleRec);
  // Only the level changed on disk: the other records and the rest of this one are as they were.
  Bytes expected = before;
  const PuzzleBytes rated = Encode_Puzzle(stored);
  std::copy(rated.begin(), rated.end(), expected.begin() + PuzzleRecordBytes);
  EXPECT_EQ(File_Bytes(Pack()), expected);
  PuzzleRecord unrated = Numbered(2, 0);
  // Taking over just the new level makes the comparison cover the remaining fields: they must
  // still equal those of the record before rating.
  unrated.LevelSize = stored.LevelSize;
  EXPECT_EQ(stored, unrated);

  // The second load takes the stored level: the pack is not written again.
  const Bytes afterFirst = File_Bytes(Pack());
  // Writing the same level again would leave the bytes equal, so the time stamp is compared as
  // well to reveal a needless write.
  const auto stamp = fs::last_write_time(Pack());
  main.GameOver = true;
  main.Load_Puzzle(2);
  EXPECT_EQ(File_Bytes(Pack()), afterFirst);
  EXPECT_EQ(fs::last_write_time(Pack()), stamp);
  EXPECT_EQ(main.StatusBar1[2].text, "Level: " + std::to_string(main.PuzzleLevel));
}

TEST_F(Loading, TakesAStoredLevelWithoutRating) {
  // -1 is a real rating, stored for a puzzle on which the rules got stuck. It must be taken as it
  // stands, like 1 and 5, and not be mistaken for the missing level 0.
  for (int level : {1, 5, -1}) {
    Make_Pack({Numbered(1, level)});
    const Bytes before = File_Bytes(Pack());
    main.GameOver = true;
    main.Load_Puzzle(1);
    EXPECT_EQ(main.PuzzleLevel, level);
    EXPECT_EQ(main.StatusBar1[2].text, "Level: " + std::to_string(level));
    EXPECT_EQ(File_Bytes(Pack()), before);
  }
}

TEST_F(Loading, AFailedWriteBackOfTheLevelIsIgnored) {
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  Make_Pack({Numbered(1, 0)});
  const Bytes before = File_Bytes(Pack());
  // Owner read alone lets the load read the record while the write of its new level fails.
  fs::permissions(Pack(), fs::perms::owner_read);
  main.Load_Puzzle(1);
  EXPECT_TRUE(fake.dialogs.boxes.empty());
  EXPECT_EQ(main.PuzzleNumber, 1);
  EXPECT_FALSE(main.GameOver);
  EXPECT_EQ(File_Bytes(Pack()), before);
}

TEST_F(Loading, AWriteBackOfTheLevelThatFindsTheDiskFullIsIgnored) {
  Make_Pack({Numbered(1, 0)});
  const Bytes before = File_Bytes(Pack());
  {
    // With a limit of 0 the level cannot be written, but reading still works. Unlike the test with
    // file permissions, this one also runs for the superuser.
    test::DiskFullAt full(0);
    main.Load_Puzzle(1);
  }
  EXPECT_TRUE(fake.dialogs.boxes.empty());
  EXPECT_EQ(main.PuzzleNumber, 1);
  EXPECT_FALSE(main.GameOver);
  EXPECT_EQ(File_Bytes(Pack()), before);
}

// Everything a failed load must leave as it was.
struct Snapshot {
  std::int32_t number;
  PuzzleRecord record;
  TimeRecord time;
  std::int32_t personal;
  std::int16_t level, trees, step, maxStep;
  bool gameOver, paused, hintIdle;
  std::vector<std::int16_t> cells, dirs;
  std::vector<std::string> texts;
  std::vector<bool> buttons;
  // The default comparison covers all members, so a field added to the struct is compared without
  // further work, provided Take fills it.
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const Main& m) {
  // The values are matched to the members by position, so a new field needs the same place here as
  // in the struct. The two empty lists at the end are texts and buttons, filled below.
  Snapshot s{m.PuzzleNumber,
             m.G.PuzzleRec,
             m.G.TimeRec,
             m.G.PersonalRecordIndex,
             m.PuzzleLevel,
             m.TreeCount,
             m.StepCount,
             m.MaxStep,
             m.GameOver,
             m.Paused,
             m.HintIdle,
             m.CellState,
             m.TentDir,
             {},
             {}};
  for (const auto& p : m.StatusBar1) s.texts.push_back(p.text);
  for (const auto& l : m.RowCnt) s.texts.push_back(l.caption);
  for (const auto& l : m.ColCnt) s.texts.push_back(l.caption);
  s.texts.push_back(m.LabelStap.caption);
  for (const Button* b :
       {&m.cmdOptions, &m.cmdPause, &m.cmdGenerate, &m.cmdOpen, &m.cmdNext, &m.cmdRestart,
        &m.cmdSolution, &m.cmdUndo, &m.cmdRedo, &m.cmdHint, &m.cmdPlayers, &m.cmdResetTime}) {
    s.buttons.push_back(b->enabled);
  }
  return s;
}

TEST_F(Loading, AReadFailureReportsAndLeavesTheGameAsItWas) {
  enum class Damage { Shortened, HalfRecordAtTheEnd, Missing, Folder };
  for (Damage damage :
       {Damage::Shortened, Damage::HalfRecordAtTheEnd, Damage::Missing, Damage::Folder}) {
    // Clears a file, a folder or nothing at all, so a case does not depend on what the one before
    // it left at this path.
    fs::remove_all(Pack());
    Make_Pack(7);
    global.CurrentPlayer = 1;
    // 6 + 64 is level 2 at size 6, so this time belongs to puzzle 3. The snapshot then holds a
    // personal record that is not empty, and a failed load that cleared it would be noticed.
    test::Write_Times(Personal(1), {Time_Of(3, 6 + 64, 2, 3)});
    main.Load_Puzzle(3);  // a game that has ended: puzzle 3 solved
    main.GameOver = true;
    // Setting GameOver by hand does not touch the buttons, so they are brought in line before the
    // snapshot is taken.
    main.Set_Buttons();
    const Snapshot before = Take(main);
    fake.dialogs.boxes.clear();

    // 6 is within the 7 puzzles the window counted, so the question accepts it and the failure
    // comes from reading the file.
    std::int32_t asked = 6;
    switch (damage) {
      case Damage::Shortened:  // cut to 5 records by another program: 7 was known at start
        fs::resize_file(Pack(), 5 * PuzzleRecordBytes);
        break;
      case Damage::HalfRecordAtTheEnd:  // 5.5 records count 6, but record 6 is not all there
        fs::resize_file(Pack(), 5 * PuzzleRecordBytes + PuzzleRecordBytes / 2);
        break;
      case Damage::Missing:
        fs::remove(Pack());
        asked = 1;
        break;
      case Damage::Folder:
        fs::remove(Pack());
        fs::create_directories(Pack());
        asked = 1;
        break;
    }
    fake.dialogs.inputs = {std::to_string(asked)};
    main.Open_Puzzle();

    ASSERT_EQ(fake.dialogs.boxes.size(), 1u) << static_cast<int>(damage);
    EXPECT_EQ(fake.dialogs.boxes[0].text, "Error reading puzzle from file!");
    EXPECT_EQ(fake.dialogs.boxes[0].title, "File Error");
    EXPECT_EQ(fake.dialogs.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(fake.dialogs.boxes[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(Take(main) == before) << static_cast<int>(damage);
  }
}

TEST_F(Loading, NextLoadsTheFollowingRecord) {
  Make_Pack(9);
  main.Load_Puzzle(7);
  main.GameOver = true;
  main.Next_Puzzle();
  EXPECT_EQ(main.PuzzleNumber, 8);
  EXPECT_EQ(global.PuzzleRec, Numbered(8));
  EXPECT_EQ(main.StatusBar1[3].text, "Puzzle #: 8");
}

TEST_F(Loading, OpenReadsTheAnswerAsANumberAndAsksAgainUntilItFits) {
  // The answers are given one by one, as often as the question is asked. An empty answer stands
  // for Cancel.
  struct Case {
    std::vector<std::string> answers;
    int loaded;  // 0: nothing loaded
  };
  const std::string elevenNines = "99999999999";
  // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. Blanks between
  // digits are skipped, text after the number is ignored, and &H and &O introduce hexadecimal and
  // octal, so &H10 is 16 and &O21 is 17. The pack holds 20 puzzles, which makes 20 the last number
  // accepted and 21 the first refused.
  const Case cases[] = {
      {{""}, 0},
      {{"0", "-3", "abc", "21", elevenNines, ""}, 0},
      {{"2.5"}, 2},
      {{"3.5"}, 4},
      {{" 1 2"}, 12},
      {{"7 days"}, 7},
      {{"&H10"}, 16},
      {{"&O21"}, 17},
      {{"1e1"}, 10},
      {{"20"}, 20},
      {{"0.5"}, 0},  // rounds to 0: asked again, then Cancel
      {{"abc", "-3", "5"}, 5},
  };
  Make_Pack(20);
  for (const Case& c : cases) {
    // Starting from 0 lets the same check serve the cases that load nothing, where the number has
    // to remain 0.
    main.PuzzleNumber = 0;
    main.GameOver = true;
    fake.dialogs.asked.clear();
    fake.dialogs.inputs.assign(c.answers.begin(), c.answers.end());

    main.Open_Puzzle();

    const std::string label = c.answers.front();
    EXPECT_EQ(main.PuzzleNumber, c.loaded) << label;
    if (c.loaded) {
      EXPECT_EQ(global.PuzzleRec, Numbered(c.loaded)) << label;
    }
    EXPECT_EQ(main.GameOver, c.loaded == 0) << label;
    // One question is expected for each answer. If nothing was loaded and the list does not end in
    // Cancel, one more question follows, which ends the loop: {"0.5"} gives 1 + 1 = 2, while the
    // six answers ending in "" give 6.
    const std::size_t boxes =
        c.loaded ? c.answers.size() : c.answers.size() + (c.answers.back() != "");
    ASSERT_EQ(fake.dialogs.asked.size(), boxes) << label;
    for (const auto& a : fake.dialogs.asked) {
      EXPECT_EQ(a.prompt, "Please choose a puzzle between 1 and 20");
      EXPECT_EQ(a.title, "Select Puzzle");
      EXPECT_EQ(a.defaultText, "1");
    }
  }
  // An unsuitable answer just brings the question back, without an error message.
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(Loading, OpenCancelledChangesNothing) {
  Make_Pack(3);
  main.Load_Puzzle(2);
  main.GameOver = true;
  main.Set_Buttons();
  const Snapshot before = Take(main);
  fs::remove(Pack());  // not even looked at
  fake.dialogs.inputs = {""};
  main.Open_Puzzle();
  EXPECT_TRUE(Take(main) == before);
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

// The personal-time lookup of the load.
class PersonalTime : public Loading {
 protected:
  // Runs after the constructor of Loading, so the data folder and the window are ready. Player 1
  // makes Personal(1) the file that is searched.
  PersonalTime() {
    Make_Pack(9);
    global.CurrentPlayer = 1;
  }
  void Load(int k) {
    // A test may load more than once, and each load leaves a game running.
    main.GameOver = true;
    main.Load_Puzzle(k);
  }
};

TEST_F(PersonalTime, FreePlayAndAPlayerWithoutFileHaveNoTime) {
  // Bob's file does hold a time for puzzle 4. Neither free play (player 0) nor Ann, who has no
  // file, may pick it up.
  test::Write_Times(Personal(2), {Time_Of(4, 6, 1, 1)});
  // An index left over from an earlier puzzle has to be cleared, or it would point to a record
  // that does not belong to this one.
  global.PersonalRecordIndex = 5;
  global.CurrentPlayer = 0;
  Load(4);
  EXPECT_EQ(global.PersonalRecordIndex, 0);
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: --:--");

  global.PersonalRecordIndex = 5;
  global.CurrentPlayer = 1;
  Load(4);
  EXPECT_EQ(global.PersonalRecordIndex, 0);
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: --:--");
  EXPECT_FALSE(fs::exists(Personal(1)));
}

TEST_F(PersonalTime, TakesTheFirstRecordOfThePuzzleOfThisSize) {
  // A record matches by puzzle number and size, whatever its level. The first has the wrong size
  // and the second the wrong number, so the third is taken; the index counts from 1, and the later
  // copy is ignored.
  test::Write_Times(Personal(1), {
                                     Time_Of(4, 8, 9, 9),       // puzzle 4 of size 8
                                     Time_Of(5, 6 + 32, 9, 9),  // puzzle 5
                                     Time_Of(4, 6 + 64, 2, 3),  // this one
                                     Time_Of(4, 6 + 32, 1, 1),  // a later copy
                                 });
  Load(4);
  EXPECT_EQ(global.PersonalRecordIndex, 3);
  EXPECT_EQ(global.TimeRec, Time_Of(4, 6 + 64, 2, 3));
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: 02:03");
}

TEST_F(PersonalTime, FindsATimeThatWasReset) {
  // A personal time of 0:00 still counts as a record and is shown as 00:00, unlike a best time of
  // 0:00 in the pack. Its index has to be found too.
  test::Write_Times(Personal(1), {Time_Of(1, 6, 5, 5), Time_Of(4, 6 + 96, 0, 0)});
  Load(4);
  EXPECT_EQ(global.PersonalRecordIndex, 2);
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: 00:00");
}

TEST_F(PersonalTime, ShowsOnlyTheLastTwoDigitsOfLongTimes) {
  // 123 minutes are cut to 23, the remainder after division by 100.
  test::Write_Times(Personal(1), {Time_Of(4, 6 + 32, 123, 4)});
  Load(4);
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: 23:04");
}

TEST_F(PersonalTime, FindsTheTimeOfAPuzzleRatedMinusOne) {
  // A solve of a puzzle on which the rules got stuck stores LevelSize -1 x 32 + 6.
  test::Write_Times(Personal(1), {Time_Of(4, 6 - 32, 3, 30)});
  Load(4);
  EXPECT_EQ(global.PersonalRecordIndex, 1);
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: 03:30");
}

TEST_F(PersonalTime, NoMatchLeavesNoRecordIndex) {
  test::Write_Times(Personal(1), {Time_Of(4, 7, 1, 1), Time_Of(5, 6, 1, 1)});
  // The lambda reads the file before Write_Bytes replaces it. A time record is 8 bytes; the 4
  // added here hold the number 4 and the size 6, which would match if an incomplete record were
  // counted.
  test::Write_Bytes(Personal(1), [&] {
    Bytes b = File_Bytes(Personal(1));
    b.insert(b.end(), {4, 0, 6, 0});  // half a record of puzzle 4 at the end
    return b;
  }());
  global.PersonalRecordIndex = 7;
  Load(4);
  EXPECT_EQ(global.PersonalRecordIndex, 0);
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: --:--");
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(PersonalTime, PuzzleNumbersBeyondSixteenBitsMatchNoRecord) {
  // 65540 would read as 4 if the number were cut to 16 bits.
  test::Write_Times(Personal(1), {Time_Of(4, 6, 1, 1)});
  Load(4);
  EXPECT_EQ(global.PersonalRecordIndex, 1);
  // 65540 is 65536 + 4, so its low 16 bits are 4. The search has to compare the full number and
  // return 0 for no match, while the plain 4 finds record 1.
  EXPECT_EQ(Find_Time_Record({Time_Of(4, 6, 1, 1)}, 6, 65540), 0);
  EXPECT_EQ(Find_Time_Record({Time_Of(4, 6, 1, 1)}, 6, 4), 1);
}

}  // namespace
}  // namespace ldv
