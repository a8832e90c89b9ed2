// Tests of which command buttons are enabled in each game state.
#include <gtest/gtest.h>

#include "board/main_window.h"
#include "fakes/fake_platform.h"

namespace ldv {
namespace {

// Holds the input of one case: the test copies it into a new Main, calls Set_Buttons and compares
// the buttons with a pattern of 12 marks. The defaults describe an idle start-up with an empty
// pack, not paused and with no hint on display, so a case may leave out the last fields.
struct State {
  bool gameOver = true;
  int total = 0, puzzleNumber = 0, stepCount = 0, maxStep = 0;
  bool paused = false, hintIdle = true;
};

// Enabled buttons as a string, in the order Size New Open Next Players Reset | Restart
// Solution Undo Redo Pause Hint: 'x' enabled, '.' disabled.
std::string Enabled(const Main& m) {
  std::string s;
  for (const Button* b :
       {&m.cmdOptions, &m.cmdGenerate, &m.cmdOpen, &m.cmdNext, &m.cmdPlayers, &m.cmdResetTime})
    s += b->enabled ? 'x' : '.';
  // The bar parts the idle commands from those of a running game. In the cases below one side is
  // always fully disabled.
  s += '|';
  for (const Button* b :
       {&m.cmdRestart, &m.cmdSolution, &m.cmdUndo, &m.cmdRedo, &m.cmdPause, &m.cmdHint})
    s += b->enabled ? 'x' : '.';
  return s;
}

TEST(SetButtons, FollowsTheGameState) {
  struct Case {
    const char* what;
    State state;
    const char* expected;
  };
  // Next needs a last puzzle number above 0 and below the total: 2 of 5 enables it, 5 of 5 and 7
  // of 3 do not. Undo needs a step count above 0, and Redo one below the highest step, so step 1
  // of 3 enables both. A pause or a hint on display takes away only Pause and Hint.
  const std::vector<Case> cases = {
      {"start-up with an empty pack", {true, 0, 0, 0, 0}, "xx..xx|......"},
      {"start-up with puzzles in the pack", {true, 5, 0, 0, 0}, "xxx.xx|......"},
      {"idle after puzzle 2 of 5", {true, 5, 2, 0, 0}, "xxxxxx|......"},
      {"idle after the last puzzle", {true, 5, 5, 0, 0}, "xxx.xx|......"},
      {"idle after a size change to a smaller pack", {true, 3, 7, 0, 0}, "xxx.xx|......"},
      {"a game at step 0", {false, 5, 2, 0, 0}, "......|.x..xx"},
      {"a game with steps", {false, 5, 2, 4, 4}, "......|xxx.xx"},
      {"undone back to step 0", {false, 5, 2, 0, 3}, "......|.x.xxx"},
      {"undone halfway", {false, 5, 2, 1, 3}, "......|xxxxxx"},
      {"paused", {false, 5, 2, 1, 3, true, true}, "......|xxxx.."},
      {"a hint on display", {false, 5, 2, 2, 2, false, false}, "......|xxx..."},
      {"paused at step 0", {false, 5, 2, 0, 0, true, true}, "......|.x...."},
      {"idle while paused flags linger", {true, 5, 1, 3, 3, true, false}, "xxxxxx|......"},
  };
  for (const Case& c : cases) {
    // Everything is made anew for each case, so no flag is carried over from the one before.
    test::FakePlatform fake;
    Global global;
    Main m(global, fake.platform);
    // TotalPuzzles is indexed by puzzle size, so the total must be stored under the size chosen
    // here.
    m.PuzzleSize = 10;
    m.TotalPuzzles[10] = c.state.total;
    m.GameOver = c.state.gameOver;
    m.PuzzleNumber = c.state.puzzleNumber;
    m.StepCount = static_cast<std::int16_t>(c.state.stepCount);
    m.MaxStep = static_cast<std::int16_t>(c.state.maxStep);
    m.Paused = c.state.paused;
    m.HintIdle = c.state.hintIdle;
    // Turned off first, so that the last check proves Set_Buttons enables Exit in each state.
    m.cmdExit.enabled = false;
    m.Set_Buttons();
    EXPECT_EQ(Enabled(m), c.expected) << c.what;
    EXPECT_TRUE(m.cmdExit.enabled) << c.what;
  }
}

TEST(SetButtons, CountsThePackOfTheCurrentSizeOnly) {
  test::FakePlatform fake;
  Global global;
  Main m(global, fake.platform);
  m.GameOver = true;
  // With 1 as the last puzzle, Next depends on the total alone: size 6 has none, while size 12 has
  // 9 and so offers a next one.
  m.PuzzleNumber = 1;
  m.TotalPuzzles[12] = 9;
  m.PuzzleSize = 6;
  m.Set_Buttons();
  EXPECT_FALSE(m.cmdOpen.enabled);
  EXPECT_FALSE(m.cmdNext.enabled);
  m.PuzzleSize = 12;
  m.Set_Buttons();
  EXPECT_TRUE(m.cmdOpen.enabled);
  EXPECT_TRUE(m.cmdNext.enabled);
}

}  // namespace
}  // namespace ldv
