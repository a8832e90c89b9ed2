// The hints of level 2: the rules of level 2 shown on the player's board, tried in catalogue
// order; the first that finds something blinks its trees and the cells that must be grass.
#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

namespace {

constexpr int ProposeGrass = -1;
constexpr int OwnTree = 3;
constexpr int TreePenalty = 15;

const char* const CornerDiagonalMessage =
    "All possible tent placements for the blinking Tree, points out that the blinking open field "
    "must be grass! Click HERE to continue...";
const char* const TreeGapMessage =
    "None of the two blanking trees can have the blinking open field to place his tent without "
    "leaving the other tree any possibility to place his tent, therefore this field must be "
    "grass! Click HERE to continue...";
const char* const ForcedTreesRowMessage =
    "All possible tent placements for the blinking Tree(s) in that row, points out that any "
    "blinking open field must be grass! Click HERE to continue...";
const char* const ForcedTreesColumnMessage =
    "All possible tent placements for the blinking Tree(s) in that column, points out that any "
    "blinking open field must be grass! Click HERE to continue...";

}  // namespace

void Main::Try_Tree_Hints() {
  BlinkLast = -1;
  const RuleBoard board = Player_Board(*this);

  if (const auto corner = Corner_Diagonal(board)) {
    Add_Blink(corner->tree, OwnTree);
    Add_Blink(corner->field, ProposeGrass);
    return Show_Found_Hint(TreePenalty, CornerDiagonalMessage, HintSound);
  }

  for (LineKind kind : {LineKind::Row, LineKind::Column}) {
    if (const auto gap = Tree_Gap(board, kind)) {
      Add_Blink(gap->gap, ProposeGrass);
      Add_Blink(gap->before, OwnTree);
      Add_Blink(gap->after, OwnTree);
      return Show_Found_Hint(TreePenalty, TreeGapMessage, HintSound);
    }
  }

  // Only a line that leaves grass to show blinks its forced trees.
  for (LineKind kind : {LineKind::Row, LineKind::Column}) {
    if (const auto line = Forced_Trees(board, kind)) {
      for (int k : line->trees) Add_Blink(k, OwnTree);
      for (int k : line->grass) Add_Blink(k, ProposeGrass);
      return Show_Found_Hint(
          TreePenalty, kind == LineKind::Row ? ForcedTreesRowMessage : ForcedTreesColumnMessage,
          HintSound);
    }
  }

  Try_Pair_Hints();
}

}  // namespace ldv
