// Patching a file by replacement: the file is replaced (dos_replace.cpp) by a
// copy of itself with the patch in it, which gets the file's mode and owner
// and, last, its access and modification times to the nanosecond. The
// replacement holds the file's lock from before the bytes are read, so two
// programs patching one file never lose each other's change. A file without
// any write permission is write-protected (150), and one that another
// program is patching or holds open for writing is a sharing violation (32).
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/dos_internal.h"

namespace vlt {

namespace {

constexpr int64_t kPiece = 1 << 20;

// Copies the open file into the replacement with the bytes at offset put in.
DosStatus CopyPatched(DosFile& in, DosFile& out, int64_t offset, const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> piece(static_cast<size_t>(kPiece));
  const int64_t size = DosFileBytes(in);
  const int64_t end = offset + static_cast<int64_t>(bytes.size());
  DosStatus r = DosSeek(in, 0);
  for (int64_t at = 0; r == dos::kOk && at < size; at += kPiece) {
    const int64_t n = std::min(kPiece, size - at);
    r = DosRead(in, piece.data(), static_cast<int>(n));
    if (r != dos::kOk) break;
    // The part of the patch that falls into this piece.
    const int64_t from = std::max(at, offset), to = std::min(at + n, end);
    if (from < to)
      std::memcpy(piece.data() + (from - at), bytes.data() + (from - offset),
                  static_cast<size_t>(to - from));
    r = DosWrite(out, piece.data(), static_cast<int>(n));
  }
  return r;
}

// Gives the replacement the owner and times of the file it replaces.
DosStatus KeepOwnerAndTimes(DosFile& out, const struct stat& st) {
  DosFileState& f = dosi::StateOf(out);
  // Only a privileged process may give the copy another owner; others own it already.
  if (fchown(f.fd, st.st_uid, st.st_gid) != 0 && errno != EPERM)
    return dosi::HostFailure(f.hostPath, errno);
  f.keepTimes = true;
  f.accessedNs = dosi::Nanoseconds(st.st_atim);
  f.modifiedNs = dosi::Nanoseconds(st.st_mtim);
  return dos::kOk;
}

}  // namespace

DosStatus DosPatchFileWith(Dos& d, const std::string& name, int64_t offset, size_t n,
                           const std::function<void(uint8_t* bytes)>& edit) {
  dosi::Drive dr;
  std::string host;
  const int located = dosi::LocateName(d, name, true, false, dr, host);
  if (located != dos::kOk) return located;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return dosi::HostFailure(host, errno);
  if (!S_ISREG(st.st_mode)) return dosi::WrongKind(host, dosi::KindOf(st.st_mode));
  // A file nobody may write is write-protected, even for a program that could replace it.
  if ((st.st_mode & 0222) == 0) return DosStatus::Host(dos::kWriteProtected, host, EACCES);
  if (access(host.c_str(), W_OK) != 0) return DosStatus::Host(dos::kWriteProtected, host, errno);
  DosFile out, in;
  DosStatus r = DosCreate(d, name, 1, out);  // from here on the file is locked
  if (r == dos::kOk) r = DosOpenRead(d, name, 1, in);
  if (r != dos::kOk) return r;
  fstat(dosi::StateOf(in).fd, &st);
  if (offset < 0 || offset + static_cast<int64_t>(n) > st.st_size) return dos::kReadPastEnd;
  std::vector<uint8_t> bytes(n);
  r = DosSeek(in, offset);
  if (r == dos::kOk) r = DosRead(in, bytes.data(), static_cast<int>(n));
  if (r != dos::kOk) return r;
  edit(bytes.data());
  r = CopyPatched(in, out, offset, bytes);
  if (r == dos::kOk) r = KeepOwnerAndTimes(out, st);
  DosClose(in);
  return r.ok() ? DosClose(out) : r;
}

DosStatus DosPatchFile(Dos& d, const std::string& name, int64_t offset, const void* bytes,
                       size_t n) {
  return DosPatchFileWith(d, name, offset, n,
                          [&](uint8_t* now) { std::memcpy(now, bytes, n); });
}

}  // namespace vlt
