// The machine inventory: what the BIOS and DOS would tell about the hardware.
#pragma once
#include <cstdint>
#include <string>

namespace vlt {

struct Dos;

struct MachineInfo {
  bool colourAdapter = true;  // a terminal with colours counts as a colour VGA
  int adapterType = 1;        // 1 VGA colour ... 8 MDA, as the start-up tests number them
  int disketteDrives = 0;     // mapped A:/B:
  int serialPorts = 0;
  int parallelPorts = 0;
  std::string biosDate;       // "MM/DD/YY" where the host tells it, else empty
  int processor = 4;          // 4 = 80486 or later
};

// "MM/DD/YY" from a host BIOS date such as "03/14/2019"; "" when it is not one.
std::string BiosDateOf(const std::string& text);
// Take the inventory; colour tells whether the console shows colours.
MachineInfo TakeMachineInventory(const Dos& d, bool colour);
// Memory this process can still get, and the largest block, in bytes.
int64_t FreeMemoryBytes();
int64_t LargestBlockBytes();
// A "Key:   1234 kB" figure of a /proc file in bytes (VmSize of /proc/self/status,
// MemAvailable of /proc/meminfo), or -1.
int64_t ProcKiloBytes(const std::string& path, const std::string& key);

}  // namespace vlt
