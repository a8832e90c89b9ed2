// The hint of the clusters of trees and tents.
#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

// Not built yet: finds nothing.
bool Try_Cluster_Hint(Main&, const RuleBoard&) { return false; }

}  // namespace ldv
