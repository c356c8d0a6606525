// Files of fixed-size records over host files. Every open file has a 256 KiB
// buffer (a file being created grows it up to 4 MiB as it is written on): reads
// fill it from the file (a read of a buffer's size or more goes straight to the
// caller), writes collect in it and go out when it is full, when the position
// leaves it, and at close. DosReadBuffered and
// DosRecordRoom hand out whole records inside the buffer itself, so a caller
// that moves many records copies each once. The size is tracked in
// the DosFile, so the end-of-file test and the size are free.
//
// A created file is written to a temporary file in the target's directory
// (see dos_temporary.cpp); DosClose flushes and syncs it and puts it in the
// target's place, so the old file stays whole until the new one is complete.
// While it is written the target is held locked, and a lock this program held
// on the old file passes to the new one. The first write
// error sticks: it is returned by the failing write, by every later write and
// by DosClose, which then removes the temporary file. A drive's free-space
// figure limits how large a file may grow (disk full, 101).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// Writes the buffered bytes out; a DOS code.
int Flush(DosFileState& f) {
  if (!f.dirty) return dos::kOk;
  f.dirty = false;
  size_t done = 0;
  while (done < f.bufLen) {
    ssize_t w = pwrite(f.fd, f.buf.data() + done, f.bufLen - done, f.bufStart + static_cast<int64_t>(done));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      f.bufLen = f.bufPos = 0;
      return w < 0 ? dosi::WriteErrnoToDos(errno) : dos::kDiskFull;
    }
    done += static_cast<size_t>(w);
  }
  return dos::kOk;
}

// Flushes and empties the buffer, which then starts at pos.
int MoveBuffer(DosFileState& f, int64_t pos) {
  // Full means no room for another record; pos then follows the buffer's last byte.
  const bool full = f.bufLen + static_cast<size_t>(f.recSize) > f.buf.size();
  const bool grow = f.creating && full && f.buf.size() < kLargestCreateBuffer &&
                    pos == f.bufStart + static_cast<int64_t>(f.bufLen);
  int r = Flush(f);
  if (grow && r == dos::kOk) f.buf.assign(std::min(f.buf.size() * 2, kLargestCreateBuffer), 0);
  f.bufStart = pos;
  f.bufLen = f.bufPos = 0;
  return r;
}

// Keeps the first write error of a file and returns the new one.
int NoteError(DosFileState& f, int code) {
  if (f.error == dos::kOk) f.error = code;
  return code;
}

// Reads exactly n bytes at pos straight into out; a DOS code.
int ReadAt(int fd, void* out, size_t n, int64_t pos) {
  size_t done = 0;
  while (done < n) {
    ssize_t got = pread(fd, static_cast<char*>(out) + done, n - done, pos + static_cast<int64_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return dos::kReadPastEnd;
    done += static_cast<size_t>(got);
  }
  return dos::kOk;
}

// Opens an existing host file; a DOS code. A writable file may grow by freeLimit bytes
// (-1: no limit).
int OpenHost(const std::string& host, int recSize, bool write, int64_t freeLimit, DosFile& file) {
  file = DosFile{};
  DosFileState& f = dosi::StateOf(file);
  if (recSize <= 0) return dos::kAccessDenied;
  if (write) IgnoreFileSizeSignal();
  dosi::RemoveStaleTemporaries(host);
  // Without blocking, so a named pipe or a device cannot hold the program inside open();
  // anything but a regular file is refused below. For a regular file the flag is moot.
  int fd = open(host.c_str(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return dosi::ErrnoToDos(errno);
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return dos::kAccessDenied;
  }
  f.fd = fd;
  f.recSize = recSize;
  f.writable = write;
  f.size = st.st_size;
  f.hostPath = host;
  if (write && freeLimit >= 0) f.quota = f.size + freeLimit;
  f.buf.resize(kBufferSize);
  return dos::kOk;
}

// Opens an existing file that a DOS name resolves to; a DOS code.
int OpenExisting(Dos& d, const std::string& name, int recSize, bool write, DosFile& f) {
  f = DosFile{};
  if (recSize <= 0) return dos::kAccessDenied;
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, write, false, dr, host);
  if (r != dos::kOk) return r;
  return OpenHost(host, recSize, write, dr.freeLimit, f);
}

// Starts the atomic write of a host file: a temporary file beside it, with the
// permissions of the file it will replace; a DOS code.
int CreateHost(const std::string& host, int recSize, int64_t quota, DosFileState& f) {
  if (recSize <= 0) return dos::kAccessDenied;
  IgnoreFileSizeSignal();
  unsigned perms = 0644;
  struct stat st;
  if (stat(host.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || access(host.c_str(), W_OK) != 0) return dos::kAccessDenied;
    perms = st.st_mode & 07777;
  }
  dosi::RemoveStaleTemporaries(host);
  dosi::TempFile temp;
  int r = dosi::OpenTemporary(host, perms, temp);
  if (r != dos::kOk) return r;
  f.fd = temp.fd;
  f.recSize = recSize;
  f.creating = true;
  f.writable = true;
  f.hostPath = host;
  f.tempPath = temp.path;
  f.perms = perms;
  f.quota = quota;
  f.buf.resize(kBufferSize);
  return dos::kOk;
}

// Puts the finished temporary file in the target's place; a DOS code. The new file is
// locked before it appears under the target's name, and a lock of this program on the
// old file passes to it.
int Commit(DosFileState& f) {
  flock(f.fd, LOCK_EX | LOCK_NB);
  dosi::TempFile temp{f.fd, f.tempPath};
  int r = dosi::CommitTemporary(temp, f.hostPath);
  f.tempPath.clear();
  if (r != dos::kOk) return r;
  if (f.lockTable != nullptr) {
    auto held = f.lockTable->find(f.lockName);
    if (held != f.lockTable->end()) {
      if (held->second >= 0) close(held->second);
      held->second = std::exchange(f.fd, -1);
    }
  }
  return dos::kOk;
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
}

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this != &other) {
    Abandon(state_);
    state_ = std::move(other.state_);
    other.state_.fd = -1;
    other.state_.lockTable = nullptr;
  }
  return *this;
}

DosFile::~DosFile() { Abandon(state_); }

void DosFile::Discard() { *this = DosFile{}; }

int DosOpenRead(Dos& d, const std::string& name, int recSize, DosFile& f) {
  return OpenExisting(d, name, recSize, false, f);
}

int DosOpenReadWrite(Dos& d, const std::string& name, int recSize, DosFile& f) {
  return OpenExisting(d, name, recSize, true, f);
}

int DosCreate(Dos& d, const std::string& name, int recSize, DosFile& f) {
  f = DosFile{};
  if (recSize <= 0) return dos::kAccessDenied;
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, true, true, dr, host);
  if (r != dos::kOk) return r;
  if (host == dr.root) return dos::kAccessDenied;
  DosFileState& state = dosi::StateOf(f);
  r = dosi::LockTarget(d, host, state);
  if (r == dos::kOk) r = CreateHost(host, recSize, dr.freeLimit, state);
  if (r != dos::kOk) dosi::DropTargetLock(state);
  return r;
}

int HostOpenRead(const std::string& hostPath, int recSize, DosFile& f) {
  return OpenHost(hostPath, recSize, false, -1, f);
}

bool HostSameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int HostCreate(const std::string& hostPath, int recSize, DosFile& f) {
  f = DosFile{};
  if (hostPath.empty() || hostPath.back() == '/') return dos::kAccessDenied;
  return CreateHost(hostPath, recSize, -1, dosi::StateOf(f));
}

int DosRead(DosFile& file, void* buf, int n) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0 || n < 0) return dos::kAccessDenied;
  size_t left = static_cast<size_t>(n) * static_cast<size_t>(f.recSize);
  if (Position(f) + static_cast<int64_t>(left) > f.size) return dos::kReadPastEnd;
  char* out = static_cast<char*>(buf);
  while (left > 0) {
    size_t avail = f.bufLen - f.bufPos;
    if (avail == 0) {
      int64_t pos = Position(f);
      int r = MoveBuffer(f, pos);
      if (r != dos::kOk) return NoteError(f, r);
      if (left >= f.buf.size()) {
        r = ReadAt(f.fd, out, left, pos);
        if (r == dos::kOk) f.bufStart = pos + static_cast<int64_t>(left);
        return r;
      }
      size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(f.buf.size()), f.size - pos));
      r = ReadAt(f.fd, f.buf.data(), want, pos);
      if (r != dos::kOk) return r;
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

int DosReadBuffered(DosFile& file, int n, const unsigned char*& records, int& got) {
  DosFileState& f = dosi::StateOf(file);
  got = 0;
  if (f.fd < 0 || n <= 0) return n < 0 || f.fd < 0 ? dos::kAccessDenied : dos::kOk;
  const size_t size = static_cast<size_t>(f.recSize);
  const int64_t pos = Position(f);
  if (f.size - pos < f.recSize) return dos::kReadPastEnd;
  if (f.bufLen - f.bufPos < size) {  // refill from this record on, so none is cut
    int r = MoveBuffer(f, pos);
    if (r != dos::kOk) return NoteError(f, r);
    if (f.buf.size() < size) f.buf.resize(size);
    const size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(f.buf.size()), f.size - pos));
    r = ReadAt(f.fd, f.buf.data(), want, pos);
    if (r != dos::kOk) return r;
    f.bufLen = want;
  }
  got = static_cast<int>(std::min<size_t>(static_cast<size_t>(n), (f.bufLen - f.bufPos) / size));
  records = f.buf.data() + f.bufPos;
  f.bufPos += static_cast<size_t>(got) * size;
  return dos::kOk;
}

int DosRecordRoom(DosFile& file, unsigned char*& space, int& room) {
  DosFileState& f = dosi::StateOf(file);
  room = 0;
  if (f.fd < 0 || !f.writable) return dos::kAccessDenied;
  if (f.creating && f.error != dos::kOk) return f.error;
  const size_t size = static_cast<size_t>(f.recSize);
  const int64_t pos = Position(f);
  if (f.quota >= 0 && pos + f.recSize > f.quota) return NoteError(f, dos::kDiskFull);
  if (f.buf.size() - f.bufPos < size) {
    int r = MoveBuffer(f, pos);
    if (r != dos::kOk) return NoteError(f, r);
    if (f.buf.size() < size) f.buf.resize(size);
  }
  int64_t fit = static_cast<int64_t>((f.buf.size() - f.bufPos) / size);
  if (f.quota >= 0) fit = std::min(fit, (f.quota - pos) / f.recSize);
  room = static_cast<int>(std::min<int64_t>(fit, INT32_MAX));
  space = f.buf.data() + f.bufPos;
  return dos::kOk;
}

int DosCommitRecords(DosFile& file, int n) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0 || !f.writable || n < 0) return dos::kAccessDenied;
  const size_t bytes = static_cast<size_t>(n) * static_cast<size_t>(f.recSize);
  if (bytes > f.buf.size() - f.bufPos) return dos::kAccessDenied;  // more than the room
  if (f.quota >= 0 && Position(f) + static_cast<int64_t>(bytes) > f.quota)
    return NoteError(f, dos::kDiskFull);
  f.bufPos += bytes;
  f.bufLen = std::max(f.bufLen, f.bufPos);
  f.dirty = f.dirty || n > 0;
  f.size = std::max(f.size, Position(f));
  return dos::kOk;
}

int DosWrite(DosFile& file, const void* buf, int n) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0 || !f.writable) return dos::kAccessDenied;
  // A refused count is a failed write like any other: the file is not committed.
  if (n < 0) return NoteError(f, dos::kAccessDenied);
  if (f.creating && f.error != dos::kOk) return f.error;
  size_t left = static_cast<size_t>(n) * static_cast<size_t>(f.recSize);
  int64_t end = Position(f) + static_cast<int64_t>(left);
  if (f.quota >= 0 && end > f.quota) return NoteError(f, dos::kDiskFull);
  const char* in = static_cast<const char*>(buf);
  while (left > 0) {
    size_t room = f.buf.size() - f.bufPos;
    if (room == 0) {
      int r = MoveBuffer(f, Position(f));
      if (r != dos::kOk) return NoteError(f, r);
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

int DosSeek(DosFile& file, int64_t record) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0) return dos::kAccessDenied;
  int64_t pos = record * f.recSize;
  if (record < 0 || pos > f.size) return dos::kReadPastEnd;
  if (pos >= f.bufStart && pos <= f.bufStart + static_cast<int64_t>(f.bufLen)) {
    f.bufPos = static_cast<size_t>(pos - f.bufStart);
    return dos::kOk;
  }
  int r = MoveBuffer(f, pos);
  return r == dos::kOk ? r : NoteError(f, r);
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

int DosFileError(const DosFile& f) { return dosi::StateOf(f).error; }

int DosClose(DosFile& file) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0) return dos::kOk;
  int r = Flush(f);
  if (r != dos::kOk) NoteError(f, r);
  if (f.stampSet && f.error == dos::kOk) NoteError(f, dosi::ApplyStamp(f.fd, f.stamp));
  if (!f.creating) {
    close(std::exchange(f.fd, -1));
  } else {
    if (f.error == dos::kOk && fsync(f.fd) != 0) NoteError(f, dosi::WriteErrnoToDos(errno));
    if (f.error == dos::kOk) NoteError(f, Commit(f));
    if (f.error == dos::kOk) dosi::SyncDirectory(f.hostPath);
    // The descriptor goes unless a lock kept it; after a failure the temporary file too.
    dosi::TempFile temp{std::exchange(f.fd, -1), f.tempPath};
    dosi::DiscardTemporary(temp);
  }
  int result = f.error;
  file = DosFile{};  // drops the old file's lock, if this program held one only for the write
  return result;
}

int DosDelete(Dos& d, const std::string& name) {
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, true, false, dr, host);
  if (r != dos::kOk) return r;
  struct stat st;
  if (stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return dos::kAccessDenied;
  return unlink(host.c_str()) == 0 ? dos::kOk : dosi::ErrnoToDos(errno);
}

}  // namespace vlt
