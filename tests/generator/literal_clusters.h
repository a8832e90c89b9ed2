// The cluster rule done the long way, as it was first described: each cluster grows by whole
// passes over the board until a pass adds nothing, then every open cell of the board is tested
// against it, and the candidates are kept in a growing list. Slow, but plainly right: the
// oracle of the rule's flood fill in the tests, and its yardstick in the benchmarks.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace ldv::test {

struct LiteralClusterRun {
  std::vector<std::int16_t> board;  // the board after the rule
  bool changed = false;
  bool tents = false;      // what the concluding cluster settled: tents, or else grass
  std::vector<int> cells;  // its candidate list, in list order; empty when none concluded
};

// One run of the cluster rule on an n x n board of codes (0 open, 1 grass, 2 tent, 3 tree),
// automatic grass after tents included.
inline LiteralClusterRun Literal_Tent_Tree_Cluster(std::vector<std::int16_t> cellState, int n) {
  constexpr int Up = 0, Right = 1, Down = 2, Left = 3;
  const int cellCount = n * n;
  auto row = [n](int k) { return k / n; };
  auto column = [n](int k) { return k % n; };
  // The cell `steps` steps from k in direction d, or -1 where that leaves the board.
  auto step = [&](int k, int d, int steps) {
    switch (d) {
      case Up:
        return row(k) >= steps ? k - steps * n : -1;
      case Right:
        return column(k) <= n - 1 - steps ? k + steps : -1;
      case Down:
        return row(k) <= n - 1 - steps ? k + steps * n : -1;
      default:
        return column(k) >= steps ? k - steps : -1;
    }
  };

  std::vector<int> groupOf(static_cast<std::size_t>(cellCount), -1);
  int clusterCount = 0;
  std::vector<int> clusterTrees{0}, clusterTents{0}, clusterCandidates{0};  // from index 1
  std::vector<int> blinkCell;
  int blinkLast = -1;

  auto member = [&](int k, int c, std::int16_t code) {
    return k >= 0 && cellState[k] == code && groupOf[k] == c;
  };
  auto candidateTest = [&](int k, int c, int d) {
    const int one = step(k, d, 1), two = step(k, d, 2);
    return two >= 0 && member(one, c, 3) && member(two, c, 2);
  };
  auto take = [&](int k, int c) {
    clusterCandidates[c] += 1;
    blinkLast += 1;
    blinkCell.resize(static_cast<std::size_t>(blinkLast) + 1);
    blinkCell[blinkLast] = k;
  };
  auto testCell = [&](int k, int c) {
    for (int d = Up; d <= Left; ++d)
      if (candidateTest(k, c, d)) return take(k, c);
  };

  LiteralClusterRun run;
  for (int k = 0; k < cellCount; ++k) {
    if ((cellState[k] != 2 && cellState[k] != 3) || groupOf[k] != -1) continue;
    const int c = ++clusterCount;
    groupOf[k] = c;
    clusterTrees.push_back(cellState[k] == 3 ? 1 : 0);
    clusterTents.push_back(cellState[k] == 2 ? 1 : 0);
    clusterCandidates.push_back(0);

    for (bool added = true; added;) {
      added = false;
      for (int j = 0; j < cellCount; ++j) {
        if ((cellState[j] != 2 && cellState[j] != 3) || groupOf[j] != -1) continue;
        const std::int16_t other = cellState[j] == 2 ? 3 : 2;
        for (int d = Up; d <= Left; ++d) {
          if (!member(step(j, d, 1), c, other)) continue;
          groupOf[j] = c;
          (cellState[j] == 2 ? clusterTents[c] : clusterTrees[c]) += 1;
          added = true;
          break;
        }
      }
    }

    if (clusterTrees[c] > clusterTents[c]) {
      for (int j = 0; j < cellCount; ++j)
        if (cellState[j] == 0) testCell(j, c);
      if (clusterCandidates[c] == clusterTrees[c] - clusterTents[c]) {
        for (int i = 0; i <= blinkLast; ++i) cellState[blinkCell[i]] = 2;
        for (int t = 0; t < cellCount; ++t) {
          if (cellState[t] != 2) continue;
          for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
              const int r = row(t) + dr, col = column(t) + dc;
              if (r >= 0 && r < n && col >= 0 && col < n && cellState[r * n + col] == 0)
                cellState[r * n + col] = 1;
            }
        }
        run.changed = true;
        run.tents = true;
        run.cells.assign(blinkCell.begin(), blinkCell.begin() + blinkLast + 1);
        break;
      }
      blinkLast = -1;
    } else if (clusterTrees[c] == clusterTents[c]) {
      for (int j = 0; j < cellCount; ++j) {
        if (cellState[j] != 0) continue;
        int outside = 0;
        for (int d = Up; d <= Left; ++d) {
          const int neighbour = step(j, d, 1);
          if (neighbour >= 0 && cellState[neighbour] == 3 && groupOf[neighbour] != c) ++outside;
        }
        if (outside == 0) testCell(j, c);
      }
      if (clusterCandidates[c] > 0) {
        for (int i = 0; i <= blinkLast; ++i) cellState[blinkCell[i]] = 1;
        run.changed = true;
        run.cells.assign(blinkCell.begin(), blinkCell.begin() + blinkLast + 1);
        break;
      }
      blinkLast = -1;
    }
  }
  run.board = std::move(cellState);
  return run;
}

}  // namespace ldv::test
