// A viewer run on the headless console: a DataFile list (slot 1) or the
// DataBase list of n made-up records, the Viewing window opened as the main
// loop opens it, and a key script written as key names. Record i has item
// number i, so a page is read back as the item numbers on its 14 data rows.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "calc/shell/main_loop.h"
#include "calc/shell/shell_windows.h"
#include "support/calc_harness.h"

namespace vlt::test {

// Window row 1, column 1 of the Viewing windows on the screen.
constexpr int kDataFileLeft = 6, kDataBaseLeft = 11, kTop = 3;
constexpr uint8_t kBarAttr = 0x70;  // the field bar: black on light grey

struct ViewerRun {
  CalcHarness h;
  bool dataBase = false;

  explicit ViewerRun(int records, bool isDataBase = false) : dataBase(isDataBase) {
    h.con.snapshotOnRead = true;
    h.con.snapshotOnPause = true;
    FileState& f = file();
    f.name = isDataBase ? "C:\\CHIP.BSE" : "C:\\PARTS.DAT";
    f.list = CreateEmptyList(isDataBase ? FileKind::DataBase : FileKind::DataFile);
    for (int i = 1; i <= records; ++i) {
      RecordNode& n = *AppendRecord(f.list);
      const FileKind k = f.list.kind;
      SetItemNumber(n, static_cast<int16_t>(i));
      SetPartNumber(n, "P" + std::to_string(i));
      SetManufacturer(n, "MAKER");
      SetMaxVcc(n, k, 5.25);
      SetTypIcc(n, k, i);
      SetMaxIcc(n, k, 2.0 * i);
      SetPins(n, k, 14);
      if (!isDataBase) {
        SetAssignedVcc(n, 5);
        SetQuantity(n, static_cast<int16_t>(i));
      }
    }
    f.isEmpty = records == 0;
  }

  FileState& file() { return dataBase ? h.c->data.dataBase : h.c->data.File(Slot::First); }
  int left() const { return dataBase ? kDataBaseLeft : kDataFileLeft; }

  // Queues keys by name, separated by blanks: PgDn PgUp Up Down Left Right Home End Enter
  // Esc Tab STab CLeft CRight Ins Del Bksp CtrlY Space F1..F10; 'text types text literally.
  void Keys(const std::string& names) {
    std::istringstream in(names);
    std::string k;
    while (in >> k) {
      static const std::vector<std::pair<std::string, uint8_t>> kExtended = {
          {"PgDn", key::kPgDn}, {"PgUp", key::kPgUp},   {"Up", key::kUp},       {"Down", key::kDown},
          {"Left", key::kLeft}, {"Right", key::kRight}, {"Home", key::kHome},   {"End", key::kEnd},
          {"STab", key::kShiftTab}, {"CLeft", key::kCtrlLeft}, {"CRight", key::kCtrlRight},
          {"Ins", key::kIns},   {"Del", key::kDel}};
      static const std::vector<std::pair<std::string, uint8_t>> kCharacters = {
          {"Enter", key::kEnter}, {"Esc", key::kEsc}, {"Tab", key::kTab},
          {"Bksp", key::kBackspace}, {"CtrlY", key::kCtrlY}, {"Space", ' '}};
      bool found = false;
      for (const auto& [name, scan] : kExtended)
        if (k == name) h.con.Ext(scan), found = true;
      for (const auto& [name, ch] : kCharacters)
        if (k == name) h.con.Key(ch), found = true;
      if (found) continue;
      if (k[0] == '\'') {
        h.con.Type(k.substr(1));
      } else if (k[0] == 'F' && k.size() > 1) {
        h.con.Ext(static_cast<uint8_t>(key::kF1 + std::stoi(k.substr(1)) - 1));
      } else {
        ADD_FAILURE() << "unknown key name " << k;
      }
    }
  }
  // The index of the next key queued: At(Mark()) is the screen when it is read.
  size_t Mark() const { return h.con.keys.size(); }
  const Screen& At(size_t mark) const { return h.con.snapshots.at(mark); }

  // Runs the viewer as the main loop does; false when the key script ran out.
  bool View() {
    return h.Call([this](CalcContext& c) {
      ViewInWindow(c.tk, c.settings, file(), dataBase ? win::kViewingDataBase : win::kViewingDataFile);
    });
  }

  // The item numbers on data rows 1..14 of a screen; 0 for a blank row.
  std::vector<int> Items(const Screen& s) const {
    std::vector<int> items;
    for (int r = 6; r <= 19; ++r) {
      const std::string cell = TextAt(s, left() + 2, kTop + r - 1, 4);
      items.push_back(cell == "    " ? 0 : std::stoi(cell));
    }
    return items;
  }
  // The window column and row of the field bar's first cell, or {0, 0}.
  std::pair<int, int> Bar(const Screen& s) const {
    for (int r = 6; r <= 19; ++r)
      for (int col = 3; col <= 70; ++col)
        if (AttrAt(s, left() + col - 1, kTop + r - 1) == kBarAttr) return {col, r};
    return {0, 0};
  }
  // The text of window row `row` from column `col`, `len` characters long.
  std::string Text(const Screen& s, int col, int row, int len) const {
    return TextAt(s, left() + col - 1, kTop + row - 1, len);
  }
  uint8_t Attr(const Screen& s, int col, int row) const {
    return AttrAt(s, left() + col - 1, kTop + row - 1);
  }
  // How many pauses showed the text somewhere on the screen.
  int PausesShowing(const std::string& text) const {
    int n = 0;
    for (const Screen& s : h.con.pauseSnapshots) n += Find(s, text).first != 0;
    return n;
  }
  int EndOfListShown() const { return PausesShowing("  END OF LIST  "); }
  // The records of the list by item number, in list order.
  std::vector<int> ListItems() {
    std::vector<int> items;
    for (const RecordNode* n = file().list.head; n != nullptr; n = n->next) items.push_back(ItemNumber(*n));
    return items;
  }
  // The record with an item number, or nullptr.
  RecordNode* Record(int item) {
    for (RecordNode* n = file().list.head; n != nullptr; n = n->next)
      if (ItemNumber(*n) == item) return n;
    return nullptr;
  }
};

// Items first, first + 1, ... (count of them), then blank rows up to 14.
inline std::vector<int> PageOf(int first, int count) {
  std::vector<int> items;
  for (int i = 0; i < 14; ++i) items.push_back(i < count ? first + i : 0);
  return items;
}

}  // namespace vlt::test
