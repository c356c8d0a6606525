// A merge, resequence or export on the headless console: DataFiles and a
// DataBase written into the test drive and loaded as input initialization
// leaves them, a key script, the screens at each key read and each timed
// pause, and the records of a list in a short form to compare after the
// action. Screen positions of the maintenance windows are given here once.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "calc/maintenance/merge.h"
#include "calc/maintenance/resequence.h"
#include "calc/maintenance/text_export.h"
#include "support/calc_harness.h"

namespace vlt::test {

using Env = std::vector<std::pair<std::string, std::string>>;

// Where the windows' text stands on the screen: inner column 1 is screen column kCol,
// inner row r is screen row kTop + r.
namespace at {
constexpr int kPromptCol = 15, kPromptTop = 4;            // MERGER FILE PROMPT
constexpr int kModeCol = 15, kModeTop = 7;                // MERGE MODE MENU
constexpr int kResultsCol = 23, kResultsTop = 10;         // DATAFILE MERGE RESULTS
constexpr int kInteractiveCol = 2, kInteractiveTop = 2;   // MERGE INTERACTIVE RESULTS
constexpr int kDataBaseCol = 17, kDataBaseTop = 5;        // DATABASE MERGE RESULTS
constexpr int kBoxCol = 17, kBoxTop = 16;                 // MERGE COMPLETION and the untitled box
constexpr int kNoticeCol = 17, kNoticeTop = 15;           // NOTICE
constexpr int kOwnFileCol = 26, kOwnFileTop = 8;          // ERROR, the Merger is the Mergee
constexpr int kEmptyCol = 32, kEmptyTop = 10;             // ERROR, the Merger is empty
constexpr int kResequencedCol = 24, kResequencedTop = 16; // item numbers resequenced
constexpr int kIoCol = 22, kIoTop = 10;                   // I/O INFORMATION of the export
}  // namespace at

struct MaintenanceRun {
  CalcHarness h;

  explicit MaintenanceRun(const Env& env = {}) : h(env) {
    h.con.snapshotOnRead = true;
    h.con.snapshotOnPause = true;
    h.LoadDataBase("CHIP.BSE", {});
    for (FileState& s : h.c->data.input) s.list = CreateEmptyList(FileKind::DataFile);
  }
  CalcContext& c() { return *h.c; }
  FileState& Slot(int k) { return h.c->data.File(InputSlot(k)); }

  // Runs the action; true when it returned with every scripted key read.
  bool Run(const std::function<void(CalcContext&)>& action) {
    return h.Call(action) && h.con.keys.empty();
  }
  bool MergeInto(int slot) {
    return Run([slot](CalcContext& c) { MergeDataFiles(c.tk, c.data, InputSlot(slot)); });
  }
  bool MergeDataBase() { return Run([](CalcContext& c) { vlt::MergeDataBase(c.tk, c.data); }); }

  // The first screen at a key read (from index `from` on) that shows text; null when none.
  const Screen* ReadShowing(const std::string& text, size_t from = 0) const {
    return FirstShowing(h.con.snapshots, text, from);
  }
  const Screen* PauseShowing(const std::string& text) const {
    return FirstShowing(h.con.pauseSnapshots, text, 0);
  }
  // How many key-read screens show text.
  int ReadsShowing(const std::string& text) const {
    int n = 0;
    for (const Screen& s : h.con.snapshots) n += Find(s, text).first != 0;
    return n;
  }

  // The records of a list as "item part qty" (DataFile) or "item part" (DataBase),
  // the part number with its trailing blanks cut.
  static std::vector<std::string> Records(const RecordList& list) {
    std::vector<std::string> out;
    for (const RecordNode* n = list.head; n != nullptr; n = n->next) {
      std::string part = PartNumber(*n);
      part.erase(part.find_last_not_of(' ') + 1);
      std::string line = std::to_string(ItemNumber(*n)) + " " + part;
      if (list.kind == FileKind::DataFile) line += " " + std::to_string(Quantity(*n));
      out.push_back(line);
      if (n == list.tail) break;
    }
    return out;
  }

 private:
  static const Screen* FirstShowing(const std::vector<Screen>& shots, const std::string& text,
                                    size_t from) {
    for (size_t i = from; i < shots.size(); ++i)
      if (Find(shots[i], text).first != 0) return &shots[i];
    return nullptr;
  }
};

}  // namespace vlt::test
