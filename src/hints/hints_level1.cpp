// The hints of level 1.
#include "board/main_window.h"

namespace ldv {

// Not built yet: no rule of this level applies, so the chain goes on.
void Main::Try_Simple_Hints() { Try_Tree_Hints(); }

bool Main::Has_Open_Neighbour(int) const { return false; }

}  // namespace ldv
