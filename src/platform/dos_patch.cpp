// Patching a file by rename. The copy is made in the file's own directory
// (so the rename stays on one file system), gets the file's mode and owner
// first, then its bytes, the patch and, last, the file's access and
// modification times to the nanosecond; it is synced before the rename and
// the directory after it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

// Syncs the directory that holds a host path, so the rename is on the disk.
void SyncDirectory(const std::string& host) {
  const std::string dir = host.substr(0, host.rfind('/') + 1);
  int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  fsync(dfd);
  close(dfd);
}

}  // namespace

int DosPatchFile(Dos& d, const std::string& name, int64_t offset, const void* bytes, size_t n) {
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, true, false, dr, host);
  if (r != dos::kOk) return r;
  int src = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (src < 0) return dosi::ErrnoToDos(errno);
  struct stat st;
  if (fstat(src, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(src);
    return dos::kAccessDenied;
  }
  if (offset < 0 || offset + static_cast<int64_t>(n) > st.st_size) {
    close(src);
    return dos::kReadPastEnd;
  }
  const size_t slash = host.rfind('/');
  std::string temp = host.substr(0, slash + 1) + "." + host.substr(slash + 1) + ".XXXXXX";
  int tmp = mkostemp(temp.data(), O_CLOEXEC);
  if (tmp < 0) {
    int e = errno;
    close(src);
    return dosi::ErrnoToDos(e);
  }
  r = FillCopy(src, tmp, st, offset, bytes, n);
  close(src);
  if (close(tmp) != 0 && r == dos::kOk) r = dosi::WriteErrnoToDos(errno);
  if (r == dos::kOk && rename(temp.c_str(), host.c_str()) != 0) r = dosi::ErrnoToDos(errno);
  if (r != dos::kOk) {
    unlink(temp.c_str());
    return r;
  }
  SyncDirectory(host);
  return dos::kOk;
}

}  // namespace vlt
