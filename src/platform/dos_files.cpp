// Files of fixed-size records over host files. Every open file has a 256 KiB
// buffer (a file being created grows it up to 4 MiB as it is written on): reads
// fill it from the file (a read of a buffer's size or more goes straight to the
// caller), writes collect in it and go out when it is full, when the position
// leaves it, and at close. DosReadBuffered and
// DosRecordRoom hand out whole records inside the buffer itself, so a caller
// that moves many records copies each once. The size is tracked in
// the DosFile, so the end-of-file test and the size are free.
//
// A created file replaces its target (dos_replace.cpp): it is written to a
// temporary file beside the real target, and DosClose flushes it and puts it
// in the target's place, so the old file stays whole until the new one is
// complete. While it is written the target is held locked, and a lock this
// program held on the old file passes to the new one. The first write
// error sticks: it is returned by the failing write, by every later write and
// by DosClose, which then removes the temporary file. A drive's free-space
// figure limits how large a file may grow (disk full, 101).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/dos_internal.h"

namespace vlt {
namespace {

constexpr size_t kBufferSize = 256 * 1024;
// A file being created that is written on past a full buffer gets one twice the size,
// up to this: the page cache takes large writes into large pages, at less cost per byte.
constexpr size_t kLargestCreateBuffer = 4 * 1024 * 1024;

// The file position in bytes.
int64_t Position(const DosFileState& f) { return f.bufStart + static_cast<int64_t>(f.bufPos); }

// Writes the buffered bytes out.
DosStatus Flush(DosFileState& f) {
  if (!f.dirty) return dos::kOk;
  f.dirty = false;
  size_t done = 0;
  while (done < f.bufLen) {
    ssize_t w = pwrite(f.fd, f.buf.data() + done, f.bufLen - done, f.bufStart + static_cast<int64_t>(done));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      f.bufLen = f.bufPos = 0;
      if (w < 0) return dosi::WriteFailure(f.hostPath, errno);
      return DosStatus::Host(dos::kDiskFull, f.hostPath, 0);
    }
    done += static_cast<size_t>(w);
  }
  // A file being created goes to the disk while the rest of it is still being written,
  // so the sync at its close waits only for the last piece.
  if (f.creating)
    sync_file_range(f.fd, f.bufStart, static_cast<off_t>(f.bufLen), SYNC_FILE_RANGE_WRITE);
  return dos::kOk;
}

// Flushes and empties the buffer, which then starts at pos.
DosStatus MoveBuffer(DosFileState& f, int64_t pos) {
  // Full means no room for another record; pos then follows the buffer's last byte.
  const bool full = f.bufLen + static_cast<size_t>(f.recSize) > f.buf.size();
  const bool grow = f.creating && full && f.buf.size() < kLargestCreateBuffer &&
                    pos == f.bufStart + static_cast<int64_t>(f.bufLen);
  DosStatus r = Flush(f);
  if (grow && r.ok()) f.buf.assign(std::min(f.buf.size() * 2, kLargestCreateBuffer), 0);
  f.bufStart = pos;
  f.bufLen = f.bufPos = 0;
  return r;
}

// Keeps the first write error of a file and returns the new one.
DosStatus NoteError(DosFileState& f, DosStatus e) {
  if (f.error.ok()) f.error = e;
  return e;
}

// Reads exactly n bytes at pos straight into out: a read error keeps its errno, and a
// file that ends early (shortened by another program) is a read past its end.
DosStatus ReadAt(const DosFileState& f, void* out, size_t n, int64_t pos) {
  size_t done = 0;
  while (done < n) {
    ssize_t got = pread(f.fd, static_cast<char*>(out) + done, n - done, pos + static_cast<int64_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return DosStatus::Host(dos::kReadPastEnd, f.hostPath, errno);
    if (got == 0) return dos::kReadPastEnd;
    done += static_cast<size_t>(got);
  }
  return dos::kOk;
}

// Opens an existing host file for reading.
DosStatus OpenHost(const std::string& host, int recSize, DosFile& file) {
  file = DosFile{};
  DosFileState& f = dosi::StateOf(file);
  if (recSize <= 0) return DosStatus::Internal();
  // Without blocking, so a named pipe or a device cannot hold the program inside open();
  // anything but a regular file is refused below. For a regular file the flag is moot.
  int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return dosi::HostFailure(host, errno);
  struct stat st;
  if (fstat(fd, &st) != 0) {
    const int e = errno;
    close(fd);
    return DosStatus::Host(dos::kAccessDenied, host, e);
  }
  if (!S_ISREG(st.st_mode)) {
    close(fd);
    if (S_ISDIR(st.st_mode)) return DosStatus::Host(dos::kAccessDenied, host, EISDIR);
    return dosi::WrongKind(host, dosi::KindOf(st.st_mode));
  }
  f.fd = fd;
  f.recSize = recSize;
  f.size = st.st_size;
  f.hostPath = host;
  char real[PATH_MAX];
  f.identity = {realpath(host.c_str(), real) != nullptr ? real : host,
                static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                static_cast<int64_t>(st.st_size), dosi::Nanoseconds(st.st_mtim)};
  f.buf.resize(kBufferSize);
  return dos::kOk;
}

// Begins the replacement of a file (dos_replace.cpp) with the buffer of a created file.
DosStatus Replace(Dos* d, const std::string& host, const std::string& root, int recSize,
                  int64_t quota, const ReplaceOptions& o, DosFile& file) {
  DosFileState& f = dosi::StateOf(file);
  DosStatus r = dosi::BeginReplace(d, host, root, recSize, quota, o, f);
  if (r.ok()) f.buf.resize(kBufferSize);
  return r;
}

// Closes an open file without committing it; a temporary file of a create goes.
void Abandon(DosFileState& f) {
  dosi::DropTargetLock(f);
  if (f.fd < 0) return;
  dosi::TempFile temp{f.fd, f.creating ? f.tempPath : std::string()};
  if (f.creating) {
    dosi::DiscardTemporary(temp);
  } else {
    close(f.fd);
  }
  f.fd = -1;
}

}  // namespace

DosFile::DosFile(DosFile&& other) noexcept : state_(std::move(other.state_)) {
  other.state_.fd = -1;
  other.state_.lockTable = nullptr;
  other.state_.hostLockFd = -1;
}

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this != &other) {
    Abandon(state_);
    state_ = std::move(other.state_);
    other.state_.fd = -1;
    other.state_.lockTable = nullptr;
    other.state_.hostLockFd = -1;
  }
  return *this;
}

DosFile::~DosFile() { Abandon(state_); }

void DosFile::Discard() { *this = DosFile{}; }

DosStatus DosOpenRead(Dos& d, const std::string& name, int recSize, DosFile& f) {
  f = DosFile{};
  if (recSize <= 0) return DosStatus::Internal();
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, false, false, dr, host);
  if (r != dos::kOk) return r;
  return OpenHost(host, recSize, f);
}

DosStatus DosCreate(Dos& d, const std::string& name, int recSize, DosFile& f,
                    const ReplaceOptions& o) {
  f = DosFile{};
  if (recSize <= 0) return DosStatus::Internal();
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, true, true, dr, host);
  if (r != dos::kOk) return r;
  if (host == dr.root) return DosStatus::Host(dos::kAccessDenied, host, EISDIR);
  return Replace(&d, host, dr.root, recSize, dr.freeLimit, o, f);
}

DosStatus HostOpenRead(const std::string& hostPath, int recSize, DosFile& f) {
  return OpenHost(hostPath, recSize, f);
}

FileIdentity DosFileIdentity(const DosFile& f) { return dosi::StateOf(f).identity; }

bool HostSameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

DosStatus HostCreate(const std::string& hostPath, int recSize, DosFile& f,
                     const ReplaceOptions& o) {
  f = DosFile{};
  if (hostPath.empty()) return DosStatus::Host(dos::kAccessDenied, hostPath, ENOENT);
  if (hostPath.back() == '/') return DosStatus::Host(dos::kAccessDenied, hostPath, EISDIR);
  return Replace(nullptr, hostPath, std::string(), recSize, -1, o, f);
}

DosStatus DosRead(DosFile& file, void* buf, int n) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0 || n < 0) return DosStatus::Internal();
  size_t left = static_cast<size_t>(n) * static_cast<size_t>(f.recSize);
  if (Position(f) + static_cast<int64_t>(left) > f.size) return dos::kReadPastEnd;
  char* out = static_cast<char*>(buf);
  while (left > 0) {
    size_t avail = f.bufLen - f.bufPos;
    if (avail == 0) {
      int64_t pos = Position(f);
      DosStatus r = MoveBuffer(f, pos);
      if (!r.ok()) return NoteError(f, r);
      if (left >= f.buf.size()) {
        r = ReadAt(f, out, left, pos);
        if (r.ok()) f.bufStart = pos + static_cast<int64_t>(left);
        return r;
      }
      size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(f.buf.size()), f.size - pos));
      r = ReadAt(f, f.buf.data(), want, pos);
      if (!r.ok()) return r;
      f.bufLen = want;
      continue;
    }
    size_t take = std::min(avail, left);
    std::memcpy(out, f.buf.data() + f.bufPos, take);
    f.bufPos += take;
    out += take;
    left -= take;
  }
  return dos::kOk;
}

DosStatus DosReadBuffered(DosFile& file, int n, const unsigned char*& records, int& got) {
  DosFileState& f = dosi::StateOf(file);
  got = 0;
  if (f.fd < 0 || n < 0) return DosStatus::Internal();
  if (n == 0) return dos::kOk;
  const size_t size = static_cast<size_t>(f.recSize);
  const int64_t pos = Position(f);
  if (f.size - pos < f.recSize) return dos::kReadPastEnd;
  if (f.bufLen - f.bufPos < size) {  // refill from this record on, so none is cut
    DosStatus r = MoveBuffer(f, pos);
    if (!r.ok()) return NoteError(f, r);
    if (f.buf.size() < size) f.buf.resize(size);
    const size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(f.buf.size()), f.size - pos));
    r = ReadAt(f, f.buf.data(), want, pos);
    if (!r.ok()) return r;
    f.bufLen = want;
  }
  got = static_cast<int>(std::min<size_t>(static_cast<size_t>(n), (f.bufLen - f.bufPos) / size));
  records = f.buf.data() + f.bufPos;
  f.bufPos += static_cast<size_t>(got) * size;
  return dos::kOk;
}

DosStatus DosRecordRoom(DosFile& file, unsigned char*& space, int& room) {
  DosFileState& f = dosi::StateOf(file);
  room = 0;
  if (f.fd < 0 || !f.writable) return DosStatus::Internal();
  if (f.creating && !f.error.ok()) return f.error;
  const size_t size = static_cast<size_t>(f.recSize);
  const int64_t pos = Position(f);
  if (f.quota >= 0 && pos + f.recSize > f.quota) return NoteError(f, dos::kDiskFull);
  if (f.buf.size() - f.bufPos < size) {
    DosStatus r = MoveBuffer(f, pos);
    if (!r.ok()) return NoteError(f, r);
    if (f.buf.size() < size) f.buf.resize(size);
  }
  int64_t fit = static_cast<int64_t>((f.buf.size() - f.bufPos) / size);
  if (f.quota >= 0) fit = std::min(fit, (f.quota - pos) / f.recSize);
  room = static_cast<int>(std::min<int64_t>(fit, INT32_MAX));
  space = f.buf.data() + f.bufPos;
  return dos::kOk;
}

DosStatus DosCommitRecords(DosFile& file, int n) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0 || !f.writable || n < 0) return DosStatus::Internal();
  const size_t bytes = static_cast<size_t>(n) * static_cast<size_t>(f.recSize);
  if (bytes > f.buf.size() - f.bufPos) return DosStatus::Internal();  // more than the room
  if (f.quota >= 0 && Position(f) + static_cast<int64_t>(bytes) > f.quota)
    return NoteError(f, dos::kDiskFull);
  f.bufPos += bytes;
  f.bufLen = std::max(f.bufLen, f.bufPos);
  f.dirty = f.dirty || n > 0;
  f.size = std::max(f.size, Position(f));
  return dos::kOk;
}

DosStatus DosWrite(DosFile& file, const void* buf, int n) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0 || !f.writable) return DosStatus::Internal();
  // A refused count is a failed write like any other: the file is not committed.
  if (n < 0) return NoteError(f, DosStatus::Internal());
  if (f.creating && !f.error.ok()) return f.error;
  size_t left = static_cast<size_t>(n) * static_cast<size_t>(f.recSize);
  int64_t end = Position(f) + static_cast<int64_t>(left);
  if (f.quota >= 0 && end > f.quota) return NoteError(f, dos::kDiskFull);
  const char* in = static_cast<const char*>(buf);
  while (left > 0) {
    size_t room = f.buf.size() - f.bufPos;
    if (room == 0) {
      DosStatus r = MoveBuffer(f, Position(f));
      if (!r.ok()) return NoteError(f, r);
      continue;
    }
    size_t take = std::min(room, left);
    std::memcpy(f.buf.data() + f.bufPos, in, take);
    f.bufPos += take;
    f.bufLen = std::max(f.bufLen, f.bufPos);
    f.dirty = true;
    in += take;
    left -= take;
  }
  f.size = std::max(f.size, end);
  return dos::kOk;
}

DosStatus DosSeek(DosFile& file, int64_t record) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0) return DosStatus::Internal();
  int64_t pos = record * f.recSize;
  if (record < 0 || pos > f.size) return dos::kReadPastEnd;
  if (pos >= f.bufStart && pos <= f.bufStart + static_cast<int64_t>(f.bufLen)) {
    f.bufPos = static_cast<size_t>(pos - f.bufStart);
    return dos::kOk;
  }
  DosStatus r = MoveBuffer(f, pos);
  return r.ok() ? r : NoteError(f, r);
}

bool DosEof(DosFile& file) {
  const DosFileState& f = dosi::StateOf(file);
  return f.fd < 0 || Position(f) >= f.size;
}

int64_t DosFileSize(DosFile& file) {
  const DosFileState& f = dosi::StateOf(file);
  return f.size / f.recSize;
}

int64_t DosFileBytes(const DosFile& f) { return dosi::StateOf(f).size; }

DosStatus DosFileError(const DosFile& f) { return dosi::StateOf(f).error; }

DosStatus DosClose(DosFile& file) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0) return dos::kOk;
  DosStatus r = Flush(f);
  if (!r.ok()) NoteError(f, r);
  if (f.stampSet && f.error.ok()) NoteError(f, dosi::ApplyStamp(f.fd, f.stamp));
  if (f.keepTimes && f.error.ok()) {
    const struct timespec times[2] = {{f.accessedNs / 1000000000, f.accessedNs % 1000000000},
                                      {f.modifiedNs / 1000000000, f.modifiedNs % 1000000000}};
    if (futimens(f.fd, times) != 0) NoteError(f, dosi::HostFailure(f.hostPath, errno));
  }
  if (!f.creating) {
    close(std::exchange(f.fd, -1));
  } else if (f.later != nullptr) {
    // Synced and handed on whole: the commit, or the drop after an error, is later's.
    if (f.error.ok()) NoteError(f, dosi::SyncReplace(f));
    const DosStatus result = f.error;
    *std::exchange(f.later, nullptr) = std::move(file);
    return result;
  } else {
    if (f.error.ok()) NoteError(f, dosi::FinishReplace(f));
    // The descriptor goes unless a lock kept it; after a failure the temporary file too.
    dosi::TempFile temp{std::exchange(f.fd, -1), f.tempPath};
    dosi::DiscardTemporary(temp);
  }
  DosStatus result = f.error;
  file = DosFile{};  // drops the old file's lock, if this program held one only for the write
  return result;
}

DosStatus DosDelete(Dos& d, const std::string& name) {
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, true, false, dr, host);
  if (r != dos::kOk) return r;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return DosStatus::Host(dos::kAccessDenied, host, errno);
  if (!S_ISREG(st.st_mode)) return dosi::WrongKind(host, dosi::KindOf(st.st_mode));
  if (unlink(host.c_str()) != 0) return dosi::HostFailure(host, errno);
  return dos::kOk;
}

}  // namespace vlt
