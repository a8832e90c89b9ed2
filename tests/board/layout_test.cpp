// Tests of the board arrays and the placing of cells and count labels.
#include <gtest/gtest.h>

#include "board/main_window.h"
#include "fakes/fake_platform.h"

namespace ldv {
namespace {

// Checks how Layout_Board turns a puzzle size into board arrays and into places for the cells and
// count labels, in twips. A LayoutCase gives a size with its expected pitch and label offset, and
// the parameterised test derives the other positions from these. A separate test lays out a large,
// a small and again a large board in one window, to show what a new layout resets and what it
// leaves.
struct LayoutCase {
  int n;
  Twips pitch;
  Twips rowLabelOffset;
};

class LayoutBoard : public ::testing::TestWithParam<LayoutCase> {
 protected:
  test::FakePlatform fake;
  Global global;
  // Declared last because members are built in order of declaration and the window takes the other
  // two.
  Main main{global, fake.platform};
};

TEST_P(LayoutBoard, PlacesTheCellsAndLabelsOfTheSize) {
  const LayoutCase c = GetParam();
  main.PuzzleSize = static_cast<std::int16_t>(c.n);
  main.Layout_Board();

  EXPECT_EQ(Cell_Pitch(c.n), c.pitch);
  EXPECT_EQ(main.CellCount, c.n * c.n);
  EXPECT_EQ(main.CellState, std::vector<std::int16_t>(c.n * c.n, 0));
  EXPECT_EQ(main.TentDir.size(), static_cast<std::size_t>(c.n * c.n));
  EXPECT_EQ(main.SolutionGrid.size(), static_cast<std::size_t>(c.n * c.n));

  // Cells are 15 wider than the pitch, so neighbours overlap by 15.
  const Twips side = c.pitch + 15;
  for (int k = 0; k < MaxCells; ++k) {
    if (k < c.n * c.n) {
      const int r = k / c.n, col = k % c.n;
      EXPECT_TRUE(main.Grid[k].visible) << k;
      EXPECT_EQ(main.Grid[k].picture, 0) << k;
      EXPECT_EQ(main.Grid[k].place, (Geometry{360 + col * c.pitch, 360 + r * c.pitch, side, side}))
          << k;
    } else {
      EXPECT_FALSE(main.Grid[k].visible) << k;
    }
  }
  for (int i = 0; i < MaxSize; ++i) {
    EXPECT_EQ(main.RowCnt[i].visible, i < c.n) << i;
    EXPECT_EQ(main.ColCnt[i].visible, i < c.n) << i;
  }
  // The offset centres a label 255 high within the pitch: (1080 - 255) / 2 is 412 in whole
  // numbers.
  EXPECT_EQ(main.RowCnt[0].place, (Geometry{105, 360 + c.rowLabelOffset, 255, 255}));
  EXPECT_EQ(main.RowCnt[c.n - 1].place.top, 360 + (c.n - 1) * c.pitch + c.rowLabelOffset);
  EXPECT_EQ(main.ColCnt[c.n - 1].place, (Geometry{360 + (c.n - 1) * c.pitch, 120, side, 255}));
  // The board's far corner.
  const Geometry& last = main.Grid[c.n * c.n - 1].place;
  // The last cell starts (n - 1) * pitch from the board's left and is pitch + 15 wide, so sizes 6,
  // 9 and 18 all end at 6495.
  EXPECT_EQ(last.left + last.width - 360, c.n * c.pitch + 15);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutBoard,
                         ::testing::Values(LayoutCase{6, 1080, 412}, LayoutCase{7, 840, 292},
                                           LayoutCase{9, 720, 232}, LayoutCase{10, 600, 172},
                                           LayoutCase{12, 480, 112}, LayoutCase{18, 360, 52}),
                         [](const auto& p) { return "N" + std::to_string(p.param.n); });

TEST(LayoutBoardSizeChange, HidesWhatTheSmallerBoardNoLongerUsesAndShowsItAgain) {
  test::FakePlatform fake;
  Global global;
  Main main(global, fake.platform);
  main.PuzzleSize = 18;
  main.Layout_Board();
  // Cell 300 is row 16, column 12 at size 18 and lies outside the 36 cells of size 6, so these
  // marks show what the round trip clears.
  main.CellState[300] = 3;
  main.Grid[300].picture = 3;
  main.RowCnt[17].caption = "4";
  main.RowCnt[17].foreColour = ColourGreen;

  main.PuzzleSize = 6;
  main.Layout_Board();
  // 36 is the first index past a 6 by 6 board.
  EXPECT_FALSE(main.Grid[36].visible);
  EXPECT_FALSE(main.Grid[300].visible);
  EXPECT_FALSE(main.RowCnt[6].visible);
  EXPECT_EQ(main.Grid[35].place, (Geometry{360 + 5 * 1080, 360 + 5 * 1080, 1095, 1095}));

  main.PuzzleSize = 18;
  main.Layout_Board();
  EXPECT_TRUE(main.Grid[300].visible);
  EXPECT_EQ(main.Grid[300].picture, 0) << "shown again as an open cell";
  EXPECT_EQ(main.CellState[300], 0);
  EXPECT_EQ(main.Grid[323].place, (Geometry{360 + 17 * 360, 360 + 17 * 360, 375, 375}));
  EXPECT_EQ(main.RowCnt[17].caption, "4") << "captions and colours are left as they were";
  EXPECT_EQ(main.RowCnt[17].foreColour, ColourGreen);
}

}  // namespace
}  // namespace ldv
