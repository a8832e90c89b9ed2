// The rules of level 5: the supply of trees to the lines.
#include "generator/rules.h"

namespace ldv {

// Not built yet: these rules find nothing, so the round goes on with the next rule.
void Rate_Tree_Supply_Row(Rating&) {}
void Rate_Tree_Supply_Column(Rating&) {}

}  // namespace ldv
