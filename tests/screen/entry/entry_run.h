// A data-entry session on the headless console: slot 1 and the DataBase
// filled with test records, the Annexing window opened as the main loop opens
// it, a key script, and the screens as they stood at each key read and each
// timed pause. Positions inside the Annexing window are given here once.
#pragma once
#include <string>
#include <vector>

#include "calc/records/records.h"
#include "calc/entry/annex.h"
#include "calc/shell/shell_windows.h"
#include "platform/real6.h"
#include "screen/shell/shell_fixture.h"
#include "support/calc_harness.h"
#include "toolkit/windows.h"

namespace vlt::test {

// Screen cells of the Annexing window's inner area (window at column 5, row 7).
namespace annex_at {
constexpr int kLeft = 6, kTop = 8;
constexpr int Col(int innerCol) { return kLeft + innerCol - 1; }
constexpr int Row(int innerRow) { return kTop + innerRow - 1; }
constexpr int kDataRow = Row(6), kMessageRow = Row(9), kBarRow = Row(11);
constexpr int kItem = Col(3), kPart = Col(8), kMaker = Col(24), kAssigned = Col(37), kMaxVcc = Col(43),
              kTypIcc = Col(49), kMaxIcc = Col(56), kPins = Col(63), kQty = Col(66);
}  // namespace annex_at

// The DataBase of most tests: two parts in capitals.
inline const std::vector<ChipLine> kChips = {
    {1, "SN7400", "TI", 0, 7.0, 0, 1.6, 4.4, 14},
    {2, "NE555", "TI", 0, 18.0, 0, 3, 6, 8}};

struct EntryRun {
  CalcHarness h;
  FileState& slot;
  FileState& base;

  explicit EntryRun(const std::vector<ChipLine>& dataFile = {}, const std::vector<ChipLine>& dataBase = kChips)
      : slot(h.c->data.File(Slot::First)), base(h.c->data.dataBase) {
    h.con.snapshotOnRead = true;
    h.con.snapshotOnPause = true;
    h.c->settings.transferConfirm = true;
    slot.name = "C:\\PARTS.DAT";
    slot.assignedVcc = 5.0;
    Fill(slot, FileKind::DataFile, dataFile);
    base.name = "C:\\CHIP.BSE";
    Fill(base, FileKind::DataBase, dataBase);
    h.c->data.loadedFileCount = 1;
  }

  static void Fill(FileState& f, FileKind kind, const std::vector<ChipLine>& lines) {
    f.list = ListOf(kind, lines);
    f.isEmpty = IsBlank(f.list);
  }

  // Script helpers.
  void Type(const std::string& text) { h.con.Type(text); }
  void Enter() { h.con.Key(13); }
  void Esc() { h.con.Key(27); }
  void Ext(uint8_t scan) { h.con.Ext(scan); }
  // A new part typed in full: manufacturer, MAX Vcc, TYP Icc, MAX Icc, pins (the preset 14
  // when empty), quantity.
  void TypeNewPart(const std::string& part, const std::string& maker, const std::string& maxVcc,
                   const std::string& typ, const std::string& max, const std::string& pins = "",
                   const std::string& qty = "") {
    Type(part + "\r" + maker + "\r" + maxVcc + "\r" + typ + "\r" + max + "\r");
    if (!pins.empty()) {
      h.con.Key(25);  // Ctrl-Y empties the preset
      Type(pins);
    }
    Type("\r" + qty + "\r");
  }
  // The index of the next key queued: At(Mark()) is the screen at its read.
  size_t Mark() const { return h.con.snapshots.size() + h.con.keys.size(); }
  const Screen& At(size_t mark) const { return h.con.snapshots.at(mark); }

  // Runs one session on slot 1 inside the Annexing window; true when every key was read.
  bool Annex() {
    const bool done = h.Call([](CalcContext& c) {
      OpenWindow(c.tk, win::kAnnexing, " Annexing " + c.data.File(Slot::First).name + " ");
      AnnexRecords(c.tk, c.entry, c.settings, c.data.File(Slot::First), c.data.dataBase, 11);
      CloseWindow(c.tk);
    });
    return done && h.con.keys.empty();
  }

  // The records of a list, read back.
  static std::vector<ChipLine> Lines(const FileState& f) {
    std::vector<ChipLine> out;
    const FileKind k = f.list.kind;
    for (const RecordNode* n = f.list.head; n != nullptr; n = n->next) {
      out.push_back({ItemNumber(*n), PartNumber(*n), Manufacturer(*n),
                     k == FileKind::DataFile ? Quantity(*n) : int16_t{0}, MaxVcc(*n, k),
                     k == FileKind::DataFile ? AssignedVcc(*n) : 0.0, TypIcc(*n, k), MaxIcc(*n, k),
                     Pins(*n, k)});
    }
    return out;
  }
};

// The text of a record field as stored: a part number of 15, a manufacturer of 12.
inline std::string Part15(const std::string& s) { return s + std::string(15 - s.size(), ' '); }
inline std::string Maker12(const std::string& s) { return s + std::string(12 - s.size(), ' '); }

// A number as a record holds it.
inline double R6(double v) {
  uint8_t b[6];
  DoubleToReal6(v, b);
  return Real6ToDouble(b);
}

// The number of PROMPT ERROR boxes shown (each stands for its pause of 1300 ms).
inline int PromptErrors(const HeadlessConsole& con) {
  int n = 0;
  for (size_t i = 0; i < con.pauseSnapshots.size(); ++i)
    n += con.pauses[i] == 1300 && Shows(con.pauseSnapshots[i], " PROMPT ERROR ") ? 1 : 0;
  return n;
}

}  // namespace vlt::test

namespace vlt::test {

// The stored record equals the expected line (texts compared blank padded).
inline ::testing::AssertionResult SameLine(const ChipLine& got, const ChipLine& want, bool dataFile = true) {
  const bool same = got.item == want.item && got.part == Part15(want.part) &&
                    got.maker == Maker12(want.maker) && got.maxVcc == R6(want.maxVcc) &&
                    got.typIcc == R6(want.typIcc) && got.maxIcc == R6(want.maxIcc) && got.pins == want.pins &&
                    (!dataFile || (got.qty == want.qty && got.assignedVcc == R6(want.assignedVcc)));
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << got.item << " '" << got.part << "' '" << got.maker << "' qty " << got.qty << " max "
         << got.maxVcc << " assigned " << got.assignedVcc << " typ " << got.typIcc << " maxIcc "
         << got.maxIcc << " pins " << got.pins;
}

}  // namespace vlt::test
