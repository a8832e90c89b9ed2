// The hints of level 5, the last of the hint chain.
#include "board/main_window.h"

namespace ldv {

// Not built yet: no rule of this level applies, so the chain ends.
void Main::Try_Supply_Hints() { No_More_Hints(); }

}  // namespace ldv
