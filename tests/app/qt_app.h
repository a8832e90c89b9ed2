// The one Qt application of the view tests: drawn off screen, with its configuration and
// data folders in a temporary directory, so no test touches the user's own files.
#pragma once

#include <QApplication>
#include <string>

namespace ldv::test {

// Starts the application on first use.
QApplication& Qt_App();

// The temporary folder that holds the configuration (XDG_CONFIG_HOME) of this test run.
std::string Config_Home();

}  // namespace ldv::test
