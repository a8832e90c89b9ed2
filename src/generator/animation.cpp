// The waiting animation shown on the board while a puzzle is generated.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Animate_Generation() {}

}  // namespace ldv
