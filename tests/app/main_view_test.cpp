// The main window on screen: clicks reach the model, the model's changes reach the widgets,
// the window's size, and what the board looks like.
#include "app/main_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"
#include "qt_app.h"

namespace ldv::test {
namespace {

// A small solved puzzle of five trees.
const std::vector<std::string> SixBySix = {"1 2 0 1 1 0",    //
                                           "T ^ g g g g 1",  //
                                           "g g g ^ T g 1",  //
                                           "^ T g g g g 1",  //
                                           "g g g g ^ g 1",  //
                                           "g ^ T g T g 1",  //
                                           "g g g g g g 0"};

// A base class is built before the members of the class derived from it, so the Qt application
// exists by the time Window makes its widgets.
struct AppStarted {
  AppStarted() { Qt_App(); }
};

// The window over a started-up model on the fake platform, shown off screen.
struct Window : AppStarted {
  // The model is started and copied to the widgets before the window shows. The wait matters
  // because clicks and grabs need a window that is really on screen.
  Window() {
    main.Init_Main();
    view.Sync();
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
  }

  // Starts the fixture as the loaders do.
  void Play(const std::vector<std::string>& board) {
    Install(main, Parse_Board(board));
    main.GameOver = false;
    main.HintIdle = true;
    main.Paused = false;
    main.Restart_Puzzle();
    // The board was installed directly in the model, so the widgets have to be brought into line
    // before a test looks at them.
    view.Sync();
  }

  template <typename W = QWidget>
  W* Find(const QString& name) {
    // A name that is not found marks the test as failed but does not stop it, so the result can be
    // null; Click checks for that.
    W* w = view.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  void Click(const QString& name) {
    QWidget* w = Find(name);
    if (w) QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  // Cells are numbered row by row from 0, so on a board of six columns cell 6 begins the second
  // row.
  QWidget* Cell(int k) { return Find(QString("Grid_%1").arg(k)); }

  // The colour of the window at a point inside a widget, given as fractions of its size.
  QColor Colour_In(QWidget* w, double fx, double fy) {
    // The whole window is grabbed, not just the widget, so that whatever lies over the widget is
    // seen too. Hence the point is mapped to window coordinates.
    const QImage shot = view.grab().toImage();
    const QPoint at = w->mapTo(
        &view, QPoint(static_cast<int>(w->width() * fx), static_cast<int>(w->height() * fy)));
    // Widget positions are in logical pixels but the image is in device pixels: at a ratio of 2,
    // position 60 is found at image pixel 120.
    const double ratio = shot.devicePixelRatio();
    return shot.pixelColor(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio));
  }

  // The order of these members matters: main refers to global and fake, and view refers to main,
  // so each must be built after what it uses and destroyed before it.
  FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
  MainView view{main, QCoreApplication::applicationDirPath()};
};

const QColor OpenGrey(0x4B, 0x4B, 0x4B), GrassGreen(0xA2, 0xD6, 0x78), White(0xFF, 0xFF, 0xFF);
const QColor TentRed(0xE0, 0x2A, 0x22);

TEST(MainWindowClicks, EachControlReachesItsHandler) {
  // Each case pairs a control with a check on what its click left in the fakes. RowCnt_0 is the
  // opposite case: clicking a plain count must bring up no message box.
  const struct {
    const char* control;
    std::function<bool(Window&)> happened;
  } cases[] = {
      {"cmdExit",
       [](Window& w) {
         return !w.fake.dialogs.boxes.empty() &&
                w.fake.dialogs.boxes.back().text == "Do you really want to quit ?" &&
                w.fake.events.ending;
       }},
      {"cmdOptions",
       [](Window& w) {
         return !w.fake.dialogs.asked.empty() && w.fake.dialogs.asked.back().title == "Puzzle Size";
       }},
      {"Label2", [](Window& w) { return w.fake.browser.pagesAsked.size() == 1; }},
      {"Label3", [](Window& w) { return w.fake.browser.pagesAsked.size() == 1; }},
      {"cmdPlayers", [](Window& w) { return w.fake.dialogs.playersShown == 1; }},
      {"RowCnt_0", [](Window& w) { return w.fake.dialogs.boxes.empty(); }},
  };
  for (const auto& c : cases) {
    // A new window for each case, so that counts such as playersShown start afresh and no earlier
    // click can satisfy a later check.
    Window w;
    w.Click(c.control);
    EXPECT_TRUE(c.happened(w)) << c.control;
  }
}

TEST(MainWindowClicks, TheSoundsBoxStoresItsNewStateThroughTheModel) {
  Window w;
  ASSERT_FALSE(w.main.optSound.ticked);  // sounds are off at a first start
  w.Click("optSound");
  EXPECT_TRUE(w.main.optSound.ticked);
  EXPECT_TRUE(w.main.SoundOn);
  // The setting is stored as the words True and False, so the test compares text.
  EXPECT_EQ(w.fake.settings.Get("Options", "Sound"), "True");
  w.Click("optSound");
  EXPECT_EQ(w.fake.settings.Get("Options", "Sound"), "False");
}

TEST(MainWindowClicks, PauseCoversTheBoardAndItsPictureLiftsTheCover) {
  Window w;
  w.Play(SixBySix);
  w.Click("cmdPause");
  ASSERT_TRUE(w.main.Paused);
  QWidget* shield = w.Find("Shield");
  EXPECT_TRUE(shield->isVisible());
  // Cell 0 is under the cover, and since the grab shows the window as painted, white here means
  // the board cannot be read while paused.
  EXPECT_EQ(w.Colour_In(w.Cell(0), 0.5, 0.5), White) << "the board lies under the cover";

  w.Click("Shield");  // beside the picture: nothing happens
  EXPECT_TRUE(w.main.Paused);
  w.Click("Picture1");
  EXPECT_FALSE(w.main.Paused);
  EXPECT_FALSE(shield->isVisible());
}

TEST(MainWindowClicks, AClickOnTheHintLabelDismissesItsMessage) {
  Window w;
  w.Play(SixBySix);
  w.main.lblHint.caption = "No more logical hints available...";
  w.view.Sync();
  w.Click("lblHint");
  EXPECT_EQ(w.main.lblHint.caption, "");
  // There is no Sync after the click, so an empty label shows that the click itself refreshed the
  // widgets.
  EXPECT_EQ(w.Find<QLabel>("lblHint")->text(), "");
}

TEST(MainWindowClicks, ClosingTheWindowEndsTheProgram) {
  Window w;
  // close returns true only if the window accepted the closing; the model must also have asked the
  // event loop to end.
  EXPECT_TRUE(w.view.close());
  EXPECT_TRUE(w.fake.events.ending);
}

TEST(MainWindowRendering, ChangesOfTheModelReachTheWidgets) {
  Window w;
  // The text holds a tag and an ampersand on purpose: both must reach the label as ordinary
  // characters.
  w.main.lblHint.caption = "Tents <b>never</b> touch & trees stay put";
  w.main.LabelTijd.caption = "01:23";
  w.main.StatusBar1[3].text = "Puzzle #: 7";
  w.main.cmdHint.enabled = true;
  w.main.optSound.enabled = false;
  w.main.Caption = "Lindovar - Ann is playing";
  w.main.ColCnt[2].foreColour = ColourRed;
  w.main.Timer3.enabled = true;
  w.view.Sync();

  EXPECT_EQ(w.Find<QLabel>("lblHint")->text(), "Tents <b>never</b> touch & trees stay put");
  // QLabel guesses the format by default and would take the tag as rich text, while text() would
  // still return the same string. Only the format shows that it is displayed literally.
  EXPECT_EQ(w.Find<QLabel>("lblHint")->textFormat(), Qt::PlainText);
  EXPECT_EQ(w.Find<QLabel>("LabelTijd")->text(), "01:23");
  EXPECT_EQ(w.Find<QLabel>("StatusBar1_3")->text(), "Puzzle #: 7");
  EXPECT_EQ(w.Find<QLabel>("StatusBar1_3")->toolTip(), "Number of current puzzle");
  EXPECT_TRUE(w.Find("cmdHint")->isEnabled());
  EXPECT_FALSE(w.Find("optSound")->isEnabled());
  EXPECT_EQ(w.view.windowTitle(), "Lindovar - Ann is playing");
  EXPECT_EQ(w.Find("ColCnt_2")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QTimer* clock = w.Find<QTimer>("Timer3");
  EXPECT_TRUE(clock->isActive());
  // The model only has a flag for the timer; the view turns it into a running QTimer with a 250 ms
  // period, and stops it when the flag is cleared.
  EXPECT_EQ(clock->interval(), 250);

  w.main.Timer3.enabled = false;
  w.view.Sync();
  EXPECT_FALSE(clock->isActive());
}

TEST(MainWindowRendering, CommandButtonsAndTheSoundsBoxShowTheirOwnColours) {
  Window w;
  w.Play(SixBySix);  // Pause and Hint enabled, Size... and New disabled: both states are seen
  const struct {
    const char* control;
    QColor colour;
  } cases[] = {
      {"cmdOptions", QColor(0xFF, 0xC0, 0x80)},  {"cmdPause", QColor(0x80, 0xFF, 0x80)},
      {"cmdGenerate", QColor(0xFF, 0xFF, 0x80)}, {"cmdRestart", QColor(0xFF, 0x80, 0x80)},
      {"cmdUndo", QColor(0xFF, 0x80, 0xFF)},     {"cmdHint", QColor(0x80, 0x80, 0xFF)},
      {"cmdPlayers", QColor(0x80, 0xFF, 0xFF)},  {"optSound", QColor(0xE0, 0xE0, 0xE0)},
  };
  for (const auto& c : cases) {
    // Near the right edge, clear of the caption and the frame.
    EXPECT_EQ(w.Colour_In(w.Find(c.control), 0.9, 0.5), c.colour) << c.control;
  }
}

TEST(MainWindowRendering, ASmallerBoardHidesTheCellsAndLabelsItDoesNotUse) {
  Window w;
  // A 12 x 12 board uses cells 0 to 143, so 144 is the first one hidden. At 6 x 6 the last cell
  // used is 35 and the last row label is 5.
  ASSERT_EQ(w.main.PuzzleSize, 12);
  EXPECT_TRUE(w.Cell(143)->isVisible());
  EXPECT_FALSE(w.Cell(144)->isVisible());
  w.Play(SixBySix);
  EXPECT_TRUE(w.Cell(35)->isVisible());
  EXPECT_FALSE(w.Cell(36)->isVisible());
  EXPECT_FALSE(w.Find("RowCnt_6")->isVisible());
  EXPECT_EQ(w.Cell(0)->geometry(), QRect(24, 24, 73, 73));  // 1095 twips from 360, 360
  EXPECT_EQ(w.Cell(1)->geometry().left(), 24 + 72);         // neighbours share their border
  EXPECT_EQ(w.Find<QLabel>("ColCnt_1")->text(), "2");
}

TEST(MainWindowRendering, TheClockTicksOnItsTimer) {
  Window w;
  w.Play(SixBySix);
  // 65 seconds on the fake clock should read 01:05. Only the clock is moved; the label has to
  // follow through the timer.
  w.fake.clock.seconds += 65;
  QLabel* clock = w.Find<QLabel>("LabelTijd");
  // The timer runs in real time, so the loop below keeps events going until the label changes, for
  // 5 seconds at most. It stops early on success, and the last check reports what was shown if
  // time ran out.
  QElapsedTimer waited;
  waited.start();
  while (clock->text() != "01:05" && waited.elapsed() < 5000) QTest::qWait(20);
  EXPECT_EQ(clock->text(), "01:05");
}

TEST(MainWindowSize, IsTheWindowsOuterSizeAt96DpiAndFixed) {
  Window w;
  // The expected sizes are whole pixels worked out for 96 dpi and would not hold on a screen with
  // another scale.
  if (w.view.screen()->logicalDotsPerInch() != 96.0) GTEST_SKIP() << "screen is not at 96 dpi";
  // 8175 x 9030 twips at 15 twips to the pixel.
  EXPECT_EQ(w.view.size(), QSize(545, 602));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(w.view.minimumSize(), w.view.maximumSize());
  EXPECT_EQ(w.Find("cmdExit")->geometry(), QRect(464, 552, 73, 25));
  // QRect::bottom is top + height - 1, so in a window 602 high the last row of pixels is 601.
  EXPECT_EQ(w.Find("StatusBar1")->geometry().bottom(), 601) << "the status bar ends the window";
}

TEST(MainWindowBoard, ShowsOpenCellsInDarkGreyAtStart) {
  Window w;
  EXPECT_EQ(w.Colour_In(w.Cell(0), 0.5, 0.5), OpenGrey);
  EXPECT_EQ(w.Colour_In(w.Cell(143), 0.5, 0.5), OpenGrey);
  // Fractions of 0 pick the cell's top left pixel, which belongs to the border, not the picture.
  EXPECT_EQ(w.Colour_In(w.Cell(0), 0.0, 0.0), QColor(0, 0, 0)) << "the cell's border";
}

TEST(MainWindowBoard, ThreeClicksOnACellShowGrassThenTentThenOpen) {
  Window w;
  w.Play(SixBySix);
  // Row 1, column 0, counted from 0: the first cell of the second row.
  const int k = 1 * 6 + 0;  // open after the start
  ASSERT_EQ(w.main.CellState[k], 0);
  QWidget* cell = w.Cell(k);
  EXPECT_EQ(w.Colour_In(cell, 0.5, 0.5), OpenGrey);

  const struct {
    int state;
    QColor colour;  // seen on the left half of the tent's fly
  } steps[] = {{1, GrassGreen}, {2, TentRed}, {0, OpenGrey}};
  // State and colour are checked after each click with no Sync between, so the view must repaint
  // the cell by itself. The third click returns to 0, closing the cycle.
  for (const auto& step : steps) {
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    EXPECT_EQ(w.main.CellState[k], step.state);
    EXPECT_EQ(w.Colour_In(cell, 0.35, 0.6), step.colour) << "state " << step.state;
  }
  // Each click counts as a step, including the one that opens the cell again.
  EXPECT_EQ(w.Find<QLabel>("LabelStap")->text(), "3");
}

}  // namespace
}  // namespace ldv::test
