// The puzzle generator: scatters tree-and-tent pairs at random until no pair fits, keeps the
// board when its solution is unique and the rules can solve it, stores it and starts it.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#include "board/cells.h"
#include "board/main_window.h"
#include "generator/rules.h"

namespace ldv {

namespace {

constexpr int ShuffleSwaps = 5000;

// A whole number 0 to count - 1 from a uniform draw in [0, 1).
int Draw_Below(RandomSource& random, int count) {
  const int value = static_cast<int>(random.Next() * count);
  // A draw that reaches 1 would point past the end.
  return value < 0 ? 0 : (value >= count ? count - 1 : value);
}

// The tents counted so far per line, and the caption that shows a count: the captions are
// copied from ready texts instead of being read and written as numbers at every pair.
using LineCounts = std::array<int, MaxSize>;
const std::string& Count_Caption(int count) {
  static const std::array<std::string, MaxSize + 1> captions = [] {
    std::array<std::string, MaxSize + 1> texts;
    for (int i = 0; i <= MaxSize; ++i) texts[i] = std::to_string(i);
    return texts;
  }();
  return captions[count];
}

// The neighbour of cell k in direction d (0 up, 1 right, 2 down, 3 left), or -1 off the board.
int Neighbour(int k, int d, int n) { return Tent_Cell(k, d + 1, n); }

// Mixes a seed so that neighbouring counts give unrelated sequences; a bijection, so that
// different inputs never give the same seed.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

void Add_To_Count(Label& label, int& count) { label.caption = Count_Caption(++count); }

// The board is saturated when no open or grass cell has an open orthogonal neighbour: no
// further pair fits anywhere.
bool Saturated(const Main& m) {
  const int n = m.PuzzleSize;
  for (int k = 0; k < n * n; ++k) {
    if (m.CellState[k] >= Tent) continue;
    for (int d = 0; d < 4; ++d) {
      const int t = Neighbour(k, d, n);
      if (t >= 0 && m.CellState[t] == Open) return false;
    }
  }
  return true;
}

void Clear_Record(PuzzleRecord& rec, int n) {
  rec.TentDirection.fill(0);
  rec.Solution.fill(0);
  rec.BestMinutes = rec.BestSeconds = rec.BestPlayer = 0;
  rec.LevelSize = static_cast<std::int16_t>(n);
  rec.RowCounts.fill(0);
  rec.ColCounts.fill(0);
}

// Copies the finished board, the sides of its tents and the counted clues into the record.
void Build_Record(Main& m, PuzzleRecord& rec, const LineCounts& rowTents,
                  const LineCounts& colTents) {
  const int n = m.PuzzleSize;
  for (int k = 0; k < n * n; ++k) {
    if (m.CellState[k] == Tree) rec.TentDirection[k] = m.TentDir[k];
    rec.Solution[k] = m.CellState[k];
  }
  for (int i = 0; i < n; ++i) {
    rec.RowCounts[i] = static_cast<std::int16_t>(rowTents[i]);
    rec.ColCounts[i] = static_cast<std::int16_t>(colTents[i]);
  }
}

// A single-precision number as the user reads it: up to seven significant digits, the user's
// decimal separator.
std::string Single_Text(float value, const std::string& separator) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
  std::string shown;
  for (char c : text) {
    if (c == '.') {
      shown += separator;
    } else {
      shown += c == 'e' ? 'E' : c;
    }
  }
  return shown;
}

}  // namespace

void Main::Grass_Around_Tent(int cell, std::vector<std::int16_t>& board) const {
  const int n = PuzzleSize;
  const int row = cell / n, column = cell % n;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      const int r = row + dr, c = column + dc;
      if ((dr == 0 && dc == 0) || r < 0 || r >= n || c < 0 || c >= n) continue;
      std::int16_t& code = board[r * n + c];
      if (code == Open) code = Grass;
    }
  }
}

void Main::Generate_Puzzle() {
  const int n = PuzzleSize;
  const int cells = n * n;
  if (n < MinSize || n > MaxSize || CellCount != cells ||
      CellState.size() != static_cast<std::size_t>(cells) ||
      TentDir.size() != static_cast<std::size_t>(cells)) {
    return;
  }
  PuzzleRecord& rec = G.PuzzleRec;

  // Ends the generation where it stands when the program is closing.
  const auto stop = [this] {
    Timer1.enabled = false;
    Generating = false;
  };

  Generating = true;
  Prepare_New_Game();
  for (int k = 0; k < cells; ++k) Grid[k].picture = Open;
  AnimRestart = true;
  Timer1.enabled = true;
  Order.assign(static_cast<std::size_t>(cells), 0);
  LabelStap.caption = std::to_string(StepCount);

  // A candidate is kept when the uniqueness search finds no second solution and the rater
  // solves it; the rater is asked only about unique candidates. (Asking the rater first gives
  // the same puzzles, but with the whole rule catalogue a rating costs more than a search at
  // every size: bench/generate_bench, BM_GenerateJudgedInOrder.)
  LineCounts rowTents, colTents;

  Clear_Record(rec, n);
  for (;;) {
    for (int k = 0; k < cells; ++k) {
      CellState[k] = Open;
      TentDir[k] = 0;
      Grid[k].picture = Open;
      Order[k] = static_cast<std::int16_t>(k);
    }
    for (int i = 0; i < n; ++i) {
      RowCnt[i].visible = false;
      RowCnt[i].caption = Count_Caption(0);
      ColCnt[i].visible = false;
      ColCnt[i].caption = Count_Caption(0);
      rowTents[i] = colTents[i] = 0;
    }

    P.random.Seed(Mix(P.clock.High_Resolution_Ticks() + SeedCount++));
    for (int s = 0; s < ShuffleSwaps; ++s) {
      const int a = Draw_Below(P.random, cells);
      const int b = Draw_Below(P.random, cells);
      std::swap(Order[a], Order[b]);
    }
    TreeCount = 0;

    // Passes over the cells in the shuffled order, one direction draw per visit, until no
    // pair fits any more.
    do {
      for (int i = 0; i < cells; ++i) {
        if (P.events.Hand_Over()) return stop();
        const int d = Order[i];
        if (CellState[d] >= Tent) continue;
        const int direction = Draw_Below(P.random, 4);
        const int t = Neighbour(d, direction, n);
        if (t < 0 || CellState[t] != Open) continue;
        CellState[d] = Tree;
        TentDir[d] = static_cast<std::int16_t>(direction + 1);
        CellState[t] = Tent;
        Grass_Around_Tent(t, CellState);
        Add_To_Count(RowCnt[t / n], rowTents[t / n]);
        Add_To_Count(ColCnt[t % n], colTents[t % n]);
        ++TreeCount;
      }
    } while (!Saturated(*this));

    Build_Record(*this, rec, rowTents, colTents);
    // A candidate the search turns down leaves the record as it is; one the rater turns down
    // (-1) clears it before the next board.
    const bool unique = UniquenessStandIn ? UniquenessStandIn() : CheckUniqueSolution();
    if (P.events.Ending()) return stop();
    if (!unique) continue;
    PuzzleLevel = static_cast<std::int16_t>(RatingStandIn ? RatingStandIn() : Rate_Puzzle());
    if (PuzzleLevel != -1) break;
    Clear_Record(rec, n);
  }
  rec.LevelSize = static_cast<std::int16_t>(rec.LevelSize + 32 * PuzzleLevel);
  Save_New();
  G.PersonalRecordIndex = 0;

  Timer1.enabled = false;
  // The report names the level and the difficulty of the accepted rating: a rating of the same
  // record again gives the same, and the game below starts from the trees alone.
  const int level = PuzzleLevel;
  P.dialogs.Message_Box("The new generated puzzle has level " + std::to_string(level) +
                            " with difficulty " +
                            Single_Text(Difficulty, P.dialogs.Decimal_Separator()),
                        "Generate report", MsgIcon::Information, MsgButtons::OK);
  for (int i = 0; i < n; ++i) {
    RowCnt[i].visible = true;
    ColCnt[i].visible = true;
  }
  Generating = false;
  Restart_Puzzle();
}

}  // namespace ldv
