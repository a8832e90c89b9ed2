// What the parts of the hint engine share: the board the hint rules read, the sounds of a hint,
// the pictures of the blink kinds and the caption that ends the hint chain.
#pragma once

#include "generator/rules.h"

namespace ldv {

class Main;

// The player's board as the hint rules see it. It differs from the rater's work board in what
// it holds and where its clues come from: the cells are the player's own (a tent the player
// placed has no automatic grass around it), and the clue of a line is the number its count
// label shows. A served tree's last open cell is judged only when it lies opposite the tent.
RuleBoard Player_Board(const Main& m);

// Hints of level 4 that live in files of their own. Each appends its blink entries and runs the
// common tail of a found hint when its rule applies to the player's board, and says whether
// it did.
bool Try_Cluster_Hint(Main& m, const RuleBoard& board);
bool Try_Wing_Hint(Main& m, const RuleBoard& board);

// The hints of the slack-one lines and of the boxed tree pairs, for the rows or the columns,
// in the same way.
bool Try_Slack_Hint(Main& m, const RuleBoard& board, LineKind kind);
bool Try_Tree_Pair_Hint(Main& m, const RuleBoard& board, LineKind kind);

// The sound slots a hint plays.
inline constexpr int HintSound = 7;
inline constexpr int ErrorSound = 8;
inline constexpr int GiggleSound = 9;

// The caption shown when no rule of any level applies. It is not a hint on display: a click
// on the hint label only clears it.
inline constexpr const char* NoMoreHints = "No more logical hints available...";

// The picture (0 to 7) that a cell of the given blink kind shows in the given blink phase, or
// -1 for a kind that names no picture.
int Blink_Picture(int kind, bool phase);

// The picture that a cell of the given kind shows once the hint is dismissed, or -1 for a kind
// that names no picture.
int Rest_Picture(int kind);

}  // namespace ldv
