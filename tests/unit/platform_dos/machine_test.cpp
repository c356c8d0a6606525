// The machine inventory: adapter and diskette counts from the console and the
// drive mapping, the BIOS date, and free memory within the process's limits.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos.h"
#include "platform/machine.h"

namespace vlt {
namespace {

TEST(Machine, AdapterAndDiskettesFollowConsoleAndDrives) {
  struct Case {
    bool colour;
    bool noColor;
    const char* drives;  // letters mapped
    int adapter, diskettes;
  };
  // Type 1 needs colour and no NO_COLOR; either one failing gives 8. Only A and B count as
  // diskettes, so "BD" gives 1.
  const Case cases[] = {
      {true, false, "", 1, 0},
      {true, true, "A", 8, 1},
      {false, false, "AB", 8, 2},
      {true, false, "BD", 1, 1},
  };
  for (const Case& c : cases) {
    Dos d;
    if (c.noColor) d.env["NO_COLOR"] = "1";
    // One variable per letter: "AB" sets VLT_DRIVE_A and VLT_DRIVE_B, and "" sets none.
    for (const char* l = c.drives; *l; ++l) d.env[std::string("VLT_DRIVE_") + *l] = "/tmp";
    MachineInfo m = TakeMachineInventory(d, c.colour);
    EXPECT_EQ(m.adapterType, c.adapter) << c.drives;
    EXPECT_EQ(m.colourAdapter, c.adapter == 1) << c.drives;
    EXPECT_EQ(m.disketteDrives, c.diskettes) << c.drives;
    EXPECT_EQ(m.processor, 4);
  }
}

TEST(Machine, BiosDateBecomesTwoDigitYear) {
  // Month and day are padded to two digits and the year keeps its last two; a month of 13 or
  // another layout gives an empty string.
  const struct { const char* in; const char* out; } cases[] = {
      {"03/14/2019", "03/14/19"},
      {"12/01/2000", "12/01/00"},
      {"1/2/1999", "01/02/99"},
      {"", ""},
      {"2019-03-14", ""},
      {"13/01/2019", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BiosDateOf(c.in), c.out) << c.in;
}

TEST(Machine, FreeMemoryStaysWithinTheAddressSpaceLimit) {
  EXPECT_GT(FreeMemoryBytes(), 0);
  EXPECT_GT(LargestBlockBytes(), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // In a child, so the limit does not reach the other tests.
    const int64_t kRoom = 64 << 20;
    int64_t before = FreeMemoryBytes();
    struct rlimit rl;
    getrlimit(RLIMIT_AS, &rl);
    FILE* f = std::fopen("/proc/self/status", "r");
    long long vmKb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmSize: %lld", &vmKb) == 1) break;
    std::fclose(f);
    // The limit covers address space already in use, so the current size is added to leave 64 MiB
    // of room. Only the soft limit is lowered.
    rl.rlim_cur = static_cast<rlim_t>(vmKb * 1024 + kRoom);
    setrlimit(RLIMIT_AS, &rl);
    int64_t after = FreeMemoryBytes();
    // The result must lie above 32 MiB and at most 64 MiB. A drop from the earlier figure is
    // required only if that was at least 64 MiB.
    bool ok = after <= kRoom && after > kRoom / 2 && (before < kRoom || after < before);
    // The exit status carries the verdict to the parent, and _exit ends the child without running
    // the test program's own exit handlers.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace vlt
