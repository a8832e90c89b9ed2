// The game's surroundings on Qt.
#include "app/qt_platform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMediaDevices>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <array>
#include <cstdio>
#include <fstream>

#include "app/conversions.h"
#include "app/players_view.h"

namespace ldv {

// ---- Boxes -------------------------------------------------------------------------------------

MsgAnswer QtDialogs::Message_Box(const std::string& text, const std::string& title, MsgIcon icon,
                                 MsgButtons buttons) {
  view_.Sync();
  QMessageBox box(view_.parent);
  box.setWindowTitle(To_Text(title));
  box.setText(To_Message_Text(text));
  box.setTextFormat(Qt::PlainText);
  switch (icon) {
    case MsgIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case MsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MsgIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MsgIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
  }
  switch (buttons) {
    case MsgButtons::OK:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case MsgButtons::OKCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      break;
  }
  const int answer = box.exec();
  switch (answer) {
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    case QMessageBox::Cancel:
      return MsgAnswer::Cancel;
    case QMessageBox::Ok:
      return MsgAnswer::OK;
    default:  // the box went away by other means: the answer that refuses
      return buttons == MsgButtons::YesNo      ? MsgAnswer::No
             : buttons == MsgButtons::OKCancel ? MsgAnswer::Cancel
                                               : MsgAnswer::OK;
  }
}

std::string QtDialogs::Input_Box(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
  view_.Sync();
  bool ok = false;
  const QString text = QInputDialog::getText(view_.parent, To_Text(title), To_Text(prompt),
                                             QLineEdit::Normal, To_Text(defaultText), &ok);
  return ok ? text.toStdString() : std::string();
}

void QtDialogs::Beep() { QApplication::beep(); }

// The user's number format: the default locale, which Qt takes from the desktop.
std::string QtDialogs::Decimal_Separator() { return QLocale().decimalPoint().toStdString(); }

void QtDialogs::Show_Players(FormNamen& dialog) {
  view_.Sync();
  Show_Players_Dialog(dialog, view_.parent);
}

// ---- Settings ----------------------------------------------------------------------------------

std::string QtSettings::Get_Setting(const std::string& application, const std::string& section,
                                    const std::string& key, const std::string& defaultValue) {
  QSettings store(QSettings::IniFormat, QSettings::UserScope, "Lindovar", To_Text(application));
  store.beginGroup(To_Text(section));
  const QVariant value = store.value(To_Text(key));
  if (!value.isValid()) return defaultValue;
  // A hand-edited value with an unquoted comma reads as a list; it is still one text.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(",").toStdString();
  return value.toString().toStdString();
}

void QtSettings::Save_Setting(const std::string& application, const std::string& section,
                              const std::string& key, const std::string& value) {
  QSettings store(QSettings::IniFormat, QSettings::UserScope, "Lindovar", To_Text(application));
  store.beginGroup(To_Text(section));
  store.setValue(To_Text(key), To_Text(value));
  store.endGroup();
  store.sync();  // written at once: nothing is pending when the program ends
}

// ---- Folders and screen ------------------------------------------------------------------------

std::string QtFolders::Local_App_Data() {
  QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  // The folder exists for every user elsewhere; on a fresh account here it may not yet, and
  // the game's own data folder is made inside it.
  if (!path.isEmpty()) QDir().mkpath(path);
  return path.toStdString();
}

std::string QtFolders::Program_Folder() {
  return QCoreApplication::applicationDirPath().toStdString();
}

Twips QtScreen::Width() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  return TwipScale(screen->logicalDotsPerInch()).To_Twips(screen->availableGeometry().width());
}

Twips QtScreen::Height() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  return TwipScale(screen->logicalDotsPerInch()).To_Twips(screen->availableGeometry().height());
}

// ---- Clock -------------------------------------------------------------------------------------

std::int32_t QtClock::Time_Of_Day() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

std::uint64_t QtClock::High_Resolution_Ticks() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

// ---- Event loop --------------------------------------------------------------------------------

bool QtEventLoop::Hand_Over() {
  // Long work calls this at every step; the window is brought up to date and events run at
  // most every few milliseconds, so the work is not slowed by it.
  // Reading the clock costs about as much as a step of the uniqueness search, so it is read
  // only at every 64th call: still well within the few milliseconds.
  constexpr auto every = std::chrono::milliseconds(5);
  if (ending_ || (calls_++ & 63u) != 0) return ending_;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastHandOver_ >= every) {
    view_.Sync();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    lastHandOver_ = std::chrono::steady_clock::now();
  }
  return ending_;
}

void QtEventLoop::End_Program() {
  if (ending_) return;
  ending_ = true;
  // Leaves every running event loop, modal boxes included; main() then returns.
  QCoreApplication::exit(0);
}

// ---- Sounds ------------------------------------------------------------------------------------

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

namespace {

QtMessageHandler PassedOn = nullptr;

// Keeps the sound system's complaints about a missing sound server off the terminal: the
// game then simply runs silent. Only serious messages still go through.
void Quiet_Handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  if (PassedOn) {
    PassedOn(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
}

std::uint32_t Little_Endian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

int QtSound::Initialise() {
  PassedOn = qInstallMessageHandler(Quiet_Handler);
  ready_ = !QMediaDevices::audioOutputs().isEmpty();
  qInstallMessageHandler(PassedOn);
  PassedOn = nullptr;
  return ready_ ? 1 : 0;
}

bool Is_Playable_Wave(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::array<unsigned char, 12> head{};
  if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  if (std::string(reinterpret_cast<const char*>(head.data()), 4) != "RIFF" ||
      std::string(reinterpret_cast<const char*>(head.data()) + 8, 4) != "WAVE") {
    return false;
  }
  bool formatOk = false, seenFormat = false;
  for (;;) {
    std::array<unsigned char, 8> chunk{};
    if (!file.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) return false;
    const std::string id(reinterpret_cast<const char*>(chunk.data()), 4);
    const std::uint32_t size = Little_Endian(chunk.data() + 4, 4);
    if (id == "fmt ") {
      if (size < 16) return false;
      std::array<unsigned char, 16> fmt{};
      if (!file.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return false;
      const std::uint32_t tag = Little_Endian(fmt.data(), 2);
      const std::uint32_t channels = Little_Endian(fmt.data() + 2, 2);
      const std::uint32_t rate = Little_Endian(fmt.data() + 4, 4);
      const std::uint32_t bits = Little_Endian(fmt.data() + 14, 2);
      const bool plain = tag == 1 || tag == 3 || tag == 0xFFFE;  // integer, float, extensible
      formatOk = plain && channels >= 1 && channels <= 8 && rate > 0 &&
                 (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      seenFormat = true;
      file.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
    } else if (id == "data") {
      return seenFormat && formatOk && size > 0;
    } else {
      file.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
    }
    if (!file) return false;
  }
}

std::int32_t QtSound::Load(const std::string& path) {
  if (!ready_ || !Is_Playable_Wave(path)) return -1;
  auto effect = std::make_unique<QSoundEffect>();
  effect->setSource(QUrl::fromLocalFile(To_Text(path)));
  if (effect->status() == QSoundEffect::Error) return -1;
  effects_.push_back(std::move(effect));
  return static_cast<std::int32_t>(effects_.size() - 1);
}

void QtSound::Play(std::int32_t soundId, int) {
  if (soundId < 0 || static_cast<std::size_t>(soundId) >= effects_.size()) return;
  QSoundEffect& effect = *effects_[static_cast<std::size_t>(soundId)];
  if (effect.status() == QSoundEffect::Error) return;  // a file the player could not read
  effect.play();
}

// ---- Browser -----------------------------------------------------------------------------------

namespace {

// The desktop file of the program the desktop opens the given kind of page with, or nothing.
QString Default_Handler(const QString& xdgMime, const QString& kind) {
  QProcess query;
  query.start(xdgMime, {"query", "default", kind});
  if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit ||
      query.exitCode() != 0) {
    query.kill();
    return {};
  }
  return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

}  // namespace

std::string QtBrowser::Find_Program(const std::string&) {
  // Pages open with the desktop's own opener, once the desktop names a program for web pages.
  // Where the desktop cannot be asked, the opener is trusted to find one.
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty()) return {};
  const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
  if (xdgMime.isEmpty()) return opener.toStdString();
  for (const char* kind : {"x-scheme-handler/https", "text/html"}) {
    if (!Default_Handler(xdgMime, kind).isEmpty()) return opener.toStdString();
  }
  return {};
}

bool QtBrowser::Start(const std::string& program, const std::string& address) {
  if (program.empty()) return false;
  // The address is handed over as one argument: no shell sees it.
  return QProcess::startDetached(To_Text(program), QStringList{To_Text(address)});
}

// ---- Together ----------------------------------------------------------------------------------

QtPlatform::QtPlatform()
    : platform{dialogs, settings, folders, screen, clock, random, events, sound, browser} {}

void QtPlatform::Attach_View(QWidget* parent, std::function<void()> sync) {
  view.parent = parent;
  view.sync = std::move(sync);
}

}  // namespace ldv
