// The hints of level 2.
#include "board/main_window.h"

namespace ldv {

// Not built yet: no rule of this level applies, so the chain goes on.
void Main::Try_Tree_Hints() { Try_Pair_Hints(); }

}  // namespace ldv
