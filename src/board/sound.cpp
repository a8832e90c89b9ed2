// Loading and playing the sounds by slot.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Init_Sound() {}
void Main::Speel(int) {}

}  // namespace ldv
