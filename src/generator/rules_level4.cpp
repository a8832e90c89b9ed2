// The slack-one lines and the boxed tree pairs of level 4.
#include <array>
#include <vector>

#include "generator/rules.h"

namespace ldv {

// When a line's runs can hold exactly one tent more than the line still misses, one run holds
// one tent less than it could and every other run is full. Take two marked cells two apart
// (the 1st, 3rd, 5th ... cells of the odd runs): whether they lie in one odd run or in two odd
// runs parted by one closed cell, every such placement puts a tent on one of the three cells
// from the first mark to the second, and a tent there touches the cells beside the middle one
// in the neighbouring lines. So those cells are grass. The slack of an even run marks nothing.
std::optional<Slack> Slack_One_Line(const RuleBoard& board, LineKind kind) {
  const int n = board.N();
  for (int i = 0; i < n; ++i) {
    const Line line{kind, i};
    const int tents = board.Tents_Of(line);
    const int clue = board.Clue(line);
    if (clue <= tents) continue;
    if (!May_Have_Capacity(board, line, clue - tents + 1)) continue;
    const LineRuns runs = Walk_Runs(board, line);
    if (runs.capacity != clue - tents + 1) continue;

    Slack slack{line, {}};
    for (int p = 0; p + 2 < n; ++p) {
      if (!runs.oddMark[static_cast<std::size_t>(p)] ||
          !runs.oddMark[static_cast<std::size_t>(p + 2)])
        continue;
      const int first = board.Line_Cell(line, p), second = board.Line_Cell(line, p + 2);
      const int middle = board.Line_Cell(line, p + 1);
      for (int across : {board.Across_Before(line, middle), board.Across_After(line, middle)})
        if (board.Is(across, Open)) slack.cells.push_back({across, first, second});
    }
    if (!slack.cells.empty()) return slack;
  }
  return std::nullopt;
}

namespace {

// What the scan of a line sees in a cell: grass that can box a pair in, a tree with both cells
// across the line open, or anything else.
enum PairClass { BoxCell = 0, OpenAcrossTree = 1, OtherCell = 2 };

// The scan state after a cell, from the state before it and what the cell is: 0 nothing useful,
// 1 a box seen, 2 one open-across tree right after a box, 3 two of them, 4 the pair closed by
// grass (the two cells before this one), 5 the pair closed by the far edge (this cell and the
// one before). The first cell of a line starts afresh with the edge as a box.
constexpr std::array<int, 3> FirstCell{1, 2, 0};
constexpr std::array<std::array<int, 3>, 4> MiddleCell{
    {{1, 0, 0}, {1, 2, 0}, {1, 3, 0}, {4, 0, 0}}};
constexpr std::array<std::array<int, 3>, 4> LastCell{{{0, 0, 0}, {1, 1, 1}, {0, 5, 0}, {4, 3, 3}}};

constexpr int GrassFound = 0;
constexpr int OneTentFound = 6;
constexpr int TwoTentsFound = 7;
constexpr int BoxSeen = 1;

// One flank cell beside the pair: lines away from the pair's line, its position along the line,
// and whether it touches a tent of the falling placement (the first tree's tent before the line,
// the second tree's after it) or of the rising one.
struct Flank {
  int lines;
  int position;
  bool falling;
};

}  // namespace

// Each tree of a boxed pair must put its tent across the line, and the two tents cannot both lie
// on one side, where they would touch: so one tent lies on each side, falling (the first tree's
// before the line, the second's after it) or rising. Either way the cells two lines away beside
// the pair touch a tent and are grass. When those are settled, the two placements fill every
// line alike and differ only in the flank cells beside the pair that they block: if one
// placement blocks no open cell, swapping it for the other would give a second solution. In a
// puzzle with one solution, then, the other placement's open flank cell holds a tent, or, with
// several open cells there, the first placement itself is the answer.
std::optional<TreePair> Tree_Pair_Line(const RuleBoard& board, LineKind kind) {
  const int n = board.N();
  for (int i = 1; i <= n - 2; ++i) {
    const Line line{kind, i};
    // The cell `lines` lines beyond this one (before it when negative) at a position.
    const auto at = [&](int lines, int position) {
      return board.Line_Cell(Line{kind, i + lines}, position);
    };
    int state = 0;
    for (int j = 0; j < n; ++j) {
      const int k = board.Line_Cell(line, j);
      const PairClass cell =
          board.Is(k, Grass) ? BoxCell
          : board.Is(k, Tree) && board.Is(at(-1, j), Open) && board.Is(at(1, j), Open)
              ? OpenAcrossTree
              : OtherCell;
      const auto old = static_cast<std::size_t>(state);
      state = j == 0 ? FirstCell[cell] : j == n - 1 ? LastCell[old][cell] : MiddleCell[old][cell];
      if (state != 4 && state != 5) continue;

      const int c = j + state - 6;  // the pair lies at positions c and c + 1
      TreePair pair{line, at(0, c), at(0, c + 1), GrassFound, {}, {}};
      for (int far : {at(2, c), at(2, c + 1), at(-2, c), at(-2, c + 1)})
        if (board.Is(far, Open)) pair.grass.push_back(far);
      if (!pair.grass.empty()) return pair;

      const std::array<Flank, 8> flanks{{{-2, c - 1, true},
                                         {-1, c - 1, true},
                                         {1, c - 1, false},
                                         {2, c - 1, false},
                                         {-2, c + 2, false},
                                         {-1, c + 2, false},
                                         {1, c + 2, true},
                                         {2, c + 2, true}}};
      int fallingOpen = 0, risingOpen = 0, firstFalling = NoCell, firstRising = NoCell;
      for (const Flank& flank : flanks) {
        const int f = at(flank.lines, flank.position);
        if (!board.Is(f, Open)) continue;
        if (flank.falling) {
          if (fallingOpen++ == 0) firstFalling = f;
        } else {
          if (risingOpen++ == 0) firstRising = f;
        }
      }
      if (fallingOpen == 0 && risingOpen == 1) {
        pair.state = OneTentFound;
        pair.tents = {firstRising};
      } else if (fallingOpen == 0) {
        pair.state = TwoTentsFound;
        pair.tents = {at(-1, c), at(1, c + 1)};
      } else if (risingOpen == 0 && fallingOpen == 1) {
        pair.state = OneTentFound;
        pair.tents = {firstFalling};
      } else if (risingOpen == 0) {
        pair.state = TwoTentsFound;
        pair.tents = {at(1, c), at(-1, c + 1)};
      } else {
        state = BoxSeen;  // the grass that closed this pair may open the next one
        continue;
      }
      return pair;
    }
  }
  return std::nullopt;
}

// ---- The rater's steps ------------------------------------------------------------------------

namespace {

void Rate_Slack(Rating& rating, LineKind kind) {
  if (const auto slack = Slack_One_Line(rating.board, kind))
    for (const SlackGrass& cell : slack->cells) rating.Make_Grass(cell.grass);
}

void Rate_Tree_Pair(Rating& rating, LineKind kind) {
  const auto pair = Tree_Pair_Line(rating.board, kind);
  if (!pair) return;
  for (int k : pair->grass) rating.Make_Grass(k);
  if (pair->tents.empty()) return;
  for (int k : pair->tents) rating.Make_Tent(k);
  Grass_Around_Tents(rating);
}

}  // namespace

void Rate_Slack_One_Row(Rating& rating) { Rate_Slack(rating, LineKind::Row); }
void Rate_Slack_One_Column(Rating& rating) { Rate_Slack(rating, LineKind::Column); }
void Rate_Tree_Pair_Row(Rating& rating) { Rate_Tree_Pair(rating, LineKind::Row); }
void Rate_Tree_Pair_Column(Rating& rating) { Rate_Tree_Pair(rating, LineKind::Column); }

}  // namespace ldv
