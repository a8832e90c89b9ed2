// The hints of level 4, in their order: slack-one lines, clusters, tree pairs, the wing.
#include "board/main_window.h"
#include "hints/hints.h"

namespace ldv {

namespace {

// Not built yet: these hints find nothing.
bool Try_Slack_Hint(Main&, const RuleBoard&, LineKind) { return false; }
bool Try_Tree_Pair_Hint(Main&, const RuleBoard&, LineKind) { return false; }

}  // namespace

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
