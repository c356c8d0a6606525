// Replacing a file: the one way the three programs write one. The target is
// the real file behind the name, its symbolic links followed one by one, so
// a shared file reached through a link stays shared; only a regular file is
// ever replaced, never a directory, a pipe or a device, and never a file that
// /proc shows as a link (/dev/stdout leads to /proc/self/fd/1, which names
// whatever standard output is). The target is locked before it is looked at,
// so the check that it is still the file that was read and the rename that
// replaces it see the same file. The new file is written beside the target
// (a rename never crosses file systems) and put in its place by DosClose;
// files written side by side are put in place in order by DosCloseInOrder,
// each directory synced once after them.
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "platform/dos_internal.h"

namespace vlt::dosi {

namespace {

// How many links a path may pass through, as the kernel allows.
constexpr int kMostLinks = 40;

// The directory and the last component of a path ("" for a path that ends in "/").
void SplitLast(const std::string& path, std::string& dir, std::string& base) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    dir = ".";
    base = path;
    return;
  }
  dir = slash == 0 ? "/" : path.substr(0, slash);
  base = path.substr(slash + 1);
}

// True when a directory lies on the kernel's /proc or /sys, whose entries are no files.
bool KernelFileSystem(const std::string& dir) {
  struct statfs fs;
  return statfs(dir.c_str(), &fs) == 0 &&
         (fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC);
}

int Refuse(std::string& why, std::string text) {
  why = std::move(text);
  return dos::kAccessDenied;
}

// True when the file at real is not the one the identity was taken of, or has changed.
bool ChangedSince(const std::string& real, const FileIdentity& was) {
  struct stat st;
  if (stat(real.c_str(), &st) != 0) return true;  // gone since it was read
  return st.st_dev != was.device || st.st_ino != was.inode || st.st_size != was.size ||
         Nanoseconds(st.st_mtim) != was.modifiedNs;
}

}  // namespace

DosStatus RealTarget(const std::string& path, const std::string& root, std::string& real,
                     std::string& why) {
  std::string p = path;
  bool throughLink = false;
  for (int links = 0; links <= kMostLinks; ++links) {
    std::string dir, base;
    SplitLast(p, dir, base);
    if (base.empty() || base == "." || base == "..") return Refuse(why, "a directory");
    char buf[PATH_MAX];
    if (realpath(dir.c_str(), buf) == nullptr) {
      if (errno == ELOOP) return Refuse(why, "a loop of symbolic links");
      if (errno == ENOENT || errno == ENOTDIR) return DosStatus::Host(dos::kPathNotFound, dir, errno);
      return HostFailure(dir, errno);
    }
    const std::string realDir = buf;
    if (KernelFileSystem(realDir)) return Refuse(why, "a link of the kernel's /proc, not a file");
    const std::string at = realDir == "/" ? "/" + base : realDir + "/" + base;
    if (!root.empty() && !HasRoot(at, root)) return Refuse(why, "a symbolic link out of its drive");
    struct stat st;
    if (lstat(at.c_str(), &st) != 0) {
      if (errno != ENOENT) return HostFailure(at, errno);
      if (throughLink) return Refuse(why, "a symbolic link to nothing (" + at + ")");
      real = at;
      return dos::kOk;  // a new file
    }
    if (S_ISREG(st.st_mode)) {
      real = at;
      return dos::kOk;
    }
    if (!S_ISLNK(st.st_mode)) {
      Refuse(why, KindOf(st.st_mode));
      return WrongKind(at, KindOf(st.st_mode));
    }
    char target[PATH_MAX];
    const ssize_t n = readlink(at.c_str(), target, sizeof target - 1);
    if (n <= 0) return HostFailure(at, errno);
    target[n] = '\0';
    p = target[0] == '/' ? std::string(target) : realDir + "/" + target;
    throughLink = true;
  }
  return Refuse(why, "a loop of symbolic links");
}

DosStatus BeginReplace(Dos* d, const std::string& host, const std::string& root, int recSize,
                       int64_t quota, const ReplaceOptions& o, DosFileState& f) {
  if (recSize <= 0) return DosStatus::Internal();
  IgnoreFileSizeSignal();
  std::string real, why;
  DosStatus r = RealTarget(host, root, real, why);
  if (r.ok()) r = LockTarget(d, real, f);
  unsigned perms = 0644;
  struct stat st;
  if (r.ok() && stat(real.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      Refuse(why, KindOf(st.st_mode));
      r = WrongKind(real, KindOf(st.st_mode));
    } else if (access(real.c_str(), W_OK) != 0) {
      const int e = errno;
      Refuse(why, "no permission to write it");
      r = DosStatus::Host(dos::kAccessDenied, real, e);
    }
    perms = st.st_mode & 07777;
  }
  if (r.ok() && o.unchangedSince != nullptr && o.unchangedSince->hostPath == real &&
      ChangedSince(real, *o.unchangedSince))
    r = DosStatus::Host(dos::kLockViolation, real, 0);
  if (r.ok()) RemoveStaleTemporaries(real);
  TempFile temp;
  if (r.ok()) r = OpenTemporary(real, perms, temp);
  if (!r.ok()) {
    if (o.refusal != nullptr) *o.refusal = why;
    DropTargetLock(f);
    return r;
  }
  f.fd = temp.fd;
  f.recSize = recSize;
  f.creating = true;
  f.writable = true;
  f.hostPath = real;
  f.tempPath = temp.path;
  f.perms = perms;
  f.quota = quota;
  f.later = o.later;
  return dos::kOk;
}

DosStatus SyncReplace(DosFileState& f) {
  if (fsync(f.fd) != 0) return WriteFailure(f.hostPath, errno);
  f.synced = true;
  return dos::kOk;
}

DosStatus FinishReplace(DosFileState& f) {
  if (!f.synced) {
    const DosStatus r = SyncReplace(f);
    if (!r.ok()) return r;
  }
  TempFile temp{f.fd, f.tempPath};
  DosStatus r = CommitTemporary(temp, f.hostPath);
  f.tempPath.clear();
  if (!r.ok()) return r;
  // The new file, locked since it was made, now holds the lock of the old one.
  if (f.lockTable != nullptr) {
    auto held = f.lockTable->find(f.lockName);
    if (held != f.lockTable->end()) {
      if (held->second >= 0) close(held->second);
      held->second = std::exchange(f.fd, -1);
    }
  }
  if (!f.directoryLater) SyncDirectory(f.hostPath);
  return dos::kOk;
}

}  // namespace vlt::dosi

namespace vlt {

size_t DosCloseInOrder(std::vector<DosFile>& files, DosStatus& failure) {
  failure = dos::kOk;
  std::vector<std::string> put;  // the real paths of the files put in place
  size_t k = 0;
  for (; k < files.size(); ++k) {
    DosFileState& f = dosi::StateOf(files[k]);
    const std::string real = f.hostPath;
    f.directoryLater = true;
    failure = DosClose(files[k]);
    if (!failure.ok()) break;
    put.push_back(real);
  }
  for (size_t rest = k; rest < files.size(); ++rest) files[rest].Discard();
  std::set<std::string> synced;
  for (const std::string& real : put)
    if (synced.insert(real.substr(0, real.rfind('/') + 1)).second) dosi::SyncDirectory(real);
  return k;
}

}  // namespace vlt
