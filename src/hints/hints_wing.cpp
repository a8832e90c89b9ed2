// The hint of the wing.
#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

// Not built yet: finds nothing.
bool Try_Wing_Hint(Main&, const RuleBoard&) { return false; }

}  // namespace ldv
