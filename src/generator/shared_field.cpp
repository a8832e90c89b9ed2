// The shared field of two trees: an open cell that two free trees both reach. Whichever tree
// does not put its tent there needs another cell, and a tent on the shared field rules out
// every cell around it; working through the trees' few remaining placements gives tents or
// grass.
#include <array>
#include <optional>

#include "generator/rules.h"

namespace ldv {

namespace {

// The corner cell of a tree between two of its orthogonal neighbours x and y: x + y - tree.
int Corner_Of(const RuleBoard& board, int tree, int x, int y) {
  if (x == NoCell || y == NoCell) return NoCell;
  return board.Cell_At(x, board.Row_Of(y) - board.Row_Of(tree),
                       board.Column_Of(y) - board.Column_Of(tree));
}

SharedField Make_Field(int k, int first, int second, int shared, SharedFieldCase kind, bool tents,
                       int a, int b = NoCell, int c = NoCell) {
  return SharedField{k, first, second, shared, kind, tents, {a, b, c}};
}

// Trees on opposite sides of k. Exactly one of them must have its far cell open: that tree, T,
// either has nothing else but k, and then whichever way the pair goes T's tent lands on its far
// cell (if T took k the other tree would have nothing left); or it has one side cell open as
// well, and then T's tent is on its far cell or its side cell unless it takes k, each of which
// rules out the corner between the far and the side cell.
std::optional<SharedField> In_Line(const RuleBoard& board, int k, int first, int second) {
  const int firstFar = board.Beyond(k, first), secondFar = board.Beyond(k, second);
  const bool firstOpen = board.Is(firstFar, Open), secondOpen = board.Is(secondFar, Open);
  if (firstOpen == secondOpen) return std::nullopt;
  const int tree = firstOpen ? first : second;
  const int far = firstOpen ? firstFar : secondFar;
  const int open = board.Open_Beside(tree);
  if (open == 2)
    return Make_Field(k, first, second, NoCell, SharedFieldCase::InLineTent, true, far);
  if (open != 3) return std::nullopt;
  int side = NoCell;
  for (int cell : board.Orthogonal(tree))
    if (board.Is(cell, Open) && cell != k && cell != far) side = cell;
  return Make_Field(k, first, second, NoCell, SharedFieldCase::InLineCorner, false,
                    Corner_Of(board, tree, far, side));
}

// The cells of one tree of a corner pair besides k and S.
struct CornerTree {
  int tree, far, back;
  bool farOpen, backOpen;
};

CornerTree Corner_Tree(const RuleBoard& board, int k, int shared, int tree) {
  const int far = board.Beyond(k, tree), back = board.Beyond(shared, tree);
  return CornerTree{tree, far, back, board.Is(far, Open), board.Is(back, Open)};
}

bool Only_Far(const CornerTree& t) { return t.farOpen && !t.backOpen; }
bool Only_Back(const CornerTree& t) { return !t.farOpen && t.backOpen; }
bool Both(const CornerTree& t) { return t.farOpen && t.backOpen; }
bool Neither(const CornerTree& t) { return !t.farOpen && !t.backOpen; }

// Trees at a right angle around k, with S the other cell both touch. A tree's back cell lies
// diagonal to k and its far cell diagonal to S, so a tent on k rules out both back cells and a
// tent on S both far cells; the cases follow from which of those cells are open.
std::optional<SharedField> Corner(const RuleBoard& board, int k, int first, int second) {
  const int shared = board.Cell_At(first, board.Row_Of(second) - board.Row_Of(k),
                                   board.Column_Of(second) - board.Column_Of(k));
  const CornerTree a = Corner_Tree(board, k, shared, first);
  const CornerTree b = Corner_Tree(board, k, shared, second);
  const auto make = [&](SharedFieldCase kind, bool tents, int x, int y = NoCell, int z = NoCell) {
    return Make_Field(k, first, second, shared, kind, tents, x, y, z);
  };

  if (!board.Is(shared, Open)) {
    // T only far, U only back: a tent on k leaves U only its back cell, which k touches, so U
    // takes k and T its far cell.
    if (Only_Far(a) && Only_Back(b)) return make(SharedFieldCase::FarWithBack, true, a.far);
    if (Only_Back(a) && Only_Far(b)) return make(SharedFieldCase::FarWithBack, true, b.far);
    // Both only back: neither can take k without leaving the other nothing.
    if (Only_Back(a) && Only_Back(b))
      return make(SharedFieldCase::BackWithBack, true, a.back, b.back);
    // T only back, U far and back: T cannot take k, so T's tent is on its back cell, which
    // touches k, and U's tent on its far or back cell, either of which rules out their corner.
    if (Only_Back(a) && Both(b))
      return make(SharedFieldCase::BackWithBoth, false, Corner_Of(board, b.tree, b.far, b.back));
    if (Both(a) && Only_Back(b))
      return make(SharedFieldCase::BackWithBoth, false, Corner_Of(board, a.tree, a.far, a.back));
    return std::nullopt;
  }

  // S open and T with nothing but k and S: T's tent is on one of them, and U's on one of its
  // cells that this tent leaves free.
  const auto lone = [&](const CornerTree& t, const CornerTree& u) -> std::optional<SharedField> {
    // T's tent cell first in tree order: T on k and U on its far cell ...
    const bool tFirst = t.tree == first;
    if (Only_Far(u))
      return tFirst ? make(SharedFieldCase::LoneWithFar, true, k, u.far)
                    : make(SharedFieldCase::LoneWithFar, true, u.far, k);
    // ... or T on S and U on its back cell ...
    if (Only_Back(u))
      return tFirst ? make(SharedFieldCase::LoneWithBack, true, shared, u.back)
                    : make(SharedFieldCase::LoneWithBack, true, u.back, shared);
    // ... or U with far and back: whether T takes k or S, U's tent is on its far or back
    // cell, and every placement touches its three corners away from T.
    if (Both(u))
      return make(SharedFieldCase::LoneWithBoth, false, Corner_Of(board, u.tree, u.far, shared),
                  Corner_Of(board, u.tree, u.far, u.back), Corner_Of(board, u.tree, u.back, k));
    return std::nullopt;
  };
  if (Neither(a) && !Neither(b)) return lone(a, b);
  if (Neither(b) && !Neither(a)) return lone(b, a);

  // One tree with its far cell, the other with its back cell: the corner of each between that
  // cell and the shared cell beside it (S for the far cell, k for the back cell).
  const auto crossCorner = [&](const CornerTree& t) {
    return t.farOpen ? Corner_Of(board, t.tree, t.far, shared)
                     : Corner_Of(board, t.tree, t.back, k);
  };
  if ((Only_Far(a) && Only_Back(b)) || (Only_Back(a) && Only_Far(b)))
    return make(SharedFieldCase::FarBesideBack, false, crossCorner(a), crossCorner(b));
  // Both with their far cells: a tent on S would leave both only k. Both with their back
  // cells: a tent on k would leave both only S.
  if (Only_Far(a) && Only_Far(b)) return make(SharedFieldCase::FarBesideFar, false, shared);
  if (Only_Back(a) && Only_Back(b)) return make(SharedFieldCase::BackBesideBack, false, k);
  return std::nullopt;
}

}  // namespace

std::optional<SharedField> Shared_Field_At(const RuleBoard& board, int k) {
  if (!board.Is(k, Open)) return std::nullopt;
  // Up, left, right and down lie in increasing index order, so the first tree found is the
  // one with the smaller index.
  std::array<int, 2> trees{NoCell, NoCell};
  int count = 0;
  for (int side : {board.Up(k), board.Left(k), board.Right(k), board.Down(k)}) {
    if (!board.Is(side, Tree)) continue;
    if (count < 2) trees[static_cast<std::size_t>(count)] = side;
    ++count;
  }
  if (count != 2) return std::nullopt;
  const int first = trees[0], second = trees[1];
  if (board.Count_Orthogonal(first, Tent) + board.Count_Orthogonal(second, Tent) > 0)
    return std::nullopt;
  const int firstOpen = board.Open_Beside(first);
  const int secondOpen = board.Open_Beside(second);
  if (board.Row_Of(first) == board.Row_Of(second) ||
      board.Column_Of(first) == board.Column_Of(second)) {
    if (firstOpen == 4 || secondOpen == 4) return std::nullopt;
    return In_Line(board, k, first, second);
  }
  if (firstOpen + secondOpen > 6) return std::nullopt;
  return Corner(board, k, first, second);
}

bool Shared_Field_Concludes(const RuleBoard& board, const SharedField& found,
                            SharedFieldForm form) {
  if (found.kind == SharedFieldCase::BackWithBoth && form == SharedFieldForm::Rater) return false;
  if (found.tents) return true;
  for (int cell : found.cells)
    if (board.Is(cell, Open)) return true;
  return false;
}

std::optional<SharedField> Shared_Field_Pair(const RuleBoard& board, SharedFieldForm form) {
  for (int k = 0; k < board.Cell_Count(); ++k) {
    const auto found = Shared_Field_At(board, k);
    if (found && Shared_Field_Concludes(board, *found, form)) return found;
  }
  return std::nullopt;
}

// ---- The rater's step -------------------------------------------------------------------------

void Rate_Shared_Field_Pair(Rating& rating) {
  const auto found = Shared_Field_Pair(rating.board, SharedFieldForm::Rater);
  if (!found) return;
  for (int cell : found->cells) {
    if (cell == NoCell) continue;
    if (found->tents)
      rating.Make_Tent(cell);
    else
      rating.Make_Grass(cell);
  }
  if (found->tents) Grass_Around_Tents(rating);
}

}  // namespace ldv
