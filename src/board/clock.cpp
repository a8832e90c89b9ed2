// The game clock, pause and time penalties.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "board/main_window.h"
#include "common/helpers.h"

namespace ldv {

namespace {

constexpr std::int32_t SecondsPerDay = 86400;

// later - earlier, a day more when later is the smaller: the clock runs on across midnight.
// Gives the elapsed time from the start, and the start from the elapsed time.
std::int32_t Wrapped_Difference(std::int32_t later, std::int32_t earlier) {
  return later < earlier ? later - earlier + SecondsPerDay : later - earlier;
}

}  // namespace

std::int32_t Main::Time_Of_Day_Seconds() {
  // The platform promises 0 to 86399; anything else is brought into the day.
  NowSeconds = ((P.clock.Time_Of_Day() % SecondsPerDay) + SecondsPerDay) % SecondsPerDay;
  const std::int32_t h = NowSeconds / 3600, m = NowSeconds / 60 % 60, s = NowSeconds % 60;
  TimeText = Two_Digits(h) + ":" + Two_Digits(m) + ":" + Two_Digits(s);
  return NowSeconds;
}

void Main::Tick_Clock() {
  Time_Of_Day_Seconds();
  ElapsedSeconds = Wrapped_Difference(NowSeconds, StartSeconds);
  // Minutes of 100 or more show their last two digits.
  const std::string text = Time_Text(ElapsedSeconds / 60, ElapsedSeconds % 60);
  if (text != LabelTijd.caption) LabelTijd.caption = text;
}

void Main::Add_Penalty(int seconds) {
  Time_Of_Day_Seconds();
  // Kept a day short of the 32-bit limit, so the start arithmetic cannot overflow.
  constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max() - SecondsPerDay;
  ElapsedSeconds = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{ElapsedSeconds} + seconds, -most, most));
  StartSeconds = Wrapped_Difference(NowSeconds, ElapsedSeconds);
}

void Main::Pause_Game() {
  Shield.visible = true;
  constexpr std::int32_t mostMinutes = std::numeric_limits<std::int16_t>::max();
  PauseMinutes = static_cast<std::int16_t>(std::min(ElapsedSeconds / 60, mostMinutes));
  PauseSeconds = static_cast<std::int16_t>(ElapsedSeconds % 60);
  Timer3.enabled = false;
  Paused = true;
  Set_Buttons();
}

void Main::Resume_Game() {
  Shield.visible = false;
  Timer3.enabled = true;
  ElapsedSeconds = std::int32_t{PauseMinutes} * 60 + PauseSeconds;
  Time_Of_Day_Seconds();
  StartSeconds = Wrapped_Difference(NowSeconds, ElapsedSeconds);
  Paused = false;
  Set_Buttons();
}

}  // namespace ldv
