// The program: starts Qt, builds the window and runs the event loop.
#include <QApplication>
#include <QStyleFactory>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/main_view.h"
#include "app/qt_platform.h"
#include "board/main_window.h"
#include "common/global.h"

namespace {

bool Starting = true;

// While Qt opens the display, its complaints about the windowing system make way for one line
// of ours, and a display that cannot be opened ends the program with it.
void Start_Up_Messages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && Starting) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "Lindovar needs a graphical display, and %s%s could not be opened.\n",
                 display ? "the display " : "none", display ? display : "");
    std::_Exit(1);
  }
  if (Starting && context.category && std::string_view(context.category).starts_with("qt.qpa"))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  // Under a limit on the size of files a write that would pass it gets the signal SIGXFSZ,
  // which ends the program, partway through a record or while the libraries write their caches.
  // Ignored, the write fails with an error instead: the game reports it as any failed write and
  // cuts a short record back off.
  std::signal(SIGXFSZ, SIG_IGN);
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool headless = platform && std::string_view(platform) == "offscreen";
  if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "Lindovar needs a graphical display, and none was found (DISPLAY is not set).\n");
    return 1;
  }
  const QtMessageHandler usual = qInstallMessageHandler(Start_Up_Messages);
  QApplication app(argc, argv);
  Starting = false;
  qInstallMessageHandler(usual);
  // The same look on every desktop, one that draws the command buttons in their own colours.
  if (QStyle* style = QStyleFactory::create("Fusion")) QApplication::setStyle(style);

  ldv::QtPlatform surroundings;
  ldv::Global global;
  ldv::Main game(global, surroundings.platform);
  ldv::MainView view(game, QString::fromStdString(surroundings.folders.Program_Folder()));
  surroundings.Attach_View(&view, [&view] { view.Sync(); });

  game.Init_Main();
  view.Sync();
  if (surroundings.events.Ending()) return 0;
  view.show();
  return app.exec();
}
