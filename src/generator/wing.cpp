// The wing: a tree with two tree neighbours at a right angle.
#include "generator/rules.h"

namespace ldv {

// Not built yet: these rules find nothing, so the round goes on with the next rule.
void Rate_Wing(Rating&) {}

}  // namespace ldv
