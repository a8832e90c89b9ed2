// Small helpers used across the game: folders, text, files, two-digit numbers, record counts.
#pragma once

#include <cstdint>
#include <string>

namespace ldv {

class Folders;

constexpr char PathSeparator = '/';
constexpr int LocalAppDataFolderId = 28;  // the per-user local application-data folder

// The path of a well-known folder without a trailing separator, empty when it cannot be told.
std::string Get_Special_Folder(Folders& folders, int folder);

// Removes the trailing spaces of s (spaces only, not tabs) in s itself and returns it.
std::string& Trim_Right(std::string& s);
std::string Trim_Right_Copy(std::string s);

// True when the file's date can be read; every failure gives false.
bool File_Exists(const std::string& path);

// The path with the platform's separator appended, unless it already ends with one.
std::string Add_Backslash(std::string path);

// The last two characters of the decimal text of x + 100: "06" for 6, "23" for 123.
std::string Two_Digits(long long x);

// A time as mm:ss, minutes and seconds each by Two_Digits: "02:05", and "23:07" for 123 minutes.
std::string Time_Text(long long minutes, long long seconds);

// The number of fixed-length records in a file: its length over the record length, half to
// even; 0 for a missing file.
std::int64_t Record_Count(const std::string& path, int recordBytes);
std::int64_t Record_Count_Of_Length(std::int64_t lengthBytes, int recordBytes);

}  // namespace ldv
