// The window's controls as designed: every control's place and size, caption, colours, font,
// tooltip, border and timer, row by row as the design tables give them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/main_window.h"
#include "fakes/fake_platform.h"

namespace ldv {
namespace {

constexpr Colour WindowGrey = 0x00E0E0E0u;
// Shared by Label2 and Label3, the two labels in the table below that also show the hand pointer.
const char* const MakerTip = "Click for Hollex-Software Website";

// Each test gets a new window that has been constructed but not started, so the values are those
// of the design, before settings are read. The order of the members matters: main is built from
// global and fake.platform, so both must be declared above it, and they also outlive it on
// destruction.
class WindowDesign : public ::testing::Test {
 protected:
  test::FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
};

// Turns a font into one line so that a mismatch prints readably. The size is written with six
// decimals: 8.25 in bold gives "MS Sans Serif 8.250000 bold".
std::string Font_Text(const Font& f) {
  return f.name + " " + std::to_string(f.size) + (f.bold ? " bold" : "") +
         (f.italic ? " italic" : "");
}

TEST_F(WindowDesign, EveryLabelHasItsDesignedPlaceCaptionColoursFontTooltipAndBorder) {
  struct Row {
    const char* name;
    // A reference, so the row looks at the window's own label and not at a copy.
    const Label& label;
    Geometry place;
    std::string caption;  // the rules text is compared on its own, below
    Colour back;
    std::optional<Colour> fore;  // not given: left to the desktop's default
    std::optional<Font> font;    // not given: the window's default font
    bool centred, border, hand;
    std::string toolTip;
  };
  // clang-format off
  const Row rows[] = {
      {"lblHint", main.lblHint, {1680, 7080, 5175, 1575}, main.lblHint.caption, 0x00FFC0C0u,
       SystemWindowText, Font{"MS Sans Serif", 8.25, true, false}, false, true, false, ""},
      {"LabelStap", main.LabelStap, {7200, 5160, 615, 375}, "0", 0x00FFC0FFu, std::nullopt,
       Font{"MS Sans Serif", 13.5, true, false}, true, true, false, "Step counter"},
      {"LabelTijd", main.LabelTijd, {7080, 960, 855, 375}, "00:00", 0x00C0FFC0u, std::nullopt,
       Font{"MS Sans Serif", 13.5, true, false}, true, true, false, "Elapsed time"},
      {"Label2", main.Label2, {120, 7560, 1455, 495}, "Software", 0x000000FFu, 0x00FFFFFFu,
       Font{"Microsoft Sans Serif", 15.75, false, true}, true, false, true, MakerTip},
      {"Label3", main.Label3, {120, 7080, 1455, 495}, "Hollex", 0x0000FFFFu, 0x00FF0000u,
       Font{"Arial", 20.25, false, false}, true, false, true, MakerTip},
  };
  // clang-format on
  for (const Row& r : rows) {
    // Adds the control's name to each failure below; the checks are shared by all rows and would
    // not tell which label failed.
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.label.place, r.place);
    EXPECT_EQ(r.label.caption, r.caption);
    EXPECT_EQ(r.label.backColour, r.back);
    // A colour that is not given is skipped, which leaves LabelStap and LabelTijd unchecked on
    // this point. The test for a value must come first, as reading an empty optional is undefined.
    if (r.fore) {
      EXPECT_EQ(r.label.foreColour, *r.fore);
    }
    if (r.font) {
      EXPECT_EQ(Font_Text(r.label.font), Font_Text(*r.font));
    }
    EXPECT_EQ(r.label.centred, r.centred);
    EXPECT_EQ(r.label.border, r.border);
    EXPECT_EQ(r.label.handPointer, r.hand);
    EXPECT_EQ(r.label.toolTip, r.toolTip);
    EXPECT_TRUE(r.label.visible);
    EXPECT_FALSE(r.label.transparent);
  }
}

// The label table compares this caption with itself, so this is the check that fixes its wording.
// The pieces join without added blanks, so the space at the end of a piece belongs to the text.
TEST_F(WindowDesign, TheRulesTextIsTheHintLabelsWholeFirstCaption) {
  EXPECT_EQ(main.lblHint.caption,
            "RULES: Each Tree must have it's own tent next to him, horizontal or vertical. Tents "
            "cannot be next to eachother, even diagonal, there must be at least one field, not "
            "containing a Tent, between two Tents. For each row and column it's indicated how "
            "many Tents are in that row or column. While solving, you can click on any Tree to "
            "find out where his Tent is located, or click the \"Hint\" button for other hints. "
            "Note that this will cost a time penalty.");
}

TEST_F(WindowDesign, EveryCellAndCountLabelHasItsDesignedPlace) {
  for (int r = 0; r < MaxSize; ++r) {
    for (int c = 0; c < MaxSize; ++c) {
      // The cell index always steps 18 per row, whatever size is played. Row 1, column 2 is cell
      // 20, at left 360 + 720 = 1080 and top 360 + 360 = 720. Cells are 375 wide but 360 apart, so
      // neighbours overlap by 15.
      const int k = r * 18 + c;
      EXPECT_EQ(main.Grid[k].place, (Geometry{360 + 360 * c, 360 + 360 * r, 375, 375})) << k;
      EXPECT_EQ(main.Grid[k].picture, -1) << k << ": no picture at design";
    }
  }
  for (int i = 0; i < MaxSize; ++i) {
    SCOPED_TRACE(i);
    struct Count {
      const Label& label;
      Geometry place;
    };
    // A row's label is centred on its cells: for row 2 it starts at 420 + 720 = 1140, 60 below the
    // cell's top at 1080, and its height of 255 leaves 60 below it. A column's label takes the
    // left edge and width of its cells.
    for (const Count& count : {Count{main.RowCnt[i], {105, 420 + 360 * i, 255, 255}},
                               Count{main.ColCnt[i], {360 + 360 * i, 120, 375, 255}}}) {
      EXPECT_EQ(count.label.place, count.place);
      EXPECT_EQ(count.label.caption, "0");
      EXPECT_EQ(count.label.backColour, WindowGrey);
      EXPECT_EQ(count.label.foreColour, SystemWindowText);
      EXPECT_TRUE(count.label.centred);
      EXPECT_FALSE(count.label.border);
      EXPECT_FALSE(count.label.handPointer);
      EXPECT_EQ(count.label.toolTip, "");
    }
  }
}

TEST_F(WindowDesign, EveryCommandButtonHasItsDesignedCaptionPlaceColourAndFont) {
  struct Row {
    const char* name;
    const Button& button;
    std::string caption;
    Geometry place;
    Colour back;
    // False for cmdResetTime alone, which also stands apart at the left edge while the other
    // buttons share one column at 6960.
    bool graphical;
  };
  const Row rows[] = {
      {"cmdOptions", main.cmdOptions, "Size...", {6960, 360, 1095, 375}, 0x0080C0FFu, true},
      {"cmdPause", main.cmdPause, "Pause", {6960, 1440, 1095, 375}, 0x0080FF80u, true},
      {"cmdGenerate", main.cmdGenerate, "New", {6960, 2040, 1095, 375}, 0x0080FFFFu, true},
      {"cmdOpen", main.cmdOpen, "Open...", {6960, 2520, 1095, 375}, 0x0080FFFFu, true},
      {"cmdNext", main.cmdNext, "Next", {6960, 3000, 1095, 375}, 0x0080FFFFu, true},
      {"cmdRestart", main.cmdRestart, "Restart", {6960, 3600, 1095, 375}, 0x008080FFu, true},
      {"cmdSolution", main.cmdSolution, "Solution", {6960, 4080, 1095, 375}, 0x008080FFu, true},
      {"cmdUndo", main.cmdUndo, "Undo", {6960, 4680, 1095, 375}, 0x00FF80FFu, true},
      {"cmdRedo", main.cmdRedo, "Redo", {6960, 5640, 1095, 375}, 0x00FF80FFu, true},
      {"cmdHint", main.cmdHint, "Hint", {6960, 7080, 1095, 375}, 0x00FF8080u, true},
      {"cmdPlayers", main.cmdPlayers, "Players...", {6960, 7680, 1095, 375}, 0x00FFFF80u, true},
      {"cmdExit", main.cmdExit, "Exit", {6960, 8280, 1095, 375}, SystemButtonFace, true},
      {"cmdResetTime",
       main.cmdResetTime,
       "Reset Times",
       {120, 8280, 1455, 375},
       SystemButtonFace,
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.button.caption, r.caption);
    EXPECT_EQ(r.button.place, r.place);
    EXPECT_EQ(r.button.backColour, r.back);
    EXPECT_EQ(r.button.graphical, r.graphical);
    // The font is not a column of the table because all the buttons share this one.
    EXPECT_EQ(Font_Text(r.button.font), Font_Text({"MS Sans Serif", 8.25, true, false}));
  }
}

TEST_F(WindowDesign, TheWindowSoundsBoxCoverStatusBarAndTimersAreAsDesigned) {
  EXPECT_EQ(main.Caption, "Lindovar");
  EXPECT_EQ(main.Place.width, 8175);
  EXPECT_EQ(main.Place.height, 9030);
  EXPECT_EQ(main.BackColour, WindowGrey);

  EXPECT_EQ(main.optSound.caption, "Sounds");
  EXPECT_EQ(main.optSound.place, (Geometry{6960, 6480, 1095, 375}));
  EXPECT_EQ(main.optSound.backColour, WindowGrey);
  EXPECT_TRUE(main.optSound.font.bold);
  EXPECT_FALSE(main.optSound.font.italic);
  // The design has the box ticked. Start_Up then sets it from the stored switch, so on a first
  // start it ends up not ticked.
  EXPECT_TRUE(main.optSound.ticked);
  EXPECT_TRUE(main.optSound.enabled);

  EXPECT_EQ(main.Shield.place, (Geometry{120, 120, 6795, 6795}));
  EXPECT_EQ(main.Shield.backColour, ColourWhite);
  EXPECT_FALSE(main.Shield.visible);
  EXPECT_EQ(main.Picture1.place, (Geometry{1440, 2400, 3615, 1575}));
  EXPECT_EQ(main.Picture1.backColour, ColourWhite);
  EXPECT_TRUE(main.Picture1.visible);

  // The bar closes the window at the bottom: 8775 + 255 = 9030, the window's height, over its full
  // width of 8175.
  EXPECT_EQ(main.StatusBarPlace, (Geometry{0, 8775, 8175, 255}));
  struct Panel {
    const char* text;
    const char* toolTip;
    Twips width;
  };
  // The panel widths add up to 8095, so they fit in the bar's 8175 with 80 to spare. A wider panel
  // has to stay within that.
  const Panel panels[] = {
      {"Size: 12x12", "Size of current puzzle", 950},
      {"Level: 0", "Level of current puzzle", 750},
      {"Puzzle #: --", "Number of current puzzle", 1100},
      {"Total Puzzles: --", "Total puzzles in pack", 1400},
      {"Best Time: --:-- (No Best Time Yet)", "Best Time for current puzzle", 2600},
      {"Your Time: --:--", "Your time for current puzzle", 1295},
  };
  // Panels are numbered from 1 but this table from 0, hence i - 1: panel 1, the size, is the
  // table's first row.
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(main.StatusBar1[i].text, panels[i - 1].text);
    EXPECT_EQ(main.StatusBar1[i].toolTip, panels[i - 1].toolTip);
    EXPECT_EQ(main.StatusBar1[i].width, panels[i - 1].width);
  }

  struct Timer {
    const char* name;
    const TimerCtl& timer;
    int intervalMs;
  };
  for (const Timer& t : {Timer{"Timer1", main.Timer1, 200}, Timer{"Timer2", main.Timer2, 200},
                         Timer{"Timer3", main.Timer3, 250}}) {
    EXPECT_EQ(t.timer.intervalMs, t.intervalMs) << t.name;
    // No timer may run from construction on; the game enables them when it needs them.
    EXPECT_FALSE(t.timer.enabled) << t.name;
  }
}

}  // namespace
}  // namespace ldv
