// Two copies of the game at once on one data folder: each stores a time only when it beats the
// one on disk, whatever the other copy stored since the puzzle was loaded; a solve repeated in
// one copy finds the personal record it made; the files stay locked no longer than one store.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "board/game_fixture.h"
#include "fakes/store_files.h"
#include "store/pack_file.h"

namespace ldv {
namespace {

using test::Read_Pack;
using test::Read_Times;
using test::Sample_Puzzle;
using test::Time_Of;
using Times = std::vector<TimeRecord>;
using Titles = std::vector<std::string>;

constexpr int Level = 3;
constexpr int LevelSize6 = Level * 32 + 6;
constexpr int StartOfPlay = 10 * 3600;

// One copy of the game: its own window, surroundings and globals, the shared data folder, the
// players Ann (1) and Bob (2).
struct Copy {
  explicit Copy(const std::string& dataFolder, int player) {
    g.DataFolder = dataFolder;
    g.PlayerCount = 2;
    g.PlayerNames = {"", "Ann             ", "Bob             "};
    g.CurrentPlayer = static_cast<std::int16_t>(player);
    main.PuzzleSize = 6;
    main.Layout_Board();
    main.GameOver = true;
    main.HintIdle = true;
    main.TotalPuzzles[6] = 3;
  }
  // Loads puzzle 2 from the pack as a player would.
  void Load() {
    fp.clock.seconds = StartOfPlay;
    main.Load_Puzzle(2);
    ASSERT_FALSE(main.GameOver);
  }
  void Solve_In(std::int32_t seconds) {
    fp.clock.seconds = StartOfPlay + seconds;
    main.Tick_Clock();
    for (int k = 0; k < main.CellCount; ++k) {
      for (int i = 0; i < 3 && main.CellState[k] != board.cells[k]; ++i) main.Click_Cell(k);
    }
    ASSERT_TRUE(main.GameOver) << "the puzzle was not solved";
  }
  void Restart() {
    fp.clock.seconds = StartOfPlay;
    main.GameOver = false;
    main.Restart_Puzzle();
  }
  Titles Box_Titles() {
    Titles titles;
    for (const test::AskedBox& b : fp.dialogs.boxes) titles.push_back(b.title);
    fp.dialogs.boxes.clear();
    return titles;
  }

  const test::BoardFixture board = test::Parse_Board(test::SixBySix);
  test::FakePlatform fp;
  Global g;
  Main main{g, fp.platform};
};

class TwoCopies : public ::testing::Test {
 protected:
  TwoCopies() { std::filesystem::create_directories(folder); }
  void Fill_Pack(int bestMinutes = 0, int bestSeconds = 0, int bestPlayer = 0) {
    PuzzleRecord rec = test::Record_Of(test::Parse_Board(test::SixBySix), Level);
    rec.BestMinutes = static_cast<std::int16_t>(bestMinutes);
    rec.BestSeconds = static_cast<std::int16_t>(bestSeconds);
    rec.BestPlayer = static_cast<std::int16_t>(bestPlayer);
    test::Write_Pack(Pack(), {Sample_Puzzle(6, 1), rec, Sample_Puzzle(6, 3)});
  }
  std::string Pack() const { return folder + Pack_File_Name(6); }
  std::string Personal(int p) const { return folder + Personal_File_Name(p); }
  // Whether another process could take the lock on the file now.
  bool Free_To_Lock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
  }

  test::FakePlatform fp;  // owns the shared folder
  const std::string folder = fp.dataFolder();
};

TEST_F(TwoCopies, ASlowerBestTimeOfTheOtherCopyDoesNotOverwriteTheFasterOne) {
  struct Case {
    const char* what;
    std::int32_t first, second;  // Ann's time in copy 1 (solved first), Bob's in copy 2
    bool bobBest;
  };
  for (const Case& c : {Case{"Bob slower", 60, 120, false}, Case{"Bob as fast", 60, 60, false},
                        Case{"Bob faster", 120, 61, true}}) {
    SCOPED_TRACE(c.what);
    Fill_Pack();
    std::filesystem::remove(Personal(1));
    std::filesystem::remove(Personal(2));
    Copy ann(folder, 1), bob(folder, 2);
    ann.Load();
    bob.Load();
    ann.Solve_In(c.first);
    EXPECT_EQ(ann.Box_Titles(), (Titles{"Puzzle Solved!!!", "New Best Time!!!"}));
    bob.Solve_In(c.second);

    const PuzzleRecord stored = Read_Pack(Pack())[1];
    const std::int32_t best = c.bobBest ? c.second : c.first;
    EXPECT_EQ(stored.BestMinutes * 60 + stored.BestSeconds, best);
    EXPECT_EQ(stored.BestPlayer, c.bobBest ? 2 : 1);
    const Titles bobBoxes =
        c.bobBest ? Titles{"Puzzle Solved!!!", "New Best Time!!!"} : Titles{"Puzzle Solved!!!"};
    EXPECT_EQ(bob.Box_Titles(), bobBoxes);
    EXPECT_EQ(bob.main.StatusBar1[5].text,
              c.bobBest ? "Best Time: 01:01 by Bob" : "Best Time: --:-- (No Best Time Yet)");
    // Every other field of the record is as the pack had it.
    PuzzleRecord expected = test::Record_Of(test::Parse_Board(test::SixBySix), Level);
    expected.BestMinutes = stored.BestMinutes;
    expected.BestSeconds = stored.BestSeconds;
    expected.BestPlayer = stored.BestPlayer;
    EXPECT_EQ(stored, expected);
    EXPECT_TRUE(Free_To_Lock(Pack()));
  }
}

TEST_F(TwoCopies, OnePlayerInTwoCopiesKeepsOnePersonalRecordWithTheBetterTime) {
  struct Case {
    const char* what;
    std::int32_t first, second;  // the copy that solves first, then the other
    Titles secondBoxes;
  };
  for (const Case& c :
       {Case{"the second slower", 60, 90, {"Puzzle Solved!!!"}},
        Case{"the second faster", 90, 60, {"Puzzle Solved!!!", "Personal Best Time!!!"}}}) {
    SCOPED_TRACE(c.what);
    Fill_Pack(0, 30, 2);  // Bob's best time stays: neither solve beats it
    std::filesystem::remove(Personal(1));
    test::Write_Times(Personal(1), {Time_Of(1, 6, 1, 1)});
    Copy one(folder, 1), two(folder, 1);
    one.Load();
    two.Load();
    one.Solve_In(c.first);
    EXPECT_EQ(one.Box_Titles(), (Titles{"Puzzle Solved!!!"}));
    two.Solve_In(c.second);

    const std::int32_t better = std::min(c.first, c.second);
    EXPECT_EQ(Read_Times(Personal(1)),
              (Times{Time_Of(1, 6, 1, 1), Time_Of(2, LevelSize6, better / 60, better % 60)}));
    EXPECT_EQ(two.Box_Titles(), c.secondBoxes);
    EXPECT_EQ(two.main.StatusBar1[6].text,
              c.second < c.first ? "Your Time: 01:00" : "Your Time: --:--");
    EXPECT_TRUE(Free_To_Lock(Personal(1)));
  }
}

TEST_F(TwoCopies, ASecondSolveInOneCopyUpdatesTheRecordTheFirstOneMade) {
  Fill_Pack();
  Copy ann(folder, 1);
  ann.Load();
  ann.Solve_In(2 * 60);
  EXPECT_EQ(ann.Box_Titles(), (Titles{"Puzzle Solved!!!", "New Best Time!!!"}));
  ann.Restart();
  ann.Solve_In(3 * 60);
  EXPECT_EQ(ann.Box_Titles(), (Titles{"Puzzle Solved!!!"}));
  ann.Restart();
  ann.Solve_In(90);
  EXPECT_EQ(ann.Box_Titles(),
            (Titles{"Puzzle Solved!!!", "Personal Best Time!!!", "New Best Time!!!"}));

  EXPECT_EQ(Read_Times(Personal(1)), (Times{Time_Of(2, LevelSize6, 1, 30)}));
  EXPECT_EQ(Read_Pack(Pack())[1].BestSeconds, 30);
  EXPECT_EQ(ann.main.StatusBar1[6].text, "Your Time: 01:30");
  EXPECT_EQ(ann.main.StatusBar1[5].text, "Best Time: 01:30 by Ann");
}

}  // namespace
}  // namespace ldv
