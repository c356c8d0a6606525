// Temporary files of complete-or-nothing writes. Where the file system allows
// it the temporary file has no name at all (O_TMPFILE) until the moment it
// replaces its target: it is linked under the target's name when there is no
// target yet, else under a hidden name and at once renamed over the target.
// Elsewhere (or with VLT_NAMED_TEMPORARIES set) it is made under that hidden
// name from the start. Every named temporary file is listed
// in a small table of the process (signal dispositions and descriptors are
// process-wide too, and the signal path has no program context), so a program
// ended by a signal removes its unfinished temporary files first.
//
// A kill leaves a named temporary behind, so the hidden name says whose it is:
// ".NAME.vlt-BOOT-PID-START-xxxxxx", the machine's boot (the first 12 digits
// of its boot id), the writer's process id and its start time in clock ticks
// after boot, and six random letters or digits. The writer holds the file
// locked (flock) for as long as it lives. The next replacement of NAME
// removes such a file only when all of it holds: the name is of that form, the
// file is a regular file of the same owner as this program, the writer is no
// longer alive (another boot, or no process of that id started at that time)
// and nobody holds the file's lock. Any other file, such as a user's
// ".NAME.backup" or another user's file, is never touched, and nothing is
// removed while a file is only read.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/dos_internal.h"

namespace vlt {

namespace {

constexpr int kTableSlots = 16;
constexpr size_t kPathMax = 4096;
constexpr int kSuffixLength = 6;

// Named temporary files not yet committed; an empty path is a free slot.
struct TemporaryTable {
  char path[kTableSlots][kPathMax];
};
TemporaryTable gTemporaries;

void Remember(const std::string& path) {
  if (path.size() >= kPathMax) return;
  for (auto& slot : gTemporaries.path) {
    if (slot[0] != '\0') continue;
    std::memcpy(slot, path.c_str(), path.size() + 1);
    return;
  }
}

void Forget(const std::string& path) {
  for (auto& slot : gTemporaries.path)
    if (path == slot) slot[0] = '\0';
}

// The directory (with its slash) and the file name of a host path.
void SplitHost(const std::string& host, std::string& dir, std::string& base) {
  const size_t slash = host.rfind('/');
  dir = slash == std::string::npos ? std::string() : host.substr(0, slash + 1);
  base = host.substr(slash + 1);
}

constexpr char kTag[] = ".vlt-";
constexpr size_t kBootDigits = 12;

// The first digits of this boot's id, "" where the kernel does not tell it.
const std::string& BootId() {
  static const std::string boot = [] {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id, digits;
    in >> id;
    for (char c : id)
      if (isxdigit(static_cast<unsigned char>(c)) && digits.size() < kBootDigits) digits += c;
    return digits.size() == kBootDigits ? digits : std::string();
  }();
  return boot;
}

// The start time of a process in clock ticks after boot; false when there is no such
// process (or /proc does not say).
bool StartOf(const std::string& pid, std::string& ticks) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = all.rfind(')');  // the command name may hold blanks
  if (close == std::string::npos) return false;
  std::istringstream rest(all.substr(close + 1));
  std::string skip;
  for (int field = 3; field < 22; ++field) rest >> skip;  // state .. vsize: fields 3 to 21
  return static_cast<bool>(rest >> ticks);
}

// "BOOT-PID-START" of this process, "" when it cannot be told.
std::string WriterTag() {
  const std::string pid = std::to_string(getpid());
  std::string start;
  if (BootId().empty() || !StartOf(pid, start)) return "";
  return BootId() + "-" + pid + "-" + start;
}

// A hidden name beside the target that names this process, with a random suffix.
std::string RandomHiddenName(const std::string& host) {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char r[kSuffixLength];
  if (getrandom(r, sizeof r, 0) != static_cast<ssize_t>(sizeof r))
    for (int i = 0; i < kSuffixLength; ++i) r[i] = static_cast<unsigned char>(rand());
  std::string dir, base;
  SplitHost(host, dir, base);
  const std::string tag = WriterTag();
  std::string name = dir + "." + base + kTag + (tag.empty() ? "0-0-0" : tag) + "-";
  for (unsigned char c : r) name += kChars[c % (sizeof kChars - 1)];
  return name;
}

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// True for a hidden name of base made by RandomHiddenName, with its boot, pid and start.
bool ParseHiddenName(const std::string& entry, const std::string& base, std::string& boot,
                     std::string& pid, std::string& start) {
  const std::string prefix = "." + base + kTag;
  if (entry.compare(0, prefix.size(), prefix) != 0) return false;
  std::vector<std::string> f;
  std::string rest = entry.substr(prefix.size());
  for (size_t at = 0;;) {
    const size_t dash = rest.find('-', at);
    f.push_back(rest.substr(at, dash == std::string::npos ? std::string::npos : dash - at));
    if (dash == std::string::npos) break;
    at = dash + 1;
  }
  if (f.size() != 4 || f[0].size() != kBootDigits || !AllDigits(f[1]) || !AllDigits(f[2]) ||
      f[3].size() != static_cast<size_t>(kSuffixLength))
    return false;
  for (char c : f[0])
    if (!isxdigit(static_cast<unsigned char>(c))) return false;
  for (char c : f[3])
    if (!isalnum(static_cast<unsigned char>(c))) return false;
  boot = f[0];
  pid = f[1];
  start = f[2];
  return true;
}

// False only when the writer is provably gone: another boot, or no process of its id
// that started when it did.
bool WriterAlive(const std::string& boot, const std::string& pid, const std::string& start) {
  if (BootId().empty()) return true;
  if (boot != BootId()) return false;
  std::string now;
  return StartOf(pid, now) && now == start;
}

// Removes a file of a hidden name when nobody holds it locked and it is this user's.
void RemoveIfUnheld(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat byFd, byName;
  if (fstat(fd, &byFd) == 0 && S_ISREG(byFd.st_mode) && byFd.st_uid == geteuid() &&
      flock(fd, LOCK_EX | LOCK_NB) == 0 && lstat(path.c_str(), &byName) == 0 &&
      byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino)
    unlink(path.c_str());
  close(fd);
}

bool CanLinkAnonymous() {
  const char* named = getenv("VLT_NAMED_TEMPORARIES");
  if (named != nullptr && named[0] != '\0' && std::strcmp(named, "0") != 0) return false;
  return access("/proc/self/fd", X_OK) == 0;
}

}  // namespace

namespace dosi {

DosStatus OpenTemporary(const std::string& target, unsigned perms, TempFile& t) {
  t = TempFile{};
  std::string dir, base;
  SplitHost(target, dir, base);
  int fd = -1;
  if (CanLinkAnonymous()) {
    fd = open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, perms & 0777);
    // File systems without unnamed files answer EOPNOTSUPP or EISDIR; other errors are real.
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return HostFailure(target, errno);
  }
  for (int tries = 0; fd < 0; ++tries) {
    std::string name = RandomHiddenName(target);
    Remember(name);
    fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      t.path = name;
      break;
    }
    const int e = errno;
    Forget(name);
    if (e != EEXIST || tries > 100) return HostFailure(target, e);
  }
  // Locked for as long as this program lives, so no sweep takes it for a killed one's.
  flock(fd, LOCK_EX | LOCK_NB);
  if (fchmod(fd, perms) != 0) {
    const int e = errno;
    TempFile failed{fd, t.path};
    DiscardTemporary(failed);
    t.path.clear();
    return HostFailure(target, e);
  }
  t.fd = fd;
  return dos::kOk;
}

DosStatus CommitTemporary(TempFile& t, const std::string& target) {
  if (t.path.empty()) {
    // A new file is linked under its name at once; over an old one it is linked under a
    // hidden name and renamed over the target at once: rename replaces a file, linking
    // does not.
    const std::string proc = "/proc/self/fd/" + std::to_string(t.fd);
    if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) return dos::kOk;
    if (errno != EEXIST) return HostFailure(target, errno);
    for (int tries = 0; t.path.empty(); ++tries) {
      std::string name = RandomHiddenName(target);
      Remember(name);
      if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        t.path = name;
      } else {
        int e = errno;
        Forget(name);
        if (e != EEXIST || tries > 100) return HostFailure(target, e);
      }
    }
  }
  DosStatus r;
  if (rename(t.path.c_str(), target.c_str()) != 0) {
    r = HostFailure(target, errno);
    unlink(t.path.c_str());
  }
  Forget(t.path);
  t.path.clear();
  return r;
}

void DiscardTemporary(TempFile& t) {
  if (t.fd >= 0) close(t.fd);
  t.fd = -1;
  if (!t.path.empty()) {
    unlink(t.path.c_str());
    Forget(t.path);
    t.path.clear();
  }
}

void SyncDirectory(const std::string& host) {
  std::string dir, base;
  SplitHost(host, dir, base);
  int dfd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  fsync(dfd);
  close(dfd);
}

void RemoveStaleTemporaries(const std::string& target) {
  std::string dir, base;
  SplitHost(target, dir, base);
  if (base.empty()) return;
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* e = readdir(d)) {
    std::string boot, pid, start;
    if (ParseHiddenName(e->d_name, base, boot, pid, start) && !WriterAlive(boot, pid, start))
      stale.push_back(dir + e->d_name);
  }
  closedir(d);
  for (const std::string& path : stale) RemoveIfUnheld(path);
}

}  // namespace dosi

void DosRemoveUnfinishedTemporaries() {
  for (auto& slot : gTemporaries.path) {
    if (slot[0] == '\0') continue;
    unlink(slot);
    slot[0] = '\0';
  }
}

void IgnoreFileSizeSignal() { signal(SIGXFSZ, SIG_IGN); }

}  // namespace vlt
