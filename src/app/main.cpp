// The program: starts Qt, builds the window and runs the event loop.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/main_view.h"
#include "app/qt_platform.h"
#include "board/main_window.h"
#include "common/global.h"

int main(int argc, char** argv) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool headless = platform && std::string_view(platform) == "offscreen";
  if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "Lindovar needs a graphical display, and none was found (DISPLAY is not set).\n");
    return 1;
  }
  QApplication app(argc, argv);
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
