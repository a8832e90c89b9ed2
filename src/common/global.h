// Process-wide state shared by the main window and the players dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/records.h"

namespace ldv {

struct Global {
  PuzzleRecord PuzzleRec;                // the current puzzle
  TimeRecord TimeRec;                    // the current player's time for the current puzzle
  std::int32_t PersonalRecordIndex = 0;  // record number of TimeRec in the player's file, 0 none

  std::int16_t PlayerCount = 0;
  std::int16_t CurrentPlayer = 0;        // 1 to PlayerCount; 0 free play
  std::vector<std::string> PlayerNames;  // index 1 to PlayerCount (0 unused), 16 characters each

  std::string AppFolder;           // with a trailing separator
  std::string LocalAppDataFolder;  // with a trailing separator
  std::string DataFolder;          // LocalAppDataFolder + "Ldv" + separator
};

}  // namespace ldv
