// The hints of level 4, in their order: slack-one lines, clusters, tree pairs, the wing.
#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

namespace {

constexpr int ProposeGrass = -1;
constexpr int ProposeTent = -2;
constexpr int OwnTree = 3;
constexpr int SlackPenalty = 25;
constexpr int TreePairPenalty = 40;

const char* const SlackRowMessage =
    "All possible placements in the row points out that all fields with a blinking tent make "
    "it impossible for the blinking fields in the near by rows to contain tents, and must be "
    "grass! Click HERE to continue...";
const char* const SlackColumnMessage =
    "All possible placements in the column points out that all fields with a blinking tent "
    "make it impossible for the blinking fields in the near by columns to contain tents, and "
    "must be grass! Click HERE to continue...";
const char* const TreePairGrassMessage =
    "All possibilities for both blinking trees to place their tents, results in grass for the "
    "blinking open field(s)! Click HERE to continue...";
const char* const TreePairOneTentMessage =
    "The blinking open field must contain a tent to avoid two solutions for the blinking "
    "trees! Click HERE to continue...";
const char* const TreePairTwoTentsMessage =
    "The blinking open fields must contain a tent to avoid two solutions for the blinking "
    "trees! Click HERE to continue...";

// The message of a tree pair by the scan state the pair left: grass two lines away, one tent,
// or the two tents of a placement.
const char* Tree_Pair_Message(int state) {
  switch (state) {
    case 0:
      return TreePairGrassMessage;
    case 6:
      return TreePairOneTentMessage;
    default:
      return TreePairTwoTentsMessage;
  }
}

}  // namespace

// Each grass cell blinks with the two marked cells that explain it, shown as tents: the pair is
// appended again for every grass cell beside it. Not every blinking tent need be one, as the
// line's one short run holds a tent less than its marks; the message speaks of the placements.
bool Try_Slack_Hint(Main& m, const RuleBoard& board, LineKind kind) {
  const auto slack = Slack_One_Line(board, kind);
  if (!slack) return false;
  for (const SlackGrass& cell : slack->cells) {
    m.Add_Blink(cell.grass, ProposeGrass);
    m.Add_Blink(cell.first, ProposeTent);
    m.Add_Blink(cell.second, ProposeTent);
  }
  m.Show_Found_Hint(SlackPenalty, kind == LineKind::Row ? SlackRowMessage : SlackColumnMessage,
                    HintSound);
  return true;
}

// The cells the pair settles blink, then the two trees.
bool Try_Tree_Pair_Hint(Main& m, const RuleBoard& board, LineKind kind) {
  const auto pair = Tree_Pair_Line(board, kind);
  if (!pair) return false;
  for (int k : pair->grass) m.Add_Blink(k, ProposeGrass);
  for (int k : pair->tents) m.Add_Blink(k, ProposeTent);
  m.Add_Blink(pair->firstTree, OwnTree);
  m.Add_Blink(pair->secondTree, OwnTree);
  m.Show_Found_Hint(TreePairPenalty, Tree_Pair_Message(pair->state), ErrorSound);
  return true;
}

void Main::Try_Pattern_Hints() {
  const RuleBoard board = Player_Board(*this);
  if (Try_Slack_Hint(*this, board, LineKind::Row) ||
      Try_Slack_Hint(*this, board, LineKind::Column) || Try_Cluster_Hint(*this, board) ||
      Try_Tree_Pair_Hint(*this, board, LineKind::Row) ||
      Try_Tree_Pair_Hint(*this, board, LineKind::Column) || Try_Wing_Hint(*this, board))
    return;
  Try_Supply_Hints();
}

}  // namespace ldv
