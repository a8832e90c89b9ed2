// The byte layout of the pack and personal-time records and one-record file access.
#include "store/pack_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "common/helpers.h"

namespace ldv {

namespace {

// Reads and writes signed 16-bit little-endian fields one after the other.
class FieldWriter {
 public:
  // The span must hold everything that is put into it, as at_ moves on without a bounds check.
  explicit FieldWriter(std::span<std::uint8_t> out) : out_(out) {}
  void Put(std::int16_t value) {
    // Going through the unsigned type keeps the bit pattern of negative values: -2 becomes 0xFFFE
    // and is stored as FE, FF.
    const auto bits = static_cast<std::uint16_t>(value);
    out_[at_++] = static_cast<std::uint8_t>(bits & 0xFFu);
    out_[at_++] = static_cast<std::uint8_t>(bits >> 8);
  }
  // Arrays are stored as their bare elements without a length, so reader and writer must agree on
  // Count.
  template <std::size_t Count>
  void Put(const std::array<std::int16_t, Count>& values) {
    for (std::int16_t v : values) Put(v);
  }

 private:
  std::span<std::uint8_t> out_;
  std::size_t at_ = 0;
};

// The mirror of FieldWriter: the same sequence of calls gives back the same values.
class FieldReader {
 public:
  explicit FieldReader(std::span<const std::uint8_t> in) : in_(in) {}
  std::int16_t Get() {
    // Low and high byte are fetched in separate statements because each fetch moves at_, and their
    // order matters. The bytes 2C, 01 give 0x012C, which is 300.
    const auto low = static_cast<std::uint16_t>(in_[at_++]);
    const auto high = static_cast<std::uint16_t>(in_[at_++]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  }
  template <std::size_t Count>
  void Get(std::array<std::int16_t, Count>& values) {
    for (std::int16_t& v : values) v = Get();
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
};

// Byte offset of record n of records of length bytes, when it can be represented.
bool Record_Offset(std::int64_t n, std::size_t length, off_t& offset) {
  // Record numbers start at 1, so record 1 lies at offset 0.
  if (n < 1 || length == 0) return false;
  const auto len = static_cast<std::int64_t>(length);
  // Dividing instead of multiplying keeps the test itself from overflowing, and subtracting len
  // first makes room for the end of the record too. With a maximum of 100 and len 8, (100 - 8) / 8
  // is 11, so record 12 at offset 88 is the last one accepted.
  if (n - 1 > (std::numeric_limits<off_t>::max() - len) / len) return false;
  offset = static_cast<off_t>((n - 1) * len);
  return true;
}

// Opens a file and closes it again at the end of the scope. The open never waits: a FIFO or a
// device put in place of a pack or a personal file would otherwise hold the game until someone
// opened its other end. Whoever opens checks that a regular file was opened.
class OpenFile {
 public:
  // The mode counts only when flags contain O_CREAT. O_CLOEXEC keeps the descriptor out of
  // programs the game starts.
  OpenFile(const std::string& path, int flags, mode_t mode = 0644)
      : fd_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time, so copying is ruled out.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }
  // Closes early for callers that need to know whether closing succeeded, since some file systems
  // report a write error only then. fd_ is cleared first so that the destructor does not close the
  // number again.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Asks the open descriptor and not the path, so the answer holds for the very file that is then
// read or written.
bool Is_Regular(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// The order of these calls is the file format. Decode_Puzzle must follow it exactly, and a change
// here makes existing packs read wrongly.
PuzzleBytes Encode_Puzzle(const PuzzleRecord& record) {
  PuzzleBytes bytes{};
  FieldWriter w(bytes);
  w.Put(record.TentDirection);
  w.Put(record.Solution);
  w.Put(record.RowCounts);
  w.Put(record.ColCounts);
  w.Put(record.LevelSize);
  w.Put(record.BestMinutes);
  w.Put(record.BestSeconds);
  w.Put(record.BestPlayer);
  return bytes;
}

PuzzleRecord Decode_Puzzle(std::span<const std::uint8_t, PuzzleRecordBytes> bytes) {
  PuzzleRecord record;
  FieldReader r(bytes);
  r.Get(record.TentDirection);
  r.Get(record.Solution);
  r.Get(record.RowCounts);
  r.Get(record.ColCounts);
  record.LevelSize = r.Get();
  record.BestMinutes = r.Get();
  record.BestSeconds = r.Get();
  record.BestPlayer = r.Get();
  return record;
}

// Four 16-bit fields make eight bytes, in the order Decode_Time expects.
TimeBytes Encode_Time(const TimeRecord& record) {
  TimeBytes bytes{};
  FieldWriter w(bytes);
  w.Put(record.PuzzleNo);
  w.Put(record.LevelSize);
  w.Put(record.Minutes);
  w.Put(record.Seconds);
  return bytes;
}

TimeRecord Decode_Time(std::span<const std::uint8_t, TimeRecordBytes> bytes) {
  TimeRecord record;
  FieldReader r(bytes);
  record.PuzzleNo = r.Get();
  record.LevelSize = r.Get();
  record.Minutes = r.Get();
  record.Seconds = r.Get();
  return record;
}

std::string Pack_File_Name(int n) { return "LdPack" + Two_Digits(n) + ".ldv"; }
std::string Obsolete_Pack_File_Name(int n) { return "LdPack" + Two_Digits(n) + ".ldp"; }
std::string Personal_File_Name(int p) { return "PLBest" + Two_Digits(p) + ".ldv"; }

// NoFile means it could not be opened or is no regular file, NotThere that the number is invalid
// or the file ends too early, Failed a read error. Unless the result is Done, bytes may be partly
// filled and must not be decoded.
RecordResult Read_Record(const std::string& path, std::int64_t n, std::span<std::uint8_t> bytes) {
  off_t offset = 0;
  OpenFile file(path, O_RDONLY);
  if (file.fd() < 0 || !Is_Regular(file.fd())) return RecordResult::NoFile;
  if (!Record_Offset(n, bytes.size(), offset)) return RecordResult::NotThere;
  std::size_t done = 0;
  // pread may deliver less than asked, so the loop goes on behind what has arrived.
  while (done < bytes.size()) {
    const ssize_t got = ::pread(file.fd(), bytes.data() + done, bytes.size() - done,
                                offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return RecordResult::Failed;
    }
    if (got == 0) return RecordResult::NotThere;  // the file ends inside the record
    done += static_cast<std::size_t>(got);
  }
  return RecordResult::Done;
}

// Overwrites record n in place or extends the file. With WhenMissing::Fail a missing file gives
// NoFile and is not created.
RecordResult Write_Record(const std::string& path, std::int64_t n,
                          std::span<const std::uint8_t> bytes, WhenMissing missing) {
  off_t offset = 0;
  // Checked before the open, so that an invalid number never creates an empty file.
  if (!Record_Offset(n, bytes.size(), offset)) return RecordResult::NotThere;
  OpenFile file(path, O_RDWR | (missing == WhenMissing::Create ? O_CREAT : 0));
  // Holds the size before the write, which giveUp needs to find the old end.
  struct stat info {};
  if (file.fd() < 0 || ::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return RecordResult::NoFile;
  }
  // A disk that fills up in the middle of a record leaves part of it behind the old end; it is
  // cut off again, so that the file never ends in half a record it did not have before.
  const auto giveUp = [&file, &info]() {
    struct stat now {};
    // Only growth is undone; bytes already overwritten inside the old size stay as they are. If a
    // file of 16 bytes fails 5 bytes into its third 8-byte record, it is cut from 21 back to 16.
    if (::fstat(file.fd(), &now) == 0 && now.st_size > info.st_size) {
      (void)::ftruncate(file.fd(), info.st_size);
    }
    return RecordResult::Failed;
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::pwrite(file.fd(), bytes.data() + done, bytes.size() - done,
                                 offset + static_cast<off_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return giveUp();
    }
    // Without progress the loop would never end, so zero counts as failure.
    if (put == 0) return giveUp();
    done += static_cast<std::size_t>(put);
  }
  return file.Close() ? RecordResult::Done : RecordResult::Failed;
}

// The new record gets the number after the counted ones, and written is set only on success.
RecordResult Append_Record(const std::string& path, std::span<const std::uint8_t> bytes,
                           std::int64_t* written) {
  if (bytes.empty()) return RecordResult::NotThere;
  const std::int64_t n = Record_Count(path, static_cast<int>(bytes.size())) + 1;
  const RecordResult result = Write_Record(path, n, bytes, WhenMissing::Create);
  if (result == RecordResult::Done && written != nullptr) *written = n;
  return result;
}

// The caller's record stays untouched unless the read is Done, so values it held before remain
// usable.
RecordResult Read_Puzzle_Record(const std::string& path, std::int64_t n, PuzzleRecord& record) {
  PuzzleBytes bytes{};
  const RecordResult result = Read_Record(path, n, bytes);
  if (result == RecordResult::Done) record = Decode_Puzzle(bytes);
  return result;
}

RecordResult Write_Puzzle_Record(const std::string& path, std::int64_t n,
                                 const PuzzleRecord& record, WhenMissing missing) {
  return Write_Record(path, n, Encode_Puzzle(record), missing);
}

RecordResult Read_Time_Record(const std::string& path, std::int64_t n, TimeRecord& record) {
  TimeBytes bytes{};
  const RecordResult result = Read_Record(path, n, bytes);
  if (result == RecordResult::Done) record = Decode_Time(bytes);
  return result;
}

RecordResult Write_Time_Record(const std::string& path, std::int64_t n, const TimeRecord& record,
                               WhenMissing missing) {
  return Write_Record(path, n, Encode_Time(record), missing);
}

// The division drops an incomplete record at the end: 20 bytes with records of 8 count as 2. A
// file that cannot be opened counts as 0.
std::int64_t Whole_Record_Count(const std::string& path, int recordBytes) {
  if (recordBytes <= 0) return 0;
  OpenFile file(path, O_RDONLY);
  struct stat info {};
  if (file.fd() < 0 || ::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<std::int64_t>(info.st_size) / recordBytes;
}

bool Create_If_Missing(const std::string& path) {
  // Without O_TRUNC an existing file keeps its content.
  OpenFile file(path, O_WRONLY | O_CREAT);
  if (file.fd() < 0 || !Is_Regular(file.fd())) return false;
  return file.Close();
}

// Returns true only for a complete copy; a copy that fails midway is removed again.
bool Copy_Into_New_File(const std::string& from, const std::string& to) {
  OpenFile source(from, O_RDONLY);
  if (source.fd() < 0 || !Is_Regular(source.fd())) return false;
  // O_EXCL makes the open fail when the target exists. That return comes before giveUp can run, so
  // an existing file is neither overwritten nor deleted.
  OpenFile target(to, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (target.fd() < 0) return false;
  const auto giveUp = [&target, &to]() {
    target.Close();
    ::unlink(to.c_str());
    return false;
  };
  std::array<std::uint8_t, 64 * 1024> block{};
  for (;;) {
    const ssize_t got = ::read(source.fd(), block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return giveUp();
    if (got == 0) break;
    std::size_t done = 0;
    // write may take only part of the block, so the rest is offered again.
    while (done < static_cast<std::size_t>(got)) {
      const ssize_t put =
          ::write(target.fd(), block.data() + done, static_cast<std::size_t>(got) - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return giveUp();
      done += static_cast<std::size_t>(put);
    }
  }
  if (!target.Close()) {
    ::unlink(to.c_str());
    return false;
  }
  return true;
}

// Waits until the lock is free. Failure is not reported: fd_ is then -1 and the scope runs without
// a lock.
FileLock::FileLock(const std::string& path, WhenMissing missing) {
  constexpr int Flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  // A read-only descriptor is enough for flock, so a file is created only when it is really
  // missing.
  fd_ = ::open(path.c_str(), O_RDONLY | Flags);
  if (fd_ < 0 && errno == ENOENT && missing == WhenMissing::Create) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | Flags, 0644);
  }
  if (fd_ < 0) return;
  if (!Is_Regular(fd_)) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  // A signal can interrupt the waiting, which is no reason to give up the lock.
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    ::close(fd_);
    fd_ = -1;
    return;
  }
}

// A flock lock belongs to this one open, so the record functions can open and close the same file
// meanwhile without releasing it. A second FileLock on the same path inside the scope would wait
// for itself.
FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the file releases the lock
}

// Returns at most limit records in file order. A missing file gives an empty list, and a read
// error gives what was decoded so far.
std::vector<TimeRecord> Read_Time_Records(const std::string& path, std::size_t limit) {
  std::vector<TimeRecord> records;
  OpenFile file(path, O_RDONLY);
  if (file.fd() < 0 || !Is_Regular(file.fd())) return records;
  std::array<std::uint8_t, 512 * TimeRecordBytes> block{};
  std::size_t filled = 0;  // bytes of block not yet decoded
  off_t at = 0;
  for (;;) {
    // New bytes go behind the leftover of the previous round. That leftover is shorter than one
    // record, so there is always room and a result of 0 really means the end of the file.
    const ssize_t got = ::pread(file.fd(), block.data() + filled, block.size() - filled, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return records;
    at += static_cast<off_t>(got);
    filled += static_cast<std::size_t>(got);
    std::size_t used = 0;
    for (; used + TimeRecordBytes <= filled; used += TimeRecordBytes) {
      if (records.size() >= limit) return records;
      records.push_back(Decode_Time(
          std::span<const std::uint8_t, TimeRecordBytes>(block.data() + used, TimeRecordBytes)));
    }
    // Moves an incomplete record to the front, to be completed by the next read. With 13 bytes
    // filled and records of 8, used is 8 and the last 5 bytes move to the start.
    for (std::size_t i = used; i < filled; ++i) block[i - used] = block[i];
    filled -= used;
  }
}

// A negative level makes the combined value negative: level -1 with size 8 is stored as -24. A
// part of -24 plus 32 gives the size 8 again.
int Board_Size_Of(std::int16_t levelSize) {
  const int part = Size_Part(levelSize);
  return part < 0 ? part + 32 : part;
}

// Returns the position counted from 1, as record numbers are, or 0 when nothing matches. Callers
// subtract 1 to index the vector, and of duplicates the first one wins.
std::int64_t Find_Time_Record(const std::vector<TimeRecord>& records, int n,
                              std::int64_t puzzleNo) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (Board_Size_Of(records[i].LevelSize) == n && records[i].PuzzleNo == puzzleNo) {
      return static_cast<std::int64_t>(i) + 1;
    }
  }
  return 0;
}

}  // namespace ldv
