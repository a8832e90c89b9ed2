// The times stored when a player solves a puzzle: the personal time, the best time in the pack,
// their messages in order and the status panels; free play stores nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "board/game_fixture.h"
#include "fakes/store_files.h"
#include "store/pack_file.h"
#include "store_support.h"

namespace ldv {
namespace {

using test::Bytes;
using test::File_Bytes;
using test::Read_Pack;
using test::Read_Times;
using test::Sample_Puzzle;
using test::Time_Of;
using Times = std::vector<TimeRecord>;
using Titles = std::vector<std::string>;

constexpr int Level = 3;
// The level is stored in steps of 32 above the size: 3 * 32 + 6 = 102.
constexpr int LevelSize6 = Level * 32 + 6;
// In seconds, 36000. Because play does not start at 0, a clock reading stored in place of the
// elapsed time would be noticed.
constexpr int StartOfPlay = 10 * 3600;

// mm:ss as the status bar writes it: the last two digits of each.
std::string Shown_Time(int minutes, int seconds) {
  // Adding 100 supplies the leading zero and the cut to two digits: 5 becomes 105 and then 05, and
  // 123 becomes 223 and then 23.
  const auto two = [](int x) {
    const std::string text = std::to_string(x + 100);
    return text.substr(text.size() - 2);
  };
  return two(minutes) + ":" + two(seconds);
}

// Puzzle 2 of a pack of three of size 6, loaded for Ann and played to the end.
class SolveTimes : public test::StoreTest {
 protected:
  const test::BoardFixture board = test::Parse_Board(test::SixBySix);
  PuzzleRecord Record(int bestMinutes, int bestSeconds, int bestPlayer) const {
    return test::Record_With_Best(board, Level, bestMinutes, bestSeconds, bestPlayer);
  }
  // Puts the pack in place and starts puzzle 2 as the loaders leave it: the pack's record in
  // PuzzleRec, and the player's record of it (personalIndex, 0 for none) in TimeRec.
  void Load(const PuzzleRecord& rec, std::int32_t personalIndex = 0, TimeRecord personal = {}) {
    // Puzzle 2 stands between two others, so a write to the wrong record changes a neighbour.
    test::Write_Pack(Pack(6), {Sample_Puzzle(6, 1), rec, Sample_Puzzle(6, 3)});
    test::Install(main, board);
    g.PuzzleRec = rec;
    g.PersonalRecordIndex = personalIndex;
    g.TimeRec = personal;
    main.PuzzleNumber = 2;
    main.PuzzleLevel = Level;
    main.GameOver = false;
    main.HintIdle = true;
    main.Paused = false;
    // Set before Restart_Puzzle, so that play begins at the moment from which Solve_In counts.
    fp.clock.seconds = StartOfPlay;
    main.Restart_Puzzle();
    // Written after the restart, which could otherwise replace them. A panel that still has this
    // text later was not touched by the solve.
    main.StatusBar1[5].text = "Best Time: shown at load";
    main.StatusBar1[6].text = "Your Time: shown at load";
  }
  // The clock shows the time; then every cell is clicked to the solution.
  void Solve_In(std::int32_t seconds) {
    test::Solve_At(fp, main, board, StartOfPlay + seconds);
    ASSERT_TRUE(main.GameOver) << "the puzzle was not solved";
  }
  Titles Box_Titles() const {
    Titles titles;
    for (const test::AskedBox& b : fp.dialogs.boxes) titles.push_back(b.title);
    return titles;
  }
};

TEST_F(SolveTimes, TheFirstSolveMakesThePlayersFileThenAnnouncesTheNewBestTime) {
  // A best time of 0:00 in the pack stands for none yet, and personal index 0 says the player has
  // no record of this puzzle.
  Load(Record(0, 0, 0));
  const Bytes before = File_Bytes(Pack(6));
  Solve_In(2 * 60 + 5);

  EXPECT_EQ(Read_Times(Personal(1)), (Times{Time_Of(2, LevelSize6, 2, 5)}));
  EXPECT_FALSE(std::filesystem::exists(Personal(2)));
  ASSERT_EQ(Box_Titles(), (Titles{"Puzzle Solved!!!", "New Best Time!!!"}))
      << "no message for a first personal time";
  EXPECT_EQ(fp.dialogs.boxes[1].text, "New Best Time for this puzzle. Congratulations!");
  EXPECT_EQ(fp.dialogs.boxes[1].icon, MsgIcon::Information);

  // The expected pack is the old one with bytes 1376 to 2751 replaced, which also proves that
  // records 1 and 3 are untouched.
  Bytes expected = before;
  const PuzzleBytes rec = Encode_Puzzle(Record(2, 5, 1));
  std::copy(rec.begin(), rec.end(), expected.begin() + PuzzleRecordBytes);
  EXPECT_EQ(File_Bytes(Pack(6)), expected) << "only record 2 changes";
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: 02:05 by Ann");
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: 02:05");
}

TEST_F(SolveTimes, StoresOnlyWhatBeatsTheStoredTimesAndAnnouncesEachInOrder) {
  struct Case {
    const char* what;
    TimeRecord personal;  // record 2 of Ann's three
    int bestMinutes, bestSeconds;
    std::int32_t solve;
    bool newPersonal, newBest;
  };
  // A time must be strictly lower to be stored, so 125 seconds does not replace 2:05. 0:00 means
  // no time, and even 3599 seconds beats it. 546:08 is one more than a 16-bit number can hold; if
  // the sum wrapped to a negative value, 32767 would not beat it. -1:00 is -60 seconds, which no
  // solve can beat.
  const std::vector<Case> cases{
      {"equal to both stored times", Time_Of(2, LevelSize6, 2, 5), 2, 5, 125, false, false},
      {"slower than both", Time_Of(2, LevelSize6, 1, 0), 1, 0, 125, false, false},
      {"faster than both", Time_Of(2, LevelSize6, 3, 0), 2, 30, 125, true, true},
      {"faster than the own time only", Time_Of(2, LevelSize6, 3, 0), 1, 0, 125, true, false},
      {"reset to 0:00, beaten by any time", Time_Of(2, 6, 0, 0), 0, 0, 59 * 60 + 59, true, true},
      {"a stored 546:08 is 32768 seconds", Time_Of(2, LevelSize6, 546, 8), 546, 8, 32767, true,
       true},
      {"a stored time below zero is kept", Time_Of(2, LevelSize6, -1, 0), -1, 0, 125, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fp.dialogs.boxes.clear();
    // The player's records are not in puzzle order: the one for this puzzle is found by its index,
    // 2, and the other two must stay as they are.
    const Times own = {Time_Of(1, 8, 1, 1), c.personal, Time_Of(7, 6, 4, 4)};
    test::Write_Times(Personal(1), own);
    // The best time belongs to player 2 beforehand, so a new one must also change the player to 1.
    Load(Record(c.bestMinutes, c.bestSeconds, 2), 2, c.personal);
    const Bytes packBefore = File_Bytes(Pack(6));

    Solve_In(c.solve);

    const std::int16_t minutes = static_cast<std::int16_t>(c.solve / 60);
    const std::int16_t seconds = static_cast<std::int16_t>(c.solve % 60);
    Titles titles{"Puzzle Solved!!!"};
    Times ownAfter = own;
    if (c.newPersonal) {
      titles.push_back("Personal Best Time!!!");
      // The whole record is rewritten, not just the time: in the reset case its level and size go
      // from 6 to 102.
      ownAfter[1] = Time_Of(2, LevelSize6, minutes, seconds);
    }
    // The personal message comes before the one for the pack.
    if (c.newBest) titles.push_back("New Best Time!!!");
    ASSERT_EQ(Box_Titles(), titles);
    if (c.newPersonal) {
      EXPECT_EQ(fp.dialogs.boxes[1].text, "New Personal Time for this puzzle. Congratulations!");
      EXPECT_EQ(fp.dialogs.boxes[1].icon, MsgIcon::Information);
    }
    EXPECT_EQ(Read_Times(Personal(1)), ownAfter) << "replaced in place, never appended";

    const std::string shown = Shown_Time(minutes, seconds);
    EXPECT_EQ(main.StatusBar1[6].text,
              c.newPersonal ? "Your Time: " + shown : "Your Time: shown at load");
    if (c.newBest) {
      EXPECT_EQ(Read_Pack(Pack(6))[1], Record(minutes, seconds, 1));
      EXPECT_EQ(main.StatusBar1[5].text, "Best Time: " + shown + " by Ann");
    } else {
      EXPECT_EQ(File_Bytes(Pack(6)), packBefore);
      EXPECT_EQ(main.StatusBar1[5].text, "Best Time: shown at load");
    }
  }
}

TEST_F(SolveTimes, TheTimeStoredIsTheClocksAtTheSolvingClickWithoutTheTimeTheBoxesAreOpen) {
  Load(Record(0, 0, 0));
  // If the time were read again after the first box, it would be 165 seconds, or 02:45.
  test::Clock_Runs_While_Boxes_Open(fp, main, 40);  // each box is read for 40 seconds
  Solve_In(2 * 60 + 5);
  ASSERT_EQ(Box_Titles(), (Titles{"Puzzle Solved!!!", "New Best Time!!!"}));
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Congratulations! Your time is 02:05");
  EXPECT_EQ(Read_Times(Personal(1)), (Times{Time_Of(2, LevelSize6, 2, 5)}));
  EXPECT_EQ(Read_Pack(Pack(6))[1], Record(2, 5, 1));
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: 02:05");
  EXPECT_EQ(main.LabelTijd.caption, "02:05") << "the clock stopped before the first box";
  EXPECT_EQ(main.ElapsedSeconds, 125);
}

TEST_F(SolveTimes, AHundredMinutesAndMoreShowOnlyTheirLastTwoDigits) {
  Load(Record(0, 0, 0));
  // 7384 seconds. The files keep the full 123 minutes; the shortening is a matter of display.
  Solve_In(123 * 60 + 4);
  EXPECT_EQ(Read_Times(Personal(1)), (Times{Time_Of(2, LevelSize6, 123, 4)}));
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: 23:04");
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: 23:04 by Ann");
}

TEST_F(SolveTimes, FreePlayStoresNothing) {
  // Player 0 is free play. The pack has no best time yet, so for a named player this solve would
  // set one.
  g.CurrentPlayer = 0;
  Load(Record(0, 0, 0));
  const Bytes pack = File_Bytes(Pack(6));
  Solve_In(125);
  EXPECT_EQ(Box_Titles(), (Titles{"Puzzle Solved!!!"}));
  EXPECT_EQ(File_Bytes(Pack(6)), pack);
  EXPECT_FALSE(std::filesystem::exists(Personal(1)));
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: shown at load");
  EXPECT_EQ(main.StatusBar1[6].text, "Your Time: shown at load");
}

TEST_F(SolveTimes, ANewBestTimeIsAnnouncedAfterThePackRefusedIt) {
  Load(Record(0, 0, 0));
  // Has to follow Load, which writes a pack of three records. Now one is left, and puzzle 2 lies
  // beyond the end.
  test::Write_Pack(Pack(6), {Sample_Puzzle(6, 1)});  // cut short by another program
  const Bytes pack = File_Bytes(Pack(6));
  Solve_In(125);
  // The refusal by the pack does not stop the rest: the message and panel 5 still give the new
  // best time, and the personal time is stored in its own file.
  EXPECT_EQ(Box_Titles(), (Titles{"Puzzle Solved!!!", "Puzzle Save Error", "New Best Time!!!"}));
  EXPECT_EQ(File_Bytes(Pack(6)), pack);
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: 02:05 by Ann");
  EXPECT_EQ(Read_Times(Personal(1)), (Times{Time_Of(2, LevelSize6, 2, 5)}));
}

}  // namespace
}  // namespace ldv
