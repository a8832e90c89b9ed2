// The Qt side of the platform: settings in INI form, boxes and their answers, sounds that
// fail quietly, the browser started without a shell, and the event loop.
#include "app/qt_platform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "fakes/fake_platform.h"
#include "qt_app.h"

namespace ldv::test {
namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged. A file that can't be opened gives an empty text, so a missing file
// shows up as a failed search in the caller.
std::string Read_File(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the action on the next modal box, once it is up.
void On_Next_Box(std::function<void(QWidget*)> action) {
  // Called before the box is opened, because the call that opens it doesn't return until it is
  // closed. The box's own event loop fires this timer every 5 ms until a modal widget is up. Each
  // call serves one box.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, action] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      // Stopped first, so the action runs once even if it lets further events through. The timer
      // is inside its own signal here and owns this lambda, so it is deleted later, from the event
      // loop, not on the spot.
      poll->stop();
      poll->deleteLater();
      action(box);
    }
  });
  poll->start(5);
}

void Press(QWidget* box, QMessageBox::StandardButton which) {
  auto* message = qobject_cast<QMessageBox*>(box);
  ASSERT_NE(message, nullptr);
  // The button must be one the box offers: button() gives null for any other.
  message->button(which)->click();
}

TEST(QtSettingsStore, WritesAnIniFileByApplicationAndSectionThatReadsBack) {
  Qt_App();
  QtSettings store;
  store.Save_Setting("Lindovar", "Options", "Size", "14");
  // The comma and the trailing spaces are the hard part: unquoted in an INI file, the comma would
  // split the value into a list and the spaces would be trimmed.
  store.Save_Setting("Lindovar", "Players", "Player01", "Ann Smith, Jr.  ");
  store.Save_Setting("Lindovar", "Players", "Count", "1");

  QtSettings later;
  EXPECT_EQ(later.Get_Setting("Lindovar", "Options", "Size", "12"), "14");
  EXPECT_EQ(later.Get_Setting("Lindovar", "Players", "Player01", ""), "Ann Smith, Jr.  ");
  // Both ways to get the default: a key missing from a section that exists, and a missing section
  // whose key is set elsewhere (Size is 14 under Options, yet 12 comes back).
  EXPECT_EQ(later.Get_Setting("Lindovar", "Options", "Sound", "False"), "False");
  EXPECT_EQ(later.Get_Setting("Lindovar", "Missing", "Size", "12"), "12");

  const std::string ini = Read_File(fs::path(Config_Home()) / "Lindovar" / "Lindovar.ini");
  EXPECT_NE(ini.find("[Options]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Size=14"), std::string::npos) << ini;
  EXPECT_NE(ini.find("[Players]"), std::string::npos) << ini;
}

TEST(QtSettingsStore, ReadsValuesEditedByHand) {
  Qt_App();
  // The application name picks the file, while the folder stays Lindovar. A name of its own keeps
  // this test apart from the values written under the name Lindovar.
  const fs::path file = fs::path(Config_Home()) / "Lindovar" / "HandEdited.ini";
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "[Options]\nSize=9\nSound=True\nNote=one, two\n";
  QtSettings store;
  EXPECT_EQ(store.Get_Setting("HandEdited", "Options", "Size", "12"), "9");
  EXPECT_EQ(store.Get_Setting("HandEdited", "Options", "Sound", "False"), "True");
  // An unquoted comma makes a list in Qt's INI form, and the space after it is not part of the
  // second item, so "one, two" reads back as "one,two".
  EXPECT_EQ(store.Get_Setting("HandEdited", "Options", "Note", ""), "one,two");
}

TEST(QtDecimalSeparator, FollowsTheUsersNumberFormat) {
  Qt_App();
  ViewHooks hooks;
  QtDialogs dialogs(hooks);
  // Holds the current default locale. setDefault acts on the whole process, so it is put back at
  // the end for the tests that follow.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(dialogs.Decimal_Separator(), ",");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(dialogs.Decimal_Separator(), ".");
  QLocale::setDefault(before);
}

TEST(QtFolderPaths, GiveTheUsersDataFolderMadeIfMissingAndTheProgramsFolder) {
  Qt_App();
  // Set by Qt_App, so it can be read only after that call. It points into the temporary home,
  // which is why the folder may be removed.
  const fs::path data = std::getenv("XDG_DATA_HOME");
  fs::remove_all(data);
  QtFolders folders;
  EXPECT_EQ(folders.Local_App_Data(), data.string());
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_TRUE(fs::exists(fs::path(folders.Program_Folder()) / "test_app"));
}

TEST(QtMessageBox, ReturnsTheButtonThePlayerPressed) {
  Qt_App();
  ViewHooks hooks;
  int syncs = 0;
  hooks.sync = [&syncs] { ++syncs; };
  QtDialogs dialogs(hooks);

  On_Next_Box([](QWidget* box) { Press(box, QMessageBox::No); });
  EXPECT_EQ(dialogs.Message_Box("Quit?", "Quit", MsgIcon::None, MsgButtons::YesNo), MsgAnswer::No);
  On_Next_Box([](QWidget* box) { Press(box, QMessageBox::Yes); });
  EXPECT_EQ(dialogs.Message_Box("Quit?", "Quit", MsgIcon::Question, MsgButtons::YesNo),
            MsgAnswer::Yes);
  On_Next_Box([](QWidget* box) { Press(box, QMessageBox::Cancel); });
  EXPECT_EQ(dialogs.Message_Box("Reset?", "Reset", MsgIcon::Exclamation, MsgButtons::OKCancel),
            MsgAnswer::Cancel);
  On_Next_Box([](QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "File <b>gone</b>");  // shown as it stands
    EXPECT_EQ(message->windowTitle(), "File Error");
    EXPECT_EQ(message->icon(), QMessageBox::Critical);
    // No button is clicked here, yet the caller must still get an answer that the box offered, and
    // OK is the only one.
    message->reject();  // Escape on a box with one button
  });
  EXPECT_EQ(
      dialogs.Message_Box("File <b>gone</b>", "File Error", MsgIcon::Critical, MsgButtons::OK),
      MsgAnswer::OK);
  EXPECT_EQ(syncs, 4);  // the window is brought up to date before every box
}

TEST(QtMessageBox, ShowsOneLineBreakWhereTheTextBreaksItsLine) {
  Qt_App();
  ViewHooks hooks;
  QtDialogs dialogs(hooks);
  // A line feed and a carriage return side by side, in either order, count as one break, and
  // either alone counts as one too. Pairs are taken from the left: "\n\r\n\r" is two pairs and so
  // two breaks, not three around a "\r\n" in the middle.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Too few!!!\n\rNot updated!", "Too few!!!\nNot updated!"},  // line feed, carriage return
      {"Too few!!!\r\nNot updated!", "Too few!!!\nNot updated!"},
      {"Did you forget ?\nThink.", "Did you forget ?\nThink."},
      {"One\rTwo", "One\nTwo"},
      {"One\n\r\n\rTwo", "One\n\nTwo"},  // two breaks stay two
      {"One\n\nTwo\n", "One\n\nTwo\n"},
      {"No break", "No break"},
  };
  for (const auto& c : cases) {
    QString shown;
    On_Next_Box([&shown](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      // Read while the box is still open. Message_Box returns only after the box is closed, so the
      // captured string outlives this action.
      shown = message->text();
      message->accept();
    });
    dialogs.Message_Box(c.text, "Puzzle Save Error", MsgIcon::Critical, MsgButtons::OK);
    EXPECT_EQ(shown.toStdString(), c.shown) << c.shown;
  }
}

TEST(QtInputBox, GivesTheTypedTextOrAnEmptyTextOnCancel) {
  Qt_App();
  ViewHooks hooks;
  QtDialogs dialogs(hooks);

  On_Next_Box([](QWidget* box) {
    auto* input = qobject_cast<QInputDialog*>(box);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->labelText(), "Enter a value between 6 and 18");
    EXPECT_EQ(input->textValue(), "12");
    input->setTextValue("8");
    input->accept();
  });
  EXPECT_EQ(dialogs.Input_Box("Enter a value between 6 and 18", "Puzzle Size", "12"), "8");

  // Cancel must not hand back the preset 12, which would look like a confirmed value.
  On_Next_Box([](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); });
  EXPECT_EQ(dialogs.Input_Box("Enter a value between 6 and 18", "Puzzle Size", "12"), "");
}

// Writes a wave file: a RIFF header, the chunks given, nothing else.
void Write_Wave(const fs::path& path, int formatTag, int bits, bool withData) {
  // Writes the lowest byte first, as RIFF wants it: 22050 is 0x5622 and goes out in four bytes as
  // 22 56 00 00.
  auto le = [](std::ostream& o, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  std::ofstream o(path, std::ios::binary);
  o << "RIFF";
  le(o, 4 + 8 + 16 + (withData ? 8 + 4 : 0), 4);
  o << "WAVE";
  o << "LIST";  // a chunk the player skips
  // The length is odd on purpose. RIFF pads a chunk to an even size without counting the pad byte,
  // so a reader that skips just 3 bytes lands on the zero and misses "fmt ".
  le(o, 3, 4);
  o << "abc" << '\0';
  o << "fmt ";
  // The six fields below fill these 16 bytes: format tag, channels (one), sample rate, bytes per
  // second, block size and bits per sample. At 16 bits the bytes per second are 22050 * 16 / 8 =
  // 44100.
  le(o, 16, 4);
  le(o, static_cast<std::uint32_t>(formatTag), 2);
  le(o, 1, 2);
  le(o, 22050, 4);
  le(o, 22050 * bits / 8, 4);
  le(o, static_cast<std::uint32_t>(bits / 8), 2);
  le(o, static_cast<std::uint32_t>(bits), 2);
  if (withData) {
    o << "data";
    le(o, 4, 4);
    le(o, 0, 4);
  }
}

TEST(QtSoundFiles, TakesOnlyPlainWaveFiles) {
  TempDir dir;
  const fs::path good = dir.path() / "good.wav", compressed = dir.path() / "adpcm.wav",
                 noData = dir.path() / "nodata.wav", text = dir.path() / "text.wav",
                 empty = dir.path() / "empty.wav";
  Write_Wave(good, 1, 16, true);
  // Format tag 1 is plain PCM and 2 is ADPCM, so this file is well formed up to its data and is
  // refused for its format alone.
  Write_Wave(compressed, 2, 4, true);
  Write_Wave(noData, 1, 16, false);
  std::ofstream(text) << "not a sound at all";
  // The braces matter: with parentheses this would declare a new variable called empty instead of
  // creating the file.
  std::ofstream{empty};

  const struct {
    fs::path path;
    bool playable;
  } cases[] = {{good, true},       {compressed, false}, {noData, false},
               {text, false},      {empty, false},      {dir.path() / "missing.wav", false},
               {dir.path(), false}};
  for (const auto& c : cases) EXPECT_EQ(Is_Playable_Wave(c.path.string()), c.playable) << c.path;
}

// Global because Qt takes a plain function pointer as message handler, which can't carry a
// capture.
std::vector<QString> CapturedMessages;
void Capture(QtMsgType, const QMessageLogContext&, const QString& text) {
  CapturedMessages.push_back(text);
}

TEST(QtSoundPlayer, RefusesAMissingOrBrokenFileWithoutAWord) {
  Qt_App();
  TempDir dir;
  std::ofstream(dir.path() / "Broken.wav") << "RIFF....WAVEjunk";
  CapturedMessages.clear();
  // Installed before the player exists, so that a message from its construction or start would be
  // caught too.
  const QtMessageHandler previous = qInstallMessageHandler(Capture);
  QtSound sound;
  const int ready = sound.Initialise();
  const std::int32_t missing = sound.Load((dir.path() / "Giggle.wav").string());
  const std::int32_t broken = sound.Load((dir.path() / "Broken.wav").string());
  // Both ids are negative after the refused loads, and playing them must be as quiet as playing an
  // unknown one.
  sound.Play(missing, 0);
  sound.Play(broken, 0);
  sound.Play(7, 0);  // an id never given out
  qInstallMessageHandler(previous);

  // Either answer will do, since it depends on the audio output of the machine. The two loads must
  // fail in both cases.
  EXPECT_TRUE(ready == 0 || ready == 1);
  EXPECT_LT(missing, 0);
  EXPECT_LT(broken, 0);
  // front() is reached only when the check fails, that is, when there is at least one message.
  EXPECT_TRUE(CapturedMessages.empty()) << CapturedMessages.front().toStdString();
}

TEST(QtSoundPlayer, LoadsNothingWhenItIsNotReady) {
  Qt_App();
  TempDir dir;
  // A file that passes as playable, so the refusal can't be blamed on its content.
  Write_Wave(dir.path() / "good.wav", 1, 16, true);
  QtSound sound;
  // Without Initialise, or without any audio output, no sound is taken.
  EXPECT_LT(sound.Load((dir.path() / "good.wav").string()), 0);
}

TEST(QtBrowserStart, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  Qt_App();
  TempDir dir;
  const std::string touch = QStandardPaths::findExecutable("touch").toStdString();
  ASSERT_FALSE(touch.empty());
  // Were a shell to see it, this would make two files and run a command.
  const fs::path target = dir.path() / "a b;touch c";
  QtBrowser browser;
  ASSERT_TRUE(browser.Start(touch, target.string()));
  // Start doesn't wait for the program to finish, so the file may appear a little later: up to 200
  // rounds of 10 ms, about two seconds.
  for (int i = 0; i < 200 && !fs::exists(target); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(target));
  EXPECT_FALSE(fs::exists(dir.path() / "a"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "c"));

  EXPECT_FALSE(browser.Start((dir.path() / "no-such-program").string(), "https://example.org/"));
  EXPECT_FALSE(browser.Start("", "https://example.org/"));
}

// Makes a small shell script that prints the given text.
void Write_Script(const fs::path& path, const std::string& output) {
  // An empty output leaves a script that prints nothing and succeeds. The shell is named by its
  // full path and echo is built into it, so the script works even when PATH holds only the test's
  // folder.
  std::ofstream(path) << "#!/bin/sh\n" << (output.empty() ? "" : "echo " + output + "\n");
  fs::permissions(path, fs::perms::owner_all);
}

TEST(QtBrowserFind, FindsTheOpenerOnlyWhenTheDesktopNamesAProgramForWebPages) {
  Qt_App();
  // The second row has a query tool that names no program, which rules the opener out. In the last
  // row the query tool itself is missing, and then the opener is still accepted.
  const struct {
    bool opener, query;
    std::string handler;
    bool found;
  } cases[] = {{true, true, "browser.desktop", true},
               {true, true, "", false},
               {false, true, "browser.desktop", false},
               {true, false, "", true}};
  const QByteArray oldPath = qgetenv("PATH");
  for (const auto& c : cases) {
    TempDir dir;
    if (c.opener) Write_Script(dir.path() / "xdg-open", "");
    if (c.query) Write_Script(dir.path() / "xdg-mime", c.handler);
    // PATH is replaced, not extended, so that tools installed on the machine can't stand in for
    // those a row leaves out.
    qputenv("PATH", QByteArray::fromStdString(dir.path().string()));
    const std::string found = QtBrowser().Find_Program((dir.path() / "temphtm.HTM").string());
    EXPECT_EQ(found, c.found ? (dir.path() / "xdg-open").string() : "") << c.handler;
  }
  qputenv("PATH", oldPath);
}

TEST(QtEventLoopHandOver, RunsPendingEventsAndReportsTheEnd) {
  Qt_App();
  ViewHooks hooks;
  int syncs = 0;
  hooks.sync = [&syncs] { ++syncs; };
  QtEventLoop loop(hooks);
  bool ran = false;
  // A timer of zero length fires only when events are processed, so ran shows that Hand_Over did
  // so.
  QTimer::singleShot(0, [&ran] { ran = true; });
  EXPECT_FALSE(loop.Hand_Over());
  EXPECT_TRUE(ran);
  EXPECT_EQ(syncs, 1);

  // Comes after the first Hand_Over, whose false answer means the program goes on. From here the
  // answer is true.
  loop.End_Program();
  EXPECT_TRUE(loop.Ending());
  EXPECT_TRUE(loop.Hand_Over());
}

}  // namespace
}  // namespace ldv::test
