// Tests of the game clock on a settable time of day: ticks, midnight, penalties and pause.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace ldv {
namespace {

using test::Game;

// Drives the game clock by setting the fake time of day and ticking by hand, so no test waits in
// real time. The constructor starts the window first and sets the clock before Play, because the
// restart inside Play takes its start second from that clock. Tick_At then moves the clock, runs
// one tick and hands back the label's text. The tests follow the elapsed time through ticks,
// penalties, pauses and restarts, in several cases across midnight.
struct ClockGame : Game {
  // A game started at the given time of day.
  ClockGame(int h, int m, int s) {
    Start_Up();
    fake.clock.Set(h, m, s);
    Play(test::SixBySix);
  }
  std::string Tick_At(int h, int m, int s) {
    fake.clock.Set(h, m, s);
    main.Tick_Clock();
    return main.LabelTijd.caption;
  }
};

TEST(TickClock, ShowsTheElapsedMinutesAndSecondsAcrossMidnight) {
  ClockGame game(23, 59, 30);
  EXPECT_EQ(game.Tick_At(23, 59, 30), "00:00");
  EXPECT_EQ(game.Tick_At(23, 59, 59), "00:29");
  // The start is second 86370 and the clock now reads 10; the difference is negative, so a day of
  // 86400 is added, which gives 40.
  EXPECT_EQ(game.Tick_At(0, 0, 10), "00:40");
  EXPECT_EQ(game.main.ElapsedSeconds, 40);
  EXPECT_EQ(game.main.TimeText, "00:00:10");
}

TEST(TickClock, MinutesOfAHundredOrMoreShowTheirLastTwoDigits) {
  ClockGame game(8, 0, 0);
  EXPECT_EQ(game.Tick_At(9, 39, 59), "99:59");
  // 101 minutes show as 01, while ElapsedSeconds keeps the full 6065.
  EXPECT_EQ(game.Tick_At(9, 41, 5), "01:05");
  EXPECT_EQ(game.main.ElapsedSeconds, 101 * 60 + 5);
}

TEST(TickClock, ReadsTheTimeOfDayAsTwoDigitFields) {
  ClockGame game(9, 5, 7);
  EXPECT_EQ(game.main.TimeText, "09:05:07");
  game.Tick_At(23, 59, 59);
  EXPECT_EQ(game.main.TimeText, "23:59:59");
  EXPECT_EQ(game.main.NowSeconds, 86399);
}

TEST(AddPenalty, MovesTheStartBackAcrossMidnightAndShowsAtTheNextTick) {
  ClockGame game(23, 59, 30);
  game.Tick_At(0, 0, 10);
  game.main.Add_Penalty(30);
  EXPECT_EQ(game.main.ElapsedSeconds, 70);
  // 10 - 70 is -60, and a day added gives 86340, or 23:59:00, so the start remains a second of the
  // day.
  EXPECT_EQ(game.main.StartSeconds, 10 - 70 + 86400);
  EXPECT_EQ(game.main.LabelTijd.caption, "00:40") << "the label waits for the tick";
  EXPECT_EQ(game.Tick_At(0, 0, 10), "01:10");
  EXPECT_EQ(game.Tick_At(0, 0, 13), "01:13");
}

TEST(AddPenalty, AddsToTheTimeOfTheLastTick) {
  ClockGame game(12, 0, 0);
  game.Tick_At(12, 2, 0);
  game.fake.clock.Set(12, 2, 20);  // no tick since 12:02:00
  game.main.Add_Penalty(15);
  // The 120 seconds of the last tick plus 15; the 20 seconds since that tick are not counted.
  EXPECT_EQ(game.main.ElapsedSeconds, 135);
  EXPECT_EQ(game.Tick_At(12, 2, 20), "02:15") << "from the penalty's moment on";
}

TEST(PauseGame, CoversTheBoardStopsTheClockAndContinueGoesOnFromTheKeptTime) {
  ClockGame game(10, 0, 0);
  // One move gives Undo something to take back, so that its button can be seen to stay enabled
  // during the pause.
  game.Click(0, 1);
  EXPECT_EQ(game.Tick_At(10, 5, 30), "05:30");
  game.main.Pause_Game();
  EXPECT_TRUE(game.main.Shield.visible);
  EXPECT_TRUE(game.main.Paused);
  EXPECT_FALSE(game.main.Timer3.enabled);
  EXPECT_EQ(game.main.PauseMinutes, 5);
  EXPECT_EQ(game.main.PauseSeconds, 30);
  EXPECT_FALSE(game.main.cmdPause.enabled);
  EXPECT_FALSE(game.main.cmdHint.enabled);
  EXPECT_TRUE(game.main.cmdSolution.enabled);
  EXPECT_TRUE(game.main.cmdUndo.enabled);

  game.fake.clock.Set(10, 47, 0);  // a long wait behind the cover
  game.main.Resume_Game();
  EXPECT_FALSE(game.main.Shield.visible);
  EXPECT_FALSE(game.main.Paused);
  EXPECT_TRUE(game.main.Timer3.enabled);
  EXPECT_TRUE(game.main.cmdPause.enabled);
  EXPECT_TRUE(game.main.cmdHint.enabled);
  // The start now lies 330 seconds before 10:47:00, at 10:41:30, so the wait adds nothing.
  EXPECT_EQ(game.main.ElapsedSeconds, 330);
  EXPECT_EQ(game.Tick_At(10, 47, 0), "05:30");
  EXPECT_EQ(game.Tick_At(10, 47, 1), "05:31");
}

TEST(ResumeGame, ContinuingJustAfterMidnightStartsTheClockTheDayBefore) {
  ClockGame game(23, 50, 0);
  game.Tick_At(23, 55, 30);
  game.main.Pause_Game();
  game.fake.clock.Set(0, 2, 0);
  game.main.Resume_Game();
  // 120 - 330 is -210, which becomes 86190, or 23:56:30 of the day before.
  EXPECT_EQ(game.main.StartSeconds, 120 - 330 + 86400);
  EXPECT_EQ(game.Tick_At(0, 2, 5), "05:35");
}

TEST(ResumeGame, RestoresAKeptTimeOfManyHoursWithoutOverflow) {
  ClockGame game(0, 0, 0);
  game.Tick_At(10, 0, 5);  // 600 minutes and 5 seconds: more than 16 bits of seconds
  game.main.Pause_Game();
  EXPECT_EQ(game.main.PauseMinutes, 600);
  game.fake.clock.Set(11, 0, 0);
  game.main.Resume_Game();
  // 600 * 60 alone is 36000, past the 32767 that a signed 16-bit product can hold.
  EXPECT_EQ(game.main.ElapsedSeconds, 36005);
  EXPECT_EQ(game.Tick_At(11, 0, 0), "00:05");
}

TEST(ResumeGame, AfterRestartUnderTheCoverTheRestartedGameGoesOnFromTheKeptTime) {
  ClockGame game(10, 0, 0);
  game.Tick_At(10, 3, 0);
  game.main.Pause_Game();
  game.fake.clock.Set(10, 4, 0);
  game.main.Restart_Puzzle();
  EXPECT_EQ(game.main.LabelTijd.caption, "00:00");
  game.fake.clock.Set(10, 9, 0);
  game.main.Resume_Game();
  // Resume counts from the 3 minutes kept at the pause, not from the 5 that passed since the
  // restart at 10:04.
  EXPECT_EQ(game.Tick_At(10, 9, 0), "03:00");
}

}  // namespace
}  // namespace ldv
