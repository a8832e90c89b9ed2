// The hints of level 3.
#include "board/main_window.h"

namespace ldv {

// Not built yet: no rule of this level applies, so the chain goes on.
void Main::Try_Pair_Hints() { Try_Pattern_Hints(); }

}  // namespace ldv
