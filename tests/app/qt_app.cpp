// The one Qt application of the view tests.
#include "qt_app.h"

#include <cstdlib>
#include <filesystem>

#include "fakes/fake_platform.h"

namespace ldv::test {

namespace {

TempDir& Home() {
  static TempDir home;
  return home;
}

}  // namespace

std::string Config_Home() { return (Home().path() / "config").string(); }

QApplication& Qt_App() {
  // Never destroyed: Qt's own statics may be gone by the time the program's are.
  static QApplication* app = [] {
    // Off screen unless a test run asks for a real display on purpose.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path data = Home().path() / "data";
    std::filesystem::create_directories(Config_Home());
    std::filesystem::create_directories(data);
    setenv("XDG_CONFIG_HOME", Config_Home().c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace ldv::test
