// Storing the times of a solved puzzle: the player's personal time and the puzzle's best time.
#pragma once

#include <cstdint>

namespace ldv {

class Main;

// The longest time a record can hold: 32,767 whole minutes and 59 seconds.
constexpr std::int32_t LongestStoredSeconds = 32767 * 60 + 59;
// The highest puzzle number a personal record can hold.
constexpr std::int32_t HighestPersonalPuzzle = 32767;
// A personal file takes no record beyond this one, and loading searches none beyond it.
constexpr std::int64_t MostPersonalRecords = 32767;

// A stored time in whole seconds, computed wide enough for 32,767 minutes.
constexpr std::int32_t Stored_Seconds(std::int16_t minutes, std::int16_t seconds) {
  return std::int32_t{minutes} * 60 + std::int32_t{seconds};
}

// After a solve with a player selected: stores a first or better personal time, then a better
// best time, each with its message and status panel.
void Store_Solve_Times(Main& main);

}  // namespace ldv
