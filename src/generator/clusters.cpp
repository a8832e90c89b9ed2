// The clusters of trees and tents.
#include "generator/rules.h"

namespace ldv {

// Not built yet: these rules find nothing, so the round goes on with the next rule.
void Rate_Tent_Tree_Cluster(Rating&) {}

}  // namespace ldv
