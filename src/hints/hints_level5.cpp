// The hints of level 5, the last of the hint chain: the supply of trees to the rows, then to the
// columns; when they find nothing either, no rule of the catalogue applies.
#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

namespace {

constexpr int SupplyPenalty = 40;
constexpr int OwnTree = 3;
// Negative kinds propose what a cell must become, while OwnTree shows a tree that is already
// there.
constexpr int ProposeTent = -2;

// A deficit puts the tents on the near side (row above, column before), otherwise on the far side
// (row below, column after).
const char* Supply_Message(LineKind kind, bool deficit) {
  if (kind == LineKind::Row)
    return deficit ? "Since there are not enough trees to provide the needed tents in the rows "
                     "above the row with one or more blinking trees, their tents must be in the "
                     "row above them! Click HERE to continue..."
                   : "Since there are not enough trees to provide the needed tents in the rows "
                     "below the row with one or more blinking trees, their tents must be in the "
                     "row below them! Click HERE to continue...";
  return deficit ? "Since there are not enough trees to provide the needed tents in the columns "
                   "before the column with one or more blinking trees, their tents must be in "
                   "the column before them! Click HERE to continue..."
                 : "Since there are not enough trees to provide the needed tents in the columns "
                   "after the column with one or more blinking trees, their tents must be in the "
                   "column after them! Click HERE to continue...";
}

}  // namespace

// Reached when no pattern hint was found. It ends the chain either way, with a found hint or with
// No_More_Hints.
void Main::Try_Supply_Hints() {
  const RuleBoard board = Player_Board(*this);
  // Rows go first, and columns are examined only when the rows yield nothing, so one call shows at
  // most one hint.
  for (LineKind kind : {LineKind::Row, LineKind::Column}) {
    const auto supply = Tree_Supply(board, kind);
    if (!supply) continue;
    // Each tree blinks together with the field its tent must take.
    for (const TreeField& pair : supply->Pairs()) {
      Add_Blink(pair.tree, OwnTree);
      Add_Blink(pair.field, ProposeTent);
    }
    // Returning here also keeps No_More_Hints from running after a hint was shown.
    return Show_Found_Hint(SupplyPenalty, Supply_Message(kind, supply->deficit), HintSound);
  }
  No_More_Hints();
}

}  // namespace ldv
