// Opening the maker's web page in the browser.
#include <unistd.h>

#include <fstream>
#include <string>

#include "board/main_window.h"

namespace ldv {

namespace {

// The page exists only so that the desktop can tell which program opens a web page.
constexpr const char* TemporaryPage = "temphtm.HTM";
constexpr const char* PageLine = "\"<HTML> <\\HTML>\"\r\n";

// Writes the page afresh; false when it cannot be written in full.
bool Write_Page(const std::string& path) {
  std::ofstream page(path, std::ios::binary | std::ios::trunc);
  if (!page) return false;
  page << PageLine;
  page.close();
  return !page.fail();
}

// The text without the blanks around it.
std::string Without_Blanks_Around(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Main::Open_Website() {
  const std::string page = G.DataFolder + TemporaryPage;
  // The program is looked for by the page; without a page there is none to be found.
  std::string browser;
  if (Write_Page(page)) browser = Without_Blanks_Around(P.browser.Find_Program(page));

  if (browser.empty()) {
    P.dialogs.Message_Box("Could not find associated Browser", "Browser Not Found",
                          MsgIcon::Exclamation, MsgButtons::OK);
  } else if (!P.browser.Start(browser, MakerPageAddress)) {
    P.dialogs.Message_Box("Web Page not Opened", "URL Failed", MsgIcon::Exclamation,
                          MsgButtons::OK);
  }

  // Only a file is removed: whatever else may stand under the page's name is left alone. A
  // page that cannot be removed is overwritten at the next click.
  (void)::unlink(page.c_str());
}

}  // namespace ldv
