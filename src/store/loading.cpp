// Loading a puzzle from the pack: Next and Open....
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Next_Puzzle() {}
void Main::Open_Puzzle() {}

}  // namespace ldv
