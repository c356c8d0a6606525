// The machine inventory, taken from the host: a colour console counts as a
// colour VGA and a console without colours (or NO_COLOR set) as an MDA; the
// diskette drives are the mapped A: and B:; serial ports are the ttyS devices
// the kernel found hardware for, parallel ports the lp devices or printers
// (each count capped at what the BIOS equipment word can hold); the BIOS date
// comes from the DMI table as MM/DD/YY. Free memory is what this process can
// still get: the smallest of the system's available memory, the address-space
// and data limits less what is in use, and the room left under the memory
// limit of every cgroup above the process. DOS would report the largest free
// block separately; here the host has no such figure and it is the same.
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/dos_internal.h"
#include "platform/machine.h"

namespace vlt {

int64_t ProcKiloBytes(const std::string& path, const std::string& key) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, key.size() + 1, key + ":") != 0) continue;
    return std::atoll(line.c_str() + key.size() + 1) * 1024;
  }
  return -1;
}

namespace {

// The first line of a small host file, or "".
std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// Entries of a directory whose names start with prefix and pass a test.
template <typename Test>
int CountEntries(const std::string& dir, const std::string& prefix, Test test) {
  DIR* dh = opendir(dir.c_str());
  if (dh == nullptr) return 0;
  int n = 0;
  while (dirent* e = readdir(dh)) {
    std::string name = e->d_name;
    if (name[0] == '.' || name.size() <= prefix.size()) continue;
    if (name.compare(0, prefix.size(), prefix) == 0 && test(name)) ++n;
  }
  closedir(dh);
  return n;
}

// True when a path exists.
bool Present(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Serial ports with hardware behind them: a device link and a known UART type.
int SerialPorts() {
  return CountEntries("/sys/class/tty", "ttyS", [](const std::string& name) {
    std::string base = "/sys/class/tty/" + name;
    if (!Present(base + "/device")) return false;
    std::string type = FirstLine(base + "/type");
    return type.empty() || type != "0";
  });
}

// Parallel ports: /dev/lp* devices, else the printers the kernel knows.
int ParallelPorts() {
  auto any = [](const std::string&) { return true; };
  int lp = CountEntries("/dev", "lp", [](const std::string& name) {
    return name.find_first_not_of("0123456789", 2) == std::string::npos;
  });
  return lp > 0 ? lp : CountEntries("/sys/class/printer", "", any);
}

// Room left under a resource limit, given the amount in use; -1 when unlimited.
int64_t RoomUnder(int resource, int64_t used) {
  struct rlimit rl;
  if (getrlimit(resource, &rl) != 0 || rl.rlim_cur == RLIM_INFINITY) return -1;
  return static_cast<int64_t>(rl.rlim_cur) - std::max<int64_t>(used, 0);
}

// The smallest room left under memory.max of this process's cgroup and its parents; -1 when unlimited.
int64_t CgroupRoom() {
  std::ifstream in("/proc/self/cgroup");
  std::string line, path;
  while (std::getline(in, line))
    if (line.compare(0, 3, "0::") == 0) path = line.substr(3);
  if (path.empty()) return -1;
  int64_t room = -1;
  while (true) {
    std::string dir = "/sys/fs/cgroup" + (path == "/" ? std::string() : path);
    std::string max = FirstLine(dir + "/memory.max");
    std::string cur = FirstLine(dir + "/memory.current");
    if (!max.empty() && max != "max" && !cur.empty()) {
      int64_t r = std::atoll(max.c_str()) - std::atoll(cur.c_str());
      room = room < 0 ? r : std::min(room, r);
    }
    if (path == "/" || path.empty()) break;
    size_t slash = path.rfind('/');
    path = slash == 0 ? "/" : path.substr(0, slash);
  }
  return room;
}

}  // namespace

std::string BiosDateOf(const std::string& text) {
  int m = 0, d = 0, y = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%d/%d/%d%c", &m, &d, &y, &tail) != 3) return "";
  if (m < 1 || m > 12 || d < 1 || d > 31 || y < 0) return "";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", m, d, y % 100);
  return buf;
}

MachineInfo TakeMachineInventory(const Dos& d, bool colour) {
  MachineInfo m;
  m.colourAdapter = colour && dosi::EnvValue(d, "NO_COLOR").empty();
  m.adapterType = m.colourAdapter ? 1 : 8;
  m.disketteDrives = (dosi::EnvValue(d, "VLT_DRIVE_A").empty() ? 0 : 1) +
                     (dosi::EnvValue(d, "VLT_DRIVE_B").empty() ? 0 : 1);
  m.serialPorts = std::min(SerialPorts(), 7);
  m.parallelPorts = std::min(ParallelPorts(), 3);
  m.biosDate = BiosDateOf(FirstLine("/sys/class/dmi/id/bios_date"));
  m.processor = 4;
  return m;
}

int64_t FreeMemoryBytes() {
  int64_t free = ProcKiloBytes("/proc/meminfo", "MemAvailable");
  if (free < 0) free = static_cast<int64_t>(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
  const int64_t limits[] = {
      RoomUnder(RLIMIT_AS, ProcKiloBytes("/proc/self/status", "VmSize")),
      RoomUnder(RLIMIT_DATA, ProcKiloBytes("/proc/self/status", "VmData")),
      CgroupRoom(),
  };
  for (int64_t l : limits)
    if (l >= 0) free = std::min(free, l);
  return std::max<int64_t>(free, 0);
}

int64_t LargestBlockBytes() { return FreeMemoryBytes(); }

}  // namespace vlt
