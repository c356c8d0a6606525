// Key storms on the installer: master and clone, each run on fresh files with
// random keys from fixed seeds until it ends (author mode, its configuration
// menu and the clone writer included, reached with F9 on the master). After
// every key no write may have fallen outside the screen and the window stack
// must stay bounded; afterwards every file copied into the target holds
// exactly its source's bytes, and the source files are either whole or gone
// (deleted on request).
#include <gtest/gtest.h>

#include <filesystem>

#include "random_keys.h"
#include "support/install_harness.h"
#include "toolkit/windows.h"

namespace vlt::test {
namespace {

constexpr int kKeysPerRun = 400;
constexpr int kMaxDepth = 16;
const std::vector<std::string> kFiles = {"A.TXT", "B.DAT", "READ.ME"};

size_t SizeOf(const std::string& name) { return 1000 + 70001 * name.size(); }

void StormOnce(unsigned seed, bool master) {
  ins::Package p = TestPackage(kFiles, master);
  p.offerDeletion = seed % 2 == 0;
  InstallHarness h(p);
  for (const std::string& f : kFiles) h.WriteSource(f, SizeOf(f));
  std::mt19937 rng(seed);
  int keys = 0;
  h.con.onKeysExhausted = [&] {
    const Screen& s = h.screen();
    if (s.refusedWrites != 0) {
      ADD_FAILURE() << "write outside the screen before key " << keys << "\n" << DumpScreen(s);
      throw KeyScriptExhausted{};
    }
    if (WindowDepth(h.ic->tk) > kMaxDepth) {
      ADD_FAILURE() << "window stack grew to " << WindowDepth(h.ic->tk) << "\n" << DumpScreen(s);
      throw KeyScriptExhausted{};
    }
    if (keys++ >= kKeysPerRun) throw KeyScriptExhausted{};
    // F9 (the master's way into author mode) now and then, besides the random keys.
    h.con.keys.push_back(keys % 7 == 1 && master ? KeyCode{0, 67} : RandomKey(rng));
  };
  h.Run();
  EXPECT_EQ(0, h.screen().refusedWrites);
  for (const auto& e : std::filesystem::recursive_directory_iterator(h.TargetDrive())) {
    const std::string name = e.path().filename().string();
    for (const std::string& f : kFiles) {
      if (name == f) {
        EXPECT_EQ(InstallHarness::Contents(f, SizeOf(f)), InstallHarness::ReadHost(e.path()))
            << e.path() << " is not a whole copy";
      }
    }
  }
  for (const std::string& f : kFiles) {
    const std::string src = h.SourceDir() + "/" + f;
    if (InstallHarness::HostExists(src)) {
      EXPECT_EQ(InstallHarness::Contents(f, SizeOf(f)), InstallHarness::ReadHost(src)) << src;
    }
  }
}

TEST(InstallerStorm, NoWriteOutsideTheScreenNoRunawayWindowsAndWholeCopies) {
  for (unsigned seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    StormOnce(seed, seed % 3 != 0);
  }
}

}  // namespace
}  // namespace vlt::test
