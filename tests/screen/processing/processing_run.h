// A processing session on the headless console: DataFiles written into the
// test drive and loaded into the input slots, a key script, and the screens
// as they stood at each key read and at each timed pause. Screen positions of
// the session's windows are given here once.
#pragma once
#include <string>
#include <vector>

#include "calc/records/records.h"
#include "calc/processing/processing.h"
#include "support/calc_harness.h"

namespace vlt::test {

// Cells of the results window's value row on the screen (window at column 1, row 4).
namespace results_at {
constexpr int kRow = 11;
constexpr int kTypCurrent = 3, kMaxCurrent = 13, kTypPower = 23, kMaxPower = 33, kDelta = 43,
              kCalCurrent = 51, kCalPower = 61, kChips = 71;
}  // namespace results_at

using Env = std::vector<std::pair<std::string, std::string>>;

struct ProcessingRun {
  CalcHarness h;

  explicit ProcessingRun(const Env& env = {}) : h(env) {
    h.con.snapshotOnRead = true;
    h.con.snapshotOnPause = true;
  }

  void LoadSlot(int k, const std::string& file, double vcc, const std::vector<ChipLine>& lines) {
    h.LoadSlot(k, file, vcc, lines);
  }
  // Slot 1 holds the worked example, slot 2 the second file.
  void LoadBoth() {
    LoadSlot(1, "SAMPLE.DAT", 5.0, kExample);
    LoadSlot(2, "SECOND.DAT", 12.0, kSecond);
  }

  // Runs the session; true when it ended with every scripted key read. The DataFile is
  // the one command 6 names: slot 1 while one DataFile is loaded, else none.
  bool Process() {
    const bool done = h.Call([](CalcContext& c) {
      const std::optional<Slot> file = c.data.loadedFileCount == 1 ? std::optional(Slot::First) : std::nullopt;
      ProcessDataFiles(c.tk, c.data, c.proc, file);
    });
    return done && h.con.keys.empty();
  }

  const std::vector<Screen>& reads() const { return h.con.snapshots; }
  // The first screen at a key read (from index `from` on) that shows text; null when none.
  const Screen* ReadShowing(const std::string& text, size_t from = 0) const {
    return FirstShowing(h.con.snapshots, text, from);
  }
  // The first screen at a timed pause that shows text; null when none.
  const Screen* PauseShowing(const std::string& text) const {
    return FirstShowing(h.con.pauseSnapshots, text, 0);
  }

 private:
  static const Screen* FirstShowing(const std::vector<Screen>& shots, const std::string& text,
                                    size_t from) {
    for (size_t i = from; i < shots.size(); ++i) {
      if (Find(shots[i], text).first != 0) return &shots[i];
    }
    return nullptr;
  }
};

}  // namespace vlt::test
