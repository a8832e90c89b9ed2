// Two copies of the game at once on one data folder: each stores a time only when it beats the
// one on disk, whatever the other copy stored since the puzzle was loaded; a solve repeated in
// one copy finds the personal record it made; two new puzzles added at the same moment both go
// into the pack, each under the number its copy shows; the files stay locked no longer than one
// store.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "board/game_fixture.h"
#include "fakes/store_files.h"
#include "store/pack_file.h"
#include "store_support.h"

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
    test::Solve_At(fp, main, board, StartOfPlay + seconds);
    ASSERT_TRUE(main.GameOver) << "the puzzle was not solved";
  }
  void Restart() {
    fp.clock.seconds = StartOfPlay;
    main.GameOver = false;
    main.Restart_Puzzle();
  }
  // The board and the record as the generator leaves them for the pack: a new puzzle of the
  // given level.
  void Generated(int level) {
    test::Install(main, board);
    g.PuzzleRec.LevelSize = static_cast<std::int16_t>(level * 32 + 6);
    main.PuzzleLevel = static_cast<std::int16_t>(level);
  }
  // Starts the new puzzle after its append, as the generator does.
  void Start_New() {
    g.PersonalRecordIndex = 0;
    Restart();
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
    const PuzzleRecord rec = test::Record_With_Best(test::Parse_Board(test::SixBySix), Level,
                                                    bestMinutes, bestSeconds, bestPlayer);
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

  // The number of locks on the file that are being waited for, as the kernel lists them.
  static int Waiting_For_Lock(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    const std::string inode = ":" + std::to_string(info.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    int waiting = 0;
    for (std::string line; std::getline(locks, line);) {
      if (line.find("-> FLOCK") != std::string::npos && line.find(inode) != std::string::npos) {
        ++waiting;
      }
    }
    return waiting;
  }
  // Waits until the given number of appends wait for the lock on the pack, or all of them have
  // ended (an append that takes no lock does not wait); false when neither comes about.
  bool Wait_For_Appends(int count, const std::atomic<int>& ended) {
    for (int i = 0; i < 20000; ++i) {
      if (Waiting_For_Lock(Pack()) >= count || ended == count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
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

TEST_F(TwoCopies, ANewPuzzleAddedWhileTheOtherCopyAppendsGoesAfterTheOthersRecord) {
  Fill_Pack();
  const std::vector<PuzzleRecord> old = Read_Pack(Pack());
  Copy ann(folder, 1);
  ann.Generated(2);
  const PuzzleRecord annNew = ann.g.PuzzleRec;
  PuzzleRecord othersNew = annNew;
  othersNew.LevelSize = 4 * 32 + 6;

  // The other copy is in the middle of its append: it holds the pack's lock and has counted
  // three records, so its new puzzle goes in as record 4.
  std::optional<FileLock> other(std::in_place, Pack());
  ASSERT_TRUE(other->Locked());
  std::atomic<int> ended{0};
  std::thread annSaves([&] {
    ann.main.Save_New();
    ++ended;
  });
  const bool met = Wait_For_Appends(1, ended);
  EXPECT_TRUE(met) << "Ann's append neither waited for the lock nor ended";
  ASSERT_EQ(Write_Puzzle_Record(Pack(), 4, othersNew), RecordResult::Done);
  other.reset();
  annSaves.join();

  EXPECT_EQ(Read_Pack(Pack()),
            (std::vector<PuzzleRecord>{old[0], old[1], old[2], othersNew, annNew}));
  EXPECT_EQ(ann.main.PuzzleNumber, 5);
  EXPECT_EQ(ann.main.TotalPuzzles[6], 5);
  EXPECT_EQ(ann.main.StatusBar1[3].text, "Puzzle #: 5");
  EXPECT_EQ(ann.main.StatusBar1[4].text, "Total Puzzles: 5");
  EXPECT_TRUE(ann.fp.dialogs.boxes.empty());
  EXPECT_TRUE(Free_To_Lock(Pack()));
}

TEST_F(TwoCopies, TwoNewPuzzlesAddedAtOnceAreBothKeptAndEachBestTimeGoesToItsOwnRecord) {
  Fill_Pack();
  const std::vector<PuzzleRecord> old = Read_Pack(Pack());
  Copy ann(folder, 1), bob(folder, 2);  // both counted three records at start-up
  ann.Generated(2);
  bob.Generated(4);
  const PuzzleRecord annNew = ann.g.PuzzleRec, bobNew = bob.g.PuzzleRec;

  // Both append at the same moment: they meet at the pack's lock, held here until both wait.
  std::optional<FileLock> held(std::in_place, Pack());
  ASSERT_TRUE(held->Locked());
  std::atomic<int> ended{0};
  std::thread annSaves([&] {
    ann.main.Save_New();
    ++ended;
  });
  std::thread bobSaves([&] {
    bob.main.Save_New();
    ++ended;
  });
  EXPECT_TRUE(Wait_For_Appends(2, ended));
  held.reset();
  annSaves.join();
  bobSaves.join();

  const std::int32_t annNo = ann.main.PuzzleNumber, bobNo = bob.main.PuzzleNumber;
  EXPECT_EQ(std::min(annNo, bobNo), 4);
  EXPECT_EQ(std::max(annNo, bobNo), 5);
  std::vector<PuzzleRecord> pack = Read_Pack(Pack());
  ASSERT_EQ(pack.size(), 5u);
  EXPECT_EQ(pack[annNo - 1], annNew);
  EXPECT_EQ(pack[bobNo - 1], bobNew);
  for (Copy* c : {&ann, &bob}) {
    const std::string number = std::to_string(c->main.PuzzleNumber);
    EXPECT_EQ(c->main.TotalPuzzles[6], c->main.PuzzleNumber);
    EXPECT_EQ(c->main.StatusBar1[3].text, "Puzzle #: " + number);
    EXPECT_EQ(c->main.StatusBar1[4].text, "Total Puzzles: " + number);
    EXPECT_TRUE(c->fp.dialogs.boxes.empty());
  }

  // Each player solves the puzzle of their own copy: the best time and the personal time go
  // to the number of that puzzle, the other new puzzle and the old ones keep theirs.
  ann.Start_New();
  bob.Start_New();
  ann.Solve_In(90);
  bob.Solve_In(75);
  EXPECT_EQ(ann.Box_Titles(), (Titles{"Puzzle Solved!!!", "New Best Time!!!"}));
  EXPECT_EQ(bob.Box_Titles(), (Titles{"Puzzle Solved!!!", "New Best Time!!!"}));
  PuzzleRecord annBest = annNew, bobBest = bobNew;
  annBest.BestMinutes = 1;
  annBest.BestSeconds = 30;
  annBest.BestPlayer = 1;
  bobBest.BestMinutes = 1;
  bobBest.BestSeconds = 15;
  bobBest.BestPlayer = 2;
  pack = Read_Pack(Pack());
  ASSERT_EQ(pack.size(), 5u);
  EXPECT_EQ(pack[annNo - 1], annBest);
  EXPECT_EQ(pack[bobNo - 1], bobBest);
  EXPECT_EQ(std::vector<PuzzleRecord>(pack.begin(), pack.begin() + 3), old);
  EXPECT_EQ(Read_Times(Personal(1)), (Times{Time_Of(annNo, 2 * 32 + 6, 1, 30)}));
  EXPECT_EQ(Read_Times(Personal(2)), (Times{Time_Of(bobNo, 4 * 32 + 6, 1, 15)}));
  EXPECT_EQ(ann.main.StatusBar1[5].text, "Best Time: 01:30 by Ann");
  EXPECT_EQ(bob.main.StatusBar1[5].text, "Best Time: 01:15 by Bob");
}

TEST_F(TwoCopies, ANewPuzzleShowsItsBoxesWithThePackUnlocked) {
  struct Case {
    const char* what;
    std::int32_t counted;      // the pack's count at start-up; it holds three records
    std::uint64_t diskFullAt;  // 0: room enough
    const char* title;
  };
  for (const Case& c : {Case{"refused, the pack was cut", 5, 0, "Puzzle Save Error"},
                        Case{"the disk is full", 3, 3 * PuzzleRecordBytes + 600, "File Error"}}) {
    SCOPED_TRACE(c.what);
    Fill_Pack();
    const auto before = test::File_Bytes(Pack());
    Copy ann(folder, 1);
    ann.Generated(2);
    ann.main.TotalPuzzles[6] = c.counted;
    std::vector<bool> freeWhileOpen;
    ann.fp.dialogs.whileOpen = [&](const test::AskedBox&) {
      freeWhileOpen.push_back(Free_To_Lock(Pack()));
    };
    {
      std::optional<test::DiskFullAt> full;
      if (c.diskFullAt > 0) full.emplace(c.diskFullAt);
      ann.main.Save_New();
    }
    EXPECT_EQ(ann.Box_Titles(), (Titles{c.title}));
    EXPECT_EQ(freeWhileOpen, std::vector<bool>{true});
    EXPECT_EQ(test::File_Bytes(Pack()), before);
    EXPECT_EQ(ann.main.PuzzleNumber, 4);
    EXPECT_EQ(ann.main.TotalPuzzles[6], c.counted);
  }
}

}  // namespace
}  // namespace ldv
