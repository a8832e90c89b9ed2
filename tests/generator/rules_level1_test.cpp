// The rules of level 1 as the rater applies them to its work board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule_board.h"

namespace ldv {
namespace {

using test::Check;
using test::StepCase;
using test::Text;
using test::WorkBoard;

TEST(NoTreeNeighbour, GrassesCellsTouchingTreesOnlyAtACornerAndNeverWrapsAtTheEdge) {
  // With six columns the tree ending row 0 has index 5 and the first cell of row 1 has index 6. A
  // plain index + 1 would take that cell for the tree's right side and leave it open, which the g
  // expected there rules out. The tree at index 14 keeps its sides 8, 13, 15 and 20 open, while
  // its corner cells 7, 9, 19 and 21 become grass.
  Check({"the cell in column 0 below a tree at the end of the row above is grass",
         Rate_No_Tree_Neighbour,
         {"0 0 0 0 0 0",    //
          ". . . . . T 1",  //
          ". . . . . . 0",  //
          ". . T . . . 1",  //
          ". . . . . . 0",  //
          ". . . . . . 0",  //
          ". . . . . . 0"},
         {"g g g g . T",  //
          "g g . g g .",  //
          "g . T . g g",  //
          "g g . g g g",  //
          "g g g g g g",  //
          "g g g g g g"}});
}

TEST(GrassAroundTents, GrassesTheEightNeighboursOnTheBoardOnly) {
  // The tent in column 0 has index 12, so the offsets -7, -1 and +5 would reach cells 5, 11 and 17
  // at the right end of rows 0 to 2, which have to stay open. The tent at index 34 touches the
  // tree at 29, which has to stay a tree.
  WorkBoard work({"0 0 0 0 0 0",    //
                  ". . . . . . 0",  //
                  ". . . . . . 0",  //
                  "^ . . . . . 0",  //
                  ". . . . . . 0",  //
                  ". . . . . T 0",  //
                  ". . . . ^ . 0"});
  EXPECT_EQ(work.After(Grass_Around_Tents), Text({". . . . . .",  //
                                                  "g g . . . .",  //
                                                  "^ g . . . .",  //
                                                  "g g . . . .",  //
                                                  ". . . g g T",  //
                                                  ". . . g ^ g"}));
  // After copies the flag from the rating it has just run, so it is read after the step. Cells
  // changed while the flag stays false, a pair that Check_Step would reject, so this test works on
  // a WorkBoard directly.
  EXPECT_FALSE(work.changed) << "the grass around tents is not a change of the round";
}

// A tree matches when no tent stands on its four sides and exactly one of them is open, since its
// tent then has no other place to go. The step writes that tent, grasses the cells around it and
// stops.
TEST(SingleTentSpot, PutsTheTentOfAFreeTreeOnItsOnlyOpenNeighbour) {
  // In the second board the tree at column 3 has one open side, but the tent at column 2 may be
  // its own, so nothing follows. In the fourth the tree has index 6; taking index 5 for its left
  // side would count the open end of row 0 as a second open cell, and the tent below the tree
  // would not be placed.
  const StepCase cases[] = {
      {"the tent goes on the one open side and the cells around it become grass",
       Rate_Single_Tent_Spot,
       {"0 0 0 0 0 0",    //
        ". . g . . . 0",  //
        "g g T . g . 0",  //
        ". . g . . . 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {". . g g g .",  //
        "g g T ^ g .",  //
        ". . g g g .",  //
        "g g g g g g",  //
        "g g g g g g",  //
        "g g g g g g"}},
      {"a tent beside the tree, even one of another tree, means no match",
       Rate_Single_Tent_Spot,
       {"0 0 0 0 0 0",    //
        "g g g g g g 0",  //
        "g T ^ T . g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {}},
      {"one tent per application: the first matching tree in index order",
       Rate_Single_Tent_Spot,
       {"0 0 0 0 0 0",    //
        "g g g g g g 0",  //
        "g T . g T . 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {"g g g g g g",  //
        "g T ^ g T .",  //
        "g g g g g g",  //
        "g g g g g g",  //
        "g g g g g g",  //
        "g g g g g g"}},
      {"the open cell at the end of the row above is not beside a tree in column 0",
       Rate_Single_Tent_Spot,
       {"0 0 0 0 0 0",    //
        "g g g g g . 0",  //
        "T g g g g g 0",  //
        ". g g g g g 0",  //
        ". . g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {"g g g g g .",  //
        "T g g g g g",  //
        "^ g g g g g",  //
        "g g g g g g",  //
        "g g g g g g",  //
        "g g g g g g"}},
      {"a tree with two open neighbours is left alone",
       Rate_Single_Tent_Spot,
       {"0 0 0 0 0 0",    //
        "g . g g g g 0",  //
        "g T . g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {}},
  };
  // Each case gets a WorkBoard of its own, so no cells carry over. The checks are EXPECTs: a
  // failing case is reported by its text and the next ones still run.
  for (const StepCase& c : cases) Check(c);
}

// The open cell may turn to grass when the tent surely belongs to this tree and a tent on the open
// cell could belong to no other tree: it would then be a second tent for the same tree.
TEST(ServedTreeField, GrassesTheLastOpenCellOfATreeThatHasItsTent) {
  // Each board is about the tree in row 2, column 2, with its tent at column 3. A second tree at
  // row 1, column 3 may own that tent, so the open cell may still be needed here. A second tree at
  // row 3, column 1 may need the open cell for its own tent.
  const StepCase cases[] = {
      {"neither the tent nor the open cell touches another tree: grass",
       Rate_Served_Tree_Field,
       {"0 0 0 0 0 0",    //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g . T ^ g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {"g g g g g g",  //
        "g g g g g g",  //
        "g g T ^ g g",  //
        "g g g g g g",  //
        "g g g g g g",  //
        "g g g g g g"}},
      {"the tent also touches a second tree",
       Rate_Served_Tree_Field,
       {"0 0 0 0 0 0",    //
        "g g g g g g 0",  //
        "g g g T g g 0",  //
        "g . T ^ g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {}},
      {"the open cell also touches a second tree",
       Rate_Served_Tree_Field,
       {"0 0 0 0 0 0",    //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g . T ^ g g 0",  //
        "g T g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {}},
      {"a tree with its tent and two open neighbours is not this rule's case",
       Rate_Served_Tree_Field,
       {"0 0 0 0 0 0",    //
        "g g g g g g 0",  //
        "g g . g g g 0",  //
        "g . T ^ g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0",  //
        "g g g g g g 0"},
       {}},
  };
  for (const StepCase& c : cases) Check(c);
}

// A line is complete when its tents equal its clue, so a clue of 0 is met with no tent at all.
// Without the demand for an open cell, a finished line would match again and again and hide the
// lines after it.
TEST(CompleteLine, GrassesTheOpenCellsOfTheFirstLineHoldingAllItsTents) {
  // In the first board row 2 holds 1 tent of 1, so its cells 1, 4 and 5 turn to grass; row 5 with
  // clue 0 would match too but waits. In the column board, column 2 with clue 0 is taken before
  // column 3, whose tent also meets its clue.
  const StepCase cases[] = {
      {"a complete row without open cells is passed over for the next complete one",
       Rate_Complete_Row,
       {"0 0 0 0 0 0",    //
        "T ^ g g g g 1",  //
        "g g g . . . 1",  //
        "g . ^ g . . 1",  //
        ". . . . . . 1",  //
        "g g g g g g 0",  //
        ". . . . . . 0"},
       {"T ^ g g g g",  //
        "g g g . . .",  //
        "g g ^ g g g",  //
        ". . . . . .",  //
        "g g g g g g",  //
        ". . . . . ."}},
      {"a row with clue 0 qualifies as soon as it has an open cell",
       Rate_Complete_Row,
       {"0 0 0 0 0 0",    //
        ". T . . . . 1",  //
        ". . . . . . 0",  //
        ". . . . . . 1",  //
        ". . . . . . 1",  //
        ". . . . . . 1",  //
        ". . . . . . 1"},
       {". T . . . .",  //
        "g g g g g g",  //
        ". . . . . .",  //
        ". . . . . .",  //
        ". . . . . .",  //
        ". . . . . ."}},
      {"columns: the first complete column left to right",
       Rate_Complete_Column,
       {"1 1 0 1 1 1",    //
        "T . . . . . 0",  //
        "^ . . . . . 0",  //
        "g . . ^ . . 0",  //
        "g . . . . . 0",  //
        "g . . . . . 0",  //
        "g . . . . . 0"},
       {"T . g . . .",  //
        "^ . g . . .",  //
        "g . g ^ . .",  //
        "g . g . . .",  //
        "g . g . . .",  //
        "g . g . . ."}},
      {"no line holds all its tents",
       Rate_Complete_Row,
       {"0 0 0 0 0 0",    //
        ". . . . . . 1",  //
        ". . . . . . 1",  //
        ". . . . . . 1",  //
        ". . . . . . 1",  //
        ". . . . . . 1",  //
        ". . . . . . 1"},
       {}},
  };
  for (const StepCase& c : cases) Check(c);
}

// Row 1 of an eight by eight board is the row examined; rows 0 and 2 show the grass around
// tents and the grass beside even runs. Every other row has clue 0 and no open cell, or is
// complete, so no other row is examined.
TEST(PackingRow, FillsRunsToTheirCapacityWhenTheMissingTentsEqualIt) {
  // A run of k open cells holds at most (k + 1) / 2 tents, rounded down, because tents may not
  // touch. The first board misses 3, and its runs of 3 and 2 hold 2 + 1 = 3, so both have to be
  // full. A full odd run has one layout, every other cell from its first. A full even run has
  // several, so its cells stay open, but in each layout the cells directly above and below it
  // touch a tent.
  const StepCase cases[] = {
      {"odd runs first: tents at columns 0 and 2, the even run waits",
       Rate_Packing_Row,
       {"0 0 0 0 0 0 0 0",    //
        ". . . . . . . . 0",  //
        ". . . g . . T g 3",  //
        ". . . . . . . . 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0"},
       {"g g g g . . . .",  //
        "^ g ^ g . . T g",  //
        "g g g g . . . .",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g"}},
      {"only an even run: the open cells above and below it become grass",
       Rate_Packing_Row,
       {"0 0 0 0 0 0 0 0",    //
        ". . . . . . . . 0",  //
        "^ g g g . . T g 2",  //
        ". . . . . . . . 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0"},
       {". . . . g g . .",  //
        "^ g g g . . T g",  //
        ". . . . g g . .",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g"}},
      {"a single cell at the edge and a run of five: tents at 0, 2, 4 and 6",
       Rate_Packing_Row,
       {"0 0 0 0 0 0 0 0",    //
        ". . . . . . . . 0",  //
        ". T . . . . . T 4",  //
        ". . . . . . . . 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0"},
       {"g g g g g g g g",  //
        "^ T ^ g ^ g ^ T",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g"}},
      {"capacity 3 exceeds the two missing tents: no match",
       Rate_Packing_Row,
       {"0 0 0 0 0 0 0 0",    //
        ". . . . . . . . 0",  //
        ". . T . . . g g 2",  //
        ". . . . . . . . 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0"},
       {}},
      {"runs of one and two missing two tents: only the single cell gets its tent",
       Rate_Packing_Row,
       {"0 0 0 0 0 0 0 0",    //
        ". . . . . . . . 0",  //
        ". g . . g g g g 2",  //
        ". . . . . . . . 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0"},
       {"g g . . . . . .",  //
        "^ g . . g g g g",  //
        "g g . . . . . .",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g"}},
      {"an even run with nothing open beside it: the next row is examined",
       Rate_Packing_Row,
       {"0 0 0 0 0 0 0 0",    //
        "g g g . . . . . 0",  //
        "g . . g g g g g 1",  //
        "g g g . . . . . 0",  //
        ". g g g g g g g 1",  //
        ". . . . . . . . 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0",  //
        "g g g g g g g g 0"},
       {"g g g . . . . .",  //
        "g . . g g g g g",  //
        "g g g . . . . .",  //
        "^ g g g g g g g",  //
        "g g . . . . . .",  //
        "g g g g g g g g",  //
        "g g g g g g g g",  //
        "g g g g g g g g"}},
  };
  // The grass beside an even run waits while an odd run takes tents: in the first and fifth boards
  // those cells of rows 0 and 2 are still open afterwards. Where that grass is already there, as
  // in the last board, the row brings no change and the search has to go on, here to row 3.
  for (const StepCase& c : cases) Check(c);
}

TEST(PackingColumn, FillsTheRunsOfAColumnTopDown) {
  // Column 0 has clue 0 and six open cells, a capacity of 3 against no missing tent, so it is
  // passed over. In column 1 a run of 3 with clue 2 takes rows 0 and 2, while a run of 2 with clue
  // 1 stays open and grasses the cells beside it in columns 0 and 2.
  const StepCase cases[] = {
      {"odd runs of column 1: tents at rows 0 and 2",
       Rate_Packing_Column,
       {"0 2 0 0 0 0",    //
        ". . . g g g 0",  //
        ". . . g g g 0",  //
        ". . . g g g 0",  //
        ". g . g g g 0",  //
        ". g . g g g 0",  //
        ". T . g g g 0"},
       {"g ^ g g g g",  //
        "g g g g g g",  //
        "g ^ g g g g",  //
        "g g g g g g",  //
        ". g . g g g",  //
        ". T . g g g"}},
      {"only an even run in column 1: the cells left and right of it become grass",
       Rate_Packing_Column,
       {"0 1 0 0 0 0",    //
        ". g . g g g 0",  //
        ". . . g g g 0",  //
        ". . . g g g 0",  //
        ". T . g g g 0",  //
        ". g . g g g 0",  //
        ". g . g g g 0"},
       {". g . g g g",  //
        "g . g g g g",  //
        "g . g g g g",  //
        ". T . g g g",  //
        ". g . g g g",  //
        ". g . g g g"}},
  };
  for (const StepCase& c : cases) Check(c);
}

}  // namespace
}  // namespace ldv
