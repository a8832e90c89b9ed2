// The puzzle-pack files: copying and counting them at start-up.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Copy_Packs() {}
void Main::Count_Puzzles() {}

}  // namespace ldv
