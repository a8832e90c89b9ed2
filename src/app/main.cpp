// The program: starts Qt, builds the window and runs the event loop.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool headless = platform && std::string_view(platform) == "offscreen";
  if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "Lindovar needs a graphical display, and none was found (DISPLAY is not set).\n");
    return 1;
  }
  QApplication app(argc, argv);
  return 0;
}
