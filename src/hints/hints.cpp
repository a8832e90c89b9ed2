// The hint request, the hint chain and the blink list.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Give_Hint() {}
void Main::Blink_Hint() {}
void Main::Close_Hint() {}

}  // namespace ldv
