// The slack-one lines and the boxed tree pairs of level 4.
#include "generator/rules.h"

namespace ldv {

// Not built yet: these rules find nothing, so the round goes on with the next rule.
void Rate_Slack_One_Row(Rating&) {}
void Rate_Slack_One_Column(Rating&) {}
void Rate_Tree_Pair_Row(Rating&) {}
void Rate_Tree_Pair_Column(Rating&) {}

}  // namespace ldv
