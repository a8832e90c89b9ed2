// The hint of the clusters of trees and tents: the candidates of the first cluster that
// concludes blink as tents or as grass.
#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

namespace {

constexpr int ProposeGrass = -1;
constexpr int ProposeTent = -2;
constexpr int ClusterPenalty = 40;

const char* const ClusterTentsMessage =
    "All possible placements for a cluster of Trees and Tents points out that the blinking "
    "cell(s) must be a Tent! Click HERE to continue...";
const char* const ClusterGrassMessage =
    "All possible placements for a cluster of Trees and Tents points out that the blinking "
    "cell(s) must be grass! Click HERE to continue...";

}  // namespace

bool Try_Cluster_Hint(Main& m, const RuleBoard& board) {
  const auto found = Tent_Tree_Cluster(board);
  if (!found) return false;
  const bool tents = found->verdict == ClusterVerdict::AllTents;
  for (int k : found->cells) m.Add_Blink(k, tents ? ProposeTent : ProposeGrass);
  m.Show_Found_Hint(ClusterPenalty, tents ? ClusterTentsMessage : ClusterGrassMessage, HintSound);
  return true;
}

}  // namespace ldv
