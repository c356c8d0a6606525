// Advisory locks of files open for writing. A lock is an flock on an open file
// description: two programs (or two openings inside one) exclude each other,
// and it goes with the descriptor's last close. A file replaced by rename is a
// new inode, so the writer locks the new file before the rename and hands that
// descriptor over; a program that locked the old inode just as it was
// replaced finds the name pointing elsewhere and locks again.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/dos_internal.h"

namespace vlt {

namespace {

// Closes every lock of a table and empties it.
void CloseLocks(std::map<std::string, int>& locks) {
  for (const auto& held : locks)
    if (held.second >= 0) close(held.second);
  locks.clear();
}

}  // namespace

Dos::Dos(Dos&& other) noexcept
    : env(std::move(other.env)),
      hostCwd(std::move(other.hostCwd)),
      programHostPath(std::move(other.programHostPath)),
      locks(std::exchange(other.locks, {})) {}

Dos& Dos::operator=(Dos&& other) noexcept {
  if (this != &other) {
    CloseLocks(locks);
    env = std::move(other.env);
    hostCwd = std::move(other.hostCwd);
    programHostPath = std::move(other.programHostPath);
    locks = std::exchange(other.locks, {});
  }
  return *this;
}

Dos::~Dos() { CloseLocks(locks); }

Dos Dos::Peer() const {
  Dos peer;
  peer.env = env;
  peer.hostCwd = hostCwd;
  peer.programHostPath = programHostPath;
  return peer;
}

namespace dosi {

DosStatus LockHostFile(const std::string& host, int& fd) {
  fd = -1;
  for (int tries = 0; tries < 100; ++tries) {
    int f = open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (f < 0) return HostFailure(host, errno);
    if (flock(f, LOCK_EX | LOCK_NB) != 0) {
      int e = errno;
      close(f);
      if (e == EWOULDBLOCK) return dos::kSharingViolation;
      return dos::kOk;  // a file system without locks: nothing to hold
    }
    struct stat byFd, byName;
    if (fstat(f, &byFd) == 0 && stat(host.c_str(), &byName) == 0 && byFd.st_dev == byName.st_dev &&
        byFd.st_ino == byName.st_ino) {
      fd = f;
      return dos::kOk;
    }
    close(f);  // replaced while it was being locked: lock the new file
  }
  return dos::kSharingViolation;
}

}  // namespace dosi

namespace {

// The lock this program holds on the file at a host path, or the table's end.
std::map<std::string, int>::iterator HeldLock(Dos& d, const std::string& host) {
  struct stat target;
  if (stat(host.c_str(), &target) != 0) return d.locks.end();
  for (auto it = d.locks.begin(); it != d.locks.end(); ++it) {
    struct stat held;
    if (it->second >= 0 && fstat(it->second, &held) == 0 && held.st_dev == target.st_dev &&
        held.st_ino == target.st_ino && held.st_nlink > 0)
      return it;
  }
  return d.locks.end();
}

}  // namespace

DosStatus DosLockFile(Dos& d, const std::string& name) {
  dosi::Drive dr;
  std::string host;
  int r = dosi::LocateName(d, name, false, false, dr, host);
  if (r != dos::kOk) return r;
  if (HeldLock(d, host) != d.locks.end()) return dos::kOk;
  int fd = -1;
  const DosStatus locked = dosi::LockHostFile(host, fd);
  if (!locked.ok()) return locked;
  const std::string key = DosExpand(d, name);
  auto old = d.locks.find(key);
  if (old != d.locks.end() && old->second >= 0) close(old->second);
  d.locks[key] = fd;
  return dos::kOk;
}

void DosUnlockFile(Dos& d, const std::string& name) {
  auto it = d.locks.find(DosExpand(d, name));
  if (it == d.locks.end()) return;
  if (it->second >= 0) close(it->second);
  d.locks.erase(it);
}

namespace dosi {

DosStatus LockTarget(Dos* d, const std::string& host, DosFileState& f) {
  auto held = d != nullptr ? HeldLock(*d, host) : std::map<std::string, int>::iterator{};
  if (d == nullptr || held == d->locks.end()) {
    int fd = -1;
    DosStatus r = LockHostFile(host, fd);
    if (r == dos::kSharingViolation) return r;
    if (fd < 0) return dos::kOk;  // no file yet, or no locks on this file system
    if (d == nullptr) {
      f.hostLockFd = fd;
      return dos::kOk;
    }
    held = d->locks.insert_or_assign("\x01write " + host, fd).first;
    f.lockForWrite = true;
  }
  f.lockTable = &d->locks;
  f.lockName = held->first;
  return dos::kOk;
}

void DropTargetLock(DosFileState& f) {
  if (f.lockTable != nullptr && f.lockForWrite) {
    auto held = f.lockTable->find(f.lockName);
    if (held != f.lockTable->end()) {
      if (held->second >= 0) close(held->second);
      f.lockTable->erase(held);
    }
  }
  if (f.hostLockFd >= 0) close(f.hostLockFd);
  f.hostLockFd = -1;
  f.lockTable = nullptr;
  f.lockName.clear();
  f.lockForWrite = false;
}

}  // namespace dosi

}  // namespace vlt
