// Test doubles for the platform.
#include "fake_platform.h"

#include <unistd.h>

#include <atomic>

#include "store/players_dialog.h"

namespace ldv::test {

// The process id keeps test programs that run side by side apart, and the counter does so for
// several directories within one program.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("lindovar-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids come round again, so a directory left by an earlier run may bear the same name.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

// A test may have taken away rights on the directory, which would block the removal, so they are
// given back first. The error codes keep both calls from throwing file system errors out of the
// destructor.
TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

MsgAnswer FakeDialogs::Message_Box(const std::string& text, const std::string& title, MsgIcon icon,
                                   MsgButtons buttons) {
  boxes.push_back({text, title, icon, buttons});
  if (whileOpen) {
    // A copy is needed because a nested box appends to boxes, which can move its elements and
    // leave a reference dangling.
    const AskedBox open = boxes.back();  // the hook may open further boxes
    whileOpen(open);
  }
  // Answers are taken after the hook has run, so the hook can still script the answer to this box,
  // and boxes it opens itself use up answers first.
  if (!answers.empty()) {
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK;
}

std::string FakeDialogs::Input_Box(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
  asked.push_back({prompt, title, defaultText});
  if (inputs.empty()) return {};
  std::string s = inputs.front();
  inputs.pop_front();
  return s;
}

void FakeDialogs::Show_Players(FormNamen& dialog) {
  ++playersShown;
  dialog.Visible = true;
  dialog.Focus_Player_List();
  if (onShowPlayers) onShowPlayers(dialog);
  // The script in onShowPlayers may have closed the dialog already; it is hidden here only if
  // still open.
  if (dialog.Visible) dialog.Hide_Players_Dialog();
}

std::string FakeSettings::Get_Setting(const std::string& application, const std::string& section,
                                      const std::string& key, const std::string& defaultValue) {
  auto it = values.find(Key(application, section, key));
  return it == values.end() ? defaultValue : it->second;
}

void FakeSettings::Save_Setting(const std::string& application, const std::string& section,
                                const std::string& key, const std::string& value) {
  values[Key(application, section, key)] = value;
  writes.push_back(section + "/" + key + "=" + value);
}

// With fixed set, the draws simply carry on from the current state, which is that of seed 1 if no
// seed was taken before.
void FakeRandom::Seed(std::uint64_t seed) {
  seeds.push_back(seed);
  if (!fixed) XoshiroRandom::Seed(seed);
}

bool FakeEventLoop::Hand_Over() {
  ++handOvers;
  if (onHandOver) onHandOver(handOvers);
  // Read after the hook, so a hook that ends the program is noticed in this same hand-over.
  return ending;
}

std::int32_t FakeSound::Load(const std::string& path) {
  loaded.push_back(path);
  const std::string name = std::filesystem::path(path).filename().string();
  // The id is the position in loaded: the first path gets 0, and a path loaded twice gets two ids.
  if (loadEverything) return static_cast<std::int32_t>(loaded.size() - 1);
  auto it = loadable.find(name);
  return it == loadable.end() ? -1 : it->second;
}

std::string FakeBrowser::Find_Program(const std::string& pagePath) {
  pagesAsked.push_back(pagePath);
  if (onFind) onFind(pagePath);
  return program;
}

bool FakeBrowser::Start(const std::string& programPath, const std::string& address) {
  started.emplace_back(programPath, address);
  return startWorks;
}

// The platform is built from the fakes themselves, so it must stay declared after them. The root
// comes first among the members and is therefore removed last.
FakePlatform::FakePlatform()
    : platform{dialogs, settings, folders, screen, clock, random, events, sound, browser} {
  std::filesystem::create_directories(root.path() / "local");
  std::filesystem::create_directories(root.path() / "program");
  folders.localAppData = (root.path() / "local").string();
  folders.programFolder = (root.path() / "program").string();
}

std::string FakePlatform::dataFolder() const { return folders.localAppData + "/Ldv/"; }
std::string FakePlatform::programFolder() const { return folders.programFolder + "/"; }

}  // namespace ldv::test
