// Patching a file by rename. The copy is made in the file's own directory
// (so the rename stays on one file system), without a name until it replaces
// the file where the file system allows; it gets the file's mode and owner
// first, then its bytes, the patch and, last, the file's access and
// modification times to the nanosecond; it is synced before the rename and
// the directory after it. A file without any write permission is
// write-protected (150), and one that another program is patching or holds
// open for writing is a sharing violation (32).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/dos_internal.h"

namespace vlt {

namespace {

// Writes all n bytes at pos; a DOS code.
int WriteAll(int fd, const char* p, size_t n, int64_t pos) {
  while (n > 0) {
    ssize_t w = pwrite(fd, p, n, pos);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return w < 0 ? dosi::WriteErrnoToDos(errno) : dos::kDiskFull;
    p += w;
    n -= static_cast<size_t>(w);
    pos += w;
  }
  return dos::kOk;
}

// Copies the whole of one open file into another; a DOS code.
int CopyContents(int from, int to, int64_t size) {
  char buf[1 << 16];
  for (int64_t pos = 0; pos < size;) {
    ssize_t got = pread(from, buf, sizeof buf, pos);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return dosi::ErrnoToDos(errno);
    if (got == 0) return dos::kReadPastEnd;
    int r = WriteAll(to, buf, static_cast<size_t>(got), pos);
    if (r != dos::kOk) return r;
    pos += got;
  }
  return dos::kOk;
}

// Fills the temporary file: mode and owner, contents, patch, times, sync; a DOS code.
int FillCopy(int src, int tmp, const struct stat& st, int64_t offset, const void* bytes,
             size_t n) {
  if (fchmod(tmp, st.st_mode & 07777) != 0) return dosi::ErrnoToDos(errno);
  // Only a privileged process may give the copy another owner; others own it already.
  if (fchown(tmp, st.st_uid, st.st_gid) != 0 && errno != EPERM) return dosi::ErrnoToDos(errno);
  int r = CopyContents(src, tmp, st.st_size);
  if (r == dos::kOk) r = WriteAll(tmp, static_cast<const char*>(bytes), n, offset);
  if (r != dos::kOk) return r;
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (futimens(tmp, times) != 0) return dosi::ErrnoToDos(errno);
  if (fsync(tmp) != 0) return dosi::WriteErrnoToDos(errno);
  return dos::kOk;
}

// Reads exactly n bytes at offset; a DOS code.
int ReadPatchBytes(int fd, uint8_t* out, size_t n, int64_t offset) {
  size_t done = 0;
  while (done < n) {
    const ssize_t got = pread(fd, out + done, n - done, offset + static_cast<int64_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return dosi::ErrnoToDos(errno);
    if (got == 0) return dos::kReadPastEnd;
    done += static_cast<size_t>(got);
  }
  return dos::kOk;
}

}  // namespace

int DosPatchFileWith(Dos& d, const std::string& name, int64_t offset, size_t n,
                     const std::function<void(uint8_t* bytes)>& edit) {
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, true, false, dr, host);
  if (r != dos::kOk) return r;
  IgnoreFileSizeSignal();
  dosi::RemoveStaleTemporaries(host);
  // The file's lock keeps two programs from patching it at once (each would lose the
  // other's change); the same descriptor is the copy's source.
  int src = -1;
  r = dosi::LockHostFile(host, src);
  if (r != dos::kOk) return r;
  if (src < 0) src = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (src < 0) return dosi::ErrnoToDos(errno);
  struct stat st;
  if (fstat(src, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(src);
    return dos::kAccessDenied;
  }
  // A file nobody may write is write-protected, even for a program that could replace it.
  if ((st.st_mode & 0222) == 0 || access(host.c_str(), W_OK) != 0) {
    close(src);
    return dos::kWriteProtected;
  }
  if (offset < 0 || offset + static_cast<int64_t>(n) > st.st_size) {
    close(src);
    return dos::kReadPastEnd;
  }
  std::vector<uint8_t> bytes(n);
  r = ReadPatchBytes(src, bytes.data(), n, offset);
  if (r != dos::kOk) {
    close(src);
    return r;
  }
  edit(bytes.data());
  dosi::TempFile tmp;
  r = dosi::OpenTemporary(host, st.st_mode & 07777, tmp);
  if (r == dos::kOk) r = FillCopy(src, tmp.fd, st, offset, bytes.data(), n);
  if (r == dos::kOk) {
    flock(tmp.fd, LOCK_EX | LOCK_NB);  // locked before it takes the file's name
    r = dosi::CommitTemporary(tmp, host);
  }
  if (r == dos::kOk) dosi::SyncDirectory(host);
  dosi::DiscardTemporary(tmp);
  close(src);
  return r;
}

int DosPatchFile(Dos& d, const std::string& name, int64_t offset, const void* bytes, size_t n) {
  return DosPatchFileWith(d, name, offset, n,
                          [&](uint8_t* now) { std::memcpy(now, bytes, n); });
}

}  // namespace vlt
