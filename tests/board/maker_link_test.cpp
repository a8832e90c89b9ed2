// Tests of the maker link: the temporary page, the browser it finds and starts, the two
// failures, and what the link leaves alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game_fixture.h"

namespace ldv {
namespace {

using test::Game;

// Checks the link that opens the maker's web page. A click writes a small page into the data
// folder, asks the platform which program opens it, starts that program with the web address and
// removes the page again. Since the page is gone afterwards, the tests read it with File_Text
// inside the onFind hook, in binary so that the line end is compared byte for byte. Window_State
// packs the game into one text, so that a comparison of before and after covers many fields at
// once.
std::string File_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every button's enabled state, the clock and the board, as one text.
std::string Window_State(const Main& m) {
  std::string s;
  // One letter per button in this fixed order, x for enabled and a dot for disabled, so the
  // position of a mismatch tells which button changed.
  for (const Button* b : {&m.cmdOptions, &m.cmdPause, &m.cmdGenerate, &m.cmdOpen, &m.cmdNext,
                          &m.cmdRestart, &m.cmdSolution, &m.cmdUndo, &m.cmdRedo, &m.cmdHint,
                          &m.cmdPlayers, &m.cmdExit, &m.cmdResetTime})
    s += b->enabled ? 'x' : '.';
  s += " " + m.LabelTijd.caption + " " + std::to_string(m.StartSeconds) + " " +
       std::to_string(m.ElapsedSeconds) + (m.Timer3.enabled ? " on " : " off ") +
       std::to_string(m.StepCount) + (m.GameOver ? " over " : " playing ");
  // Open, grass, tent and tree are 0 to 3, so one digit holds a cell.
  for (std::int16_t c : m.CellState) s += static_cast<char>('0' + c);
  return s;
}

TEST(OpenWebsite, StartsTheFoundBrowserWithTheMakersPageOrNamesTheFailure) {
  struct Case {
    const char* what;
    std::string program;  // what the desktop answers
    bool startWorks;
    std::string box, title;  // "" when no box is shown
    // True when a start was tried, even if it failed: the last case expects both a recorded start
    // and a box.
    bool started;
  };
  // Blanks around the answer are trimmed, so an answer of blanks alone counts as no browser, and
  // the first two cases end in the same program path.
  for (const Case& c : std::vector<Case>{
           {"found", "/usr/bin/some-browser", true, "", "", true},
           {"found with blanks around", "  /usr/bin/some-browser ", true, "", "", true},
           {"none found", "", true, "Could not find associated Browser", "Browser Not Found",
            false},
           {"only blanks found", "   ", true, "Could not find associated Browser",
            "Browser Not Found", false},
           {"cannot be started", "/usr/bin/some-browser", false, "Web Page not Opened",
            "URL Failed", true}}) {
    // Adds the case's name to a failure message from inside the loop.
    SCOPED_TRACE(c.what);
    Game game;
    game.Start_Up();
    const std::string page = game.fake.dataFolder() + "temphtm.HTM";
    game.fake.browser.program = c.program;
    game.fake.browser.startWorks = c.startWorks;
    // Stays as it is if the hook does not run, and then fails the comparison below.
    std::string pageSeen = "<no page>";
    game.fake.browser.onFind = [&](const std::string& path) { pageSeen = File_Text(path); };

    game.main.Label2_Click();

    // The lookup happens once, with the full path of the page, in the failing cases too.
    EXPECT_EQ(game.fake.browser.pagesAsked, std::vector<std::string>{page});
    EXPECT_EQ(pageSeen, "\"<HTML> <\\HTML>\"\r\n");
    if (c.started) {
      ASSERT_EQ(game.fake.browser.started.size(), 1u);
      EXPECT_EQ(game.fake.browser.started[0].first, "/usr/bin/some-browser");
      // The page file serves to find the program; what the program is given is the web address.
      EXPECT_EQ(game.fake.browser.started[0].second, Main::MakerPageAddress);
    } else {
      EXPECT_TRUE(game.fake.browser.started.empty());
    }
    if (c.box.empty()) {
      EXPECT_EQ(game.Boxes(), 0u);
    } else {
      ASSERT_EQ(game.Boxes(), 1u);
      EXPECT_EQ(game.Last_Box().text, c.box);
      EXPECT_EQ(game.Last_Box().title, c.title);
      EXPECT_EQ(game.Last_Box().icon, MsgIcon::Exclamation);
      EXPECT_EQ(game.Last_Box().buttons, MsgButtons::OK);
    }
    EXPECT_FALSE(std::filesystem::exists(page)) << "the page is always removed";
  }
}

TEST(OpenWebsite, BothHalvesOfTheMakersNameOpenThePage) {
  Game game;
  game.Start_Up();
  game.main.Label3_Click();
  game.main.Label2_Click();
  ASSERT_EQ(game.fake.browser.started.size(), 2u);
  EXPECT_EQ(game.fake.browser.started[0], game.fake.browser.started[1]);
  EXPECT_EQ(game.Boxes(), 0u);
}

TEST(OpenWebsite, OverwritesAnOldPageAndLeavesNone) {
  Game game;
  game.Start_Up();
  const std::string page = game.fake.dataFolder() + "temphtm.HTM";
  // Longer than the new page, so writing over it without truncating would leave a tail in
  // pageSeen.
  std::ofstream(page) << "a much longer page left behind by an earlier run\n";
  std::string pageSeen;
  game.fake.browser.onFind = [&](const std::string& path) { pageSeen = File_Text(path); };
  game.main.Label2_Click();
  EXPECT_EQ(pageSeen, "\"<HTML> <\\HTML>\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(page));
}

TEST(OpenWebsite, WithoutADataFolderFindsNoBrowserAndWritesNothing) {
  Game game;
  game.Start_Up();
  // A data folder under a plain file can be made by nobody, whatever the test runs as.
  const std::string blocker = game.fake.root.str() + "/blocker";
  std::ofstream(blocker) << "x";
  // Changed after start-up, so that it is the click that meets a folder which cannot exist.
  game.global.DataFolder = blocker + "/Ldv/";

  game.main.Label3_Click();

  // With no page written there is nothing to look up: the search is skipped and the box for a
  // missing browser is shown.
  EXPECT_TRUE(game.fake.browser.pagesAsked.empty());
  EXPECT_TRUE(game.fake.browser.started.empty());
  ASSERT_EQ(game.Boxes(), 1u);
  EXPECT_EQ(game.Last_Box().text, "Could not find associated Browser");
  EXPECT_EQ(game.Last_Box().title, "Browser Not Found");
  EXPECT_EQ(File_Text(blocker), "x");
}

TEST(OpenWebsite, LeavesTheGameTheClockAndTheButtonsAlone) {
  for (bool works : {true, false}) {
    Game game;
    game.Start_Up();
    game.fake.clock.Set(10, 0, 0);
    game.Play(test::SixBySix);
    game.Click(1, 0);
    // The move and the tick give the snapshot a step count of 1 and a label of 00:42, so a reset
    // to zero would show.
    game.fake.clock.Set(10, 0, 42);
    game.main.Tick_Clock();
    game.fake.browser.startWorks = works;
    const std::string before = Window_State(game.main);

    game.main.Label2_Click();

    EXPECT_EQ(Window_State(game.main), before) << (works ? "started" : "not started");
  }
}

}  // namespace
}  // namespace ldv
