// The uniqueness search: tries every placement of the tents that fits the clues and answers
// whether the generated one is the only solution.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
bool Main::CheckUniqueSolution() { return false; }

}  // namespace ldv
