// The catalogue of the rules the rater tries in every round, in the order it tries them.
#include <array>

#include "generator/rules.h"

namespace ldv {

namespace {

// Sets the order in which Rate_Puzzle tries the rules. For each level from 1 to 5 it walks the
// whole table and runs the entries whose level field matches, until one changes the board. The
// level field therefore decides the pass and the score, and the position decides only between
// rules of one level, so moving an entry there can change which rule fires and with it the
// difficulty.
constexpr std::array<RuleEntry, 23> Catalogue{{
    {"1.3", "Single_Tent_Spot", 1, Rate_Single_Tent_Spot},
    {"1.4", "Served_Tree_Field", 1, Rate_Served_Tree_Field},
    {"1.5", "Complete_Row", 1, Rate_Complete_Row},
    {"1.6", "Complete_Column", 1, Rate_Complete_Column},
    {"1.7", "Packing_Row", 1, Rate_Packing_Row},
    {"1.8", "Packing_Column", 1, Rate_Packing_Column},
    {"2.1", "Corner_Diagonal", 2, Rate_Corner_Diagonal},
    {"2.2", "Tree_Gap_Row", 2, Rate_Tree_Gap_Row},
    {"2.3", "Tree_Gap_Column", 2, Rate_Tree_Gap_Column},
    {"2.4", "Forced_Trees_Row", 2, Rate_Forced_Trees_Row},
    {"2.5", "Forced_Trees_Column", 2, Rate_Forced_Trees_Column},
    {"3.1", "Corner_Pair_Grass", 3, Rate_Corner_Pair_Grass},
    {"3.2", "Shared_Field_Pair", 3, Rate_Shared_Field_Pair},
    {"3.3", "Last_Tent_Row", 3, Rate_Last_Tent_Row},
    {"3.4", "Last_Tent_Column", 3, Rate_Last_Tent_Column},
    {"4.1", "Slack_One_Row", 4, Rate_Slack_One_Row},
    {"4.2", "Slack_One_Column", 4, Rate_Slack_One_Column},
    {"4.3", "Tent_Tree_Cluster", 4, Rate_Tent_Tree_Cluster},
    {"4.4", "Tree_Pair_Row", 4, Rate_Tree_Pair_Row},
    {"4.5", "Tree_Pair_Column", 4, Rate_Tree_Pair_Column},
    {"4.6", "Wing", 4, Rate_Wing},
    {"5.1", "Tree_Supply_Row", 5, Rate_Tree_Supply_Row},
    {"5.2", "Tree_Supply_Column", 5, Rate_Tree_Supply_Column},
}};

}  // namespace

// The span points into a constant with static storage, so it stays valid and costs no copy at each
// call.
std::span<const RuleEntry> Rule_Catalogue() { return Catalogue; }

}  // namespace ldv
