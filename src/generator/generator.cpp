// The puzzle generator, the uniqueness search and the waiting animation.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Generate_Puzzle() {}
bool Main::CheckUniqueSolution() { return false; }
void Main::Animate_Generation() {}

}  // namespace ldv
