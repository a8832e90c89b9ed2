// The players dialog drawn with Qt widgets over its model.
#include "app/players_view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "app/conversions.h"
#include "app/fonts.h"
#include "store/players_dialog.h"

namespace ldv {

namespace {

// Shows the player list, name box and buttons of a FormNamen and passes the user's input back to
// it. The constructor builds the widgets from the model's places, fonts and colours. From then on
// clicks, typing, list choices, Enter, Escape and closing go through Run, which calls the model,
// copies its state back with Sync and ends the dialog once the model is no longer Visible. The
// widgets decide nothing themselves, so a change made by a handler shows only through Sync.
// Show_Players_Dialog sets the model up before the modal loop starts.
class PlayersView : public QDialog {
 public:
  PlayersView(FormNamen& model, QWidget* parent) : QDialog(parent), m_(model) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(To_Text(m_.Caption));
    const QString icon = QCoreApplication::applicationDirPath() + "/PlayersIcon.svg";
    if (QFile::exists(icon)) setWindowIcon(QIcon(icon));
    // The controls are placed for a client area of the dialog's size.
    setFixedSize(scale_.To_Pixels(m_.Place.width), scale_.To_Pixels(m_.Place.height));
    QPalette back = palette();
    back.setColor(QPalette::Window, To_Colour(m_.BackColour, QPalette::Window));
    setPalette(back);
    setAutoFillBackground(true);

    label1_ = new QLabel(To_Text(m_.Label1.caption), this);
    label1_->setObjectName("Label1");
    label1_->setGeometry(scale_.To_Rect(m_.Label1.place));
    label1_->setWordWrap(true);
    // The fitted size depends on the label's geometry, so the font is chosen after setGeometry.
    label1_->setFont(Fitted_Font(To_Font(m_.Label1.font), label1_->text(),
                                 label1_->contentsRect().size(), true));
    label1_->setAlignment(m_.Label1.centred ? Qt::AlignHCenter | Qt::AlignTop
                                            : Qt::AlignLeft | Qt::AlignTop);
    QPalette labelColours = label1_->palette();
    labelColours.setColor(QPalette::WindowText,
                          To_Colour(m_.Label1.foreColour, QPalette::WindowText));
    label1_->setPalette(labelColours);

    knopNieuweSpeler_ = Make_Button(m_.KnopNieuweSpeler, [this] { m_.New_Player(); });
    knopWijzigen_ = Make_Button(m_.KnopWijzigen, [this] { m_.Edit_Player(); });
    knopAnnuleren_ = Make_Button(m_.KnopAnnuleren, [this] { m_.Cancel_Players(); });
    commandFree_ = Make_Button(m_.CommandFree, [this] { m_.Free_Play(); });
    knopOK_ = Make_Button(m_.KnopOK, [this] { m_.Select_Player(); });
    knopOK_->setDefault(true);
    knopNieuweSpeler_->setObjectName("KnopNieuweSpeler");
    knopWijzigen_->setObjectName("KnopWijzigen");
    knopAnnuleren_->setObjectName("KnopAnnuleren");
    commandFree_->setObjectName("CommandFree");
    knopOK_->setObjectName("KnopOK");

    naamInvoerveld_ = new QLineEdit(this);
    naamInvoerveld_->setObjectName("NaamInvoerveld");
    const TextBox& box = m_.NaamInvoerveld;
    naamInvoerveld_->setGeometry(scale_.To_Rect(box.place));
    naamInvoerveld_->setFont(To_Font(box.font));
    naamInvoerveld_->setAlignment(box.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    QPalette boxColours = naamInvoerveld_->palette();
    boxColours.setColor(QPalette::Base, To_Colour(box.backColour, QPalette::Base));
    boxColours.setColor(QPalette::Text, To_Colour(box.foreColour, QPalette::Text));
    naamInvoerveld_->setPalette(boxColours);
    // The box gets its keys before the dialog does, so eventFilter has to catch Enter and Escape
    // here.
    naamInvoerveld_->installEventFilter(this);
    // The model decides how much the box takes; the widget shows what it kept.
    connect(naamInvoerveld_, &QLineEdit::textEdited, this, [this](const QString& text) {
      Run([this, typed = text.toStdString()] { m_.Type_Player_Name(typed); });
    });

    naamLijst_ = new QListWidget(this);
    naamLijst_->setObjectName("NaamLijst");
    naamLijst_->setGeometry(scale_.To_Rect(m_.NaamLijst.place));
    naamLijst_->setFont(To_Font(m_.NaamLijst.font));
    naamLijst_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Deselecting counts as a change too: with nothing selected the model is told row -1.
    connect(naamLijst_, &QListWidget::itemSelectionChanged, this, [this] {
      const QList<QListWidgetItem*> chosen = naamLijst_->selectedItems();
      const int row = chosen.isEmpty() ? -1 : naamLijst_->row(chosen.front());
      Run([this, row] { m_.Click_Player_Row(row); });
    });
    connect(naamLijst_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      // The row number is taken before Run, because Sync may clear the list and delete the item.
      const int row = naamLijst_->row(item);
      Run([this, row] {
        // The row is reported first, so the model knows which one is meant when Pick_Player runs.
        m_.Click_Player_Row(row);
        m_.Pick_Player();
      });
    });

    // Each call puts the second widget right after the first, so the pairs must stay in chain
    // order.
    setTabOrder(knopNieuweSpeler_, naamInvoerveld_);
    setTabOrder(naamInvoerveld_, knopWijzigen_);
    setTabOrder(knopWijzigen_, knopAnnuleren_);
    setTabOrder(knopAnnuleren_, commandFree_);
    setTabOrder(commandFree_, knopOK_);
    setTabOrder(knopOK_, naamLijst_);
  }

  // Brings every widget in line with the model.
  void Sync() {
    // Refilling the list or moving its selection would emit itemSelectionChanged, which calls Run
    // and so Sync again. The blockers keep these updates from coming back to the model as user
    // input.
    const QSignalBlocker quietList(naamLijst_);
    const QSignalBlocker quietBox(naamInvoerveld_);
    Sync_Button(knopNieuweSpeler_, m_.KnopNieuweSpeler);
    Sync_Button(knopWijzigen_, m_.KnopWijzigen);
    Sync_Button(knopAnnuleren_, m_.KnopAnnuleren);
    Sync_Button(commandFree_, m_.CommandFree);
    Sync_Button(knopOK_, m_.KnopOK);

    const TextBox& box = m_.NaamInvoerveld;
    naamInvoerveld_->setEnabled(box.enabled);
    const QString text = To_Text(box.text);
    if (naamInvoerveld_->text() != text) {
      // Characters the box did not take leave the cursor where it stood before them.
      const int refused =
          std::max(0, static_cast<int>(naamInvoerveld_->text().size() - text.size()));
      // If "Ann" becomes "AnXn" with the cursor at 3 and the model keeps "Ann", one character was
      // refused and the cursor returns to 2. The clamp covers a model text that is shorter or
      // quite different.
      const int cursor = naamInvoerveld_->cursorPosition() - refused;
      naamInvoerveld_->setText(text);
      naamInvoerveld_->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(text.size())));
    }

    const ListBox& list = m_.NaamLijst;
    // The rows are refilled only when their count or a text differs, so an ordinary click leaves
    // the items in place.
    bool sameRows = naamLijst_->count() == static_cast<int>(list.rows.size());
    for (int i = 0; sameRows && i < naamLijst_->count(); ++i)
      sameRows = naamLijst_->item(i)->text() == To_Text(list.rows[i]);
    if (!sameRows) {
      naamLijst_->clear();
      for (const std::string& row : list.rows) naamLijst_->addItem(To_Text(row));
    }
    // A selection outside the rows, such as -1 or any index into an empty list, counts as none.
    if (list.selected >= 0 && list.selected < naamLijst_->count()) {
      naamLijst_->setCurrentRow(list.selected, QItemSelectionModel::ClearAndSelect);
    } else {
      naamLijst_->clearSelection();
      // clearSelection leaves the current row as it was, so that is dropped separately.
      naamLijst_->setCurrentRow(-1);
    }
    naamLijst_->setEnabled(list.enabled);

    // Focus comes last because a disabled widget cannot take it, and both enabled states are set
    // above. If both controls claim it, the name box wins; if neither does, focus stays where it
    // is.
    if (box.hasFocus && box.enabled) {
      naamInvoerveld_->setFocus();
    } else if (list.hasFocus && list.enabled) {
      naamLijst_->setFocus();
    }
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (!enter && !escape) {
      QDialog::keyPressEvent(event);
      return;
    }
    // Outside Browsing both keys go to the name entry. While browsing, Escape cancels and Enter
    // selects, but only if the OK button is enabled. Neither key reaches QDialog, which would
    // press the default button or reject on its own.
    if (m_.DialogMode != FormNamen::Mode::Browsing) {
      Run([this, escape] {
        m_.Enter_Player_Name(escape ? FormNamen::Key::Escape : FormNamen::Key::Enter);
      });
    } else if (escape) {
      Run([this] { m_.Cancel_Players(); });
    } else if (m_.KnopOK.enabled) {
      Run([this] { m_.Select_Player(); });
    }
  }

  // Enter and Escape in the name box belong to the model; they insert nothing.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == naamInvoerveld_ && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        Run([this, key] {
          m_.Enter_Player_Name(key == Qt::Key_Escape ? FormNamen::Key::Escape
                                                     : FormNamen::Key::Enter);
        });
        // Returning true stops the key here; otherwise it could travel on to keyPressEvent and be
        // handled a second time.
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }

  // The close box: the model decides whether the dialog goes.
  void closeEvent(QCloseEvent* event) override {
    // The event is refused, so the window closes only through done() in Run, after the model has
    // hidden itself.
    event->ignore();
    Run([this] { m_.Hide_Players_Dialog(); });
  }

  // QDialog's own reject would end the dialog without asking the model, leaving its Visible flag
  // set.
  void reject() override {
    Run([this] { m_.Hide_Players_Dialog(); });
  }

 private:
  QPushButton* Make_Button(const Button& model, std::function<void()> handler) {
    auto* button = new QPushButton(To_Text(model.caption), this);
    button->setGeometry(scale_.To_Rect(model.place));
    // The text is fitted inside a margin: an 80x25 button leaves it 74x21. The size is read back
    // from the button, so the geometry must be set first.
    button->setFont(
        Fitted_Font(To_Font(model.font), button->text(), button->size() - QSize(6, 4), false));
    connect(button, &QPushButton::clicked, this,
            [this, handler = std::move(handler)] { Run(handler); });
    return button;
  }

  static void Sync_Button(QPushButton* button, const Button& model) {
    // Only the enabled state follows the model; caption, place and font stay as they were at
    // construction.
    button->setEnabled(model.enabled);
  }

  // Runs a handler of the model, then shows its outcome; the dialog ends once the model hid it.
  void Run(const std::function<void()>& handler) {
    handler();
    Sync();
    // isVisible keeps done() from being called again once the dialog has gone. The result is
    // Accepted even after a cancel, so the outcome must be read from the model.
    if (!m_.Visible && isVisible()) done(QDialog::Accepted);
  }

  // Held by reference, so the model must outlive the dialog.
  FormNamen& m_;
  const TwipScale scale_ = TwipScale::Of_Screen();
  QLabel* label1_ = nullptr;
  QPushButton *knopNieuweSpeler_ = nullptr, *knopWijzigen_ = nullptr, *knopAnnuleren_ = nullptr,
              *commandFree_ = nullptr, *knopOK_ = nullptr;
  QLineEdit* naamInvoerveld_ = nullptr;
  QListWidget* naamLijst_ = nullptr;
};

}  // namespace

void Show_Players_Dialog(FormNamen& dialog, QWidget* parent) {
  PlayersView view(dialog, parent);
  const TwipScale scale = TwipScale::Of_Screen();
  // The model's place counts from the corner of the work area: at 96 dpi a left of 1500 twips lies
  // 100 pixels in from it.
  view.move(Work_Area_Origin() +
            QPoint(scale.To_Pixels(dialog.Place.left), scale.To_Pixels(dialog.Place.top)));
  // Visible must be true before the loop starts, or the first Run would end the dialog at once.
  // The focus call comes before Sync so that its effect on the model is shown from the start.
  dialog.Visible = true;
  dialog.Focus_Player_List();
  view.Sync();
  view.exec();
  // Should the dialog end in another way (the program quitting), it still ends as closed.
  if (dialog.Visible) dialog.Hide_Players_Dialog();
}

}  // namespace ldv
