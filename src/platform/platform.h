// What the game needs from its surroundings: small interfaces, implemented with Qt by the
// application and with fakes by the tests.
#pragma once

#include <cstdint>
#include <string>

#include "common/controls.h"

namespace ldv {

class FormNamen;

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgAnswer { OK, Cancel, Yes, No };

// Modal boxes. Each call shows the current state of the window first and returns the answer.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MsgAnswer Message_Box(const std::string& text, const std::string& title, MsgIcon icon,
                                MsgButtons buttons) = 0;
  // The typed text, or an empty text for Cancel.
  virtual std::string Input_Box(const std::string& prompt, const std::string& title,
                                const std::string& defaultText) = 0;
  virtual void Beep() = 0;
  // The decimal separator of the user's number format, for numbers shown in message texts.
  virtual std::string Decimal_Separator() { return "."; }
  // Shows the players dialog modally until the dialog hides itself.
  virtual void Show_Players(FormNamen& dialog) = 0;
};

// The per-user settings store: text values by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string Get_Setting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) = 0;
  virtual void Save_Setting(const std::string& application, const std::string& section,
                            const std::string& key, const std::string& value) = 0;
};

class Folders {
 public:
  virtual ~Folders() = default;
  // The per-user local application-data folder, without a trailing separator; empty when unknown.
  virtual std::string Local_App_Data() = 0;
  // The folder the program was started from, without a trailing separator.
  virtual std::string Program_Folder() = 0;
};

class Screen {
 public:
  virtual ~Screen() = default;
  virtual Twips Width() = 0;
  virtual Twips Height() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The local time of day in whole seconds since midnight, 0 to 86399.
  virtual std::int32_t Time_Of_Day() = 0;
  // A steadily rising high-resolution count (nanoseconds), for seeding.
  virtual std::uint64_t High_Resolution_Ticks() = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(std::uint64_t seed) = 0;
  // A uniform draw in [0, 1).
  virtual double Next() = 0;
};

// The hand-over to the event loop during long work, and the end of the program.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Lets pending events run; true when the program is ending and long work must stop at once.
  virtual bool Hand_Over() = 0;
  // Ends the program: long work stops at its next hand-over and the event loop ends.
  virtual void End_Program() = 0;
  virtual bool Ending() const = 0;
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Set_Owner(std::uintptr_t windowHandle) = 0;
  virtual int Initialise() = 0;                            // 1 = ready
  virtual std::int32_t Load(const std::string& path) = 0;  // sound id, negative = not loaded
  virtual void Play(std::int32_t soundId, int flags) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // The program that opens the given page, or an empty text when none is found.
  virtual std::string Find_Program(const std::string& pagePath) = 0;
  // Starts the program with the address as its one argument; false when it cannot be started.
  virtual bool Start(const std::string& program, const std::string& address) = 0;
};

// Everything the game receives from its surroundings, handed to the window at construction.
struct Platform {
  Dialogs& dialogs;
  SettingsStore& settings;
  Folders& folders;
  Screen& screen;
  Clock& clock;
  RandomSource& random;
  EventLoop& events;
  SoundPlayer& sound;
  Browser& browser;
};

}  // namespace ldv
