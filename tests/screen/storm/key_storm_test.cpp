// Key storms: the whole calculator on the headless console, fed thousands of
// random keys from fixed seeds (characters and digits, every extended key,
// F1-F10, Esc, Enter, Tab, Backspace, Ctrl-Y). After every key the screen
// must have refused no write outside its 80x25 cells and the window stack
// must stay within a bound (a window opened and never closed grows it). The
// run ends when the program exits or the keys run out; either way every
// DataFile and DataBase left in the directory must read back as a whole file
// of its kind, and the DataFiles that held data must still be there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "random_keys.h"
#include "support/calc_harness.h"
#include "toolkit/windows.h"

namespace vlt::test {
namespace {

constexpr int kKeysPerRun = 4000;
constexpr int kMaxDepth = 16;

// The problem with a file the run left behind, or "" when it reads back whole.
std::string CheckFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 15 + 2) return "";
  const FileKind kind = bytes.size() >= kDataBaseRecordSize
                            ? RecogniseHeader(reinterpret_cast<const uint8_t*>(bytes.data()))
                            : FileKind::Unrecognized;
  if (kind == FileKind::Unrecognized) return "";  // a report or a text export
  if (bytes.size() % RecordSize(kind) != 0) return "not whole records";
  return "";
}

struct StormResult {
  int keys = 0;
  int exitCode = -1;
  int runs = 0;
};

StormResult RunStorm(unsigned seed, CalcHarness& h) {
  h.WriteDataBase("CHIP.BSE", {{1, "7400", "TI", 0, 5.25, 0, 12, 22, 14},
                               {2, "NE555", "TI", 0, 16, 0, 3, 6, 8}});
  h.WriteDataFile("SAMPLE.DAT", 5, {{1, "7400", "TI", 2, 5.25, 5, 12, 22, 14},
                                    {2, "NE555", "TI", 1, 16, 5, 3, 6, 8},
                                    {3, "LM358", "TI", 4, 32, 5, 0.7, 1.2, 8}});
  h.WriteDataFile("SECOND.DAT", 12, {{1, "7404", "TI", 1, 5.25, 12, 12, 24, 14}});
  std::mt19937 rng(seed);
  StormResult r;
  h.con.onKeysExhausted = [&] {
    const Screen& s = h.c->pf.screen;
    if (s.refusedWrites != 0) {
      ADD_FAILURE() << "write outside the screen before key " << r.keys << "\n" << DumpScreen(s);
      throw KeyScriptExhausted{};
    }
    if (WindowDepth(h.c->tk) > kMaxDepth) {
      ADD_FAILURE() << "window stack grew to " << WindowDepth(h.c->tk) << "\n" << DumpScreen(s);
      throw KeyScriptExhausted{};
    }
    if (r.keys++ >= kKeysPerRun) throw KeyScriptExhausted{};
    h.con.keys.push_back(RandomKey(rng));
  };
  // The program is started again whenever it ends, until the keys are used up.
  for (int run = 0; r.keys < kKeysPerRun && run < 1000; ++run) {
    if (run > 0) h.Restart();
    h.con.Type(run % 2 ? "SAMPLE\rSECOND\r" : "SAMPLE\r\r");
    r.exitCode = h.Run();
    ++r.runs;
    if (r.exitCode < 0) break;
  }
  return r;
}

TEST(KeyStorm, NoWriteOutsideTheScreenNoRunawayWindowsAndEveryFileWhole) {
  for (unsigned seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    CalcHarness h;
    const StormResult r = RunStorm(seed, h);
    EXPECT_EQ(0, h.c->pf.screen.refusedWrites);
    for (const auto& e : std::filesystem::directory_iterator(h.dir.path)) {
      if (!e.is_regular_file()) continue;
      const std::string problem = CheckFile(e.path());
      EXPECT_EQ("", problem) << e.path().filename() << " after " << r.keys << " keys";
    }
    EXPECT_TRUE(h.Exists("CHIP.BSE"));
    EXPECT_TRUE(h.Exists("SAMPLE.DAT"));
    EXPECT_TRUE(h.Exists("SECOND.DAT"));
  }
}

}  // namespace
}  // namespace vlt::test
