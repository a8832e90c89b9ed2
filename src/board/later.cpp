// Procedures whose behaviour is not built yet: each does nothing, so that every control's
// handler can already be reached.
#include "board/main_window.h"

namespace ldv {

// Settings and size.
void Main::Read_Settings() {}
void Main::Toggle_Sound() {}
void Main::Choose_Size() {}
// Sounds.
void Main::Init_Sound() {}
void Main::Speel(int) {}
// Clock.
void Main::Read_Time_Of_Day() {}
void Main::Tick_Clock() {}
void Main::Add_Penalty(int) {}
void Main::Pause_Game() {}
void Main::Resume_Game() {}
// Playing.
void Main::Restart_Puzzle() {}
void Main::Click_Cell(int) {}
void Main::Undo_Step() {}
void Main::Redo_Step() {}
void Main::Show_Solution() {}
// Maker link.
void Main::Open_Website() {}
// Generator and rater.
void Main::Generate_Puzzle() {}
bool Main::CheckUniqueSolution() { return false; }
void Main::Animate_Generation() {}
int Main::Rate_Puzzle() { return -1; }
// Hints.
void Main::Give_Hint() {}
void Main::Blink_Hint() {}
void Main::Close_Hint() {}
// Packs and times.
void Main::Copy_Packs() {}
void Main::Count_Puzzles() {}
void Main::Next_Puzzle() {}
void Main::Open_Puzzle() {}
void Main::Save_New() {}
void Main::Save_Puzzle() {}
void Main::Save_Personal_Time() {}
void Main::Sync_Personal_Times() {}
void Main::Reset_Times() {}

}  // namespace ldv
