// The byte layout of the pack and personal-time records, the file names, and reading and
// writing one record by number in a file of fixed-length records.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "store/records.h"

namespace ldv {

using PuzzleBytes = std::array<std::uint8_t, PuzzleRecordBytes>;
using TimeBytes = std::array<std::uint8_t, TimeRecordBytes>;

// Field by field, each field a signed 16-bit little-endian integer, in the file's order.
PuzzleBytes Encode_Puzzle(const PuzzleRecord& record);
PuzzleRecord Decode_Puzzle(std::span<const std::uint8_t, PuzzleRecordBytes> bytes);
TimeBytes Encode_Time(const TimeRecord& record);
TimeRecord Decode_Time(std::span<const std::uint8_t, TimeRecordBytes> bytes);

// "LdPack06.ldv" for size 6: the pack of board size n.
std::string Pack_File_Name(int n);
// "LdPack06.ldp": the pack of an older format, deleted at start-up.
std::string Obsolete_Pack_File_Name(int n);
// "PLBest01.ldv" for player 1: the personal best times of player p.
std::string Personal_File_Name(int p);

// How a record operation ended.
enum class RecordResult {
  Done,
  NoFile,    // the file cannot be opened (missing, or no access)
  NotThere,  // the record lies wholly or partly beyond the end of the file, or n < 1
  Failed,    // reading, writing or closing went wrong
};

// Reads record n (from 1) of a file of records of bytes.size() bytes into bytes. A record that
// the file does not hold in full is NotThere; bytes is then unspecified.
RecordResult Read_Record(const std::string& path, std::int64_t n, std::span<std::uint8_t> bytes);

// How a write treats a missing file.
enum class WhenMissing { Create, Fail };

// Writes bytes as record n (from 1) of a file of records of bytes.size() bytes: the file is
// opened for reading and writing, the record is written in its place and the file is closed.
// Nothing else of the file is touched; a record beyond the end lengthens the file (any gap reads
// as zero bytes). A write that fails leaves the file no longer than it was.
RecordResult Write_Record(const std::string& path, std::int64_t n,
                          std::span<const std::uint8_t> bytes,
                          WhenMissing missing = WhenMissing::Create);

// Writes bytes as record Record_Count + 1 of the file (created when missing). On Done, *written
// (when given) holds the number of the new record.
RecordResult Append_Record(const std::string& path, std::span<const std::uint8_t> bytes,
                           std::int64_t* written = nullptr);

// The typed forms for the two kinds of record. A read changes record only on Done.
RecordResult Read_Puzzle_Record(const std::string& path, std::int64_t n, PuzzleRecord& record);
RecordResult Write_Puzzle_Record(const std::string& path, std::int64_t n,
                                 const PuzzleRecord& record,
                                 WhenMissing missing = WhenMissing::Create);
RecordResult Read_Time_Record(const std::string& path, std::int64_t n, TimeRecord& record);
RecordResult Write_Time_Record(const std::string& path, std::int64_t n, const TimeRecord& record,
                               WhenMissing missing = WhenMissing::Create);

// The number of whole records in a file: its length divided by the record length, rounded
// down; 0 for a missing file. Walks through a whole file visit the records 1 to this.
std::int64_t Whole_Record_Count(const std::string& path, int recordBytes);

// Opens the file for writing and closes it again: a missing file is created empty, an existing
// one is left as it is. False when it cannot be opened.
bool Create_If_Missing(const std::string& path);

// Copies the bytes of the regular file from into a new file to, which must not exist yet. The
// copy is an ordinary file of the user's: its mode comes from the umask, not from the source,
// so a read-only installed file gives a copy that can be written. A copy that fails is removed.
bool Copy_Into_New_File(const std::string& from, const std::string& to);

// An advisory lock (flock) on a file, held from construction to destruction around one
// read-compare-write of its records, so that two copies of the game at once each decide on what
// the other has just written. Whoever takes it never shows a box while holding it. A file that
// cannot be opened is not locked, and the operation goes on as it would alone; with Create a
// missing file is created empty to be locked.
class FileLock {
 public:
  explicit FileLock(const std::string& path, WhenMissing missing = WhenMissing::Fail);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Locked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Every whole record of a personal file, in file order (record i at index i - 1), at most
// limit of them. A missing or unreadable file gives none; a partial record at the end is left out.
std::vector<TimeRecord> Read_Time_Records(const std::string& path,
                                          std::size_t limit = static_cast<std::size_t>(-1));

// The board size a LevelSize belongs to: its size part, where the negative size part of a
// puzzle rated -1 (level -1 x 32 + N = N - 32) is taken as the N it was written for.
int Board_Size_Of(std::int16_t levelSize);

// The number (from 1) of the first record of a personal file that belongs to puzzle puzzleNo of
// board size n (Board_Size_Of its LevelSize), 0 when there is none.
std::int64_t Find_Time_Record(const std::vector<TimeRecord>& records, int n, std::int64_t puzzleNo);

}  // namespace ldv
