// Boards written as text for tests.
#include "board_fixture.h"

#include <stdexcept>

#include "board/cells.h"
#include "board/main_window.h"
#include "fake_platform.h"

namespace ldv::test {

namespace {

// Only the space character is dropped. A tab stays, so it would count as a column in the clue line
// and reach Code_Of as an unknown letter among the cells of a row.
std::string Without_Blanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

std::int16_t Code_Of(char c) {
  switch (c) {
    case '.':
      return 0;
    case 'g':
      return 1;
    case '^':
      return 2;
    case 'T':
      return 3;
    default:
      throw std::invalid_argument(std::string("unknown cell letter ") + c);
  }
}

// Backtracks over the trees: those before t already hold their tents. On "T^T" above "^..", tree 0
// first takes tent 1 on its east, which leaves tree 2 with none, so tree 0 moves on to tent 3 on
// its south and tree 2 gets tent 1. Both used and dir need one entry per cell.
bool Pair_From(int n, const std::vector<std::int16_t>& cells, const std::vector<int>& trees,
               std::size_t t, std::vector<bool>& used, std::vector<std::int16_t>& dir) {
  if (t == trees.size()) return true;
  const int k = trees[t];
  for (int side = North; side <= West; ++side) {
    const int tent = Tent_Cell(k, side, n);
    // The sign test must come first, as a negative cell would index outside the vectors.
    if (tent < 0 || cells[tent] != 2 || used[tent]) continue;
    used[tent] = true;
    dir[k] = static_cast<std::int16_t>(side);
    if (Pair_From(n, cells, trees, t + 1, used, dir)) return true;
    used[tent] = false;
    dir[k] = 0;
  }
  return false;
}

}  // namespace

BoardFixture Parse_Board(const std::vector<std::string>& lines) {
  if (lines.empty()) throw std::invalid_argument("empty fixture");
  BoardFixture f;
  const std::string cols = Without_Blanks(lines[0]);
  f.n = static_cast<int>(cols.size());
  if (static_cast<int>(lines.size()) != f.n + 1)
    throw std::invalid_argument("fixture is not square");
  // Every character counts as a column here, so a column clue is a single digit, while a row clue
  // may have several.
  for (char c : cols) f.colClues.push_back(c - '0');
  for (int r = 0; r < f.n; ++r) {
    const std::string row = Without_Blanks(lines[r + 1]);
    // At least one character must be left behind the cells for stoi to read. With n = 3, "T^.12"
    // gives the cells "T^." and the clue 12.
    if (static_cast<int>(row.size()) <= f.n) throw std::invalid_argument("row without clue");
    for (int c = 0; c < f.n; ++c) f.cells.push_back(Code_Of(row[c]));
    f.rowClues.push_back(std::stoi(row.substr(f.n)));
  }
  f.tentDir = Pair_Tents(f.n, f.cells);
  return f;
}

std::vector<std::int16_t> Pair_Tents(int n, const std::vector<std::int16_t>& cells) {
  std::vector<int> trees;
  for (int k = 0; k < n * n; ++k)
    if (cells[k] == 3) trees.push_back(k);
  std::vector<bool> used(cells.size(), false);
  std::vector<std::int16_t> dir(cells.size(), 0);
  // One tree without a tent leaves all trees at 0. Tents left over do not count as a failure.
  if (!Pair_From(n, cells, trees, 0, used, dir)) return std::vector<std::int16_t>(cells.size(), 0);
  return dir;
}

std::string Board_Text(int n, const std::vector<std::int16_t>& cells) {
  std::string out;
  for (int k = 0; k < n * n; ++k) {
    const std::int16_t v = cells[k];
    out += v == 0 ? '.' : v == 1 ? 'g' : v == 2 ? '^' : v == 3 ? 'T' : '?';
    if (k % n == n - 1) out += '\n';
  }
  return out;
}

PuzzleRecord Record_Of(const BoardFixture& f, int level) {
  PuzzleRecord rec;
  for (int k = 0; k < f.n * f.n; ++k) {
    rec.Solution[k] = f.cells[k];
    if (f.cells[k] == 3) rec.TentDirection[k] = f.tentDir[k];
  }
  for (int i = 0; i < f.n; ++i) {
    rec.RowCounts[i] = static_cast<std::int16_t>(f.rowClues[i]);
    rec.ColCounts[i] = static_cast<std::int16_t>(f.colClues[i]);
  }
  // Level and size share one number: level 2 with size 10 gives 74, and 74 / 32 is 2 with
  // remainder 10.
  rec.LevelSize = static_cast<std::int16_t>(level * 32 + f.n);
  return rec;
}

void Install(Main& main, const BoardFixture& f) {
  main.PuzzleSize = static_cast<std::int16_t>(f.n);
  main.Layout_Board();
  // Counted afresh, so installing a second fixture does not add to the trees of the first.
  main.TreeCount = 0;
  for (int k = 0; k < f.n * f.n; ++k) {
    main.CellState[k] = f.cells[k];
    main.TentDir[k] = f.tentDir[k];
    if (f.cells[k] == 3) ++main.TreeCount;
  }
  for (int i = 0; i < f.n; ++i) {
    main.RowCnt[i].caption = std::to_string(f.rowClues[i]);
    main.ColCnt[i].caption = std::to_string(f.colClues[i]);
  }
  main.G.PuzzleRec = Record_Of(f);
}

void Clock_Runs_While_Boxes_Open(FakePlatform& fake, Main& main, int seconds) {
  fake.dialogs.whileOpen = [&fake, &main, seconds](const AskedBox&) {
    // Wraps at midnight: 86390 plus 20 seconds becomes 10. The clock moves before the tick, so the
    // tick sees the later time, and it comes once per box however many seconds pass.
    fake.clock.seconds = (fake.clock.seconds + seconds) % 86400;
    if (main.Timer3.enabled) main.Tick_Clock();
  };
}

}  // namespace ldv::test
