// Temporary files of complete-or-nothing writes. Where the file system allows
// it the temporary file has no name at all (O_TMPFILE) until the moment it
// replaces its target: it is linked under a hidden name ".NAME.xxxxxx" and at
// once renamed over the target, so a program killed at any point leaves
// nothing behind. Elsewhere the temporary file is made under that hidden name
// from the start. Every named temporary file is listed in a small table of the
// process (signal dispositions and descriptors are process-wide too, and the
// signal path has no program context), so a program ended by a signal removes
// its unfinished temporary files first. Hidden names that a program killed
// outright left behind are removed when their target is next opened, once they
// are older than the running program and no program holds the target locked.
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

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

// A hidden name beside the target with a random suffix.
std::string RandomHiddenName(const std::string& host) {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char r[kSuffixLength];
  if (getrandom(r, sizeof r, 0) != static_cast<ssize_t>(sizeof r))
    for (int i = 0; i < kSuffixLength; ++i) r[i] = static_cast<unsigned char>(rand());
  std::string dir, base;
  SplitHost(host, dir, base);
  std::string name = dir + "." + base + ".";
  for (unsigned char c : r) name += kChars[c % (sizeof kChars - 1)];
  return name;
}

// Seconds since the epoch at which this process started, from /proc; the time of the
// first call where /proc cannot tell.
int64_t ProgramStart() {
  static int64_t start = [] {
    int64_t fallback = static_cast<int64_t>(time(nullptr));
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = all.rfind(')');  // the command name may hold blanks
    if (close == std::string::npos) return fallback;
    std::istringstream rest(all.substr(close + 1));
    std::string skip;
    for (int field = 3; field < 22; ++field) rest >> skip;  // state .. vsize: fields 3 to 21
    unsigned long long ticks = 0;
    rest >> ticks;
    std::ifstream proc("/proc/stat");
    std::string key;
    long long btime = -1;
    while (proc >> key)
      if (key == "btime" && (proc >> btime)) break;
    long hz = sysconf(_SC_CLK_TCK);
    if (btime < 0 || hz <= 0 || ticks == 0) return fallback;
    return static_cast<int64_t>(btime + static_cast<long long>(ticks / static_cast<unsigned long long>(hz)));
  }();
  return start;
}

// True for "." + base + "." and six letters or digits.
bool IsHiddenNameOf(const char* entry, const std::string& base) {
  const size_t n = std::strlen(entry);
  if (n != base.size() + 2 + kSuffixLength || entry[0] != '.') return false;
  if (std::memcmp(entry + 1, base.data(), base.size()) != 0 || entry[base.size() + 1] != '.') return false;
  for (size_t i = n - kSuffixLength; i < n; ++i)
    if (!isalnum(static_cast<unsigned char>(entry[i]))) return false;
  return true;
}

bool CanLinkAnonymous() { return access("/proc/self/fd", X_OK) == 0; }

}  // namespace

namespace dosi {

int OpenTemporary(const std::string& target, unsigned perms, TempFile& t) {
  t = TempFile{};
  std::string dir, base;
  SplitHost(target, dir, base);
  if (CanLinkAnonymous()) {
    int fd = open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, perms & 0777);
    if (fd >= 0) {
      if (fchmod(fd, perms) != 0) {
        int e = errno;
        close(fd);
        return ErrnoToDos(e);
      }
      t.fd = fd;
      return dos::kOk;
    }
    // File systems without unnamed files answer EOPNOTSUPP or EISDIR; other errors are real.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return ErrnoToDos(errno);
  }
  std::string temp = dir + "." + base + ".XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return ErrnoToDos(errno);
  Remember(temp);
  if (fchmod(fd, perms) != 0) {
    int e = errno;
    close(fd);
    unlink(temp.c_str());
    Forget(temp);
    return ErrnoToDos(e);
  }
  t.fd = fd;
  t.path = temp;
  return dos::kOk;
}

int CommitTemporary(TempFile& t, const std::string& target) {
  if (t.path.empty()) {
    // Linked under a hidden name and renamed over the target at once: rename replaces
    // a file, linking does not.
    const std::string proc = "/proc/self/fd/" + std::to_string(t.fd);
    for (int tries = 0; t.path.empty(); ++tries) {
      std::string name = RandomHiddenName(target);
      Remember(name);
      if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        t.path = name;
      } else {
        int e = errno;
        Forget(name);
        if (e != EEXIST || tries > 100) return ErrnoToDos(e);
      }
    }
  }
  int r = rename(t.path.c_str(), target.c_str()) == 0 ? dos::kOk : ErrnoToDos(errno);
  if (r != dos::kOk) unlink(t.path.c_str());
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
  const int64_t start = ProgramStart();
  bool targetFree = false, asked = false;
  while (const dirent* e = readdir(d)) {
    if (!IsHiddenNameOf(e->d_name, base)) continue;
    const std::string path = dir + e->d_name;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_mtime >= start) continue;
    if (!asked) {
      // A program writing the target holds it locked: its temporary file is not stale.
      asked = true;
      int fd = -1;
      targetFree = LockHostFile(target, fd) != dos::kSharingViolation;
      if (fd >= 0) close(fd);
    }
    if (targetFree) unlink(path.c_str());
  }
  closedir(d);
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
