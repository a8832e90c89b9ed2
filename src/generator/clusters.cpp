// The clusters of trees and tents: what a whole cluster still needs, and where it can go.
#include <algorithm>
#include <array>
#include <cstdint>

#include "board/main_window.h"
#include "generator/rules.h"

namespace ldv {

namespace {

constexpr std::int16_t NoCluster = 0;  // clusters are numbered from 1

// The scratch of one run, all of it fixed in size: which cluster each tree and tent belongs to,
// the members of the cluster being looked at, and its candidates.
struct ClusterScratch {
  std::array<std::int16_t, MaxCells> clusterOf;  // NoCluster, or the cluster's number
  std::array<std::int16_t, MaxCells> takenBy;    // the last cluster that took the cell
  std::array<int, MaxCells> members;
  std::array<int, MaxCells> candidates;
};

// The tree-tent partner kind of a member: trees link to tents and tents to trees.
std::int16_t Partner_Of(std::int16_t code) { return code == Tree ? Tent : Tree; }

}  // namespace

std::optional<ClusterConclusion> Tent_Tree_Cluster(const RuleBoard& board) {
  const int cells = board.Cell_Count();
  ClusterScratch s;
  std::fill_n(s.clusterOf.begin(), cells, NoCluster);
  std::fill_n(s.takenBy.begin(), cells, NoCluster);
  std::int16_t cluster = NoCluster;

  // Every tree or tent not yet in a cluster starts the next one, so the clusters come in the
  // order of their lowest-index members; each grows at once through all its links.
  for (int seed = 0; seed < cells; ++seed) {
    const std::int16_t code = board.At(seed);
    if ((code != Tree && code != Tent) || s.clusterOf[seed] != NoCluster) continue;
    ++cluster;
    int size = 0, trees = 0, tents = 0;
    s.clusterOf[seed] = cluster;
    s.members[size++] = seed;
    for (int next = 0; next < size; ++next) {
      const int member = s.members[next];
      const std::int16_t kind = board.At(member);
      ++(kind == Tree ? trees : tents);
      for (int neighbour : board.Orthogonal(member)) {
        if (!board.Is(neighbour, Partner_Of(kind)) || s.clusterOf[neighbour] != NoCluster) continue;
        s.clusterOf[neighbour] = cluster;
        s.members[size++] = neighbour;
      }
    }
    if (tents > trees || tents == 0) continue;  // no candidates, or nothing they could settle

    // The candidates: the open cells behind a member tree seen from a member tent beside it.
    // A closed cluster takes only those that no tree outside it can claim.
    const bool closed = trees == tents;
    int taken = 0;
    for (int i = 0; i < size; ++i) {
      const int tree = s.members[i];
      if (!board.Is(tree, Tree)) continue;
      for (int tent : board.Orthogonal(tree)) {
        if (!board.Is(tent, Tent)) continue;
        const int behind = board.Beyond(tent, tree);
        if (!board.Is(behind, Open) || s.takenBy[behind] == cluster) continue;
        if (closed) {
          bool claimed = false;
          for (int other : board.Orthogonal(behind))
            claimed = claimed || (board.Is(other, Tree) && s.clusterOf[other] != cluster);
          if (claimed) continue;
        }
        s.takenBy[behind] = cluster;
        s.candidates[taken++] = behind;
      }
    }
    if (taken == 0 || (!closed && taken != trees - tents)) continue;

    std::sort(s.candidates.begin(), s.candidates.begin() + taken);
    return ClusterConclusion{closed ? ClusterVerdict::AllGrass : ClusterVerdict::AllTents,
                             {s.candidates.begin(), s.candidates.begin() + taken}};
  }
  return std::nullopt;
}

// The rater's step: the first cluster that concludes settles its candidates; tents are followed
// by the grass around them, grass by nothing. A rating in which this rule ran leaves the
// window's blink list empty.
void Rate_Tent_Tree_Cluster(Rating& rating) {
  rating.window.BlinkLast = -1;
  const auto found = Tent_Tree_Cluster(rating.board);
  if (!found) return;
  if (found->verdict == ClusterVerdict::AllGrass) {
    for (int k : found->cells) rating.Make_Grass(k);
    return;
  }
  for (int k : found->cells) rating.Make_Tent(k);
  Grass_Around_Tents(rating);
}

}  // namespace ldv
