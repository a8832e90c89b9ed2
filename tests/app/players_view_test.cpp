// The players dialog on screen: Enter, Escape and the close box in each mode, the name box's
// limit, and a double-click in the list, all reaching the dialog's model.
#include "app/players_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "board/main_window.h"
#include "fakes/fake_platform.h"
#include "qt_app.h"

namespace ldv::test {
namespace {

// The players Ann and Bo read at start-up, and the dialog shown over no window.
struct PlayersScene {
  // Fills the settings before Setup_Players, which reads its players from them. The stored names
  // are padded with blanks to 16 characters. Qt_App comes first because no widget may be made
  // before the application exists.
  PlayersScene() {
    Qt_App();
    fake.settings.Set("Players", "Count", "2");
    fake.settings.Set("Players", "Player01", "Ann             ");
    fake.settings.Set("Players", "Player02", "Bo              ");
    main.Setup_Players();
  }

  // Shows the dialog and lets the player act in it; tells whether it was still open after
  // the actions. A dialog left open is closed afterwards, so that the test goes on.
  bool Show(const std::function<void(PlayersScene&)>& actions) {
    bool open = false;
    // The timer is set before the dialog is shown, because showing it blocks until the dialog
    // closes. The actions then run inside the dialog's own event loop. Capturing the locals by
    // reference works because Show is still on the stack at that time.
    QTimer::singleShot(0, [&] {
      dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // A failed assertion leaves only the lambda, so Show then returns false.
      ASSERT_NE(dialog, nullptr);
      actions(*this);
      // Read before done(), which hides the dialog and would make the answer false in each case.
      open = dialog->isVisible();
      // Without this a dialog still open after the actions would keep Show_Players_Dialog from
      // returning, and the test would hang.
      if (open) dialog->done(QDialog::Rejected);
    });
    Show_Players_Dialog(main.Players, nullptr);
    // The pointer counts only during the actions, so Find and the helpers built on it must not be
    // used once Show has returned.
    dialog = nullptr;
    return open;
  }

  // Looks a child up by its Qt object name and type. It uses EXPECT because ASSERT can stand only
  // in a function that returns nothing.
  template <typename W>
  W* Find(const char* name) {
    W* w = dialog->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* Box() { return Find<QLineEdit>("NaamInvoerveld"); }
  QListWidget* List() { return Find<QListWidget>("NaamLijst"); }
  void Press(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  // The centre of a row, counted from 0, in the coordinates of the list's viewport. Clicks at this
  // point must therefore go to the viewport, not to the list itself.
  QPoint Row(int row) { return List()->visualItemRect(List()->item(row)).center(); }
  void Click_Row(int row) { QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, Row(row)); }

  // The order of these members matters: main is built from fake.platform and global, so both must
  // be declared before it.
  FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
  QDialog* dialog = nullptr;
};

// Covers the whole way of a new name: the button opens the entry, Enter stores it as Player03
// padded to 16 characters, and Count goes from 2 to 3.
TEST(PlayersDialogKeys, EnterInTheNameBoxAddsTheNameWithoutClosingTheDialog) {
  PlayersScene s;
  const bool open = s.Show([](PlayersScene& d) {
    d.Press("KnopNieuweSpeler");
    QTest::keyClicks(d.Box(), "Cy");
    QTest::keyClick(d.Box(), Qt::Key_Return);
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(s.fake.settings.Get("Players", "Count"), "3");
  EXPECT_EQ(s.fake.settings.Get("Players", "Player03"), "Cy              ");
  EXPECT_EQ(s.global.CurrentPlayer, 0) << "adding a player does not select it";
  // Adding a name must leave Last_Player unwritten, since only a choice of player sets it.
  EXPECT_EQ(s.fake.settings.Get("Players", "Last_Player"), "<missing>");
}

// The refusal shows twice: inside the dialog the entry stays open with the list locked, and
// afterwards the fake holds one message box and one beep while Count is still 2.
TEST(PlayersDialogKeys, EnterOnAnEmptyNameIsRefusedAndTheEntryStaysOpen) {
  PlayersScene s;
  s.Show([](PlayersScene& d) {
    d.Press("KnopNieuweSpeler");
    QTest::keyClick(d.Box(), Qt::Key_Return);
    EXPECT_TRUE(d.Box()->isEnabled());
    EXPECT_FALSE(d.List()->isEnabled());
  });
  ASSERT_EQ(s.fake.dialogs.boxes.size(), 1u);
  EXPECT_EQ(s.fake.dialogs.boxes[0].title, "Loss of memory ?");
  EXPECT_EQ(s.fake.dialogs.beeps, 1);
  EXPECT_EQ(s.fake.settings.Get("Players", "Count"), "2");
}

TEST(PlayersDialogKeys, EscapeAbandonsAnEntryAndThenCancelsTheDialog) {
  PlayersScene s;
  const bool open = s.Show([](PlayersScene& d) {
    d.Click_Row(1);
    d.Press("KnopWijzigen");
    EXPECT_EQ(d.Box()->text(), "Bo");
    // The extra letter makes the text differ from the stored name, so finding "Bo" in row 1 at the
    // end proves that the edit was dropped.
    QTest::keyClicks(d.Box(), "b");
    QTest::keyClick(d.Box(), Qt::Key_Escape);
    EXPECT_TRUE(d.dialog->isVisible()) << "the first Escape only ends the entry";
    EXPECT_FALSE(d.Box()->isEnabled());
    EXPECT_EQ(d.Box()->text(), "");
    EXPECT_TRUE(d.Find<QPushButton>("KnopOK")->isEnabled()) << "the edited row stays selected";
    // Sent to the list because the name box is disabled by now. With no entry open, this second
    // Escape closes the dialog.
    QTest::keyClick(d.List(), Qt::Key_Escape);
  });
  EXPECT_FALSE(open);
  EXPECT_EQ(s.global.CurrentPlayer, 0);
  EXPECT_EQ(s.main.Players.NaamLijst.rows[1], "Bo");
  // The names put in with Set do not count as writes, so an empty list means that the dialog
  // itself saved nothing.
  EXPECT_TRUE(s.fake.settings.writes.empty());
}

TEST(PlayersDialogKeys, TheNameBoxTakesAtMostFifteenCharacters) {
  PlayersScene s;
  s.Show([](PlayersScene& d) {
    d.Press("KnopNieuweSpeler");
    // Of these 24 characters the first 15 are kept. Stored at a width of 16, the name still ends
    // in one blank.
    QTest::keyClicks(d.Box(), "Annabelle-Marie-Longname");
    EXPECT_EQ(d.Box()->text(), "Annabelle-Marie");
    // With the cursor at the front, a full box could make room by pushing its last character out.
    // The test demands that the new key is refused instead.
    QTest::keyClick(d.Box(), Qt::Key_Home);
    QTest::keyClicks(d.Box(), "X");
    EXPECT_EQ(d.Box()->text(), "Annabelle-Marie");
    EXPECT_EQ(d.Box()->cursorPosition(), 0) << "a refused key leaves the cursor where it was";
    QTest::keyClick(d.Box(), Qt::Key_Return);
  });
  EXPECT_EQ(s.fake.settings.Get("Players", "Player03"), "Annabelle-Marie ");
}

TEST(PlayersDialogChoice, EnterWhileBrowsingIsOkOnceARowIsSelected) {
  PlayersScene s;
  const bool open = s.Show([](PlayersScene& d) {
    QTest::keyClick(d.List(), Qt::Key_Return);
    EXPECT_TRUE(d.dialog->isVisible()) << "no row selected: OK is not offered";
    d.Click_Row(1);
    QTest::keyClick(d.List(), Qt::Key_Return);
  });
  EXPECT_FALSE(open);
  // Rows count from 0 and players from 1, so row 1 is player 2; CurrentPlayer 0 stands for no
  // player chosen.
  EXPECT_EQ(s.global.CurrentPlayer, 2);
  EXPECT_EQ(s.fake.settings.Get("Players", "Last_Player"), "2");
}

TEST(PlayersDialogChoice, ADoubleClickOnARowSelectsThatPlayer) {
  PlayersScene s;
  const bool open = s.Show([](PlayersScene& d) {
    // As the desktop sends it: a click, then the second press as a double-click.
    QWidget* rows = d.List()->viewport();
    QTest::mouseClick(rows, Qt::LeftButton, {}, d.Row(0));
    QTest::mouseDClick(rows, Qt::LeftButton, {}, d.Row(0));
  });
  EXPECT_FALSE(open);
  EXPECT_EQ(s.global.CurrentPlayer, 1);
  EXPECT_EQ(s.fake.settings.Get("Players", "Last_Player"), "1");
}

TEST(PlayersDialogChoice, TheCloseBoxDuringAnEntryDropsItAndTheNextShowingBrowses) {
  PlayersScene s;
  const bool open = s.Show([](PlayersScene& d) {
    d.Press("KnopNieuweSpeler");
    QTest::keyClicks(d.Box(), "Zed");
    d.dialog->close();
  });
  EXPECT_FALSE(open);
  EXPECT_TRUE(s.fake.settings.writes.empty());
  EXPECT_EQ(s.global.CurrentPlayer, 0);

  // Shows the dialog again over the same Players model, so an entry state left behind by the close
  // box would appear here as a locked list or a leftover "Zed".
  s.Show([](PlayersScene& d) {
    EXPECT_TRUE(d.List()->isEnabled());
    EXPECT_FALSE(d.Box()->isEnabled());
    EXPECT_EQ(d.Box()->text(), "");
    EXPECT_TRUE(d.Find<QPushButton>("KnopNieuweSpeler")->isEnabled());
    EXPECT_FALSE(d.Find<QPushButton>("KnopOK")->isEnabled());
    d.Press("CommandFree");
  });
  // Leaving through CommandFree stores player 0, where the close box above wrote nothing at all.
  EXPECT_EQ(s.fake.settings.Get("Players", "Last_Player"), "0");
}

}  // namespace
}  // namespace ldv::test
