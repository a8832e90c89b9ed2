// Test doubles for the platform: scripted answers, a settable clock, folders in a temporary
// directory, and a record of everything the game asked for.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/global.h"
#include "common/random_source.h"
#include "platform/platform.h"

namespace ldv::test {

// A fresh directory under the system's temporary folder, removed again at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

struct AskedBox {
  std::string text, title;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::OK;
};

struct AskedInput {
  std::string prompt, title, defaultText;
};

class FakeDialogs : public Dialogs {
 public:
  std::deque<MsgAnswer> answers;   // scripted; OK (or Yes/OK first) when empty
  std::deque<std::string> inputs;  // scripted; "" (Cancel) when empty
  std::vector<AskedBox> boxes;
  std::vector<AskedInput> asked;
  int beeps = 0;
  // Runs while each message box is open, before its answer is given: what the timers and the
  // clock do while the player reads the box.
  std::function<void(const AskedBox&)> whileOpen;
  std::function<void(FormNamen&)> onShowPlayers;  // what the player does in the dialog
  int playersShown = 0;

  MsgAnswer Message_Box(const std::string& text, const std::string& title, MsgIcon icon,
                        MsgButtons buttons) override;
  std::string Input_Box(const std::string& prompt, const std::string& title,
                        const std::string& defaultText) override;
  void Beep() override { ++beeps; }
  std::string decimalSeparator = ".";
  std::string Decimal_Separator() override { return decimalSeparator; }
  void Show_Players(FormNamen& dialog) override;
};

class FakeSettings : public SettingsStore {
 public:
  std::map<std::string, std::string> values;  // key "application/section/key"
  std::vector<std::string> writes;            // "section/key=value" in order
  static std::string Key(const std::string& a, const std::string& s, const std::string& k) {
    return a + "/" + s + "/" + k;
  }
  std::string Get_Setting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override;
  void Save_Setting(const std::string& application, const std::string& section,
                    const std::string& key, const std::string& value) override;
  // Shorthand for the game's own application.
  void Set(const std::string& section, const std::string& key, const std::string& value) {
    values[Key("Lindovar", section, key)] = value;
  }
  std::string Get(const std::string& section, const std::string& key) const {
    auto it = values.find(Key("Lindovar", section, key));
    return it == values.end() ? std::string("<missing>") : it->second;
  }
};

class FakeFolders : public Folders {
 public:
  std::string localAppData, programFolder;
  std::string Local_App_Data() override { return localAppData; }
  std::string Program_Folder() override { return programFolder; }
};

class FakeScreen : public Screen {
 public:
  Twips width = 1920 * 15, height = 1080 * 15;
  Twips Width() override { return width; }
  Twips Height() override { return height; }
};

class FakeClock : public Clock {
 public:
  std::int32_t seconds = 12 * 3600;
  std::uint64_t ticks = 1;
  void Set(int h, int m, int s) { seconds = h * 3600 + m * 60 + s; }
  std::int32_t Time_Of_Day() override { return seconds; }
  std::uint64_t High_Resolution_Ticks() override { return ticks++; }
};

// The game's own source, with its seeds recorded.
class FakeRandom : public XoshiroRandom {
 public:
  FakeRandom() { XoshiroRandom::Seed(1); }
  std::vector<std::uint64_t> seeds;
  bool fixed = false;  // when true, Seed() is recorded but ignored
  void Seed(std::uint64_t seed) override;
};

class FakeEventLoop : public EventLoop {
 public:
  long handOvers = 0;
  bool ending = false;
  std::function<void(long)> onHandOver;  // called with the count of hand-overs so far
  bool Hand_Over() override;
  void End_Program() override { ending = true; }
  bool Ending() const override { return ending; }
};

class FakeSound : public SoundPlayer {
 public:
  int initialiseAnswer = 1;
  std::map<std::string, std::int32_t> loadable;  // file name -> id; others fail
  bool loadEverything = true;                    // every path loads, ids from 0 up
  std::vector<std::string> loaded;
  std::vector<std::int32_t> played;
  void Set_Owner(std::uintptr_t) override {}
  int Initialise() override { return initialiseAnswer; }
  std::int32_t Load(const std::string& path) override;
  void Play(std::int32_t soundId, int) override { played.push_back(soundId); }
};

class FakeBrowser : public Browser {
 public:
  std::string program = "/usr/bin/fake-browser";  // empty: none found
  bool startWorks = true;
  std::vector<std::string> pagesAsked;
  std::vector<std::pair<std::string, std::string>> started;
  std::function<void(const std::string&)> onFind;  // sees the page while it exists
  std::string Find_Program(const std::string& pagePath) override;
  bool Start(const std::string& programPath, const std::string& address) override;
};

// All fakes together, with a data folder and a program folder in a temporary directory.
struct FakePlatform {
  FakePlatform();
  TempDir root;
  FakeDialogs dialogs;
  FakeSettings settings;
  FakeFolders folders;
  FakeScreen screen;
  FakeClock clock;
  FakeRandom random;
  FakeEventLoop events;
  FakeSound sound;
  FakeBrowser browser;
  Platform platform;
  std::string dataFolder() const;     // <local app data>/Ldv/
  std::string programFolder() const;  // with a trailing separator
};

}  // namespace ldv::test
