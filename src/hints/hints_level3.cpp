// The hints of level 3: two trees at the corner of an open cell, the field two free trees
// share, and the last tent of a row or column, shown on the player's board in catalogue order.
#include <initializer_list>
#include <string>

#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

namespace {

constexpr int ProposeGrass = -1;
constexpr int ProposeTent = -2;
constexpr int OwnTree = 3;
constexpr int HighlightOpen = 4;

constexpr int PairPenalty = 15;
constexpr int SharedFieldPenalty = 30;

const char* const CornerPairMessage =
    "None of the two blanking trees can have the blinking open field to place his tent without "
    "leaving the other tree any possibility to place his tent, therefore this field must be "
    "grass! Click HERE to continue...";
const char* const LastTentRowMessage =
    "The placement for the last tent in this row makes it impossible for the blinking field to "
    "be a tent, so it must be grass! Click HERE to continue...";
const char* const LastTentColumnMessage =
    "The placement for the last tent in this column makes it impossible for the blinking field "
    "to be a tent, so it must be grass! Click HERE to continue...";

// The pieces the message of a shared field is put together from.
const char* const OneTreeCannot =
    "One of the blinking trees can't place his tent on the blinking field between them without "
    "causing the other tree loosing the possibility to place his tent.";
const char* const BothTreesCannot =
    "Both blinking trees can't place their tent on the blinking field between them without "
    "causing the other tree loosing the possibility to place his tent.";
const char* const GrassForTheField =
    "All possibilities for both blinking trees to place their tents, results in grass for the "
    "blinking open field!";
const char* const GrassForTheFields =
    "All possibilities for both blinking trees to place their tents, results in grass for the "
    "blinking open field(s)!";
const char* const OnlyOtherOption =
    " Since the field with the blinking tent is the only other option for that tree to place his "
    "tent, that field must be a tent!";
const char* const BetweenTheOptions =
    " As a result of that, the other two fields where the tent of that tree can be placed, the "
    "blinking field between those two other options must be grass!";
const char* const BothTentsKnown =
    " As a result of that, we can know the position of the tents for both trees.";
const char* const PlaceTheTents = " You can place a tent on every field with a blinking tent.";
const char* const ClickToContinue = " Click HERE to continue...";

// Writes the message of a shared field into the hint label piece by piece.
void Write_Pieces(Main& m, std::initializer_list<const char*> pieces) {
  bool firstPiece = true;
  for (const char* piece : pieces) {
    if (firstPiece)
      m.lblHint.caption = piece;
    else
      m.lblHint.caption += piece;
    firstPiece = false;
  }
  m.lblHint.caption += ClickToContinue;
}

// Shows what the shared field of two trees concludes: both trees blink, then the field between
// them and the case's cells, with the case's message.
void Show_Shared_Field(Main& m, const RuleBoard& board, const SharedField& found) {
  m.Add_Blink_Two_Trees(found.firstTree, found.secondTree, found.field);
  const std::size_t fieldEntry = static_cast<std::size_t>(m.BlinkLast);
  // Where the field is not proven grass, it may still be the tent of one of the trees: it is
  // highlighted instead of blinking as grass.
  const auto highlightField = [&] { m.BlinkKind[fieldEntry] = HighlightOpen; };
  const auto tents = [&] {
    for (int cell : found.cells)
      if (cell != NoCell) m.Add_Blink(cell, ProposeTent);
  };
  // The field's entry gives way to every open cell that the rater turns to grass.
  const auto allOpenGrass = [&] {
    --m.BlinkLast;
    for (int cell : found.cells)
      if (board.Is(cell, Open)) m.Add_Blink(cell, ProposeGrass);
    Write_Pieces(m, {GrassForTheFields});
  };

  switch (found.kind) {
    case SharedFieldCase::InLineTent:
      highlightField();
      tents();
      Write_Pieces(m, {OneTreeCannot, OnlyOtherOption});
      break;
    case SharedFieldCase::InLineCorner:
    case SharedFieldCase::BackWithBoth:
      highlightField();
      m.Add_Blink(found.cells[0], ProposeGrass);
      Write_Pieces(m, {OneTreeCannot, BetweenTheOptions});
      break;
    case SharedFieldCase::FarWithBack:
      highlightField();
      tents();
      Write_Pieces(m, {OneTreeCannot, PlaceTheTents});
      break;
    case SharedFieldCase::BackWithBack:
      tents();
      Write_Pieces(m, {BothTreesCannot, PlaceTheTents});
      break;
    case SharedFieldCase::LoneWithFar:
      m.BlinkCell[fieldEntry] = found.shared;
      tents();
      Write_Pieces(m, {OneTreeCannot, BothTentsKnown, PlaceTheTents});
      break;
    case SharedFieldCase::LoneWithBack:
      tents();
      Write_Pieces(m, {OneTreeCannot, BothTentsKnown, PlaceTheTents});
      break;
    case SharedFieldCase::LoneWithBoth:
      // The corner between the far and the back cell of the tree with four open cells takes
      // the field's place. When that corner is decided, the tree's other open corners are
      // shown, as the rater grasses them.
      if (board.Is(found.cells[1], Open)) {
        m.BlinkCell[fieldEntry] = found.cells[1];
        Write_Pieces(m, {GrassForTheField});
      } else {
        allOpenGrass();
      }
      break;
    case SharedFieldCase::FarBesideBack:
      // Both trees' corners, each while open: also when only the first tree's is, as the
      // rater grasses it then too.
      allOpenGrass();
      break;
    case SharedFieldCase::FarBesideFar:
      m.BlinkCell[fieldEntry] = found.shared;
      Write_Pieces(m, {GrassForTheFields});
      break;
    case SharedFieldCase::BackBesideBack:
      Write_Pieces(m, {GrassForTheFields});
      break;
  }
  m.Show_Found_Hint(SharedFieldPenalty, HintSound);
}

}  // namespace

void Main::Try_Pair_Hints() {
  const RuleBoard board = Player_Board(*this);

  if (const auto pair = Corner_Pair_Grass(board)) {
    Add_Blink(pair->field, ProposeGrass);
    Add_Blink(pair->treeA, OwnTree);
    Add_Blink(pair->treeB, OwnTree);
    return Show_Found_Hint(PairPenalty, CornerPairMessage, HintSound);
  }

  if (const auto shared = Shared_Field_Pair(board, SharedFieldForm::Hint))
    return Show_Shared_Field(*this, board, *shared);

  if (const auto gap = Last_Tent_Line(board, LineKind::Row)) {
    Add_Blink(gap->field, ProposeGrass);
    return Show_Found_Hint(PairPenalty, LastTentRowMessage, HintSound);
  }
  if (const auto gap = Last_Tent_Line(board, LineKind::Column)) {
    Add_Blink(gap->field, ProposeGrass);
    return Show_Found_Hint(PairPenalty, LastTentColumnMessage, HintSound);
  }

  Try_Pattern_Hints();
}

}  // namespace ldv
