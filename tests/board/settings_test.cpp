// Tests of the stored board size and sound switch, and of the size dialog.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace ldv {
namespace {

using test::Game;

// Gives the stored entries of the Options section, in the order they were written, each in the
// form "Options/Size=8". The search may match at position 0 alone, so an entry with "Options/"
// further inside is left out. Tests compare this list, not all writes, so that entries of other
// sections cannot disturb them.
std::vector<std::string> Options_Writes(const test::FakeSettings& settings) {
  std::vector<std::string> out;
  for (const auto& w : settings.writes)
    if (w.rfind("Options/", 0) == 0) out.push_back(w);
  return out;
}

// Nothing is put into the settings before Start_Up, so these are the values used when both entries
// are missing: 12 cells a side, 12 * 12 = 144 cells, sound off. The sound box has to follow the
// switch and stay usable.
TEST(ReadSettings, FirstStartGivesSizeTwelveAndSoundOff) {
  Game game;
  game.Start_Up();
  EXPECT_EQ(game.main.PuzzleSize, 12);
  EXPECT_EQ(game.main.CellCount, 144);
  EXPECT_FALSE(game.main.SoundOn);
  EXPECT_FALSE(game.main.optSound.ticked);
  EXPECT_TRUE(game.main.optSound.enabled);
  EXPECT_EQ(game.main.StatusBar1[1].text, "Size: 12x12");
  EXPECT_TRUE(Options_Writes(game.fake.settings).empty()) << "reading stores nothing";
}

// The comparison is exact: another case, a leading blank or "0" leaves the sound on. An empty
// entry is not the same as a missing one: "" means on here, while the first start, with no entry
// at all, means off.
TEST(ReadSettings, SoundIsOffOnlyForExactlyFalse) {
  struct Case {
    std::string stored;
    bool on;
  };
  for (const Case& c : std::vector<Case>{{"False", false},
                                         {"True", true},
                                         {"false", true},
                                         {"FALSE", true},
                                         {"", true},
                                         {"0", true},
                                         {" False", true}}) {
    Game game;
    // The entry must be in place before Start_Up, which reads it; each case gets its own Game so
    // that no earlier value carries over.
    game.fake.settings.Set("Options", "Sound", c.stored);
    game.Start_Up();
    EXPECT_EQ(game.main.SoundOn, c.on) << '"' << c.stored << '"';
    EXPECT_EQ(game.main.optSound.ticked, c.on) << '"' << c.stored << '"';
    EXPECT_TRUE(Options_Writes(game.fake.settings).empty()) << '"' << c.stored << '"';
  }
}

// The stored text is read as a leading number, rounded, and then checked against 6 to 18. A half
// goes to the even neighbour, so "7.5" gives 8 and "6.5" gives 6. A size out of range is not moved
// to the nearest limit: "19" gives 12, not 18, and so does a number too large to be a size.
TEST(ReadSettings, StoredSizeOutsideSixToEighteenOrNoNumberIsTwelve) {
  struct Case {
    std::string stored;
    int size;
  };
  for (const Case& c : std::vector<Case>{{"6", 6},
                                         {"18", 18},
                                         {"9", 9},
                                         {" 15", 15},
                                         {"8abc", 8},
                                         {"7.5", 8},
                                         {"6.5", 6},
                                         {"5", 12},
                                         {"19", 12},
                                         {"0", 12},
                                         {"-8", 12},
                                         {"abc", 12},
                                         {"", 12},
                                         {"99999999999999999999", 12}}) {
    Game game;
    game.fake.settings.Set("Options", "Size", c.stored);
    game.Start_Up();
    EXPECT_EQ(game.main.PuzzleSize, c.size) << '"' << c.stored << '"';
    EXPECT_EQ(game.main.CellCount, c.size * c.size) << '"' << c.stored << '"';
    const std::string n = std::to_string(c.size);
    EXPECT_EQ(game.main.StatusBar1[1].text, "Size: " + n + "x" + n);
    // Falling back to 12 happens in memory. With "abc" stored the game runs at 12x12 and the entry
    // still says "abc" afterwards.
    EXPECT_EQ(game.fake.settings.Get("Options", "Size"), c.stored) << "the stored text remains";
  }
}

TEST(ToggleSound, StoresTheSwitchAtOnceAndTheNextStartReadsItBack) {
  Game first;
  first.Start_Up();
  first.main.optSound.ticked = true;  // the player ticks the box
  first.main.Toggle_Sound();
  EXPECT_TRUE(first.main.SoundOn);
  EXPECT_EQ(first.fake.settings.Get("Options", "Sound"), "True");

  Game second;
  // Copying the stored values into a fresh Game stands for closing and restarting the program: the
  // settings are all that passes from one to the other.
  second.fake.settings.values = first.fake.settings.values;
  second.Start_Up();
  EXPECT_TRUE(second.main.SoundOn);
  EXPECT_TRUE(second.main.optSound.ticked);

  // The second game began with the sound on, so this covers the way back and shows that "False" is
  // written out, not removed. That matters because an entry with other text would count as on.
  second.main.optSound.ticked = false;
  second.main.Toggle_Sound();
  EXPECT_FALSE(second.main.SoundOn);
  EXPECT_EQ(second.fake.settings.Get("Options", "Sound"), "False");
}

// Each answer is read as a plain decimal number, rounded half to even and then checked, so "5.5"
// becomes 6 and "18.5" becomes 18, both accepted. Reading stops at a blank, an exponent or an &
// prefix: "\t 1 2" and "1e1" give 1, "&H8" and "&O11" give 0. All four are refused and "8" is the
// fifth question. Read more freely they would be 12, 10, 8 and 9 and would be accepted.
TEST(ChooseSize, AsksAgainUntilAWholeNumberFromSixToEighteenOrAnEmptyAnswer) {
  struct Case {
    std::vector<std::string> answers;
    int size;  // 12: unchanged
    // Counts the questions, the last one included. The case " 1 6" has one answer but two
    // questions: 1 is refused, and the second question, with no answer left, ends without a
    // change.
    std::size_t asked;
  };
  for (const Case& c : std::vector<Case>{{{"8"}, 8, 1},
                                         {{"19", "8"}, 8, 2},
                                         {{"20", "5", "0", "abc", "10"}, 10, 5},
                                         {{"8abc"}, 8, 1},
                                         {{"7.5"}, 8, 1},
                                         {{"6.5"}, 6, 1},
                                         {{"18.5"}, 18, 1},
                                         {{"5.5"}, 6, 1},
                                         {{"  9"}, 9, 1},
                                         {{"\t 1 2", "1e1", "&H8", "&O11", "8"}, 8, 5},
                                         {{" 1 6"}, 12, 2},
                                         {{"+9"}, 9, 1},
                                         {{"9 9"}, 9, 1},
                                         {{"7e5"}, 7, 1},
                                         {{"-8", "99999999999999999999", "16"}, 16, 3},
                                         {{""}, 12, 1},
                                         {{"19", ""}, 12, 2},
                                         {{"   ", ""}, 12, 2}}) {
    Game game;
    game.Start_Up();
    for (const auto& a : c.answers) game.fake.dialogs.inputs.push_back(a);
    game.main.Choose_Size();
    const std::string what = '"' + c.answers.front() + "\"...";
    EXPECT_EQ(game.main.PuzzleSize, c.size) << what;
    EXPECT_EQ(game.main.CellCount, c.size * c.size) << what;
    ASSERT_EQ(game.fake.dialogs.asked.size(), c.asked) << what;
    // A refused answer does not become the next suggestion; each repeat offers the current size,
    // 12, again.
    for (const auto& asked : game.fake.dialogs.asked) {
      EXPECT_EQ(asked.prompt, "Enter a value between 6 and 18");
      EXPECT_EQ(asked.title, "Puzzle Size");
      EXPECT_EQ(asked.defaultText, "12");
    }
    // Size 12 marks the cases that end without a new size. Nothing may be stored then, so the
    // lookup reports the entry as missing. Blanks alone are not an empty answer: "   " is refused
    // and asked again.
    EXPECT_EQ(game.fake.settings.Get("Options", "Size"),
              c.size == 12 ? std::string("<missing>") : std::to_string(c.size))
        << what;
  }
}

TEST(ChooseSize, TheCurrentSizeChangesNothingNotEvenThePanels) {
  Game game;
  game.fake.settings.Set("Options", "Size", "8");
  game.Start_Up();
  // This text and the cell state set next are markers. Laying out a board would overwrite them, so
  // finding both unchanged shows that Choose_Size stopped before that step.
  game.main.StatusBar1[3].text = "Puzzle #: 4";
  game.main.CellState[5] = 3;
  game.fake.dialogs.inputs = {"8"};
  game.main.Choose_Size();
  EXPECT_EQ(game.main.StatusBar1[3].text, "Puzzle #: 4");
  EXPECT_EQ(game.main.CellState[5], 3) << "no new layout";
  EXPECT_TRUE(Options_Writes(game.fake.settings).empty());
}

TEST(ChooseSize, ANewSizeIsStoredShownAndLaidOutEmpty) {
  Game game;
  game.Start_Up();
  // Totals are kept by size, so index 8 is the pack of the size about to be chosen. With 30
  // puzzles there and number 21 current, puzzle 22 exists and Next must be enabled.
  game.main.TotalPuzzles[8] = 30;
  game.main.PuzzleLevel = 3;
  game.main.PuzzleNumber = 21;
  game.main.RowCnt[2].caption = "4";
  game.main.RowCnt[2].foreColour = ColourGreen;
  game.fake.dialogs.inputs = {"8"};
  game.main.Choose_Size();

  // Comparing the whole list proves that there was exactly one write to the section, not merely
  // that the right value ended up there.
  EXPECT_EQ(Options_Writes(game.fake.settings), std::vector<std::string>{"Options/Size=8"});
  EXPECT_EQ(game.main.StatusBar1[1].text, "Size: 8x8");
  EXPECT_EQ(game.main.StatusBar1[2].text, "Level: 3");
  EXPECT_EQ(game.main.StatusBar1[3].text, "Puzzle #: --");
  EXPECT_EQ(game.main.StatusBar1[4].text, "Total Puzzles: 30");
  EXPECT_EQ(game.main.StatusBar1[5].text, "Best Time: --:-- (No Best Time Yet)");
  EXPECT_EQ(game.main.StatusBar1[6].text, "Your Time: --:--");
  EXPECT_EQ(game.main.CellCount, 64);
  // An 8x8 board uses cells 0 to 63, so 63 is the last one shown and 64 the first one hidden.
  EXPECT_TRUE(game.main.Grid[63].visible);
  EXPECT_FALSE(game.main.Grid[64].visible);
  EXPECT_EQ(game.main.PuzzleNumber, 21) << "not reset by a size change";
  EXPECT_TRUE(game.main.GameOver);
  EXPECT_TRUE(game.main.cmdNext.enabled) << "puzzle 22 exists in the new size's pack";
  EXPECT_EQ(game.main.RowCnt[2].caption, "4") << "the count labels keep the last puzzle's";
  EXPECT_EQ(game.main.RowCnt[2].foreColour, ColourGreen);
}

}  // namespace
}  // namespace ldv
