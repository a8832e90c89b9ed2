// The vocabulary of the deduction rules: the board a rule reads, its cells and neighbours, its
// lines with their clues and runs, and the catalogue of the rules that the rater tries each round.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "board/cells.h"
#include "store/records.h"

namespace ldv {

class Main;

// What a rule reads for a cell that is not on the board: no code at all.
constexpr std::int16_t OffBoard = -1;
// A neighbour that is not on the board.
constexpr int NoCell = -1;

enum class LineKind { Row, Column };

// A row (index r, cells left to right) or a column (index c, cells top down).
struct Line {
  LineKind kind;
  int index;
};

// The board as a rule sees it: the cells, the side N and the clue of every line. Rules read the
// board only through this view; the rater and the hint engine each build one from their own
// state, and the few ways in which a hint judges differently from the rater are named here.
class RuleBoard {
 public:
  // A view of the first n x n cells with the clues of the rows and columns. A side outside
  // 6 to 18, or fewer cells than n x n, gives an empty board on which no rule finds anything.
  RuleBoard(std::span<const std::int16_t> cells, int n, std::span<const int> rowClues,
            std::span<const int> colClues);

  int N() const { return n_; }
  int Cell_Count() const { return n_ * n_; }
  // Row and column of a cell on the board.
  int Row_Of(int k) const { return k / n_; }
  int Column_Of(int k) const { return k % n_; }
  bool On_Board(int k) const { return k >= 0 && k < n_ * n_; }

  // The code of cell k, or OffBoard for a cell outside the board.
  std::int16_t At(int k) const {
    return On_Board(k) ? cells_[static_cast<std::size_t>(k)] : OffBoard;
  }
  bool Is(int k, std::int16_t code) const { return At(k) == code; }

  // The orthogonal neighbours, each NoCell where the board ends (and for a cell that is not on
  // the board); a step left from column 0 or right from column N - 1 never wraps to another row.
  int Up(int k) const { return On_Board(k) && Row_Of(k) > 0 ? k - n_ : NoCell; }
  int Right(int k) const { return On_Board(k) && Column_Of(k) < n_ - 1 ? k + 1 : NoCell; }
  int Down(int k) const { return On_Board(k) && Row_Of(k) < n_ - 1 ? k + n_ : NoCell; }
  int Left(int k) const { return On_Board(k) && Column_Of(k) > 0 ? k - 1 : NoCell; }
  // The cell dRow rows down and dColumn columns right of cell k (negative steps go up and
  // left), or NoCell where that leaves the board. Rules reach every cell two or more steps
  // away through here, so a pattern never wraps from one row into the next.
  int Cell_At(int k, int dRow, int dColumn) const {
    if (!On_Board(k)) return NoCell;
    const int r = Row_Of(k) + dRow, c = Column_Of(k) + dColumn;
    return r >= 0 && r < n_ && c >= 0 && c < n_ ? r * n_ + c : NoCell;
  }
  // The cell beyond `through` seen from `from`: one more step in the same direction.
  int Beyond(int from, int through) const {
    if (!On_Board(from) || !On_Board(through)) return NoCell;
    return Cell_At(through, Row_Of(through) - Row_Of(from), Column_Of(through) - Column_Of(from));
  }
  // Up, right, down, left.
  // Up, right, down, left, as worked out for every cell when the board is made.
  std::array<int, 4> Orthogonal(int k) const {
    return On_Board(k) ? sides_[static_cast<std::size_t>(k)]
                       : std::array<int, 4>{NoCell, NoCell, NoCell, NoCell};
  }
  // Up, up-left, up-right, right, down, down-left, down-right, left.
  std::array<int, 8> Eight(int k) const;
  // How many of the orthogonal neighbours hold the code.
  int Count_Orthogonal(int k, std::int16_t code) const;

  // The cell at a position of a line, and the two cells beside it across the line: above and
  // below for a row, left and right for a column (NoCell where the board ends).
  int Line_Cell(Line line, int position) const {
    if (line.index < 0 || line.index >= n_ || position < 0 || position >= n_) return NoCell;
    return line.kind == LineKind::Row ? line.index * n_ + position : position * n_ + line.index;
  }
  int Across_Before(Line line, int k) const { return line.kind == LineKind::Row ? Up(k) : Left(k); }
  int Across_After(Line line, int k) const {
    return line.kind == LineKind::Row ? Down(k) : Right(k);
  }
  int Clue(Line line) const {
    if (line.index < 0 || line.index >= n_) return 0;
    return line.kind == LineKind::Row ? rowClue_[static_cast<std::size_t>(line.index)]
                                      : colClue_[static_cast<std::size_t>(line.index)];
  }
  // The tents, the open cells and the trees of a line, and the trees of the board in index
  // order, counted once when the board is made and kept up to date by the rater's writes
  // (Rating::Write_Open_Cell): the cells must change in no other way while a board is in use.
  int Tents_Of(Line line) const { return Line_Count(line, rowTents_, colTents_); }
  int Open_Of(Line line) const { return Line_Count(line, rowOpen_, colOpen_); }
  int Trees_Of(Line line) const { return Line_Count(line, rowTrees_, colTrees_); }
  // How many orthogonal neighbours of cell k are open, kept up to date in the same way.
  int Open_Beside(int k) const {
    return On_Board(k) ? openBeside_[static_cast<std::size_t>(k)] : 0;
  }
  std::span<const int> Trees() const {
    return std::span(trees_).first(static_cast<std::size_t>(treeCount_));
  }

  // A hint judges a served tree's last open cell only when it lies opposite the tent. On the
  // rater's board, which grasses around every tent at once, the other case cannot occur.
  bool servedFieldOppositeTent = false;

 private:
  friend struct Rating;
  using LineCounts = std::array<int, MaxSize>;
  int Line_Count(Line line, const LineCounts& rows, const LineCounts& columns) const {
    if (line.index < 0 || line.index >= n_) return 0;
    return line.kind == LineKind::Row ? rows[static_cast<std::size_t>(line.index)]
                                      : columns[static_cast<std::size_t>(line.index)];
  }
  // Cell k, open until now, has just become grass or a tent.
  void Open_Cell_Decided(int k, std::int16_t code) {
    const auto r = static_cast<std::size_t>(Row_Of(k)), c = static_cast<std::size_t>(Column_Of(k));
    --rowOpen_[r];
    --colOpen_[c];
    for (int neighbour : Orthogonal(k))
      if (neighbour != NoCell) --openBeside_[static_cast<std::size_t>(neighbour)];
    if (code == Tent) {
      ++rowTents_[r];
      ++colTents_[c];
    }
  }

  std::span<const std::int16_t> cells_;
  int n_ = 0;
  std::array<int, MaxSize> rowClue_{}, colClue_{};
  LineCounts rowTents_{}, colTents_{}, rowOpen_{}, colOpen_{}, rowTrees_{}, colTrees_{};
  std::array<int, MaxCells> trees_{};
  int treeCount_ = 0;
  std::array<std::array<int, 4>, MaxCells> sides_{};
  std::array<int, MaxCells> openBeside_{};
};

// The capacity of a run of L open cells: the most tents it holds without two touching.
constexpr int Run_Capacity(int length) { return (length + 1) / 2; }

// The runs of open cells of one line, by position in the line: the 1st, 3rd, 5th ... cell of
// every odd run (the only cells where a full odd run can hold its tents), every cell of an even
// run, and the capacity of all the runs together.
struct LineRuns {
  std::array<bool, MaxSize> oddMark{};
  std::array<bool, MaxSize> evenMark{};
  int capacity = 0;
};
LineRuns Walk_Runs(const RuleBoard& board, Line line);
// False when the runs of the line cannot hold exactly `capacity` tents, judged from its count
// of open cells alone; true when they may.
bool May_Have_Capacity(const RuleBoard& board, Line line, int capacity);

// ---- What the rules of level 1 find ------------------------------------------------------------

// A tree and the one cell a rule concludes something about.
struct TreeField {
  int tree;
  int field;
};

// What packing a line finds: the cells of its odd runs that must hold tents; or, when the line
// has only even runs, the open cells across the line beside them, which must be grass, with the
// cells of the even runs themselves.
struct Packing {
  Line line;
  std::vector<int> tents;
  std::vector<int> grass;
  std::vector<int> evenRuns;
};

// Open cells with no tree among their orthogonal neighbours, in index order.
std::vector<int> No_Tree_Neighbour(const RuleBoard& board);
// True when one of the eight neighbours of cell k is open.
bool Has_Open_Neighbour(const RuleBoard& board, int k);
// The first free tree with exactly one open orthogonal neighbour, with that neighbour.
std::optional<TreeField> Single_Tent_Spot(const RuleBoard& board);
// The first tree with its tent and one open neighbour where neither the open cell nor the tent
// touches another tree, with that open cell.
std::optional<TreeField> Served_Tree_Field(const RuleBoard& board);
// The open cells of the first row (or column) that holds all its tents and still has one.
std::vector<int> Complete_Line(const RuleBoard& board, LineKind kind);
// The first row (or column) whose missing tents equal the capacity of its runs and where that
// settles at least one cell.
std::optional<Packing> Packing_Line(const RuleBoard& board, LineKind kind);

// ---- What the rules of level 2 find ------------------------------------------------------------

// An open cell between two trees of a line, with the tree before it (left, or above) and the
// tree after it (right, or below).
struct TreeGap {
  int gap;
  int before;
  int after;
};

// What a line of forced trees finds: the trees of the line that can only put their tents beside
// themselves in the line, in line order, and the line's other open cells, which must be grass.
struct ForcedTrees {
  Line line;
  std::vector<int> trees;
  std::vector<int> grass;
};

// The first free tree whose only two open neighbours stand at a right angle and whose cell
// diagonally between them is still open, with that diagonal cell.
std::optional<TreeField> Corner_Diagonal(const RuleBoard& board);
// The first open cell between two trees of a row (or column) that neither tree can spare.
std::optional<TreeGap> Tree_Gap(const RuleBoard& board, LineKind kind);
// The first row (or column) whose tents and forced trees account for its clue while it still
// has another open cell.
std::optional<ForcedTrees> Forced_Trees(const RuleBoard& board, LineKind kind);

// ---- What the rules of level 3 find ------------------------------------------------------------

// An open cell that must be grass, with the two trees whose placements prove it.
struct FieldOfTwoTrees {
  int field;
  int treeA;
  int treeB;
};

// The first open cell, rows top down and each row left to right, with two trees at a right
// angle neither of which could take its tent elsewhere if the other took the cell; the trees
// in the order of the pair: up then right, right then down, down then left, left then up.
std::optional<FieldOfTwoTrees> Corner_Pair_Grass(const RuleBoard& board);

// The first open cell between two trees of a row (or column) that misses one tent, where no
// tent stands on either tree's far side or across the line beside either tree; the trees in
// line order.
std::optional<FieldOfTwoTrees> Last_Tent_Line(const RuleBoard& board, LineKind kind);

// How the placements of two free trees around the open cell they share work out, by which of
// their other cells are open. An in-line pair stands on opposite sides of the cell; a corner
// pair at a right angle, with S the second cell both trees touch. T and U name the two trees
// of a corner case in either order: "far" is a tree's cell away from the shared field, "back"
// its cell away from S, and "corner" one of its diagonal neighbours.
enum class SharedFieldCase {
  InLineTent,      // the tree with the open far cell has no other: its tent is there
  InLineCorner,    // it has one open side cell too: the corner between far and side is grass
  FarWithBack,     // S closed, T only far, U only back: T's tent on its far cell
  BackWithBack,    // S closed, both only back: both tents on the back cells
  BackWithBoth,    // S closed, T only back, U far and back: U's far-back corner is grass
  LoneWithFar,     // S open, T nothing else, U far: tents on the field and on U's far cell
  LoneWithBack,    // S open, T nothing else, U back: tents on S and on U's back cell
  LoneWithBoth,    // S open, T nothing else, U far and back: U's three corners are grass
  FarBesideBack,   // S open, T far, U back: T's far-S corner and U's back-field corner grass
  FarBesideFar,    // S open, both far: S is grass
  BackBesideBack,  // S open, both back: the field is grass
};

// One open cell with exactly two free tree neighbours, and its case. The cells are what the
// case concludes, tents or grass, NoCell where unused: for the tents and for the two corners
// across S, the first tree's before the second tree's; for LoneWithBoth U's corners between
// far and S, between far and back, and between back and the field; for BackWithBoth the one
// corner the hint shows, which the rater does not conclude.
struct SharedField {
  int field;
  int firstTree;  // the tree with the smaller index
  int secondTree;
  int shared;  // S of a corner pair, NoCell for an in-line pair
  SharedFieldCase kind;
  bool tents;
  std::array<int, 3> cells;
};

// The case of the open cell k, when it has exactly two tree neighbours, both free, and their
// placements fall under one of the cases.
std::optional<SharedField> Shared_Field_At(const RuleBoard& board, int k);

// Which form of the shared-field rule judges a case. The hint also shows the corner of
// BackWithBoth, which the rater leaves alone.
enum class SharedFieldForm { Rater, Hint };

// True when the form concludes something from the case on the board: a tent, or grass on at
// least one of its cells that is still open.
bool Shared_Field_Concludes(const RuleBoard& board, const SharedField& found, SharedFieldForm form);

// The first open cell in index order whose case the form concludes something from.
std::optional<SharedField> Shared_Field_Pair(const RuleBoard& board, SharedFieldForm form);

// ---- What the slack and tree-pair rules of level 4 find ---------------------------------------

// Two marked cells two apart on a line whose runs hold one tent more than it misses, and an open
// cell across the line beside the cell between them: a tent of the pair touches it in every
// placement, so it is grass.
struct SlackGrass {
  int grass;
  int first, second;  // the marked cells of the pair
};

// What a line with one tent of slack settles: pair by pair along the line, for each pair first
// the open cell before the line (above a row, left of a column), then the one after it.
struct Slack {
  Line line;
  std::vector<SlackGrass> cells;
};

// The first row (or column) that misses a tent, whose runs can hold exactly one tent more than
// it misses, and where a pair of marks has an open cell beside it.
std::optional<Slack> Slack_One_Line(const RuleBoard& board, LineKind kind);

// Two trees side by side in a line (one above the other for a column), boxed in along the line
// by grass or the edge, with the four cells across the line from them open; and what that
// settles. The scan state tells which: 0 when the cells two lines away are grass, 6 when one
// flank leaves the only tent that keeps the puzzle to one solution, 7 when the two tents of one
// placement do.
struct TreePair {
  Line line;  // the line of the two trees
  int firstTree, secondTree;
  int state;
  std::vector<int> grass;  // state 0, in the order the rule looks at them
  std::vector<int> tents;  // states 6 and 7
};

// The first boxed tree pair, rows 1 to N - 2 top down (columns 1 to N - 2 left to right), that
// settles something.
std::optional<TreePair> Tree_Pair_Line(const RuleBoard& board, LineKind kind);

// ---- What the cluster rule finds --------------------------------------------------------------

// What a cluster of trees and tents settles: tents on all its candidates, or grass on them.
enum class ClusterVerdict { AllTents, AllGrass };

// The conclusion of the first cluster that concludes: the verdict and the open cells it
// settles, in index order.
struct ClusterConclusion {
  ClusterVerdict verdict;
  std::vector<int> cells;
};

// Trees and tents linked through tree-tent adjacency form clusters, taken in the order of their
// lowest-index member. A member tree beside a member tent can still have its tent only on the
// open cell straight behind it, seen from that tent: that cell is a candidate of the cluster.
// An open cluster (more trees than tents) whose candidates number its missing tents has a tent
// on each; a closed cluster (as many trees as tents) claims no more cells, so its candidates
// that touch no tree outside it are grass. Gives the first cluster that concludes, if any.
std::optional<ClusterConclusion> Tent_Tree_Cluster(const RuleBoard& board);

// ---- What the wing finds ----------------------------------------------------------------------

// The cell alongA steps from the centre of a wing towards its tree A and alongB steps towards
// its tree B (negative counts step away from them), or NoCell off the board. The orientation
// names the trees: 1 A above and B left of the centre, 2 A above and B right, 3 A left and B
// below, 4 A right and B below.
int Wing_Cell(const RuleBoard& board, int centre, int orientation, int alongA, int alongB);

// What a cell of a wing's conclusion is: a tree whose tent it is about, a place that tree could
// take (shown, not concluded), or a tent or grass that follows.
enum class WingMark { TreeShown, PlaceShown, TentFollows, GrassFollows };

struct WingEntry {
  int cell;
  WingMark mark;
};

// How a wing's case concludes: a fourth tree loses the corner cell (grass) or is left with one
// place (tent), two further trees have one place each, the cell between the wing's outer trees
// takes a tent, or cells beyond the wing are grass.
enum class WingConclusion { FourthTreeGrass, FourthTreeTent, TwoTents, TentBetween, GrassBeyond };

// The first wing, in index order of its centre, for which one of the nine cases concludes
// something, with the case and its cells in the order they are shown and carried out.
struct WingFinding {
  int centre = NoCell;
  int orientation = 0;  // 1 to 4, as for Wing_Cell
  int openA = 0, openB = 0;
  int wingCase = 0;  // 1 to 9
  WingConclusion conclusion = WingConclusion::GrassBeyond;
  std::array<WingEntry, 6> entries{};
  int entryCount = 0;

  std::span<const WingEntry> Entries() const {
    return std::span(entries).first(static_cast<std::size_t>(entryCount));
  }
};
std::optional<WingFinding> Find_Wing(const RuleBoard& board);

// ---- What the rules of level 5 find ------------------------------------------------------------

// Trees whose tents must all go across into the neighbouring line, each with the cell for its
// tent. After line `after`, a deficit (fewer trees than clues so far) is made up by the trees of
// the next line, whose tents go back into line `after`; a surplus is carried by the trees of
// line `after`, whose tents go forward into the next line.
struct TreeSupply {
  LineKind kind = LineKind::Row;
  int after = 0;
  bool deficit = false;
  std::array<TreeField, MaxSize> pairs{};
  int pairCount = 0;

  std::span<const TreeField> Pairs() const {
    return std::span(pairs).first(static_cast<std::size_t>(pairCount));
  }
};
// The first line, in scan order, whose running sums of trees and clues force at least one tent
// into an open cell.
std::optional<TreeSupply> Tree_Supply(const RuleBoard& board, LineKind kind);

// ---- The rater's side ------------------------------------------------------------------------

// One rating in progress: the work board with its clues and the round's bookkeeping.
struct Rating {
  Rating(Main& window, std::span<const int> rowTarget, std::span<const int> colTarget);

  Main& window;
  RuleBoard board;
  bool Changed = false;
  bool Scored = false;
  int RatingLevel = 1;

  // Write grass or a tent into an open cell of the work board; every change sets Changed.
  void Make_Grass(int k);
  void Make_Tent(int k);
  // Writes grass or a tent into open cell k without counting it as a change.
  void Write_Open_Cell(int k, std::int16_t code);

  // The tents that may still have open cells around them: those on the board when the rating
  // began and those written since, until Grass_Around_Tents has surrounded them. A cell never
  // becomes open again, so every other tent is surrounded by closed cells already.
  std::array<int, MaxCells> unsurrounded{};
  int unsurroundedCount = 0;
};

// Every open cell among the eight neighbours of a tent becomes grass. Rules that place tents
// call it before they end; it does not count as a change of the round.
void Grass_Around_Tents(Rating& rating);

// A rule as the rater applies it in a round: it changes the work board or leaves it as it was.
using RaterStep = void (*)(Rating&);

struct RuleEntry {
  const char* id;  // level.number
  const char* name;
  int level;
  RaterStep rate;
};

// The rules the rater tries in every round, by level and within a level in the order they are
// tried. No_Tree_Neighbour is not among them: it runs once when the rating starts. Nor is
// Tent_Surroundings: Grass_Around_Tents does its work after every tent.
std::span<const RuleEntry> Rule_Catalogue();

// The rater's steps of the rules of level 1.
void Rate_No_Tree_Neighbour(Rating& rating);
void Rate_Single_Tent_Spot(Rating& rating);
void Rate_Served_Tree_Field(Rating& rating);
void Rate_Complete_Row(Rating& rating);
void Rate_Complete_Column(Rating& rating);
void Rate_Packing_Row(Rating& rating);
void Rate_Packing_Column(Rating& rating);

// The rater's steps of the rules of level 2 (rules_level2.cpp).
void Rate_Corner_Diagonal(Rating& rating);
void Rate_Tree_Gap_Row(Rating& rating);
void Rate_Tree_Gap_Column(Rating& rating);
void Rate_Forced_Trees_Row(Rating& rating);
void Rate_Forced_Trees_Column(Rating& rating);

// The rater's steps of the rules of level 3 (rules_level3.cpp, rule 3.2 in shared_field.cpp).
void Rate_Corner_Pair_Grass(Rating& rating);
void Rate_Shared_Field_Pair(Rating& rating);
void Rate_Last_Tent_Row(Rating& rating);
void Rate_Last_Tent_Column(Rating& rating);

// The rater's steps of the rules of level 4 (slack and tree pairs in rules_level4.cpp, the
// clusters in clusters.cpp, the wing in wing.cpp).
void Rate_Slack_One_Row(Rating& rating);
void Rate_Slack_One_Column(Rating& rating);
void Rate_Tent_Tree_Cluster(Rating& rating);
void Rate_Tree_Pair_Row(Rating& rating);
void Rate_Tree_Pair_Column(Rating& rating);
void Rate_Wing(Rating& rating);

// The rater's steps of the rules of level 5 (rules_level5.cpp).
void Rate_Tree_Supply_Row(Rating& rating);
void Rate_Tree_Supply_Column(Rating& rating);

}  // namespace ldv
