// A calculator run for the shell's screen tests: CHIP.BSE with one part and
// DataFiles SAMPLE.DAT and SECOND.DAT in the drive, a key script that loads
// one or both of them, and marks in the script where a test wants to see the
// screen (the screen as it was just before that key was read).
#pragma once
#include <string>
#include <vector>

#include "support/calc_harness.h"

namespace vlt::test {

using Env = std::vector<std::pair<std::string, std::string>>;

struct ShellRun {
  CalcHarness h;

  explicit ShellRun(const Env& env = {}) : h(env) {
    h.con.snapshotOnRead = true;
    h.WriteDataBase("CHIP.BSE", {{1, "7400", "TI", 0, 5.25, 0, 12, 22, 14}});
    h.WriteDataFile("SAMPLE.DAT", 5, {{1, "7400", "TI", 2, 5.25, 5, 12, 22, 14}});
    h.WriteDataFile("SECOND.DAT", 5, {{1, "7404", "TI", 1, 5.25, 5, 12, 24, 14}});
  }
  // The index of the next key queued: Screen(Mark()) is the screen at its read.
  size_t Mark() const { return h.con.keys.size(); }
  const Screen& At(size_t mark) const { return h.con.snapshots.at(mark); }
  // Names the DataFiles at the INPUT FILE INITIALIZATION prompts.
  void LoadOne() { h.con.Type("SAMPLE\r\r"); }
  void LoadTwo() { h.con.Type("SAMPLE\rSECOND\r"); }
  // Types a command at the ACTION prompt and returns the mark of the key after it.
  size_t Command(const std::string& text) {
    h.con.Type(text + "\r");
    return Mark();
  }
};


// Every text of `shown` stands on the screen and none of `notShown`.
inline ::testing::AssertionResult ShowsTexts(const Screen& s, const std::vector<std::string>& shown,
                                             const std::vector<std::string>& notShown = {}) {
  for (const std::string& t : shown)
    if (!Shows(s, t)) return ::testing::AssertionFailure() << "missing \"" << t << "\"\n" << DumpScreen(s);
  for (const std::string& t : notShown)
    if (Shows(s, t)) return ::testing::AssertionFailure() << "unexpected \"" << t << "\"\n" << DumpScreen(s);
  return ::testing::AssertionSuccess();
}

// Index of the first pause at which every one of the texts was on the screen, or -1.
inline int FirstPauseShowing(const HeadlessConsole& con, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < con.pauseSnapshots.size(); ++i) {
    bool all = true;
    for (const std::string& t : texts) all = all && Shows(con.pauseSnapshots[i], t);
    if (all) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vlt::test
