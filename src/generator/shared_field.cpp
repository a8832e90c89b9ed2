// The shared field of two trees: an open cell that two free trees both reach.
#include "generator/rules.h"

namespace ldv {

// Not built yet: these rules find nothing, so the round goes on with the next rule.
void Rate_Shared_Field_Pair(Rating&) {}

}  // namespace ldv
