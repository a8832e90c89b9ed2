// The rater: solving a puzzle with the rule catalogue for its level and difficulty.
#include <array>
#include <cstddef>

#include "board/main_window.h"
#include "generator/rules.h"

namespace ldv {

namespace {

constexpr int TopLevel = 5;
constexpr float StuckPenalty = 2.0f;

// The work board is complete when it matches the solution cell for cell, open cells included.
bool Matches_Solution(const Main& m, int cells) {
  for (int k = 0; k < cells; ++k)
    if (m.CellState[static_cast<std::size_t>(k)] !=
        m.G.PuzzleRec.Solution[static_cast<std::size_t>(k)])
      return false;
  return true;
}

}  // namespace

// Solves the puzzle of PuzzleRec by logic alone, one rule per round: each round the first rule
// (in catalogue order) that changes the board is carried out and the round scores its level.
// The result is the highest level needed, or -1 when the rules get stuck; Difficulty grows by
// level / (2 N) per round and by 2 for the round that found nothing.
int Main::Rate_Puzzle() {
  const int n = PuzzleSize;
  if (n < MinSize || n > MaxSize || CellCount != n * n ||
      CellState.size() < static_cast<std::size_t>(n * n))
    return -1;
  const int cells = n * n;

  for (int k = 0; k < cells; ++k)
    CellState[static_cast<std::size_t>(k)] =
        G.PuzzleRec.Solution[static_cast<std::size_t>(k)] == Tree ? Tree : Open;
  std::array<int, MaxSize> rowTarget{}, colTarget{};
  for (int i = 0; i < n; ++i) {
    rowTarget[static_cast<std::size_t>(i)] = G.PuzzleRec.RowCounts[static_cast<std::size_t>(i)];
    colTarget[static_cast<std::size_t>(i)] = G.PuzzleRec.ColCounts[static_cast<std::size_t>(i)];
  }
  Rating rating(*this, rowTarget, colTarget);

  Difficulty = 0.0f;
  const float stepUnit = static_cast<float>(1.0 / (2.0 * n));
  Rate_No_Tree_Neighbour(rating);

  for (;;) {
    rating.Changed = false;
    rating.Scored = false;
    for (int level = 1; level <= TopLevel; ++level) {
      for (const RuleEntry& rule : Rule_Catalogue()) {
        if (rule.level != level || rating.Changed) continue;
        rule.rate(rating);
        if (rating.Changed && rating.RatingLevel < level) rating.RatingLevel = level;
      }
      if (rating.Scored) continue;
      if (rating.Changed) {
        const float step = static_cast<float>(level) * stepUnit;
        Difficulty = Difficulty + step;
        rating.Scored = true;
      } else if (level == TopLevel) {
        Difficulty = Difficulty + StuckPenalty;
      }
    }
    if (Matches_Solution(*this, cells)) return rating.RatingLevel;
    if (!rating.Changed) return -1;
  }
}

}  // namespace ldv
