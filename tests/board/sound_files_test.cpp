// Tests of the sound files the build puts beside the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "board/main_window.h"

namespace ldv {
namespace {

// Reads each slot's wave file from the folder named by LINDOVAR_ASSETS into memory, checks the
// header fields at their fixed offsets and then the length of the sound. The bytes after the
// header go into a set, so two slots with equal sounds make the final count too small. Read_Le
// puts the multi-byte fields together; at + count must lie within the bytes.
std::uint32_t Read_Le(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t v = 0;
  // Starts at the highest byte: 2C 01 gives 1 << 8 | 0x2C = 300. The cast keeps bytes from 0x80 up
  // from being sign-extended.
  for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

TEST(SoundFiles, EachSlotHasAShortDistinctSixteenBitMonoWave) {
  const char* folder = std::getenv("LINDOVAR_ASSETS");
  if (folder == nullptr) GTEST_SKIP() << "run through ctest to know the program folder";
  std::set<std::string> contents;
  for (int slot = 0; slot < Main::SoundSlots; ++slot) {
    const std::string path = std::string(folder) + "/" + Main::Sound_File(slot);
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // The reads below reach up to byte 43, so a shorter file has to stop the test here.
    ASSERT_GE(bytes.size(), 44u) << path;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF") << path;
    EXPECT_EQ(Read_Le(bytes, 4, 4), bytes.size() - 8) << path;
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << path;
    EXPECT_EQ(Read_Le(bytes, 20, 2), 1u) << path << ": PCM";
    EXPECT_EQ(Read_Le(bytes, 22, 2), 1u) << path << ": mono";
    const std::uint32_t rate = Read_Le(bytes, 24, 4);
    EXPECT_EQ(Read_Le(bytes, 34, 2), 16u) << path << ": 16-bit";
    EXPECT_EQ(bytes.substr(36, 4), "data") << path;
    const std::uint32_t data = Read_Le(bytes, 40, 4);
    EXPECT_EQ(data, bytes.size() - 44) << path;
    ASSERT_GT(rate, 0u);
    // Two bytes make one mono sample: 22050 bytes at a rate of 11025 last 1 second.
    const double seconds = data / 2.0 / rate;
    EXPECT_GT(seconds, 0.03) << path;
    EXPECT_LT(seconds, 2.5) << path << ": a short sound";
    contents.insert(bytes.substr(44));
  }
  EXPECT_EQ(contents.size(), static_cast<std::size_t>(Main::SoundSlots)) << "ten different sounds";
}

}  // namespace
}  // namespace ldv
