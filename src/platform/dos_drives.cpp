// Drives of the DOS layer. Each letter L is described by the environment:
// VLT_DRIVE_<L> names its host directory, VLT_DRIVE_<L>_FREE the free space it
// reports and enforces, VLT_DRIVE_<L>_READONLY and VLT_DRIVE_<L>_NOTREADY its
// state. An unmapped C: is the host root; unmapped A: and B: are diskette
// drives without a disk; every other unmapped letter is an invalid drive. A
// mapped directory that does not exist makes the drive not ready.
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <climits>
#include <cstdlib>

#include "platform/dos_internal.h"

namespace vlt {
namespace dosi {

std::string EnvValue(const Dos& d, const std::string& key) {
  auto it = d.env.find(key);
  return it == d.env.end() ? std::string() : it->second;
}

// True when a switch variable is set to anything but "" or "0".
static bool EnvSwitch(const Dos& d, const std::string& key) {
  std::string v = EnvValue(d, key);
  return !v.empty() && v != "0";
}

// A non-negative byte count from the environment, or -1.
static int64_t EnvBytes(const Dos& d, const std::string& key) {
  std::string v = EnvValue(d, key);
  if (v.empty()) return -1;
  char* end = nullptr;
  long long n = std::strtoll(v.c_str(), &end, 10);
  if (*end != '\0' || n < 0) return -1;
  return n;
}

Drive DriveInfo(const Dos& d, char letter) {
  Drive dr;
  dr.letter = letter;
  if (letter < 'A' || letter > 'Z') return dr;
  std::string key = std::string("VLT_DRIVE_") + letter;
  std::string dir = EnvValue(d, key);
  if (dir.empty()) {
    if (letter == 'A' || letter == 'B') {
      dr.status = dos::kDriveNotReady;
      return dr;
    }
    if (letter != 'C') return dr;
    dir = "/";
  }
  dr.mapped = true;
  dr.readOnly = EnvSwitch(d, key + "_READONLY");
  dr.freeLimit = EnvBytes(d, key + "_FREE");
  char real[PATH_MAX];
  struct stat st;
  if (realpath(dir.c_str(), real) == nullptr || stat(real, &st) != 0 || !S_ISDIR(st.st_mode)) {
    dr.root = CleanHostPath(dir);
    dr.status = dos::kDriveNotReady;
    return dr;
  }
  dr.root = real;
  dr.status = EnvSwitch(d, key + "_NOTREADY") ? dos::kDriveNotReady : dos::kOk;
  return dr;
}

}  // namespace dosi

int64_t DosDiskFree(const Dos& d, int drive) {
  if (drive < 0 || drive > 26) return -1;
  char letter = drive == 0 ? DosDefaultDrive(d) : static_cast<char>('A' + drive - 1);
  dosi::Drive dr = dosi::DriveInfo(d, letter);
  if (dr.status != dos::kOk) return -1;
  if (dr.freeLimit >= 0) return dr.freeLimit;
  struct statvfs vs;
  if (statvfs(dr.root.c_str(), &vs) != 0) return -1;
  return static_cast<int64_t>(vs.f_bavail) * static_cast<int64_t>(vs.f_frsize);
}

int DosProbeDiskette(const Dos& d, int drive, bool writeBack) {
  if (drive < 0 || drive > 1) return -1;
  dosi::Drive dr = dosi::DriveInfo(d, static_cast<char>('A' + drive));
  if (dr.status != dos::kOk) return 128;
  return writeBack && dr.readOnly ? 3 : 0;
}

int DosProbeDisketteTwice(const Dos& d, int drive, bool writeBack) {
  int status = DosProbeDiskette(d, drive, writeBack);
  if (status == 6) status = DosProbeDiskette(d, drive, writeBack);
  return status;
}

int DisketteOf(const std::string& name) {
  std::string upper = name;
  for (char& ch : upper)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  if (upper.find("A:") != std::string::npos) return 0;
  if (upper.find("B:") != std::string::npos) return 1;
  return -1;
}

char DosLastDrive(const Dos& d) {
  char last = 'C';
  for (char l = 'D'; l <= 'Z'; ++l)
    if (!dosi::EnvValue(d, std::string("VLT_DRIVE_") + l).empty()) last = l;
  return last;
}

bool DosDriveExists(const Dos& d, char letter) { return dosi::DriveInfo(d, letter).mapped; }

int DosVersion() { return 622; }

}  // namespace vlt
