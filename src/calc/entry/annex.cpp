// One data-entry session: records annexed to the end of a DataFile. A typed
// part number is looked up in the DataBase; a known part brings its figures
// (after the match box when transfers are confirmed) and only the quantity is
// asked, a new one is typed in full and also appended to the DataBase. The
// record being filled is always linked after the DataFile's Tail (or is the
// BlankRecord of an empty list), and one DataBase record waits in the same way
// for the next new part; whichever of them is unfinished at the end is
// unlinked again; both lists name their waiting record as unfinished, so that
// a save on a hangup leaves it out. A completed record marks the DataFile
// changed at once. When no node is left for the next record the session ends
// with every completed record kept.
#include "calc/entry/annex.h"

#include <algorithm>

#include "calc/common/help.h"
#include "calc/common/record_columns.h"
#include "calc/entry/constants.h"
#include "calc/entry/entry_fields.h"
#include "calc/entry/entry_windows.h"
#include "calc/entry/key_bars.h"
#include "calc/engine/part_transfer.h"
#include "calc/entry/part_lookup.h"
#include "platform/number_format.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kHelpTopic = 14;
constexpr int kTableTop = 1, kDataRow = 6, kMessageRow = 9;
constexpr int kConstantsPauseMs = 250;
constexpr FileKind kDf = FileKind::DataFile;
constexpr uint8_t kF4 = key::kF3 + 1, kF5 = key::kF3 + 2;

struct Session {
  Toolkit& tk;
  EntryState& entry;
  const Settings& settings;
  FileState& slot;
  FileState& base;
  int barRow;
  uint8_t windowAttr;
  RecordNode* record = nullptr;    // the DataFile record being filled
  RecordNode* prepared = nullptr;  // the DataBase record waiting for a new part
  bool slotWasEmpty, baseWasEmpty;
  // The options every field of the session is edited with: the part-number field asks
  // for the message row to be cleared, and that stays pending into the fields after it
  // (the constants dialog's too) until a character is typed.
  FieldOptions fields;
};

const RecordColumns& Cols() { return DataFileColumns(); }

// The list is its BlankRecord alone.
bool HoldsOnlyBlank(const RecordList& list) {
  return list.head == list.tail && ItemNumber(*list.head) == 0;
}

// The next DataFile record, linked after the Tail (or the BlankRecord); nullptr when
// memory ran out.
void PrepareRecord(Session& s) {
  s.record = s.entry.appendRecord(s.slot.list);
  s.slot.unfinished = s.record;
}

// The DataBase record that waits for the next new part.
void PrepareDataBaseRecord(Session& s) {
  s.prepared = s.entry.appendRecord(s.base.list);
  s.base.unfinished = s.prepared;
}

void WriteCell(Session& s, ColumnField field) {
  SetTextAttr(s.tk, s.windowAttr);
  WriteRecordCell(s.tk, Cols(), *FindColumn(Cols(), field), kDataRow, *s.record);
}

void ShowNoMemoryLeft(Toolkit& tk) {
  ShowBox(tk, win::kNoMemoryLeft,
          {"", " No memory left for another record;", " data-entry session ended.", ""},
          KeyWait(12), BoxBell::AfterLines);
}

// The prefix constant as the part number's default, cut to its count of non-blank characters.
std::string PartNumberDefault(const VariableConstants& v) {
  if (!v.prefixEnabled) return std::string();
  const size_t n = static_cast<size_t>(std::count_if(v.prefixConstant.begin(), v.prefixConstant.end(),
                                                     [](char ch) { return ch != ' '; }));
  return v.prefixConstant.substr(0, n);
}

// F3: the assignment dialog, then the F4 label lit and blinking, or dim.
void AssignFromEntry(Session& s) {
  Toolkit& tk = s.tk;
  OpenWindow(tk, win::kConstantsAssignment);
  const bool enabled = AssignConstants(tk, s.entry.constants, s.fields);
  CloseWindow(tk);
  SetBackground(tk, 5);  // the key bar's background; each field sets the window's colours again
  Pause(*tk.pf, kConstantsPauseMs);
  if (enabled) FlashF4Label(tk, s.barRow);
  else DrawF4Label(tk, s.barRow, false);
}

// Reads the part number until it is given; false when the session is to end.
bool ReadPartNumber(Session& s, std::string& partNumber) {
  Toolkit& tk = s.tk;
  for (;;) {
    SetTextAttr(tk, s.windowAttr);
    s.fields = {s.windowAttr, false, true};
    const FieldEdit edit =
        EditField(tk, 8, kDataRow, 15, PartNumberDefault(s.entry.constants), false, s.fields);
    switch (edit.exitKey) {
      case key::kEnter:
      case key::kEsc:
        if (!edit.changed) return false;
        partNumber = Capitals(edit.text, kPartNumberWidth);
        return true;
      case key::kF1: ShowHelp(tk, kHelpTopic); break;
      case key::kF2: return false;
      case key::kF3: AssignFromEntry(s); break;
      case kF4:
        if (AnyConstantEnabled(s.entry.constants)) {
          DrawF4Label(tk, s.barRow, false);
          DisableConstants(tk, s.entry.constants);
        }
        break;
      case kF5: ShowConstants(tk, s.entry.constants); break;
      default: break;
    }
  }
}

// A known part: its figures and the slot's ASSIGNED Vcc into the record, then the quantity.
void TakeKnownPart(Session& s, const RecordNode& found) {
  TakeKnownPart(found, s.slot.assignedVcc, *s.record);
  for (ColumnField f : {ColumnField::Manufacturer, ColumnField::AssignedVcc, ColumnField::MaxVcc,
                        ColumnField::TypIcc, ColumnField::MaxIcc, ColumnField::Pins})
    WriteCell(s, f);
  SetQuantity(*s.record, ReadQuantity(s.tk, s.fields, 66, kDataRow));
  SetTextAttr(s.tk, s.windowAttr);
  WriteAt(s.tk, 1, kMessageRow, " *** Parameters Transferred ***");
}

// A new part: every field typed or taken from its constant, then the part joins the DataBase.
void TakeNewPart(Session& s) {
  Toolkit& tk = s.tk;
  const VariableConstants& v = s.entry.constants;
  RecordNode& r = *s.record;
  if (v.manufacturerEnabled) {
    SetManufacturer(r, v.manufacturerConstant);
    WriteCell(s, ColumnField::Manufacturer);
  } else {
    SetManufacturer(r, ReadManufacturer(tk, s.fields, 24, kDataRow));
  }
  SetAssignedVcc(r, s.slot.assignedVcc);
  WriteCell(s, ColumnField::AssignedVcc);
  if (v.maxVccEnabled) {
    SetMaxVcc(r, kDf, v.maxVccConstant);
    WriteCell(s, ColumnField::MaxVcc);
  } else {
    SetMaxVcc(r, kDf, ReadRealField(tk, s.fields, 43, kDataRow, 5));
  }
  SetTypIcc(r, kDf, ReadRealField(tk, s.fields, 49, kDataRow, 6));
  SetMaxIcc(r, kDf, ReadRealField(tk, s.fields, 56, kDataRow, 6));
  SetPins(r, kDf, ReadPins(tk, s.fields, 63, kDataRow, s.barRow));
  SetQuantity(r, ReadQuantity(tk, s.fields, 66, kDataRow));

  AddPartToDataBase(r, *s.prepared, s.base);
  PrepareDataBaseRecord(s);
}

// Reads one record into s.record; false when the session ends instead.
bool EnterRecord(Session& s) {
  const int16_t item = NextItemNumber(*s.record);
  for (;;) {
    SetTextAttr(s.tk, s.windowAttr);
    WriteAt(s.tk, 3, kDataRow, FitInt(item, 4));
    std::string partNumber;
    if (!ReadPartNumber(s, partNumber)) return false;
    SetItemNumber(*s.record, item);
    SetPartNumber(*s.record, partNumber);
    if (const RecordNode* found = FindPartNumber(s.base.list, partNumber, s.prepared)) {
      if (!AskTransfer(s.tk, s.settings, *found)) continue;
      TakeKnownPart(s, *found);
    } else {
      TakeNewPart(s);
    }
    return true;
  }
}

// IsEmpty after the session: false once the Tail holds data; true again for a list
// that was empty and received nothing.
void UpdateIsEmpty(FileState& f, bool wasEmpty) {
  if (ItemNumber(*f.list.tail) > 0) f.isEmpty = false;
  else if (wasEmpty) f.isEmpty = true;
}

void EndSession(Session& s) {
  s.slot.unfinished = s.base.unfinished = nullptr;
  if (s.record != nullptr) DeleteRecord(s.slot.list, s.record);
  if (s.prepared != nullptr) DeleteRecord(s.base.list, s.prepared);
  UpdateIsEmpty(s.slot, s.slotWasEmpty);
  UpdateIsEmpty(s.base, s.baseWasEmpty);
  SetTextAttr(s.tk, s.windowAttr);
}

}  // namespace

void AnnexRecords(Toolkit& tk, EntryState& entry, const Settings& settings, FileState& file,
                  FileState& dataBase, int barRow) {
  Session s{tk, entry, settings, file, dataBase, barRow, TextAttr(tk), nullptr, nullptr,
            HoldsOnlyBlank(file.list), HoldsOnlyBlank(dataBase.list), FieldOptions{}};
  DrawColumnTable(tk, Cols(), kTableTop, 1);
  DrawEntryKeyBar(tk, s.barRow, AnyConstantEnabled(entry.constants));
  PrepareRecord(s);
  PrepareDataBaseRecord(s);
  while (s.record != nullptr && s.prepared != nullptr && EnterRecord(s)) {
    file.isChanged = true;
    PrepareRecord(s);
    SetTextAttr(tk, s.windowAttr);
    WriteRecordRow(tk, Cols(), kDataRow, nullptr);
  }
  if (s.record == nullptr || s.prepared == nullptr) ShowNoMemoryLeft(tk);
  EndSession(s);
}

}  // namespace vlt
