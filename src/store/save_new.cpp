// Appending a newly generated puzzle to its pack.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Save_New() {}

}  // namespace ldv
