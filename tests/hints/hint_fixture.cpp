// A window with a game in play on a board written as text.
#include "hint_fixture.h"

#include <stdexcept>
#include <string>

#include "board/cells.h"

namespace ldv::test {

namespace {

constexpr int SoundBase = 100;  // slot i is loaded as sound id SoundBase + i

// Gives every tent from the t-th on a neighbouring tree of its own that points at it.
bool Serve_Tents(const BoardFixture& f, const std::vector<int>& tents, std::size_t t,
                 std::vector<std::int16_t>& dir) {
  // Every tent has its tree, so the choices made on the way down stay in dir.
  if (t == tents.size()) return true;
  for (int d = 1; d <= 4; ++d) {
    const int tree = Tent_Cell(tents[t], d, f.n);
    // A nonzero dir marks a tree that an earlier tent has already taken, so no two tents share
    // one.
    if (tree < 0 || f.cells[tree] != 3 || dir[tree] != 0) continue;
    // Opposite directions differ by 2: a tree found in direction 1 of the tent points back with 3,
    // one found in direction 4 with 2.
    dir[tree] = static_cast<std::int16_t>(d <= 2 ? d + 2 : d - 2);  // back at the tent
    if (Serve_Tents(f, tents, t + 1, dir)) return true;
    // Frees the tree again, since a later tent found none with this choice and the next direction
    // must start from the same state.
    dir[tree] = 0;
  }
  return false;
}

std::vector<std::int16_t> Right_Directions(const BoardFixture& f) {
  std::vector<int> tents;
  for (int k = 0; k < f.n * f.n; ++k)
    if (f.cells[k] == 2) tents.push_back(k);
  std::vector<std::int16_t> dir(f.cells.size(), 0);
  if (!Serve_Tents(f, tents, 0, dir)) throw std::invalid_argument("a tent without its own tree");
  // Leftover trees get a direction only now, because a nonzero entry would have made them look
  // taken during the matching. A tree without an open neighbour keeps 0.
  for (int k = 0; k < f.n * f.n; ++k) {
    if (f.cells[k] != 3 || dir[k] != 0) continue;
    for (int d = 1; d <= 4 && dir[k] == 0; ++d) {
      const int cell = Tent_Cell(k, d, f.n);
      if (cell >= 0 && f.cells[cell] == 0) dir[k] = static_cast<std::int16_t>(d);
    }
  }
  return dir;
}

}  // namespace

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // With <= a text ending in a newline yields one last empty line, which the blank check drops;
  // after the final line start is size + 1 and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

HintTable::HintTable() {
  for (int slot = 0; slot < 10; ++slot) main.SoundId[slot] = SoundBase + slot;
  main.SoundOn = true;
}

void HintTable::Play(const std::vector<std::string>& board) {
  BoardFixture f = Parse_Board(board);
  f.tentDir = Right_Directions(f);
  Install(main, f);
  Start_Game();
}

void HintTable::Play(const std::vector<std::string>& solution,
                     const std::vector<std::string>& board) {
  const BoardFixture right = Parse_Board(solution);
  const BoardFixture player = Parse_Board(board);
  // Equal sizes are settled first, as the loop below indexes both boards with one k.
  if (right.n != player.n || right.rowClues != player.rowClues || right.colClues != player.colClues)
    throw std::invalid_argument("solution and board differ in size or clues");
  for (int k = 0; k < right.n * right.n; ++k)
    if ((right.cells[k] == 3) != (player.cells[k] == 3))
      throw std::invalid_argument("solution and board differ in trees");
  Install(main, right);
  // Replaces only the cells, after Install has set up the game from the solution; Start_Game then
  // draws the pictures from the player's cells.
  main.CellState = player.cells;
  Start_Game();
}

void HintTable::Lay_Out(int n, const std::vector<int>& rows, const std::vector<int>& columns) {
  main.PuzzleSize = static_cast<std::int16_t>(n);
  main.Layout_Board();
  for (int i = 0; i < n; ++i) {
    main.RowCnt[i].caption = std::to_string(rows[static_cast<std::size_t>(i)]);
    main.ColCnt[i].caption = std::to_string(columns[static_cast<std::size_t>(i)]);
  }
}

void HintTable::Start_Game() {
  for (int k = 0; k < main.CellCount; ++k) main.Grid[k].picture = main.CellState[k];
  main.GameOver = false;
  main.Paused = false;
  main.HintIdle = true;
  main.Generating = false;
  main.StepCount = 0;
  main.MaxStep = 0;
  main.StepHistory.assign(1, 0);
  main.lblHint.caption = "RULES";
  // Set_Buttons runs once the game state above is in place, and Mark comes last so that nothing
  // done during set-up counts as a penalty or sound.
  main.Set_Buttons();
  Mark();
}

void HintTable::Mark() {
  startElapsed_ = main.ElapsedSeconds;
  fake.sound.played.clear();
}

Entries HintTable::Blink_Entries() const {
  Entries out;
  // BlinkLast is an index, not a count: -1 gives an empty list.
  for (int i = 0; i <= main.BlinkLast; ++i) out.emplace_back(main.BlinkCell[i], main.BlinkKind[i]);
  return out;
}

int HintTable::Penalty() const { return main.ElapsedSeconds - startElapsed_; }

std::vector<int> HintTable::Sounds() const {
  std::vector<int> slots;
  // Undoes the offset given in the constructor, so id 108 reads as slot 8.
  for (std::int32_t id : fake.sound.played) slots.push_back(id - SoundBase);
  return slots;
}

std::vector<int> HintTable::Pictures() const {
  std::vector<int> out;
  for (int k = 0; k < main.CellCount; ++k) out.push_back(main.Grid[k].picture);
  return out;
}

}  // namespace ldv::test
