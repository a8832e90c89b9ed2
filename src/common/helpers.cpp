// Small helpers used across the game.
#include "common/helpers.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/number_reading.h"
#include "platform/platform.h"

namespace ldv {

// Collects small, independent helpers for folder paths, trailing spaces, clock texts and record
// counts. Failures come back as plain values: an empty path, false or a count of 0.
std::string Get_Special_Folder(Folders& folders, int folder) {
  if (folder != LocalAppDataFolderId) return {};
  std::string path = folders.Local_App_Data();
  if (!path.empty() && path.back() == PathSeparator) path.pop_back();
  return path;
}

std::string& Trim_Right(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Trim_Right_Copy(std::string s) { return Trim_Right(s); }

bool File_Exists(const std::string& path) {
  // With an error_code the library reports a failure here instead of throwing.
  std::error_code error;
  (void)std::filesystem::last_write_time(path, error);
  return !error;
}

std::string Add_Backslash(std::string path) {
  if (path.empty() || path.back() != PathSeparator) path += PathSeparator;
  return path;
}

std::string Two_Digits(long long x) {
  // Adding 100 supplies the leading zero: 6 becomes 106, cut to "06".
  const std::string text = std::to_string(x + 100);
  return text.size() <= 2 ? text : text.substr(text.size() - 2);
}

std::string Time_Text(long long minutes, long long seconds) {
  return Two_Digits(minutes) + ":" + Two_Digits(seconds);
}

std::int64_t Record_Count_Of_Length(std::int64_t lengthBytes, int recordBytes) {
  // An incomplete last record can round either way: 2.5 records count as 2, but 3.5 as 4.
  return Round_Half_Even(static_cast<double>(lengthBytes) / recordBytes);
}

std::int64_t Record_Count(const std::string& path, int recordBytes) {
  std::error_code error;
  const auto length = std::filesystem::file_size(path, error);
  // On failure file_size returns the largest unsigned value, so the length must not be used.
  if (error) return 0;
  return Record_Count_Of_Length(static_cast<std::int64_t>(length), recordBytes);
}

}  // namespace ldv
