// The board size and the sound switch, kept in the settings store.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Read_Settings() {}
void Main::Toggle_Sound() {}
void Main::Choose_Size() {}

}  // namespace ldv
