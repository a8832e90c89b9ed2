// The wing: a tree with two tree neighbours at a right angle, whose three tents claim the open
// cells around them, and the nine cases in which that claim decides a cell.
#include <array>

#include "generator/rules.h"

namespace ldv {

namespace {

struct Step {
  int dRow, dColumn;
};

constexpr Step StepUp{-1, 0}, StepDown{1, 0}, StepLeft{0, -1}, StepRight{0, 1};

// The steps from the centre to A and to B, per orientation 1 to 4.
constexpr std::array<Step, 4> StepToA{StepUp, StepUp, StepLeft, StepRight};
constexpr std::array<Step, 4> StepToB{StepLeft, StepRight, StepDown, StepDown};

// A wing found by its census: the centre, the orientation and the open cells beside A and B.
struct WingShape {
  int centre;
  int orientation;
  int openA, openB;
};

// The centre must be a free tree with exactly two tree neighbours, one above or below it and
// one beside it. Its neighbours are looked at up, left, right, down; trees on opposite sides
// count as no pair at all.
bool Census_Of_Centre(const RuleBoard& board, int centre, int& a, int& b) {
  const int up = board.Up(centre), left = board.Left(centre), right = board.Right(centre),
            down = board.Down(centre);
  int trees = 0, tents = 0;
  a = b = NoCell;
  for (int neighbour : {up, left, right, down}) {
    if (board.Is(neighbour, Tent)) ++tents;
    if (!board.Is(neighbour, Tree)) continue;
    ++trees;
    if (trees == 1) {
      a = neighbour;
    } else if (trees == 2) {
      b = neighbour;
      if ((neighbour == right && a != up) || (neighbour == down && a == up)) trees = 3;
    } else {
      trees = 3;
    }
  }
  return trees == 2 && tents == 0;
}

// A and B must be free and have no tree beside them but the centre, and each must have at least
// two open cells beside it, else one of them has its tent already decided.
std::optional<WingShape> Census_Of_Wing(const RuleBoard& board, int centre) {
  int a = NoCell, b = NoCell;
  if (!Census_Of_Centre(board, centre, a, b)) return std::nullopt;
  int sharedTrees = 0;
  bool tentBeside = false;
  const auto census = [&](int tree) {
    int open = 0;
    for (int neighbour : {board.Up(tree), board.Left(tree), board.Right(tree), board.Down(tree)}) {
      if (board.Is(neighbour, Open)) ++open;
      if (board.Is(neighbour, Tent)) tentBeside = true;
      if (board.Is(neighbour, Tree)) ++sharedTrees;
    }
    return open;
  };
  const int openA = census(a), openB = census(b);
  if (sharedTrees != 2 || openA < 2 || openB < 2 || tentBeside) return std::nullopt;
  int orientation = 0;
  if (a == board.Up(centre))
    orientation = b == board.Left(centre) ? 1 : 2;
  else
    orientation = a == board.Left(centre) ? 3 : 4;
  return WingShape{centre, orientation, openA, openB};
}

// Collects what one case concludes.
class CaseWriter {
 public:
  CaseWriter(const RuleBoard& board, const WingShape& wing) : board_(board), wing_(wing) {}

  int At(int alongA, int alongB) const {
    return Wing_Cell(board_, wing_.centre, wing_.orientation, alongA, alongB);
  }
  bool Open_At(int alongA, int alongB) const { return board_.Is(At(alongA, alongB), Open); }
  bool Tree_At(int alongA, int alongB) const { return board_.Is(At(alongA, alongB), Tree); }
  bool On_Board(int alongA, int alongB) const { return At(alongA, alongB) != NoCell; }

  void Add(int cell, WingMark mark) {
    finding_.entries[static_cast<std::size_t>(finding_.entryCount++)] = {cell, mark};
  }
  void Add_Grass_If_Open(int alongA, int alongB) {
    if (Open_At(alongA, alongB)) Add(At(alongA, alongB), WingMark::GrassFollows);
  }

  WingFinding Finish(int wingCase, WingConclusion conclusion) {
    finding_.centre = wing_.centre;
    finding_.orientation = wing_.orientation;
    finding_.openA = wing_.openA;
    finding_.openB = wing_.openB;
    finding_.wingCase = wingCase;
    finding_.conclusion = conclusion;
    return finding_;
  }

  // A fourth tree D at (dA, dB) whose two places away from the wing are P, one step along the
  // line to A (sP = +1 towards A, -1 away), and Q, one step along the line to B; its other two
  // places are claimed by the wing. With both P and Q on the board, D takes one of them, and
  // either way the corner R between them cannot hold a tent beside D's: R is grass. With only
  // one on the board D has no choice.
  std::optional<WingConclusion> Fourth_Tree(int dA, int dB, int sP, int sQ) {
    if (!Tree_At(dA, dB)) return std::nullopt;
    const int d = At(dA, dB), p = At(dA + sP, dB), q = At(dA, dB + sQ), r = At(dA + sP, dB + sQ);
    if (p != NoCell && q != NoCell) {
      if (!board_.Is(p, Open) || !board_.Is(q, Open) || !board_.Is(r, Open)) return std::nullopt;
      // The vertical option first: A lies above the centre in orientations 1 and 2.
      const bool pVertical = wing_.orientation <= 2;
      Add(d, WingMark::TreeShown);
      Add(pVertical ? p : q, WingMark::PlaceShown);
      Add(pVertical ? q : p, WingMark::PlaceShown);
      Add(r, WingMark::GrassFollows);
      return WingConclusion::FourthTreeGrass;
    }
    const int only = p != NoCell ? p : q;
    if (only == NoCell || !board_.Is(only, Open)) return std::nullopt;
    Add(d, WingMark::TreeShown);
    Add(only, WingMark::TentFollows);
    return WingConclusion::FourthTreeTent;
  }

 private:
  const RuleBoard& board_;
  WingShape wing_;
  WingFinding finding_{};
};

// The nine cases, in order; the first that concludes something is the finding.
std::optional<WingFinding> Wing_Cases(const RuleBoard& board, const WingShape& wing) {
  const int nA = wing.openA, nB = wing.openB;
  // Cases 1, 2, 3, 5 and 6: a fourth tree beside the claimed cells, at (alongA, alongB), with
  // the directions of its free places P and Q.
  // The case asks for three open cells beside A (or beside B) where it names 3, else for nothing.
  struct FourthTreeCase {
    int number;
    int needA, needB;
    int dA, dB, sP, sQ;
  };
  constexpr std::array<FourthTreeCase, 5> FourthTrees{{
      {1, 3, 0, 2, -1, +1, -1},
      {2, 0, 0, -1, -1, -1, -1},
      {3, 0, 3, -1, 2, -1, +1},
      {5, 0, 3, 1, 2, +1, +1},
      {6, 3, 0, 2, 1, +1, +1},
  }};
  const auto fourthTree = [&](const FourthTreeCase& c) -> std::optional<WingFinding> {
    if ((c.needA != 0 && nA != c.needA) || (c.needB != 0 && nB != c.needB)) return std::nullopt;
    CaseWriter w(board, wing);
    const auto conclusion = w.Fourth_Tree(c.dA, c.dB, c.sP, c.sQ);
    if (!conclusion) return std::nullopt;
    return w.Finish(c.number, *conclusion);
  };

  for (int i = 0; i < 3; ++i)
    if (auto found = fourthTree(FourthTrees[static_cast<std::size_t>(i)])) return found;

  // Case 4: with three open cells beside A and beside B, the trees at (1, 2) and (2, 1) keep
  // only their outer cells, which hold their tents.
  {
    CaseWriter w(board, wing);
    if (nA + nB == 6 && w.Tree_At(1, 2) && w.Tree_At(2, 1) && w.Open_At(3, 1) && w.Open_At(1, 3)) {
      w.Add(w.At(2, 1), WingMark::TreeShown);
      w.Add(w.At(3, 1), WingMark::TentFollows);
      w.Add(w.At(1, 2), WingMark::TreeShown);
      w.Add(w.At(1, 3), WingMark::TentFollows);
      return w.Finish(4, WingConclusion::TwoTents);
    }
  }

  for (int i = 3; i < 5; ++i)
    if (auto found = fourthTree(FourthTrees[static_cast<std::size_t>(i)])) return found;

  // Case 7: with two open cells beside A and two beside B, X between them holds a tent, and the
  // cells two steps beyond the centre are grass.
  {
    CaseWriter w(board, wing);
    if (nA + nB == 4 && w.Open_At(-1, 1) && w.Open_At(1, -1) && w.Open_At(1, 1)) {
      w.Add(w.At(1, 1), WingMark::TentFollows);
      if (w.On_Board(0, -2)) {
        w.Add_Grass_If_Open(1, -2);
        w.Add_Grass_If_Open(0, -2);
      }
      if (w.On_Board(-2, 0)) {
        w.Add_Grass_If_Open(-2, 1);
        w.Add_Grass_If_Open(-2, 0);
      }
      return w.Finish(7, WingConclusion::TentBetween);
    }
  }

  // Cases 8 and 9: A (or B) with two open cells and the other with three: the cells two steps
  // beyond the centre on the side of the one with two are grass.
  {
    CaseWriter w(board, wing);
    if (nA == 2 && nB == 3 && w.Open_At(1, -1) && w.Open_At(1, 1) && w.On_Board(0, -2) &&
        (w.Open_At(0, -2) || w.Open_At(1, -2))) {
      w.Add_Grass_If_Open(1, -2);
      w.Add_Grass_If_Open(0, -2);
      return w.Finish(8, WingConclusion::GrassBeyond);
    }
  }
  {
    CaseWriter w(board, wing);
    if (nA == 3 && nB == 2 && w.Open_At(-1, 1) && w.Open_At(1, 1) && w.On_Board(-2, 0) &&
        (w.Open_At(-2, 0) || w.Open_At(-2, 1))) {
      w.Add_Grass_If_Open(-2, 1);
      w.Add_Grass_If_Open(-2, 0);
      return w.Finish(9, WingConclusion::GrassBeyond);
    }
  }
  return std::nullopt;
}

}  // namespace

int Wing_Cell(const RuleBoard& board, int centre, int orientation, int alongA, int alongB) {
  if (orientation < 1 || orientation > 4) return NoCell;
  const Step a = StepToA[static_cast<std::size_t>(orientation - 1)];
  const Step b = StepToB[static_cast<std::size_t>(orientation - 1)];
  return board.Cell_At(centre, alongA * a.dRow + alongB * b.dRow,
                       alongA * a.dColumn + alongB * b.dColumn);
}

// A wing's three trees need three tents among the few open cells around them; those cells are
// spoken for, and that can leave a fourth tree nearby one place, or force a cell either way.
// Only a centre away from the board's edge has all four neighbours, so only such a tree is a
// centre.
std::optional<WingFinding> Find_Wing(const RuleBoard& board) {
  const int n = board.N();
  for (int centre : board.Trees()) {
    const int row = board.Row_Of(centre), column = board.Column_Of(centre);
    if (row < 1 || row > n - 2 || column < 1 || column > n - 2) continue;
    const auto wing = Census_Of_Wing(board, centre);
    if (!wing) continue;
    if (auto found = Wing_Cases(board, *wing)) return found;
  }
  return std::nullopt;
}

void Rate_Wing(Rating& rating) {
  const auto found = Find_Wing(rating.board);
  if (!found) return;
  for (const WingEntry& entry : found->Entries()) {
    if (entry.mark == WingMark::TentFollows) rating.Make_Tent(entry.cell);
    if (entry.mark == WingMark::GrassFollows) rating.Make_Grass(entry.cell);
  }
  if (rating.Changed) Grass_Around_Tents(rating);
}

}  // namespace ldv
