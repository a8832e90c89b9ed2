// The game's surroundings on Qt: message boxes, settings, folders, screen, clock, the event
// loop, sounds and the browser. The random numbers are the core's own source.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/random_source.h"
#include "platform/platform.h"

class QSoundEffect;
class QWidget;

namespace ldv {

// What the platform needs from the window that shows the game: a parent for its boxes and a
// way to bring the window up to date before a box appears or while long work runs.
struct ViewHooks {
  QWidget* parent = nullptr;
  std::function<void()> sync;
  void Sync() const {
    if (sync) sync();
  }
};

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(const ViewHooks& view) : view_(view) {}
  MsgAnswer Message_Box(const std::string& text, const std::string& title, MsgIcon icon,
                        MsgButtons buttons) override;
  std::string Input_Box(const std::string& prompt, const std::string& title,
                        const std::string& defaultText) override;
  void Beep() override;
  void Show_Players(FormNamen& dialog) override;
  std::string Decimal_Separator() override;

 private:
  const ViewHooks& view_;
};

// Values live in an INI file per application under the user's configuration folder
// (~/.config/Lindovar/<application>.ini), one [section] per section, so they can be read and
// edited by hand.
class QtSettings : public SettingsStore {
 public:
  std::string Get_Setting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override;
  void Save_Setting(const std::string& application, const std::string& section,
                    const std::string& key, const std::string& value) override;
};

class QtFolders : public Folders {
 public:
  std::string Local_App_Data() override;
  std::string Program_Folder() override;
};

// The primary screen's work area, in twips.
class QtScreen : public Screen {
 public:
  Twips Width() override;
  Twips Height() override;
};

class QtClock : public Clock {
 public:
  std::int32_t Time_Of_Day() override;
  std::uint64_t High_Resolution_Ticks() override;
};

class QtEventLoop : public EventLoop {
 public:
  explicit QtEventLoop(const ViewHooks& view) : view_(view) {}
  bool Hand_Over() override;
  void End_Program() override;
  bool Ending() const override { return ending_; }

 private:
  const ViewHooks& view_;
  bool ending_ = false;
  std::chrono::steady_clock::time_point lastHandOver_{};
  std::uint32_t calls_ = 0;
};

// Sounds through QSoundEffect. A file that is missing or is not a plain wave file is refused
// at once (a negative id), so its slot stays silent without a word from the player.
class QtSound : public SoundPlayer {
 public:
  QtSound();
  ~QtSound() override;
  void Set_Owner(std::uintptr_t windowHandle) override { owner_ = windowHandle; }
  int Initialise() override;
  std::int32_t Load(const std::string& path) override;
  void Play(std::int32_t soundId, int flags) override;

 private:
  std::uintptr_t owner_ = 0;
  bool ready_ = false;
  std::vector<std::unique_ptr<QSoundEffect>> effects_;
};

// True when the file is a RIFF wave file of uncompressed samples with a format and a data part.
bool Is_Playable_Wave(const std::string& path);

class QtBrowser : public Browser {
 public:
  std::string Find_Program(const std::string& pagePath) override;
  bool Start(const std::string& program, const std::string& address) override;
};

// All of the above together, ready to hand to the window.
class QtPlatform {
 public:
  QtPlatform();
  // The window that shows the game; boxes are centred on it and it is brought up to date
  // before each box and during long work.
  void Attach_View(QWidget* parent, std::function<void()> sync);

  ViewHooks view;
  QtDialogs dialogs{view};
  QtSettings settings;
  QtFolders folders;
  QtScreen screen;
  QtClock clock;
  XoshiroRandom random;
  QtEventLoop events{view};
  QtSound sound;
  QtBrowser browser;
  Platform platform;
};

}  // namespace ldv
