// Best times and personal times: storing, synchronising and resetting them.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Save_Puzzle() {}
void Main::Save_Personal_Time() {}
void Main::Sync_Personal_Times() {}
void Main::Reset_Times() {}

}  // namespace ldv
