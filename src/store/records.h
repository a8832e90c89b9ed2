// The fixed-length records of the pack files and the personal best-time files.
#pragma once

#include <array>
#include <cstdint>

namespace ldv {

constexpr int MaxSize = 18;
constexpr int MaxCells = MaxSize * MaxSize;  // 324

// One puzzle of a pack file: 688 signed 16-bit integers, 1376 bytes, little-endian.
struct PuzzleRecord {
  std::array<std::int16_t, MaxCells> TentDirection{};
  std::array<std::int16_t, MaxCells> Solution{};
  std::array<std::int16_t, MaxSize> RowCounts{};
  std::array<std::int16_t, MaxSize> ColCounts{};
  std::int16_t LevelSize = 0;
  std::int16_t BestMinutes = 0;
  std::int16_t BestSeconds = 0;
  std::int16_t BestPlayer = 0;
  bool operator==(const PuzzleRecord&) const = default;
};
constexpr int PuzzleRecordBytes = 1376;

// One personal time: four signed 16-bit integers, 8 bytes, little-endian.
struct TimeRecord {
  std::int16_t PuzzleNo = 0;
  std::int16_t LevelSize = 0;
  std::int16_t Minutes = 0;
  std::int16_t Seconds = 0;
  bool operator==(const TimeRecord&) const = default;
};
constexpr int TimeRecordBytes = 8;

// The size part of LevelSize: the remainder of a division by 32, with the sign of LevelSize.
constexpr int Size_Part(std::int16_t levelSize) { return levelSize % 32; }
// The level part of LevelSize: the quotient by 32, rounded down.
constexpr int Level_Part(std::int16_t levelSize) {
  return levelSize >= 0 ? levelSize / 32 : -((-levelSize + 31) / 32);
}

}  // namespace ldv
