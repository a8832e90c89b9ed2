// The hints of level 4.
#include "board/main_window.h"

namespace ldv {

// Not built yet: no rule of this level applies, so the chain goes on.
void Main::Try_Pattern_Hints() { Try_Supply_Hints(); }

}  // namespace ldv
