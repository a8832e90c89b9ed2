// Tests of the window at design time, start-up, the player caption and exit.
#include "board/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fakes/fake_platform.h"
#include "game_fixture.h"

namespace ldv {
namespace {

namespace fs = std::filesystem;

// Builds a window on the fake platform and checks its controls before start-up, what Init_Main
// sets up, the player caption and the two ways of closing. The fixture gives each test a fresh
// fake, Global and Main, declared in that order because Main is constructed from the other two.
// Tests call Init_Main where they need start-up; the others work on the window as constructed. The
// exit test with a game in progress uses Game instead and compares snapshots taken before and
// after the question.
class MainWindow : public ::testing::Test {
 protected:
  test::FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
};

TEST_F(MainWindow, HoldsTheDesignTimeControls) {
  EXPECT_EQ(main.Place.width, 8175);
  EXPECT_EQ(main.Place.height, 9030);
  EXPECT_EQ(main.cmdGenerate.caption, "New");
  EXPECT_EQ(main.cmdGenerate.place, (Geometry{6960, 2040, 1095, 375}));
  EXPECT_EQ(main.cmdResetTime.place, (Geometry{120, 8280, 1455, 375}));
  EXPECT_FALSE(main.cmdResetTime.graphical);
  EXPECT_EQ(main.cmdHint.backColour, 0x00FF8080u);
  // Index 18 * 17 + 17 = 323 is row 17, column 17. Cells lie 360 apart, starting at 360, so both
  // offsets are 6480; a size of 375 makes neighbours overlap by 15.
  EXPECT_EQ(main.Grid[18 * 17 + 17].place, (Geometry{360 + 360 * 17, 360 + 360 * 17, 375, 375}));
  EXPECT_EQ(main.RowCnt[3].place, (Geometry{105, 420 + 3 * 360, 255, 255}));
  EXPECT_EQ(main.StatusBar1[5].text, "Best Time: --:-- (No Best Time Yet)");
  EXPECT_EQ(main.StatusBar1[6].toolTip, "Your time for current puzzle");
  EXPECT_EQ(main.Timer3.intervalMs, 250);
  EXPECT_FALSE(main.Timer1.enabled || main.Timer2.enabled || main.Timer3.enabled);
  EXPECT_FALSE(main.Shield.visible);
  EXPECT_EQ(main.Label3.caption, "Hollex");
  EXPECT_EQ(main.Label2.toolTip, "Click for Hollex-Software Website");
  // With position 0, rfind can match only at the start, so a result of 0 means that the caption
  // begins with this text.
  EXPECT_EQ(main.lblHint.caption.rfind("RULES: Each Tree must have it's own tent next to him", 0),
            0u);
  EXPECT_NE(main.lblHint.caption.find("click the \"Hint\" button for other hints. Note that this "
                                      "will cost a time penalty."),
            std::string::npos);
  EXPECT_EQ(main.lblHint.caption.find('\n'), std::string::npos);
}

TEST_F(MainWindow, FirstStartMakesTheDataFolderAndShowsAnEmptyBoard) {
  fake.screen.width = 1024 * 15;
  fake.screen.height = 768 * 15;
  main.Init_Main();

  EXPECT_TRUE(fs::is_directory(fake.dataFolder()));
  EXPECT_EQ(global.AppFolder, fake.programFolder());
  EXPECT_EQ(global.LocalAppDataFolder, fake.folders.localAppData + "/");
  EXPECT_EQ(global.DataFolder, fake.dataFolder());
  // Centred with integer division: (15360 - 8175) / 2 = 3592 across and (11520 - 9030) / 2 = 1245
  // down.
  EXPECT_EQ(main.Place.left, (1024 * 15 - 8175) / 2);
  EXPECT_EQ(main.Place.top, (768 * 15 - 9030) / 2);
  EXPECT_EQ(main.Caption, "Lindovar - Free Play (no player selected)");
  // No puzzle is loaded yet, and while GameOver is set a click on a cell does nothing.
  EXPECT_TRUE(main.GameOver);
  EXPECT_FALSE(main.Paused);
  EXPECT_TRUE(main.HintIdle);
  EXPECT_EQ(main.PuzzleSize, 12);
  EXPECT_EQ(main.CellCount, 144);
  // A 12 by 12 board uses the indexes 0 to 143, so 144 is the first control to be hidden.
  EXPECT_TRUE(main.Grid[143].visible);
  EXPECT_FALSE(main.Grid[144].visible);
  EXPECT_EQ(main.PuzzleNumber, 0);
  EXPECT_EQ(main.LabelStap.caption, "0");
  EXPECT_EQ(main.LabelTijd.caption, "00:00");
  EXPECT_TRUE(main.cmdGenerate.enabled);
  EXPECT_FALSE(main.cmdNext.enabled);
  EXPECT_FALSE(main.cmdHint.enabled);
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(MainWindow, LaterStartKeepsTheExistingDataFolder) {
  fs::create_directories(fake.dataFolder());
  std::ofstream(fake.dataFolder() + "kept.txt") << "kept";
  main.Init_Main();
  EXPECT_TRUE(fs::exists(fake.dataFolder() + "kept.txt"));
  EXPECT_EQ(global.DataFolder, fake.dataFolder());
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(MainWindow, StartsWhenTheDataFolderCannotBeMade) {
  const std::string blocker = fake.root.str() + "/a-file";
  // The temporary stream closes at the end of the statement, so the regular file is in place
  // before start-up. Init_Main still sets DataFolder to the path below it and shows no box, so a
  // filled DataFolder does not prove that the folder exists.
  std::ofstream(blocker) << "x";
  fake.folders.localAppData = blocker;  // a folder below a regular file cannot be made
  main.Init_Main();
  EXPECT_EQ(global.DataFolder, blocker + "/Ldv/");
  EXPECT_FALSE(fs::exists(global.DataFolder));
  EXPECT_TRUE(main.GameOver);
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(MainWindow, CaptionNamesTheSelectedPlayerOrFreePlay) {
  // Slot 0 is a filler, as players are numbered from 1 to PlayerCount. The caption drops the
  // blanks that pad the end of a name but keeps leading ones, as Bob shows. The numbers 0, 3 and
  // -1 lie outside 1 to 2 and give free play.
  global.PlayerNames = {"", "Ann             ", "  Bob           "};
  global.PlayerCount = 2;
  struct Case {
    int current;
    const char* caption;
  };
  for (const Case& c :
       {Case{1, "Lindovar - Ann is playing"}, Case{2, "Lindovar -   Bob is playing"},
        Case{0, "Lindovar - Free Play (no player selected)"},
        Case{3, "Lindovar - Free Play (no player selected)"},
        Case{-1, "Lindovar - Free Play (no player selected)"}}) {
    global.CurrentPlayer = static_cast<std::int16_t>(c.current);
    main.Set_Player_Caption();
    EXPECT_EQ(main.Caption, c.caption) << c.current;
  }
}

TEST_F(MainWindow, ChoosePlayerCentresTheDialogAndSetsTheCaptionFromItsChoice) {
  global.PlayerNames = {"", "Ann             "};
  global.PlayerCount = 1;
  main.Place = {1000, 2000, 8175, 9030};
  // Plays the user's choice while the dialog is shown. It changes only CurrentPlayer, so
  // Choose_Player has to build the caption after the dialog returns.
  fake.dialogs.onShowPlayers = [&](FormNamen&) { global.CurrentPlayer = 1; };
  main.Choose_Player();
  EXPECT_EQ(fake.dialogs.playersShown, 1);
  // Centred over the main window, not the screen: 2460 / 2 + 1000 = 2230 across and 4410 / 2 +
  // 2000 = 4205 down.
  EXPECT_EQ(main.Players.Place.left, (8175 - 5715) / 2 + 1000);
  EXPECT_EQ(main.Players.Place.top, (9030 - 4620) / 2 + 2000);
  EXPECT_EQ(main.Caption, "Lindovar - Ann is playing");

  // A caption overwritten by hand shows that it is rebuilt even when the player stays the same.
  main.Caption = "changed";
  fake.dialogs.onShowPlayers = nullptr;  // closed without a change
  main.Choose_Player();
  EXPECT_EQ(main.Caption, "Lindovar - Ann is playing");
}

TEST_F(MainWindow, ExitAsksAndEndsOnlyOnYes) {
  fake.dialogs.answers = {MsgAnswer::No};
  main.Confirm_Exit();
  ASSERT_EQ(fake.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fake.dialogs.boxes[0].text, "Do you really want to quit ?");
  EXPECT_EQ(fake.dialogs.boxes[0].title, "Quit Lindovar");
  EXPECT_EQ(fake.dialogs.boxes[0].icon, MsgIcon::None);
  EXPECT_EQ(fake.dialogs.boxes[0].buttons, MsgButtons::YesNo);
  EXPECT_FALSE(fake.events.ending);

  fake.dialogs.answers = {MsgAnswer::Yes};
  main.Confirm_Exit();
  EXPECT_TRUE(fake.events.ending);
}

TEST(ConfirmExit, AnsweredNoLeavesTheGameTheClockAndTheButtonsAsTheyWere) {
  test::Game game;
  game.fake.settings.Set("Options", "Sound", "True");
  game.Start_Up();
  game.fake.clock.Set(9, 0, 0);
  game.Play(test::SixBySix);
  // Three steps and one undo leave StepCount at 2 and MaxStep at 3, so there is a step to take
  // back and one to redo, and a change to either would show.
  game.Click(1, 3, 2);
  game.Click(4, 3);
  game.main.Undo_Step();
  game.fake.clock.Set(9, 3, 0);
  game.main.Tick_Clock();
  const auto buttons = [&game] {
    std::string enabled;
    for (const Button* b :
         {&game.main.cmdOptions, &game.main.cmdPause, &game.main.cmdGenerate, &game.main.cmdOpen,
          &game.main.cmdNext, &game.main.cmdRestart, &game.main.cmdSolution, &game.main.cmdUndo,
          &game.main.cmdRedo, &game.main.cmdHint, &game.main.cmdPlayers, &game.main.cmdExit,
          &game.main.cmdResetTime}) {
      enabled += b->caption + (b->enabled ? "+ " : "- ");
    }
    return enabled;
  };
  const std::string board = game.Board(), pictures = game.Pictures(), before = buttons();
  const Colour column3 = game.main.ColCnt[3].foreColour;
  game.fake.sound.played.clear();
  // The clock stood at 180 seconds and the one box adds 20, which gives 200, or 03:20.
  // StartSeconds stays at 9 * 3600, so the time spent on the question is not handed back.
  test::Clock_Runs_While_Boxes_Open(game.fake, game.main, 20);
  game.fake.dialogs.answers = {MsgAnswer::No};

  game.main.Confirm_Exit();
  EXPECT_FALSE(game.fake.events.ending);
  EXPECT_EQ(game.Board(), board);
  EXPECT_EQ(game.Pictures(), pictures);
  EXPECT_EQ(buttons(), before);
  EXPECT_EQ(game.main.ColCnt[3].foreColour, column3);
  EXPECT_EQ(game.main.StepCount, 2);
  EXPECT_EQ(game.main.MaxStep, 3);
  EXPECT_EQ(game.main.LabelStap.caption, "2");
  EXPECT_FALSE(game.main.GameOver || game.main.Paused || !game.main.HintIdle);
  EXPECT_TRUE(game.fake.sound.played.empty());
  EXPECT_TRUE(game.main.Timer3.enabled) << "the clock runs on";
  EXPECT_EQ(game.main.StartSeconds, 9 * 3600);
  EXPECT_EQ(game.main.LabelTijd.caption, "03:20") << "and counted the time of the question";
}

// Close_Main sets the ending flag at once, while Confirm_Exit does so only after a Yes.
TEST_F(MainWindow, ClosingEndsWithoutAQuestion) {
  main.Close_Main();
  EXPECT_TRUE(fake.events.ending);
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(MainWindow, CountLabelClicksChangeNothing) {
  main.Init_Main();
  main.RowCnt[2].caption = "3";
  const auto before = main.RowCnt;
  const std::string caption = main.Caption;
  main.RowCnt_Click(2);
  main.ColCnt_Click(0);
  EXPECT_EQ(main.RowCnt[2].caption, before[2].caption);
  EXPECT_EQ(main.Caption, caption);
  EXPECT_TRUE(fake.dialogs.boxes.empty());
}

}  // namespace
}  // namespace ldv
