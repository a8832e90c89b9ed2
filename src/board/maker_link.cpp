// Opening the maker's web page in the browser.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Open_Website() {}

}  // namespace ldv
