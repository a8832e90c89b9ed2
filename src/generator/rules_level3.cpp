// The rules of level 3 but the shared field of two trees.
#include "generator/rules.h"

namespace ldv {

// Not built yet: these rules find nothing, so the round goes on with the next rule.
void Rate_Corner_Pair_Grass(Rating&) {}
void Rate_Last_Tent_Row(Rating&) {}
void Rate_Last_Tent_Column(Rating&) {}

}  // namespace ldv
