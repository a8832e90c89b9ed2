// The hint of the wing: the wing and the cells it claims highlighted, then what its case
// concludes.
#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

namespace {

constexpr int WingPenalty = 40;

// The kind of blink entry each cell of a wing's conclusion gets: a tree shows itself, a place
// the tree could take blinks a tent like the tent that follows, grass blinks grass.
int Kind_Of(WingMark mark) {
  switch (mark) {
    case WingMark::TreeShown:
      return 3;
    case WingMark::PlaceShown:
    case WingMark::TentFollows:
      return -2;
    case WingMark::GrassFollows:
      return -1;
  }
  return 0;
}

const char* Wing_Message(WingConclusion conclusion) {
  switch (conclusion) {
    case WingConclusion::FourthTreeGrass:
      return "The 'Wing' formation of red blinking trees are claiming the red blinking open "
             "fields. Therefore any other possibility for the other blinking tree to place his "
             "tent forces the blinking open field to be grass. Click HERE to continue!";
    case WingConclusion::FourthTreeTent:
      return "The 'Wing' formation of red blinking trees are claiming the red blinking open "
             "fields. This leaves only one possibility for the other blinking tree to place his "
             "tent. Click HERE to continue!";
    case WingConclusion::TwoTents:
      return "The 'Wing' formation of red blinking trees are claiming the red blinking open "
             "fields. Therefore the other blinking trees have no other choice to place their "
             "tents on the fields with the blinking tents. Click HERE to continue!";
    case WingConclusion::TentBetween:
      return "The 'Wing' formation of red blinking trees are claiming the red blinking open "
             "fields. Therefore a tent must be on the field with the blinking tent. Also, any "
             "open field blinking with grass, must be grass (if any). Click HERE to continue!";
    case WingConclusion::GrassBeyond:
      return "The 'Wing' formation of red blinking trees are claiming the red blinking open "
             "fields. Therefore, any open field blinking with grass, must be grass. Click HERE "
             "to continue!";
  }
  return "";
}

}  // namespace

bool Try_Wing_Hint(Main& m, const RuleBoard& board) {
  const auto found = Find_Wing(board);
  if (!found) return false;
  m.Add_Blink_Wing(found->centre, found->orientation, found->openA, found->openB);
  for (const WingEntry& entry : found->Entries()) m.Add_Blink(entry.cell, Kind_Of(entry.mark));
  m.Show_Found_Hint(WingPenalty, Wing_Message(found->conclusion), ErrorSound);
  return true;
}

}  // namespace ldv
