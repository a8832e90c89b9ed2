// The program itself, started as a player starts it (drawn off screen), under a limit on the
// size of files: a write that passes the limit fails and the game goes on, instead of the
// program being killed partway through a record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fakes/fake_platform.h"
#include "fakes/store_files.h"
#include "store/pack_file.h"

extern char** environ;

namespace ldv::test {
namespace {

namespace fs = std::filesystem;

// A started program with its own home, settings and data folder, and a limit on file sizes.
class Program {
 public:
  Program(const TempDir& home, rlim_t fileSizeLimit) {
    const char* assets = std::getenv("LINDOVAR_ASSETS");
    const std::string program = std::string(assets ? assets : ".") + "/lindovar";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string key = entry.substr(0, entry.find('='));
      if (key != "HOME" && key.rfind("XDG_", 0) != 0 && key != "QT_QPA_PLATFORM" &&
          key != "DISPLAY" && key != "WAYLAND_DISPLAY") {
        env.push_back(entry);
      }
    }
    const std::string root = home.str();
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("HOME=" + root);
    env.push_back("XDG_CONFIG_HOME=" + root + "/config");
    env.push_back("XDG_DATA_HOME=" + root + "/data");
    env.push_back("XDG_CACHE_HOME=" + root + "/cache");
    env.push_back("XDG_RUNTIME_DIR=" + root + "/run");
    fs::create_directories(root + "/run");
    fs::permissions(root + "/run", fs::perms::owner_all);
    std::vector<char*> envp, argv;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string name = program;
    argv = {name.data(), nullptr};
    const std::string log = root + "/program.log";

    pid_ = ::fork();
    if (pid_ == 0) {
      // Only what is safe between fork and exec: the limit, the signal as a shell leaves it,
      // the output into a log.
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, SIG_DFL);
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
      }
      ::execve(program.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
  }
  ~Program() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Waits until the program has ended by itself or done, as far as the files show; a program
  // that does neither within the bound is a failure, not a hang.
  bool Wait_Until(const std::function<bool()>& done) {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (std::chrono::steady_clock::now() < bound) {
      if (Ended()) return false;
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  bool Ended() {
    if (ended_) return true;
    if (::waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return ended_;
  }
  // Ends a program that is still running and tells how it ended.
  int Stop() {
    if (!Ended()) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, &status_, 0);
      ended_ = true;
    }
    return status_;
  }
  bool Started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
};

std::string How_It_Ended(int status) {
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "ended with exit code " + std::to_string(WEXITSTATUS(status));
}

TEST(ProgramUnderAFileSizeLimit, StartsUpWithFailedWritesAndLeavesNoPartOfARecord) {
  TempDir home;
  const std::string data = home.str() + "/data/Ldv/";
  fs::create_directories(data);
  fs::create_directories(home.str() + "/config/Lindovar");
  std::ofstream(home.str() + "/config/Lindovar/Lindovar.ini")
      << "[Options]\nSize=10\n[Players]\nCount=1\nPlayer01=Ann\nLast_Player=1\n";
  // Ann holds the best time of puzzle 1 of size 10, which her file lacks: the start-up appends
  // it, and the limit leaves room for three bytes of that record.
  Write_Pack(data + Pack_File_Name(10), {Sample_Puzzle(10, 1, 2, 3, 4, 1)});
  const std::vector<TimeRecord> own = {Time_Of(5, 8, 1, 1)};
  Write_Times(data + Personal_File_Name(1), own);
  // Deleted at the end of the start-up, after the shipped packs were copied.
  const std::string obsolete = data + Obsolete_Pack_File_Name(18);
  Write_Bytes(obsolete, {1});

  Program program(home, 8 + 3);
  ASSERT_TRUE(program.Started());
  const bool startedUp = program.Wait_Until([&] { return !fs::exists(obsolete); });
  const int status = program.Stop();

  EXPECT_TRUE(startedUp) << "the program " << How_It_Ended(status) << " during the start-up";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << How_It_Ended(status);
  EXPECT_EQ(Read_Times(data + Personal_File_Name(1)), own);
  EXPECT_EQ(fs::file_size(data + Personal_File_Name(1)), 8u) << "the part record is cut off";
  // The shipped packs are all longer than the limit: none is copied, and no part is left.
  for (const auto& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == Pack_File_Name(10) || name == Personal_File_Name(1)) << name;
  }
}

}  // namespace
}  // namespace ldv::test
