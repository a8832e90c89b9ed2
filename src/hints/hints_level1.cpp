// The hints of level 1: the rules of level 1 shown on the player's board, tried in catalogue
// order; the first that finds something blinks its cells.
#include <string>

#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

namespace {

// Negative kinds blink a proposed picture over an open cell: -1 shows picture 1 in one phase and
// the open cell in the other. Kinds 0 to 3 blink the picture the cell already has.
constexpr int ProposeGrass = -1;
constexpr int ProposeTent = -2;
constexpr int OwnTent = 2;
constexpr int OwnTree = 3;

const char* const NoTreeMessage =
    "The blinking field is not next to a tree, it must be grass! Click HERE to continue...";
const char* const SurroundingsMessage =
    "All open fields surrounding the blinking tent must be grass! Click HERE to continue...";
const char* const SingleSpotMessage =
    "The blinking tree has only one possible field for a tent! Click HERE to continue...";
const char* const ServedTreeMessage =
    "The blinking field is only located next to a tree that already has his tent, so this "
    "field must be grass! Click HERE to continue...";
const char* const CompleteRowMessage =
    "All tents are placed in the row, so all blinking open fields must contain grass! Click "
    "HERE to continue...";
const char* const CompleteColumnMessage =
    "All tents are placed in the column, so all blinking open fields must contain grass! Click "
    "HERE to continue...";
const char* const PackedRowTentsMessage =
    "All possible placements in the row points out that all blinking fields must contain a "
    "tent! Click HERE to continue...";
const char* const PackedRowGrassMessage =
    "All possible placements of tents in the row  with the blinking tents points out that all "
    "blinking open fields in the neighbour rows must contain grass! Click HERE to continue...";
const char* const PackedColumnTentsMessage =
    "All possible placements in the column points out that all blinking fields must contain a "
    "tent! Click HERE to continue...";
const char* const PackedColumnGrassMessage =
    "All possible placements of tents in the column with the blinking tents points out that "
    "all blinking open fields in the neighbour columns must contain grass! Click HERE to "
    "continue...";

constexpr int PackingPenalty = 20;

// Blinks what packing a line found and writes its message.
void Show_Packing(Main& m, const Packing& packing) {
  const bool row = packing.line.kind == LineKind::Row;
  // Packing_Line returns tents or grass, never both, and at least one of them is filled, so the
  // list always gets an entry here.
  if (!packing.tents.empty()) {
    for (int k : packing.tents) m.Add_Blink(k, ProposeTent);
    m.lblHint.caption = row ? PackedRowTentsMessage : PackedColumnTentsMessage;
  } else {
    for (int k : packing.grass) m.Add_Blink(k, ProposeGrass);
    // Both cells of each pair blink although only one of them gets a tent: an even run of 4 blinks
    // four cells for its two tents.
    for (int k : packing.evenRuns) m.Add_Blink(k, ProposeTent);
    m.lblHint.caption = row ? PackedRowGrassMessage : PackedColumnGrassMessage;
  }
  m.Show_Found_Hint(PackingPenalty, HintSound);
}

}  // namespace

// Expects an empty blink list (BlinkLast at -1) and a board without wrong cells, as Give_Hint
// leaves them. The rules reason from the player's cells, and an entry left in the list would pass
// for a find of the first rule.
void Main::Try_Simple_Hints() {
  const RuleBoard board = Player_Board(*this);

  for (int k : No_Tree_Neighbour(board)) Add_Blink(k, ProposeGrass);
  if (BlinkLast >= 0) return Show_Found_Hint(5, NoTreeMessage, ErrorSound);

  // The player's tents get no automatic grass, so this comes before the rules that count open
  // cells. Once it finds nothing, no open cell further down touches a tent.
  for (int k = 0; k < board.Cell_Count(); ++k) {
    // The ldv:: is needed: inside Main the plain name finds the one-argument member, which hides
    // the free function.
    if (board.Is(k, Tent) && ldv::Has_Open_Neighbour(board, k)) {
      Add_Blink(k, OwnTent);
      return Show_Found_Hint(10, SurroundingsMessage, GiggleSound);
    }
  }

  if (const auto spot = Single_Tent_Spot(board)) {
    // Only the tree blinks; the player has to find the field.
    Add_Blink(spot->tree, OwnTree);
    return Show_Found_Hint(15, SingleSpotMessage, HintSound);
  }

  if (const auto served = Served_Tree_Field(board)) {
    Add_Blink(served->field, ProposeGrass);
    return Show_Found_Hint(15, ServedTreeMessage, HintSound);
  }

  // Complete_Line stops at the first line with open cells, so the blinking cells share one row.
  for (int k : Complete_Line(board, LineKind::Row)) Add_Blink(k, ProposeGrass);
  if (BlinkLast >= 0) return Show_Found_Hint(15, CompleteRowMessage, GiggleSound);
  for (int k : Complete_Line(board, LineKind::Column)) Add_Blink(k, ProposeGrass);
  if (BlinkLast >= 0) return Show_Found_Hint(15, CompleteColumnMessage, GiggleSound);

  for (LineKind kind : {LineKind::Row, LineKind::Column}) {
    if (const auto packing = Packing_Line(board, kind)) return Show_Packing(*this, *packing);
  }

  // Reached with the blink list still empty, as every find above returns.
  Try_Tree_Hints();
}

// Reads the whole board and its clue labels anew on each call, which is why the loop above uses
// the free function on one board.
bool Main::Has_Open_Neighbour(int cell) const {
  return ldv::Has_Open_Neighbour(Player_Board(*this), cell);
}

}  // namespace ldv
