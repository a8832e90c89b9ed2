// The puzzle generator: places trees and tents at random until the board is full, then keeps
// the puzzle when its solution is unique.
#include "board/main_window.h"

namespace ldv {

// Not built yet.
void Main::Generate_Puzzle() {}

}  // namespace ldv
