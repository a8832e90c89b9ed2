// Starting a puzzle, cell clicks and the solved test, undo, redo and the solution.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Restart_Puzzle() {}
void Main::Click_Cell(int) {}
void Main::Undo_Step() {}
void Main::Redo_Step() {}
void Main::Show_Solution() {}

}  // namespace ldv
