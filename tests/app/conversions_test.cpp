// Twips on screen: 15 to the pixel at 96 dpi and scaled for other screens, both ways, with
// controls that touch in twips still touching in pixels.
#include "app/conversions.h"

#include <gtest/gtest.h>

namespace ldv::test {
namespace {

TEST(TwipScale, GivesFifteenTwipsToThePixelAt96DpiAndScalesForOtherScreens) {
  const struct {
    double dpi;
    Twips twips;
    int pixels;
  } cases[] = {
      {96, 1095, 73},   {96, 8175, 545},  {96, 7, 0},    {96, 8, 1},
      {120, 1500, 125}, {144, 1095, 110}, {0, 1095, 73},  // no dpi reported: as at 96
  };
  for (const auto& c : cases) {
    const TwipScale scale(c.dpi);
    EXPECT_EQ(scale.To_Pixels(c.twips), c.pixels) << c.twips << " twips at " << c.dpi << " dpi";
  }
  EXPECT_EQ(TwipScale(96).To_Twips(545), 8175);
  EXPECT_EQ(TwipScale(120).To_Twips(125), 1500);
  EXPECT_EQ(TwipScale(144).To_Twips(1), 10);
}

TEST(TwipScale, KeepsControlsThatTouchInTwipsTouchingOnScreen) {
  // A row of twelve cells of 1095 twips from 360: at 144 dpi a cell is 109.5 pixels, so cells
  // rounded one by one would drift apart along the row.
  for (const double dpi : {96.0, 120.0, 144.0}) {
    const TwipScale scale(dpi);
    QRect previous = scale.To_Rect({360, 360, 1095, 1095});
    for (int k = 1; k < 12; ++k) {
      const QRect cell = scale.To_Rect({360 + k * 1095, 360, 1095, 1095});
      EXPECT_EQ(cell.left(), previous.left() + previous.width()) << "cell " << k << " at " << dpi;
      previous = cell;
    }
    EXPECT_EQ(previous.left() + previous.width(), scale.To_Pixels(360 + 12 * 1095)) << dpi;
  }
  EXPECT_EQ(TwipScale(96).To_Rect({360, 360, 1095, 1095}), QRect(24, 24, 73, 73));
}

}  // namespace
}  // namespace ldv::test
