// The rater: solving a puzzle with the rule catalogue for its level and difficulty.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
int Main::Rate_Puzzle() { return -1; }

}  // namespace ldv
