// The main window drawn with Qt widgets over its model.
#include "app/main_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include "app/conversions.h"
#include "app/fonts.h"
#include "app/pictures.h"

namespace ldv {

namespace {

// A widget that is clicked when the left button is pressed and released over it.
template <typename Base>
class Clickable : public Base {
 public:
  // The handler may be empty; the release checks for that before it calls.
  Clickable(std::function<void()> onClick, QWidget* parent)
      : Base(parent), onClick_(std::move(onClick)) {}

 protected:
  // The base class is not called: its handler would ignore the event and pass the press on to the
  // parent widget. A press of another button clears the flag, so a click needs the left button at
  // both ends.
  void mousePressEvent(QMouseEvent* e) override { pressed_ = e->button() == Qt::LeftButton; }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool click =
        pressed_ && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint());
    // This is cleared before the handler runs, so that a handler which lets further events in
    // leaves no old press behind.
    pressed_ = false;
    if (click && onClick_) onClick_();
  }

 private:
  std::function<void()> onClick_;
  bool pressed_ = false;
};

}  // namespace

// One cell of the board: its picture stretched inside a one-pixel border. Neighbouring cells
// overlap by a pixel, so their borders coincide.
class CellWidget : public Clickable<QWidget> {
 public:
  CellWidget(Pictures& pictures, std::function<void()> onClick, QWidget* parent)
      : Clickable(std::move(onClick), parent), pictures_(pictures) {}
  // Sync calls this for the whole grid after each handler, so an unchanged picture must not cost a
  // repaint.
  void Set_Picture(int picture) {
    if (picture == picture_) return;
    picture_ = picture;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    // A negative picture, as before the first Set_Picture, leaves just the border. The inside is
    // empty for a cell of two pixels or less either way, and no picture is asked for at such a
    // size.
    if (picture_ >= 0 && !inside.isEmpty())
      painter.drawPixmap(inside.topLeft(),
                         pictures_.Cell(picture_, inside.size(), devicePixelRatioF()));
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it is
    // made smaller by one to keep them inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  Pictures& pictures_;
  int picture_ = -1;
};

// A label; those without a handler take clicks and do nothing with them.
class ClickLabel : public Clickable<QLabel> {
 public:
  using Clickable::Clickable;
};

// A command button. A graphical one shows its face in exactly its own colour inside the
// desktop's frame, a shade darker while it is held down; a plain one is the desktop's button.
// A disabled button's caption is its face darkened, not the desktop's faint grey, so that it
// can still be read on every face.
class CommandButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  void Set_Face(const QColor& face, bool graphical) {
    face_ = face;
    graphical_ = graphical;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QColor face = graphical_ ? face_ : option.palette.color(QPalette::Button);
    // The change is made in the option of this one paint, not in the widget's palette, so it
    // follows the current face and sets off no palette event.
    option.palette.setColor(QPalette::Disabled, QPalette::ButtonText, Disabled_Caption(face));
    if (!graphical_) {
      painter.drawControl(QStyle::CE_PushButton, option);
      return;
    }
    // The order matters: the fill would cover the caption if the label were drawn before it. Its
    // inset of two pixels keeps the frame of the bevel visible.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), isDown() ? face_.darker(115) : face_);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
  }

 private:
  QColor face_;
  bool graphical_ = false;
};

// The button on the pause cover that asks to be clicked to go on.
class ContinueWidget : public Clickable<QWidget> {
 public:
  ContinueWidget(Pictures& pictures, std::function<void()> onClick, QWidget* parent)
      : Clickable(std::move(onClick), parent), pictures_(pictures) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, pictures_.Continue(devicePixelRatioF()));
  }

 private:
  Pictures& pictures_;
};

// Builds the widgets once, for the largest board; after that Sync only moves, shows, hides and
// recolours them. Siblings made later lie over earlier ones, so the order of creation is also the
// order of stacking. The handlers and the button slots refer into the model, which must therefore
// outlive the view.
MainView::MainView(Main& model, const QString& pictureFolder, QWidget* parent)
    : QWidget(parent), m_(model), pictures_(std::make_unique<Pictures>(pictureFolder)) {
  setObjectName("Main");
  // A fixed window with a close box and no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowIcon(pictures_->Window_Icon());
  QPalette back = palette();
  back.setColor(QPalette::Window, To_Colour(m_.BackColour, QPalette::Window));
  setPalette(back);
  setAutoFillBackground(true);

  // The count labels touch the board's edge; the cells lie over them, borders and all.
  for (int i = 0; i < MaxSize; ++i) {
    // The click goes through Run, as with the other handlers here, so that whatever the model
    // changes is on the screen when the handler is done. The index is captured by value because
    // the loop variable is gone by then.
    rowCnt_[i].widget = Make_Label("", [this, i] { Run([this, i] { m_.RowCnt_Click(i); }); });
    rowCnt_[i].widget->setObjectName(QString("RowCnt_%1").arg(i));
    colCnt_[i].widget = Make_Label("", [this, i] { Run([this, i] { m_.ColCnt_Click(i); }); });
    colCnt_[i].widget->setObjectName(QString("ColCnt_%1").arg(i));
  }
  for (int k = 0; k < MaxCells; ++k) {
    grid_[k] = new CellWidget(
        *pictures_, [this, k] { Run([this, k] { m_.Click_Cell(k); }); }, this);
    grid_[k]->setObjectName(QString("Grid_%1").arg(k));
  }
  lblHint_.widget = Make_Label("lblHint", [this] { Run([this] { m_.Close_Hint(); }); });
  labelStap_.widget = Make_Label("LabelStap", nullptr);
  labelTijd_.widget = Make_Label("LabelTijd", nullptr);
  label2_.widget = Make_Label("Label2", [this] { Run([this] { m_.Label2_Click(); }); });
  label3_.widget = Make_Label("Label3", [this] { Run([this] { m_.Label3_Click(); }); });

  // A button is tied to the model twice: to the object that holds its look, which Sync reads, and
  // to the method that a click calls.
  Make_Button(m_.cmdOptions, "cmdOptions", &Main::Choose_Size);
  Make_Button(m_.cmdPause, "cmdPause", &Main::Pause_Game);
  Make_Button(m_.cmdGenerate, "cmdGenerate", &Main::Generate_Puzzle);
  Make_Button(m_.cmdOpen, "cmdOpen", &Main::Open_Puzzle);
  Make_Button(m_.cmdNext, "cmdNext", &Main::Next_Puzzle);
  Make_Button(m_.cmdRestart, "cmdRestart", &Main::Restart_Puzzle);
  Make_Button(m_.cmdSolution, "cmdSolution", &Main::Show_Solution);
  Make_Button(m_.cmdUndo, "cmdUndo", &Main::Undo_Step);
  Make_Button(m_.cmdRedo, "cmdRedo", &Main::Redo_Step);
  Make_Button(m_.cmdHint, "cmdHint", &Main::Give_Hint);
  Make_Button(m_.cmdPlayers, "cmdPlayers", &Main::Choose_Player);
  Make_Button(m_.cmdExit, "cmdExit", &Main::Confirm_Exit);
  Make_Button(m_.cmdResetTime, "cmdResetTime", &Main::Reset_Times);

  optSound_ = new QCheckBox(this);
  optSound_->setObjectName("optSound");
  optSound_->setBackgroundRole(QPalette::Window);  // the box's own colour, not a button's
  optSound_->setAutoFillBackground(true);
  // The box's click handler runs after its ticked state has changed.
  connect(optSound_, &QCheckBox::clicked, this, [this](bool ticked) {
    Run([this, ticked] {
      m_.optSound.ticked = ticked;
      m_.Toggle_Sound();
    });
  });

  shield_ = new QWidget(this);  // made after the board, so it lies over it
  shield_->setObjectName("Shield");
  shield_->setAutoFillBackground(true);
  // The cover is its parent, so it is hidden along with the cover and its place counts from the
  // cover's top left corner.
  picture1_ = new ContinueWidget(
      *pictures_, [this] { Run([this] { m_.Resume_Game(); }); }, shield_);
  picture1_->setObjectName("Picture1");

  auto* bar = new QFrame(this);
  bar->setObjectName("StatusBar1");
  statusBar_ = bar;
  // Panels count from 1, as in the model's status bar; entry 0 gets no widget, and Sync starts at
  // 1 as well.
  for (std::size_t i = 1; i < panels_.size(); ++i) {
    auto* panel = new QLabel(statusBar_);
    panel->setObjectName(QString("StatusBar1_%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setIndent(2);
    panels_[i] = panel;
  }

  // The timers are made stopped. Sync_Timer starts and stops them as the model asks.
  timer1_ = Make_Timer("Timer1", &Main::Animate_Generation);
  timer2_ = Make_Timer("Timer2", &Main::Blink_Hint);
  timer3_ = Make_Timer("Timer3", &Main::Tick_Clock);

  Sync();
}

// The destructor stands here because deleting the pictures needs their full type. The pictures go
// before the child widgets, which the base class deletes afterwards, so the destructors of those
// widgets must not touch them.
MainView::~MainView() = default;

// The way from an event to the model and back: the handler changes only the model, then Sync
// carries the differences to the widgets. A handler connected without it would leave its changes
// unseen until the next Sync.
void MainView::Run(const std::function<void()>& handler) {
  handler();
  Sync();
}

ClickLabel* MainView::Make_Label(const char* name, std::function<void()> onClick) {
  auto* label = new ClickLabel(std::move(onClick), this);
  // The numbered labels pass an empty name and are named by the caller.
  if (*name) label->setObjectName(name);
  // As plain text, a caption with angle brackets is shown as it stands and not read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

QPushButton* MainView::Make_Button(const Button& model, const char* name, void (Main::*handler)()) {
  auto* button = new CommandButton(this);
  button->setObjectName(name);
  // The button takes the focus by the Tab key but not by a click, so a click leaves the focus
  // where it was.
  button->setFocusPolicy(Qt::TabFocus);
  connect(button, &QPushButton::clicked, this,
          [this, handler] { Run([this, handler] { (m_.*handler)(); }); });
  // The slot starts as fresh with an empty shown state, so the first Sync sets all properties even
  // where the model equals the defaults.
  buttons_.push_back({button, &model, {}, true});
  return button;
}

QTimer* MainView::Make_Timer(const char* name, void (Main::*handler)()) {
  auto* timer = new QTimer(this);
  timer->setObjectName(name);
  connect(timer, &QTimer::timeout, this,
          [this, handler] { Run([this, handler] { (m_.*handler)(); }); });
  return timer;
}

// Compares the model with the copy last shown and touches only what differs, since setting a
// property of a widget can cost a new layout or a repaint. A fresh slot is set in full.
void MainView::Sync_Label(LabelSlot& slot, const Label& model) {
  ClickLabel* w = slot.widget;
  const Label& was = slot.shown;
  const bool fresh = slot.fresh;
  if (fresh || model.place != was.place) w->setGeometry(scale_.To_Rect(model.place));
  if (fresh || model.border != was.border) {
    w->setFrameStyle(model.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    w->setLineWidth(1);
  }
  // A centred caption sits in the middle of its box both ways: the desktop's fonts leave room
  // above the digits that would otherwise push them onto the box's bottom edge.
  if (fresh || model.centred != was.centred)
    w->setAlignment(model.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  if (fresh || model.caption != was.caption) w->setText(To_Text(model.caption));
  // The fitting measures the widget itself, so place, border and text must already be set: the
  // border takes its line off the contents on each side. A change in any of them can change the
  // size that fits.
  if (fresh || model.caption != was.caption || !(model.font == was.font) ||
      model.place != was.place || model.border != was.border) {
    w->setFont(Fitted_Font(To_Font(model.font), w->text(), w->contentsRect().size(), true));
  }
  if (fresh || model.backColour != was.backColour || model.foreColour != was.foreColour ||
      model.transparent != was.transparent) {
    // The widget's own palette is the starting point, so that the roles not set here keep their
    // colours.
    QPalette colours = w->palette();
    colours.setColor(QPalette::Window, To_Colour(model.backColour, QPalette::Window));
    colours.setColor(QPalette::WindowText, To_Colour(model.foreColour, QPalette::WindowText));
    w->setPalette(colours);
    w->setAutoFillBackground(!model.transparent);
  }
  if (fresh || model.handPointer != was.handPointer) {
    if (model.handPointer) {
      w->setCursor(Qt::UpArrowCursor);
    } else {
      w->unsetCursor();
    }
  }
  if (fresh || model.toolTip != was.toolTip) w->setToolTip(To_Text(model.toolTip));
  if (fresh || model.visible != was.visible) w->setVisible(model.visible);
  // The copy is taken last: the old state above is a reference to it, and taken earlier it would
  // hide the remaining differences.
  slot.shown = model;
  slot.fresh = false;
}

void MainView::Sync_Button(ButtonSlot& slot, const Button& model) {
  CommandButton* w = slot.widget;
  const Button& was = slot.shown;
  const bool fresh = slot.fresh;
  if (fresh || model.place != was.place) w->setGeometry(scale_.To_Rect(model.place));
  if (fresh || model.caption != was.caption) w->setText(To_Text(model.caption));
  if (fresh || model.caption != was.caption || !(model.font == was.font) ||
      model.place != was.place) {
    // The caption gets the button less 6 pixels across and 4 down, for the frame: 80 x 25 leaves
    // 74 x 21. It stays on one line, unlike a label's.
    const QSize room = w->size() - QSize(6, 4);
    w->setFont(Fitted_Font(To_Font(model.font), w->text(), room, false));
  }
  if (fresh || model.backColour != was.backColour || model.graphical != was.graphical)
    w->Set_Face(To_Colour(model.backColour, QPalette::Button), model.graphical);
  if (fresh || model.enabled != was.enabled) w->setEnabled(model.enabled);
  slot.shown = model;
  slot.fresh = false;
}

// Starting a running timer begins its interval anew. As Sync follows each click, a needless start
// would put off the next tick with every click, so a timer that already runs at the right interval
// is left alone.
void MainView::Sync_Timer(QTimer* timer, const TimerCtl& model) {
  // Qt would fire a timer with an interval of 0 as often as it can; here 0 means stopped.
  const bool runs = model.enabled && model.intervalMs > 0;
  if (runs && (!timer->isActive() || timer->interval() != model.intervalMs)) {
    timer->start(model.intervalMs);
  } else if (!runs && timer->isActive()) {
    timer->stop();
  }
}

void MainView::Sync_Window() {
  if (m_.Caption != shownCaption_) {
    setWindowTitle(To_Text(m_.Caption));
    shownCaption_ = m_.Caption;
  }
  if (m_.Place == shownPlace_) return;
  // Size and position are handled apart, so that a change of size alone does not move the window.
  if (m_.Place.width != shownPlace_.width || m_.Place.height != shownPlace_.height)
    setFixedSize(scale_.To_Pixels(m_.Place.width), scale_.To_Pixels(m_.Place.height));
  if (m_.Place.left != shownPlace_.left || m_.Place.top != shownPlace_.top) {
    move(Work_Area_Origin() +
         QPoint(scale_.To_Pixels(m_.Place.left), scale_.To_Pixels(m_.Place.top)));
  }
  shownPlace_ = m_.Place;
}

// Carries the whole model to the widgets. Setting geometry or visibility can deliver events at
// once, so the flag turns away a call made from within and tells moveEvent that a move is not the
// player's. Each part writes its differences and then records what it has shown.
void MainView::Sync() {
  if (syncing_) return;
  syncing_ = true;
  Sync_Window();

  // Cells beyond a smaller board are compared too, so that they can disappear when the size
  // changes.
  for (int k = 0; k < MaxCells; ++k) {
    const ImageCell& cell = m_.Grid[k];
    ImageCell& was = shownGrid_[k];
    CellWidget* w = grid_[k];
    if (freshGrid_ || cell.place != was.place) w->setGeometry(scale_.To_Rect(cell.place));
    w->Set_Picture(cell.picture);
    if (freshGrid_ || cell.visible != was.visible) w->setVisible(cell.visible);
    was = cell;
  }
  freshGrid_ = false;
  for (int i = 0; i < MaxSize; ++i) {
    Sync_Label(rowCnt_[i], m_.RowCnt[i]);
    Sync_Label(colCnt_[i], m_.ColCnt[i]);
  }
  Sync_Label(lblHint_, m_.lblHint);
  Sync_Label(labelStap_, m_.LabelStap);
  Sync_Label(labelTijd_, m_.LabelTijd);
  Sync_Label(label2_, m_.Label2);
  Sync_Label(label3_, m_.Label3);
  for (ButtonSlot& slot : buttons_) Sync_Button(slot, *slot.model);

  const CheckBox& box = m_.optSound;
  if (freshSound_ || box.place != shownSound_.place)
    optSound_->setGeometry(scale_.To_Rect(box.place));
  if (freshSound_ || box.caption != shownSound_.caption) optSound_->setText(To_Text(box.caption));
  if (freshSound_ || !(box.font == shownSound_.font)) optSound_->setFont(To_Font(box.font));
  if (freshSound_ || box.backColour != shownSound_.backColour) {
    QPalette colours = optSound_->palette();
    colours.setColor(QPalette::Window, To_Colour(box.backColour, QPalette::Window));
    optSound_->setPalette(colours);
  }
  // The check is against the widget and not the copy last shown, because the box ticks itself on a
  // click. If the handler leaves another value in the model, the box goes back to it.
  if (optSound_->isChecked() != box.ticked) {
    const QSignalBlocker quiet(optSound_);
    optSound_->setChecked(box.ticked);
  }
  if (freshSound_ || box.enabled != shownSound_.enabled) optSound_->setEnabled(box.enabled);
  shownSound_ = box;
  freshSound_ = false;

  if (freshShield_ || m_.Shield.place != shownShield_.place)
    shield_->setGeometry(scale_.To_Rect(m_.Shield.place));
  if (freshShield_ || m_.Shield.backColour != shownShield_.backColour) {
    QPalette colours = shield_->palette();
    colours.setColor(QPalette::Window, To_Colour(m_.Shield.backColour, QPalette::Window));
    shield_->setPalette(colours);
  }
  if (freshShield_ || m_.Shield.visible != shownShield_.visible) {
    shield_->setVisible(m_.Shield.visible);
    // Raised each time it appears, so that it covers its siblings whatever the stacking has
    // become.
    if (m_.Shield.visible) shield_->raise();
  }
  if (freshShield_ || m_.Picture1.place != shownPicture1_.place)
    picture1_->setGeometry(scale_.To_Rect(m_.Picture1.place));
  if (freshShield_ || m_.Picture1.visible != shownPicture1_.visible)
    picture1_->setVisible(m_.Picture1.visible);
  shownShield_ = m_.Shield;
  shownPicture1_ = m_.Picture1;
  freshShield_ = false;

  // The bar is placed before its panels, which take their height from it.
  if (freshPanels_ || m_.StatusBarPlace != shownStatusPlace_)
    statusBar_->setGeometry(scale_.To_Rect(m_.StatusBarPlace));
  shownStatusPlace_ = m_.StatusBarPlace;
  Twips left = 0;
  for (std::size_t i = 1; i < panels_.size(); ++i) {
    const StatusPanel& panel = m_.StatusBar1[i];
    StatusPanel& was = shownPanels_[i];
    QLabel* w = panels_[i];
    // A panel begins where the widths before it end, so a change of one width also moves the
    // panels to its right. With widths of 1500 and 3000 twips the third panel begins at 4500,
    // pixel 300 at 96 dpi.
    const bool moved = freshPanels_ || panel.width != was.width || left != shownPanelLeft_[i];
    if (moved) {
      const int x = scale_.To_Pixels(left);
      // Both edges are rounded from the running sum, so that neighbouring panels meet without a
      // gap or an overlap.
      w->setGeometry(x, 0, scale_.To_Pixels(left + panel.width) - x, statusBar_->height());
    }
    if (freshPanels_ || panel.text != was.text) w->setText(To_Text(panel.text));
    // The panels have no font in the model: the default one is fitted again when the room or the
    // text changes, with 4 pixels of the width kept free.
    if (moved || panel.text != was.text) {
      w->setFont(
          Fitted_Font(To_Font(Font{}), w->text(), w->contentsRect().size() - QSize(4, 0), false));
    }
    if (freshPanels_ || panel.toolTip != was.toolTip) w->setToolTip(To_Text(panel.toolTip));
    was = panel;
    shownPanelLeft_[i] = left;
    left += panel.width;
  }
  freshPanels_ = false;

  Sync_Timer(timer1_, m_.Timer1);
  Sync_Timer(timer2_, m_.Timer2);
  Sync_Timer(timer3_, m_.Timer3);
  syncing_ = false;
}

void MainView::closeEvent(QCloseEvent* event) {
  // Closing the window asks the model, which normally ends the program at once.
  if (!m_.P.events.Ending()) Run([this] { m_.Close_Main(); });
  // The state is asked again because the handler may have changed it. If the program is not
  // ending, the event is refused and the window stays open.
  if (m_.P.events.Ending()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Moves while hidden, or made by Sync itself, come from the program. Taking them over would
  // overwrite the model's place with one rounded to whole pixels.
  if (!isVisible() || syncing_) return;
  // The player moved the window: the model follows, so that the players dialog is centred
  // over the window where it now stands.
  const QPoint at = pos() - Work_Area_Origin();
  // The reverse of the move in Sync_Window, from the same origin. At 120 dpi a pixel is 12 twips,
  // so 101 pixels become 1212.
  m_.Place.left = scale_.To_Twips(at.x());
  m_.Place.top = scale_.To_Twips(at.y());
  // The new place counts as shown already; otherwise the next Sync would see a difference and move
  // the window again.
  shownPlace_ = m_.Place;
}

}  // namespace ldv
