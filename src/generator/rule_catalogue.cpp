// The catalogue of the rules the rater tries in every round, in the order it tries them.
#include <array>

#include "generator/rules.h"

namespace ldv {

namespace {

constexpr std::array<RuleEntry, 6> Catalogue{{
    {"1.3", "Single_Tent_Spot", 1, Rate_Single_Tent_Spot},
    {"1.4", "Served_Tree_Field", 1, Rate_Served_Tree_Field},
    {"1.5", "Complete_Row", 1, Rate_Complete_Row},
    {"1.6", "Complete_Column", 1, Rate_Complete_Column},
    {"1.7", "Packing_Row", 1, Rate_Packing_Row},
    {"1.8", "Packing_Column", 1, Rate_Packing_Column},
}};

}  // namespace

std::span<const RuleEntry> Rule_Catalogue() { return Catalogue; }

}  // namespace ldv
