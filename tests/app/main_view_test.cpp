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
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"
#include "fakes/store_files.h"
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

// As a base class of Window it is built before Window's members, so Qt_App() has run by the time
// the MainView member is constructed and applicationDirPath() is asked. A widget built without an
// application object ends the program, which rules out making this call in the body of Window's
// constructor.
struct AppStarted {
  AppStarted() { Qt_App(); }
};

// The window over a started-up model on the fake platform, shown off screen.
struct Window : AppStarted {
  // beforeStart readies the surroundings (settings, files) before the start-up runs.
  explicit Window(const std::function<void(Window&)>& beforeStart = nullptr) {
    // The model and the view exist by now but Init_Main has not run, so settings and pack files
    // put in place here are already there when the start-up looks for them.
    if (beforeStart) beforeStart(*this);
    main.Init_Main();
    view.Sync();
    // Sync carries the state of the model into the widgets. Tests that set fields of the model
    // directly have to call it before they look at a widget; after a simulated click the view is
    // expected to have done so itself.
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
  }

  // Starts the fixture as the loaders do.
  void Play(const std::vector<std::string>& board) {
    // The board goes in first, then the flags of a game in progress, and Restart_Puzzle begins
    // play on that basis. The closing Sync enables the widgets that the test may click next.
    Install(main, Parse_Board(board));
    main.GameOver = false;
    main.HintIdle = true;
    main.Paused = false;
    main.Restart_Puzzle();
    view.Sync();
  }

  template <typename W = QWidget>
  W* Find(const QString& name) {
    // Looks the widget up by its object name. EXPECT_NE records a failure but does not stop the
    // test, so a wrong name still returns null; Click checks for that, while callers that use the
    // pointer directly do not.
    W* w = view.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  void Click(const QString& name) {
    // The event is sent to the named widget itself at its own centre, so a widget lying over it
    // does not take the click.
    QWidget* w = Find(name);
    if (w) QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  QWidget* Cell(int k) { return Find(QString("Grid_%1").arg(k)); }

  // The colour of the window at a point inside a widget, given as fractions of its size.
  QColor Colour_In(QWidget* w, double fx, double fy) {
    // The whole window is grabbed, not the widget alone, so whatever covers the widget is what
    // gets sampled; the pause test relies on this to see the cover over a cell.
    const QImage shot = view.grab().toImage();
    const QPoint at = w->mapTo(
        &view, QPoint(static_cast<int>(w->width() * fx), static_cast<int>(w->height() * fy)));
    // Widget positions are in logical pixels and the image is in device pixels: at a ratio of 2
    // the point (60, 60) is read at (120, 120). The fractions must stay below 1, since 1.0 lands
    // just past the widget's edge.
    const double ratio = shot.devicePixelRatio();
    return shot.pixelColor(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio));
  }

  // The order of these members matters: main keeps to global and the fake platform, and view to
  // main, so each is built after what it is given and destroyed before it.
  FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
  MainView view{main, QCoreApplication::applicationDirPath()};
};

// These are compared with painted pixels for exact equality, so sampling points must lie in flat
// areas, away from smoothed edges. They are built before any test has started the application,
// which QColor allows.
const QColor OpenGrey(0x4B, 0x4B, 0x4B), GrassGreen(0xA2, 0xD6, 0x78), White(0xFF, 0xFF, 0xFF);
const QColor TentRed(0xE0, 0x2A, 0x22);

TEST(MainWindowClicks, EachControlReachesItsHandler) {
  const struct {
    const char* control;
    std::function<bool(Window&)> happened;
  } cases[] = {
      {"cmdExit",
       [](Window& w) {
         // The emptiness test comes first because back() on an empty vector is undefined; when no
         // box was shown the case simply reports false.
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
    // A fresh window for each case keeps the recorded boxes, pages and dialogs of one click from
    // satisfying the check of the next.
    Window w;
    w.Click(c.control);
    EXPECT_TRUE(c.happened(w)) << c.control;
  }
}

// Everything a handler can change that the player or the surroundings see: the board, the
// game state, the labels, the status bar, the buttons, the timers and what was asked, played,
// stored or started.
std::string Outcome(const Window& w) {
  // The state is flattened into one string so that two windows can be compared in a single check
  // and a mismatch shows in the failure message. A field missing here is a change the comparing
  // test cannot notice, so new visible state belongs in it.
  const Main& m = w.main;
  std::ostringstream s;
  s << "size " << m.PuzzleSize << " cells " << Board_Text(m.PuzzleSize, m.CellState) << "pictures";
  for (int k = 0; k < m.CellCount; ++k) s << ' ' << m.Grid[k].picture;
  s << "\nsteps " << m.StepCount << '/' << m.MaxStep << " over " << m.GameOver << " paused "
    << m.Paused << " hint idle " << m.HintIdle << " generating " << m.Generating << " puzzle "
    << m.PuzzleNumber << " shield " << m.Shield.visible << " timers " << m.Timer1.enabled
    << m.Timer2.enabled << m.Timer3.enabled << " clock " << m.LabelTijd.caption << " counter "
    << m.LabelStap.caption << "\nhint " << m.lblHint.caption << "\npanels";
  for (int i = 1; i <= 6; ++i) s << " | " << m.StatusBar1[i].text;
  s << "\nbuttons";
  for (const Button* b : {&m.cmdOptions, &m.cmdPause, &m.cmdGenerate, &m.cmdOpen, &m.cmdNext,
                          &m.cmdRestart, &m.cmdSolution, &m.cmdUndo, &m.cmdRedo, &m.cmdHint,
                          &m.cmdPlayers, &m.cmdExit, &m.cmdResetTime}) {
    // The sign after the caption is the enabled state: a button captioned "Undo" gives "Undo+"
    // when it can be clicked and "Undo-" when it cannot.
    s << ' ' << b->caption << (b->enabled ? '+' : '-');
  }
  s << "\nlines";
  for (int i = 0; i < m.PuzzleSize; ++i)
    s << ' ' << m.RowCnt[i].foreColour << '/' << m.ColCnt[i].foreColour;
  s << "\nboxes";
  for (const AskedBox& b : w.fake.dialogs.boxes) s << " | " << b.title << ": " << b.text;
  s << "\ninputs";
  for (const AskedInput& a : w.fake.dialogs.asked) s << " | " << a.title;
  s << "\nsounds";
  for (std::int32_t id : w.fake.sound.played) s << ' ' << id;
  s << "\nsettings";
  for (const std::string& write : w.fake.settings.writes) s << ' ' << write;
  s << "\npages " << w.fake.browser.pagesAsked.size() << " players shown "
    << w.fake.dialogs.playersShown << " ending " << w.fake.events.ending;
  return s.str();
}

// The surroundings of the states below: a board of 6 x 6, sounds on, a pack of three puzzles.
void Small_Board(Window& w) {
  // Meant to be passed as beforeStart: the size and the pack have to be there before Init_Main.
  // Copy_Packs leaves a pack that is already in the data folder alone, so the three sample puzzles
  // are not replaced by a shipped pack.
  w.fake.settings.Set("Options", "Size", "6");
  w.fake.settings.Set("Options", "Sound", "True");
  std::filesystem::create_directories(w.fake.dataFolder());
  Write_Pack(w.fake.dataFolder() + "LdPack06.ldv",
             {Sample_Puzzle(6, 1), Sample_Puzzle(6, 2), Sample_Puzzle(6, 3)});
  // New makes its puzzle without the long searches.
  w.main.UniquenessStandIn = [] { return true; };
  w.main.RatingStandIn = [] { return 1; };
}
// The states in which the controls have something to do. In play: three steps played and one
// of them undone, so Undo, Redo, Restart, Solution, Pause and Hint all work. Idle: the solution
// of that game shown, with a later puzzle in the pack for Next. Paused, and a hint on display.
void Playing(Window& w) {
  w.Play(SixBySix);
  // Cell 6 is row 1, column 0, and two clicks take it from open through grass to a tent. The third
  // click turns cell 9 to grass, and the undo opens it again, leaving one step to redo.
  for (int k : {6, 6, 9}) w.main.Click_Cell(k);
  w.main.Undo_Step();
  w.view.Sync();
}
void Idle(Window& w) {
  Playing(w);
  w.main.PuzzleNumber = 1;  // so that Next has a puzzle to go to
  w.main.Show_Solution();
  w.view.Sync();
}
void Paused(Window& w) {
  Playing(w);
  w.main.Pause_Game();
  w.view.Sync();
}
void Hinting(Window& w) {
  Playing(w);
  // The hint is set by hand instead of through Give_Hint, so its text does not depend on the
  // board. Set_Buttons must follow the change of HintIdle, and Sync must follow Set_Buttons, for
  // the widgets to show the matching buttons.
  w.main.HintIdle = false;
  w.main.lblHint.caption = "A hint on display";
  w.main.Set_Buttons();
  w.view.Sync();
}

// Two windows are brought to the same state; one gets a click on the widget, the other a direct
// call of the handler, and both must end with the same Outcome. A widget wired to the wrong
// handler shows up as a difference, without expected results being spelled out for each control.
TEST(MainWindowClicks, EveryButtonLabelAndCellRunsItsOwnHandler) {
  const struct {
    const char* control;
    void (*state)(Window&);
    // A pointer to a member function of Main fits here too, because std::function calls it on the
    // Main& it is given.
    std::function<void(Main&)> handler;  // empty: the click does nothing
  } cases[] = {
      {"cmdOptions", Idle, &Main::Choose_Size},
      {"cmdPause", Playing, &Main::Pause_Game},
      {"cmdGenerate", Idle, &Main::Generate_Puzzle},
      {"cmdOpen", Idle, &Main::Open_Puzzle},
      {"cmdNext", Idle, &Main::Next_Puzzle},
      {"cmdRestart", Playing, &Main::Restart_Puzzle},
      {"cmdSolution", Playing, &Main::Show_Solution},
      {"cmdUndo", Playing, &Main::Undo_Step},
      {"cmdRedo", Playing, &Main::Redo_Step},
      {"cmdHint", Playing, &Main::Give_Hint},
      {"cmdPlayers", Idle, &Main::Choose_Player},
      {"cmdExit", Playing, &Main::Confirm_Exit},
      {"cmdResetTime", Idle, &Main::Reset_Times},
      {"Label2", Idle, &Main::Label2_Click},
      {"Label3", Playing, &Main::Label3_Click},
      {"lblHint", Hinting, &Main::Close_Hint},
      {"Picture1", Paused, &Main::Resume_Game},
      {"Grid_7", Playing, [](Main& m) { m.Click_Cell(7); }},
      {"Grid_9", Playing, [](Main& m) { m.Click_Cell(9); }},
      {"Grid_0", Playing, [](Main& m) { m.Click_Cell(0); }},  // a tree
      {"RowCnt_1", Hinting, nullptr},                         // a hint on display stays
      {"ColCnt_3", Hinting, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    Window clicked(Small_Board), direct(Small_Board);
    c.state(clicked);
    c.state(direct);
    const std::string before = Outcome(clicked);
    // If the two windows differed already, the comparison after the click would say nothing about
    // the click, so the case stops here.
    ASSERT_EQ(before, Outcome(direct));

    clicked.Click(c.control);
    if (c.handler) {
      c.handler(direct.main);
      direct.view.Sync();
      // Guards against an empty proof: if the handler changed nothing in this state, an
      // unconnected widget would pass the comparison below as well.
      EXPECT_NE(Outcome(clicked), before) << "the click had no effect";
    }
    // For a case without a handler the second window was left untouched, so this requires that the
    // click changed nothing.
    EXPECT_EQ(Outcome(clicked), Outcome(direct));
  }
}

// Every command button of the model with the name of its widget.
std::vector<std::pair<QString, Button*>> Buttons_Of(Main& m) {
  // The pointers lead into the given Main, so a test can switch a button through them; the list
  // must not outlive that model.
  return {{"cmdOptions", &m.cmdOptions},    {"cmdPause", &m.cmdPause},
          {"cmdGenerate", &m.cmdGenerate},  {"cmdOpen", &m.cmdOpen},
          {"cmdNext", &m.cmdNext},          {"cmdRestart", &m.cmdRestart},
          {"cmdSolution", &m.cmdSolution},  {"cmdUndo", &m.cmdUndo},
          {"cmdRedo", &m.cmdRedo},          {"cmdHint", &m.cmdHint},
          {"cmdPlayers", &m.cmdPlayers},    {"cmdExit", &m.cmdExit},
          {"cmdResetTime", &m.cmdResetTime}};
}

TEST(MainWindowButtons, FollowTheModelsEnabledStateBothWays) {
  Window w;
  for (const auto& [name, model] : Buttons_Of(w.main)) {
    QWidget* button = w.Find(name);
    // Whatever state a button starts in, this sequence takes it from off to on and from on to off,
    // so a view that passes on changes in one direction alone fails.
    for (bool enabled : {false, true, false, true}) {
      model->enabled = enabled;
      w.view.Sync();
      EXPECT_EQ(button->isEnabled(), enabled) << name.toStdString();
    }
  }
  QWidget* box = w.Find("optSound");
  for (bool enabled : {false, true, false}) {
    w.main.optSound.enabled = enabled;
    w.view.Sync();
    EXPECT_EQ(box->isEnabled(), enabled) << "optSound";
  }
}

TEST(MainWindowButtons, ShowTheSetsOfTheGamesOwnStates) {
  for (void (*state)(Window&) : {Playing, Idle, Paused, Hinting}) {
    Window w(Small_Board);
    state(w);
    for (const auto& [name, model] : Buttons_Of(w.main)) {
      auto* button = w.Find<QPushButton>(name);
      EXPECT_EQ(button->text().toStdString(), model->caption);
      EXPECT_EQ(button->isEnabled(), model->enabled) << name.toStdString();
    }
  }
}

TEST(MainWindowClicks, TheSoundsBoxStoresItsNewStateThroughTheModel) {
  Window w;
  // The clicks below toggle the box, so their expected results hold just for a start with sounds
  // off.
  ASSERT_FALSE(w.main.optSound.ticked);  // sounds are off at a first start
  w.Click("optSound");
  EXPECT_TRUE(w.main.optSound.ticked);
  EXPECT_TRUE(w.main.SoundOn);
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
  // White at the centre of cell 0 comes from the cover, since an open cell would show dark grey
  // there.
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
  // The message is placed while HintIdle is still true from Play, so the click has to clear a
  // caption even when no hint is in progress.
  w.main.lblHint.caption = "No more logical hints available...";
  w.view.Sync();
  w.Click("lblHint");
  EXPECT_EQ(w.main.lblHint.caption, "");
  // No Sync is called by the test after the click, so this also checks that the click itself
  // brings the view up to date.
  EXPECT_EQ(w.Find<QLabel>("lblHint")->text(), "");
}

TEST(MainWindowClicks, ClosingTheWindowEndsTheProgram) {
  Window w;
  EXPECT_TRUE(w.view.close());
  EXPECT_TRUE(w.fake.events.ending);
}

TEST(MainWindowRendering, ChangesOfTheModelReachTheWidgets) {
  Window w;
  // The tags and the ampersand are there on purpose: a QLabel left to detect the format by itself
  // would take this text for markup and hide the tags.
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
  // text() returns the string as it was set whatever the format, so the check above cannot tell
  // plain text from markup; this one does.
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
  EXPECT_EQ(clock->interval(), 250);

  // Stopping is checked separately from starting, since a view that only ever starts its timers
  // would pass the checks above.
  w.main.Timer3.enabled = false;
  w.view.Sync();
  EXPECT_FALSE(clock->isActive());
}

// The colours must match exactly, so a style that shades or tints the button faces makes this
// fail.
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

// Where a widget's rendering differs from its background: the strongest contrast of any pixel
// inside the area, and the rows and columns that hold pixels of a clear contrast.
struct Ink {
  double strongest = 1.0;
  int top = -1, bottom = -1, left = -1, right = -1;
};
// Renders the widget by itself and scans the area, given in the widget's own logical pixels, row
// by row. At a device pixel ratio of 2 it reads one device pixel for each logical one. Without any
// pixel of clear contrast the four edges stay -1.
Ink Ink_Of(QWidget* w, const QRect& area, const QColor& background) {
  const QImage shot = w->grab().toImage();
  const double ratio = shot.devicePixelRatio();
  Ink ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel =
          shot.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
      const double contrast = Contrast(pixel, background);
      ink.strongest = std::max(ink.strongest, contrast);
      // Fainter pixels, such as the soft rims of letters, still count for the strongest contrast
      // above but do not stretch the edges of the ink.
      if (contrast < 1.5) continue;
      // y only grows, so the first hit is the top and the latest is the bottom. x starts again in
      // each row, which is why left and right need a minimum and a maximum.
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      ink.left = ink.left < 0 ? x : std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

TEST(MainWindowRendering, DisabledCaptionsStayReadableOnEveryButtonsFace) {
  Window w;
  for (const auto& [name, model] : Buttons_Of(w.main)) {
    SCOPED_TRACE(name.toStdString());
    QWidget* button = w.Find(name);
    // Three pixels are taken off each side so that the button's frame is not measured as part of
    // the caption.
    const QRect inside = button->rect().adjusted(3, 3, -3, -3);
    double enabledContrast = 0;
    // Enabled has to come first, because its contrast is the yardstick for the disabled pass.
    for (bool enabled : {true, false}) {
      model->enabled = enabled;
      w.view.Sync();
      const QColor face = w.Colour_In(button, 0.9, 0.5);  // clear of the caption
      const double contrast = Ink_Of(button, inside, face).strongest;
      if (enabled) {
        enabledContrast = contrast;
        continue;
      }
      EXPECT_GE(contrast, 3.0) << "disabled, on the face " << face.name().toStdString();
      // With an enabled contrast of 10 the disabled caption must lie from 3 to below 8. At 3.75 or
      // less the two limits leave no room, so a button face needs a stronger enabled caption than
      // that.
      EXPECT_LT(contrast, enabledContrast * 0.8) << "and still seen to be disabled";
    }
  }
}

TEST(MainWindowRendering, CentredCaptionsSitInTheMiddleOfTheirBoxesBothWays) {
  Window w;
  w.Play(SixBySix);
  w.main.LabelTijd.caption = "12:34";
  w.main.LabelStap.caption = "7";
  w.view.Sync();
  const struct {
    const char* name;
    const Label& model;
  } labels[] = {{"LabelTijd", w.main.LabelTijd}, {"LabelStap", w.main.LabelStap},
                {"RowCnt_0", w.main.RowCnt[0]},  {"ColCnt_1", w.main.ColCnt[1]},
                {"Label2", w.main.Label2},       {"Label3", w.main.Label3}};
  for (const auto& l : labels) {
    SCOPED_TRACE(l.name);
    auto* label = w.Find<QLabel>(l.name);
    const QRect inside = label->contentsRect();
    const Ink ink = Ink_Of(label, inside, To_Colour(l.model.backColour, QPalette::Window));
    // With no ink found the edges are -1 and the margins below would be meaningless.
    ASSERT_GE(ink.top, 0) << "no caption seen";
    const int above = ink.top - inside.top(), below = inside.bottom() - ink.bottom;
    const int before = ink.left - inside.left(), after = inside.right() - ink.right;
    // Moving a caption by one pixel adds one to one margin and takes one from the other, so a
    // difference of 2 means one pixel off centre.
    EXPECT_LE(std::abs(above - below), 2) << above << " pixels above, " << below << " below";
    EXPECT_LE(std::abs(before - after), 2) << before << " pixels before, " << after << " after";
  }
}

TEST(MainWindowRendering, ASmallerBoardHidesTheCellsAndLabelsItDoesNotUse) {
  Window w;
  ASSERT_EQ(w.main.PuzzleSize, 12);
  // A board of 12 x 12 uses cells 0 to 143 and one of 6 x 6 cells 0 to 35. Cell 144 still has a
  // widget, as Find expects one; it is merely hidden.
  EXPECT_TRUE(w.Cell(143)->isVisible());
  EXPECT_FALSE(w.Cell(144)->isVisible());
  w.Play(SixBySix);
  EXPECT_TRUE(w.Cell(35)->isVisible());
  EXPECT_FALSE(w.Cell(36)->isVisible());
  EXPECT_FALSE(w.Find("RowCnt_6")->isVisible());
  EXPECT_EQ(w.Cell(0)->geometry(), QRect(24, 24, 73, 73));  // 1095 twips from 360, 360
  // Cell 0 is 73 pixels wide from 24, so its last column is 96, the very column where cell 1
  // begins.
  EXPECT_EQ(w.Cell(1)->geometry().left(), 24 + 72);         // neighbours share their border
  EXPECT_EQ(w.Find<QLabel>("ColCnt_1")->text(), "2");
}

TEST(MainWindowRendering, TheClockTicksOnItsTimer) {
  Window w;
  w.Play(SixBySix);
  // The fake clock jumps by 65 seconds, which should read 01:05, but the label changes only once a
  // real timer fires. The loop below keeps the event loop running for that, for up to five
  // seconds, and ends early when the text is right.
  w.fake.clock.seconds += 65;
  QLabel* clock = w.Find<QLabel>("LabelTijd");
  QElapsedTimer waited;
  waited.start();
  while (clock->text() != "01:05" && waited.elapsed() < 5000) QTest::qWait(20);
  EXPECT_EQ(clock->text(), "01:05");
}

TEST(MainWindowSize, IsTheWindowsOuterSizeAt96DpiAndFixed) {
  Window w;
  // The pixel figures below hold at 15 twips to the pixel and would be wrong on a screen of
  // another density.
  if (w.view.screen()->logicalDotsPerInch() != 96.0) GTEST_SKIP() << "screen is not at 96 dpi";
  // 8175 x 9030 twips at 15 twips to the pixel.
  EXPECT_EQ(w.view.size(), QSize(545, 602));
  EXPECT_EQ(w.view.minimumSize(), w.view.maximumSize());
  EXPECT_EQ(w.Find("cmdExit")->geometry(), QRect(464, 552, 73, 25));
  // QRect::bottom() is the last row inside the rectangle, so 601 is the end of a window 602 pixels
  // high.
  EXPECT_EQ(w.Find("StatusBar1")->geometry().bottom(), 601) << "the status bar ends the window";
}

TEST(MainWindowBoard, ShowsOpenCellsInDarkGreyAtStart) {
  Window w;
  EXPECT_EQ(w.Colour_In(w.Cell(0), 0.5, 0.5), OpenGrey);
  EXPECT_EQ(w.Colour_In(w.Cell(143), 0.5, 0.5), OpenGrey);
  EXPECT_EQ(w.Colour_In(w.Cell(0), 0.0, 0.0), QColor(0, 0, 0)) << "the cell's border";
}

TEST(MainWindowBoard, ThreeClicksOnACellShowGrassThenTentThenOpen) {
  Window w;
  w.Play(SixBySix);
  // Row 1, column 0 gives cell 6; cell 0 would not do, as it holds a tree.
  const int k = 1 * 6 + 0;  // open after the start
  ASSERT_EQ(w.main.CellState[k], 0);
  QWidget* cell = w.Cell(k);
  EXPECT_EQ(w.Colour_In(cell, 0.5, 0.5), OpenGrey);

  const struct {
    int state;
    QColor colour;  // seen on the left half of the tent's fly
  } steps[] = {{1, GrassGreen}, {2, TentRed}, {0, OpenGrey}};
  for (const auto& step : steps) {
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    EXPECT_EQ(w.main.CellState[k], step.state);
    EXPECT_EQ(w.Colour_In(cell, 0.35, 0.6), step.colour) << "state " << step.state;
  }
  // The cell is open again, yet the counter stands at 3: going round to open counts as a further
  // step and does not take the earlier ones back.
  EXPECT_EQ(w.Find<QLabel>("LabelStap")->text(), "3");
}

}  // namespace
}  // namespace ldv::test
