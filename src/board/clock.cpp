// The game clock, pause and time penalties.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Read_Time_Of_Day() {}
void Main::Tick_Clock() {}
void Main::Add_Penalty(int) {}
void Main::Pause_Game() {}
void Main::Resume_Game() {}

}  // namespace ldv
