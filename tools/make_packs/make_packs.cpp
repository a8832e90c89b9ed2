// Makes the puzzle packs that ship beside the program, with the game's own generator.
//
//   make_packs <folder> <puzzles per size> [--sizes FROM-TO] [--seed S]
//
// writes LdPack06.ldv ... LdPack18.ldv into the folder, each holding that many new puzzles.
// With --seed the packs come out the same on every run; without it they are new each time.
// A pack is built beside its final place and only replaces an older one when it is complete.
// For each size it prints one line: the candidates the generator made for the puzzles it kept,
// the time per puzzle and how many puzzles of each level the rater gave.
//
// The shipped packs in assets/packs are made, from a build folder inside the source tree, by
//
//   tools/make_packs/make_packs ../assets/packs 36 --seed 1
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "board/main_window.h"
#include "common/random_source.h"
#include "store/pack_file.h"

namespace {

using namespace ldv;

// The game's surroundings without a screen: boxes are answered with OK and remembered, the
// settings live in memory, the clock ticks either for real or from a fixed seed.
class QuietDialogs : public Dialogs {
 public:
  std::string lastText, lastTitle;
  bool failed = false;
  MsgAnswer Message_Box(const std::string& text, const std::string& title, MsgIcon,
                        MsgButtons buttons) override {
    lastText = text;
    lastTitle = title;
    if (title != "Generate report") failed = true;  // every other box reports a failure
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::OK;
  }
  std::string Input_Box(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  void Beep() override {}
  void Show_Players(FormNamen&) override {}
};

class MemorySettings : public SettingsStore {
 public:
  std::string Get_Setting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override {
    const auto it = values_.find(application + "/" + section + "/" + key);
    return it == values_.end() ? defaultValue : it->second;
  }
  void Save_Setting(const std::string& application, const std::string& section,
                    const std::string& key, const std::string& value) override {
    values_[application + "/" + section + "/" + key] = value;
  }

 private:
  std::map<std::string, std::string> values_;
};

class NoFolders : public Folders {
 public:
  std::string Local_App_Data() override { return {}; }
  std::string Program_Folder() override { return {}; }
};

class NoScreen : public Screen {
 public:
  Twips Width() override { return 1920 * 15; }
  Twips Height() override { return 1080 * 15; }
};

class ToolClock : public Clock {
 public:
  explicit ToolClock(std::optional<std::uint64_t> seed) : seed_(seed) {}
  std::int32_t Time_Of_Day() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  }
  // A fixed seed makes the ticks a plain count from it.
  std::uint64_t High_Resolution_Ticks() override {
    if (seed_) return *seed_ + ticks_++;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch() /
                                      std::chrono::nanoseconds(1));
  }

 private:
  std::optional<std::uint64_t> seed_;
  std::uint64_t ticks_ = 0;
};

// The game's random source, counting the boards the generator starts: one seed per candidate.
class CountingRandom : public RandomSource {
 public:
  void Seed(std::uint64_t seed) override {
    ++seeds;
    inner_.Seed(seed);
  }
  double Next() override { return inner_.Next(); }
  long long seeds = 0;

 private:
  XoshiroRandom inner_;
};

class NeverEnding : public EventLoop {
 public:
  bool Hand_Over() override { return ending_; }
  void End_Program() override { ending_ = true; }
  bool Ending() const override { return ending_; }

 private:
  bool ending_ = false;
};

class NoSound : public SoundPlayer {
 public:
  void Set_Owner(std::uintptr_t) override {}
  int Initialise() override { return 0; }
  std::int32_t Load(const std::string&) override { return -1; }
  void Play(std::int32_t, int) override {}
};

class NoBrowser : public Browser {
 public:
  std::string Find_Program(const std::string&) override { return {}; }
  bool Start(const std::string&, const std::string&) override { return false; }
};

bool Read_Whole(const std::string& text, long long& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end;
}

struct Options {
  std::string folder;
  long long count = 0;
  int from = MinSize, to = MaxSize;
  std::optional<std::uint64_t> seed;
};

std::optional<Options> Read_Options(int argc, char** argv) {
  if (argc < 3) return std::nullopt;
  Options o;
  o.folder = argv[1];
  if (!Read_Whole(argv[2], o.count) || o.count < 0 || o.count > 32767) return std::nullopt;
  for (int i = 3; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (option == "--sizes") {
      const auto dash = value.find('-');
      long long from = 0, to = 0;
      if (dash == std::string::npos) {
        if (!Read_Whole(value, from)) return std::nullopt;
        to = from;
      } else if (!Read_Whole(value.substr(0, dash), from) ||
                 !Read_Whole(value.substr(dash + 1), to)) {
        return std::nullopt;
      }
      if (from < MinSize || to > MaxSize || from > to) return std::nullopt;
      o.from = static_cast<int>(from);
      o.to = static_cast<int>(to);
    } else if (option == "--seed") {
      long long seed = 0;
      if (!Read_Whole(value, seed) || seed < 0) return std::nullopt;
      o.seed = static_cast<std::uint64_t>(seed);
    } else {
      return std::nullopt;
    }
  }
  return o;
}

// Generates count puzzles of size n into a new pack in work, then puts it in its place.
bool Make_Pack(const Options& o, int n, const std::filesystem::path& work) {
  namespace fs = std::filesystem;
  QuietDialogs dialogs;
  MemorySettings settings;
  NoFolders folders;
  NoScreen screen;
  // Each size gets its own run of seeds, so that the sizes do not depend on one another.
  ToolClock clock(o.seed ? std::optional<std::uint64_t>(*o.seed * 1000003u + n) : std::nullopt);
  CountingRandom random;
  NeverEnding events;
  NoSound sound;
  NoBrowser browser;
  Platform platform{dialogs, settings, folders, screen, clock, random, events, sound, browser};
  Global global;
  Main main(global, platform);
  global.DataFolder = work.string() + "/";
  main.PuzzleSize = static_cast<std::int16_t>(n);
  main.Layout_Board();

  const std::string name = Pack_File_Name(n);
  std::error_code error;
  fs::remove(work / name, error);
  std::array<long long, 6> levels{};  // puzzles of level 1 to 5; index 0 for any other
  const auto start = std::chrono::steady_clock::now();
  for (long long i = 1; i <= o.count; ++i) {
    main.GameOver = true;
    main.Generate_Puzzle();
    if (dialogs.failed || main.PuzzleNumber != i) {
      std::fprintf(stderr, "make_packs: size %d, puzzle %lld: %s\n", n, i,
                   dialogs.lastText.c_str());
      return false;
    }
    ++levels[main.PuzzleLevel >= 1 && main.PuzzleLevel <= 5 ? main.PuzzleLevel : 0];
    std::fprintf(stderr, "size %2d: %lld/%lld: %s\n", n, i, o.count, dialogs.lastText.c_str());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (o.count > 0)
    std::printf(
        "size %2d: %lld puzzles from %lld candidates (%.1f per puzzle), %.1f ms per puzzle; "
        "levels 1-5: %lld %lld %lld %lld %lld\n",
        n, o.count, random.seeds, static_cast<double>(random.seeds) / static_cast<double>(o.count),
        1000.0 * seconds / static_cast<double>(o.count), levels[1], levels[2], levels[3], levels[4],
        levels[5]);
  if (o.count == 0 && !Create_If_Missing((work / name).string())) {
    std::fprintf(stderr, "make_packs: cannot write %s\n", (work / name).c_str());
    return false;
  }
  fs::rename(work / name, fs::path(o.folder) / name, error);
  if (error) {
    std::fprintf(stderr, "make_packs: cannot put %s in place: %s\n", name.c_str(),
                 error.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const std::optional<Options> options = Read_Options(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: make_packs <folder> <puzzles per size, 0 to 32767> [--sizes FROM-TO] "
                 "[--seed S]\n"
                 "       sizes 6 to 18, all of them unless told otherwise\n");
    return 2;
  }
  std::error_code error;
  fs::create_directories(options->folder, error);
  const fs::path work = fs::path(options->folder) / ".make_packs";
  fs::create_directories(work, error);
  if (!fs::is_directory(work, error)) {
    std::fprintf(stderr, "make_packs: cannot use the folder %s\n", options->folder.c_str());
    return 1;
  }
  bool done = true;
  for (int n = options->from; n <= options->to && done; ++n) done = Make_Pack(*options, n, work);
  fs::remove_all(work, error);
  return done ? 0 : 1;
}
