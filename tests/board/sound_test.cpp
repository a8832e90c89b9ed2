// Tests of loading the sounds and playing them by slot.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace ldv {
namespace {

using test::Game;

// Starts the game on a fake sound player and compares the files loaded and the ids played with the
// expected slots. The setting must be stored before Start_Up, which reads it; Sound_On keeps that
// order. Speel then turns a slot into the id held in SoundId. A name's position in this list is
// its slot number.
const std::vector<std::string> SlotFiles = {
    "Applause.wav", "Discard.wav",  "Assign.wav", "ResetCell.wav", "Solution.wav",
    "Label.wav",    "UndoRedo.wav", "Hint.wav",   "Error.wav",     "Giggle.wav"};

Game& Sound_On(Game& game) {
  game.fake.settings.Set("Options", "Sound", "True");
  return game.Start_Up();
}

TEST(InitSound, LoadsTheTenSlotsFromTheProgramFolderInOrder) {
  Game game;
  Sound_On(game);
  std::vector<std::string> expected;
  for (const auto& name : SlotFiles) expected.push_back(game.fake.programFolder() + name);
  EXPECT_EQ(game.fake.sound.loaded, expected);
  // The fake numbers the files from 0 in the order they are loaded, so an id equal to its slot
  // proves the order.
  for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(game.main.SoundId[slot], slot);
  EXPECT_LT(game.main.SoundId[10], 0);
  EXPECT_LT(game.main.SoundId[11], 0);
}

TEST(Speel, PlaysTheSlotsSoundWhenSoundIsOn) {
  Game game;
  Sound_On(game);
  game.main.Speel(7);
  game.main.Speel(0);
  EXPECT_EQ(game.fake.sound.played, (std::vector<std::int32_t>{7, 0}));
}

TEST(Speel, SoundSwitchedOffNeverCallsThePlayer) {
  Game game;
  game.Start_Up();  // first start: sound off
  for (int slot = 0; slot < 10; ++slot) game.main.Speel(slot);
  game.Play({"1 0 0", "T ^ . 1", ". . . 0", ". . . 0"});
  game.Click(2, 2);
  EXPECT_TRUE(game.fake.sound.played.empty());

  game.main.optSound.ticked = true;
  game.main.Toggle_Sound();
  game.main.Speel(4);
  EXPECT_EQ(game.fake.sound.played, (std::vector<std::int32_t>{4}));
}

TEST(Speel, SlotsWithoutASoundAreSilent) {
  Game game;
  Sound_On(game);
  // 10 and 11 hold negative ids after loading; the other numbers lie outside the slots checked
  // there and must be silent too.
  for (int slot : {10, 11, -1, 12, 32767}) game.main.Speel(slot);
  EXPECT_TRUE(game.fake.sound.played.empty());
}

TEST(InitSound, APlayerThatIsNotReadyLeavesTheGameSilentWithTheSwitchOffAndLocked) {
  // Only the answer 1, the fake's default, counts as ready. With 2 and -1 in the list, a mere test
  // for non-zero would not pass.
  for (int answer : {0, 2, -1}) {
    Game game;
    game.fake.sound.initialiseAnswer = answer;
    game.fake.settings.Set("Options", "Sound", "True");
    game.Start_Up();
    EXPECT_FALSE(game.main.SoundOn) << answer;
    EXPECT_FALSE(game.main.optSound.ticked) << answer;
    EXPECT_FALSE(game.main.optSound.enabled) << answer;
    // The test stored True before the start, so False shows that the start itself wrote the
    // setting back.
    EXPECT_EQ(game.fake.settings.Get("Options", "Sound"), "False") << "unticking stored it";
    EXPECT_TRUE(game.fake.sound.loaded.empty()) << answer;
    for (int slot = 0; slot < 10; ++slot) game.main.Speel(slot);
    EXPECT_TRUE(game.fake.sound.played.empty()) << answer;
    EXPECT_TRUE(game.fake.dialogs.boxes.empty()) << "nothing is shown";
  }
}

TEST(InitSound, AFileThatDoesNotLoadSilencesOnlyItsSlot) {
  Game game;
  game.fake.sound.loadEverything = false;
  // Ids from 100 to 108 differ from the slot numbers, so the played list shows that Speel looks
  // the id up. Giggle.wav is left out and gets -1.
  for (int slot = 0; slot < 9; ++slot) game.fake.sound.loadable[SlotFiles[slot]] = 100 + slot;
  Sound_On(game);
  EXPECT_LT(game.main.SoundId[9], 0);
  for (int slot = 0; slot < 10; ++slot) game.main.Speel(slot);
  EXPECT_EQ(game.fake.sound.played,
            (std::vector<std::int32_t>{100, 101, 102, 103, 104, 105, 106, 107, 108}));
  EXPECT_TRUE(game.main.optSound.enabled);
  EXPECT_TRUE(game.fake.dialogs.boxes.empty());
}

}  // namespace
}  // namespace ldv
