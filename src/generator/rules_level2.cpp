// The rules of level 2.
#include "generator/rules.h"

namespace ldv {

// Not built yet: these rules find nothing, so the round goes on with the next rule.
void Rate_Corner_Diagonal(Rating&) {}
void Rate_Tree_Gap_Row(Rating&) {}
void Rate_Tree_Gap_Column(Rating&) {}
void Rate_Forced_Trees_Row(Rating&) {}
void Rate_Forced_Trees_Column(Rating&) {}

}  // namespace ldv
