// Puzzles with one solution and the states a rating passes through.
#include "fakes/rating_states.h"

#include <map>
#include <tuple>

#include "fakes/fake_platform.h"

namespace ldv::test {

// Boards are kept per exact triple of arguments, so asking for 200 and then 300 searches twice.
// Adding to a std::map leaves its other elements in place, so references given out earlier stay
// good.
const std::vector<CandidateBoard>& Unique_Candidates(int n, int count, std::uint64_t firstSeed) {
  static std::map<std::tuple<int, int, std::uint64_t>, std::vector<CandidateBoard>> made;
  std::vector<CandidateBoard>& boards = made[{n, count, firstSeed}];
  if (!boards.empty() || count <= 0) return boards;
  FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  // Rejected seeds are skipped: if seed 2 fails, two boards from seed 1 on come from seeds 1 and 3
  // or later.
  for (std::uint64_t seed = firstSeed; static_cast<int>(boards.size()) < count; ++seed) {
    CandidateBoard b = Make_Candidate(n, seed);
    Put_Candidate(main, b);
    if (main.CheckUniqueSolution()) boards.push_back(std::move(b));
  }
  return boards;
}

void Put_Puzzle(Main& m, const CandidateBoard& b) {
  m.PuzzleSize = static_cast<std::int16_t>(b.n);
  m.Layout_Board();
  PuzzleRecord& rec = m.G.PuzzleRec;
  // Clears what a larger puzzle may have left beyond the cells and clues written below.
  rec = PuzzleRecord{};
  rec.LevelSize = static_cast<std::int16_t>(b.n);
  for (int k = 0; k < b.n * b.n; ++k) {
    rec.Solution[k] = b.cells[k];
    if (b.cells[k] == Tree) rec.TentDirection[k] = b.tentDir[k];
  }
  for (int i = 0; i < b.n; ++i) {
    rec.RowCounts[i] = static_cast<std::int16_t>(b.rowClues[i]);
    rec.ColCounts[i] = static_cast<std::int16_t>(b.colClues[i]);
  }
  m.TreeCount = static_cast<std::int16_t>(b.trees);
}

Targets Targets_Of(const Main& m) {
  Targets t;
  for (int i = 0; i < m.PuzzleSize; ++i) {
    t.rows.push_back(m.G.PuzzleRec.RowCounts[i]);
    t.columns.push_back(m.G.PuzzleRec.ColCounts[i]);
  }
  return t;
}

// Each round applies the first rule in the catalogue that changes something, then starts again
// from the top. The level is the highest among the rules applied: levels 1, 3, 2 give 3.
int Walk_Rating(Main& m, const std::function<void(Rating&)>& visit) {
  const int cells = m.PuzzleSize * m.PuzzleSize;
  const PuzzleRecord& rec = m.G.PuzzleRec;
  for (int k = 0; k < cells; ++k) m.CellState[k] = rec.Solution[k] == Tree ? Tree : Open;
  const Targets targets = Targets_Of(m);
  Rating rating(m, targets.rows, targets.columns);
  Rate_No_Tree_Neighbour(rating);
  for (;;) {
    visit(rating);
    // Reset after visit, so that only a rule of this round can set it.
    rating.Changed = false;
    for (const RuleEntry& rule : Rule_Catalogue()) {
      rule.rate(rating);
      if (!rating.Changed) continue;
      if (rating.RatingLevel < rule.level) rating.RatingLevel = rule.level;
      break;
    }
    bool solved = true;
    for (int k = 0; k < cells && solved; ++k) solved = m.CellState[k] == rec.Solution[k];
    if (solved) return rating.RatingLevel;
    // The solution test comes first, so -1 means that no rule changed anything and cells still
    // differ.
    if (!rating.Changed) return -1;
  }
}

// Cells are found by comparing the board before and after, so writing the code a cell already
// holds is not reported. Only CellState is put back; other window fields the step alters keep
// their new values.
std::vector<Written> Try_Step(Main& m, const Targets& targets, RaterStep step, bool* changed) {
  const std::vector<std::int16_t> before = m.CellState;
  Rating rating(m, targets.rows, targets.columns);
  step(rating);
  std::vector<Written> written;
  for (std::size_t k = 0; k < before.size(); ++k)
    if (m.CellState[k] != before[k]) written.push_back({static_cast<int>(k), m.CellState[k]});
  m.CellState = before;
  if (changed != nullptr) *changed = rating.Changed;
  return written;
}

}  // namespace ldv::test
