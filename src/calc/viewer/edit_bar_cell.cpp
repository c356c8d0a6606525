// Editing the cells of the bar record. A cell opens with the text the viewer
// shows (a number too wide for it with fewer decimals, or overflow marks) and
// takes the editor's keys until one ends it; a changed text is stored at
// once: part number and manufacturer in capitals, numbers read through the
// fixed 8-position numeric entry. A number the parser refuses leaves the
// field as it was (the PROMPT ERROR box has told the user): after Enter the
// same cell is edited again; after any other key the cell shows the value it
// holds and the editor goes on with that key.
#include "calc/common/help.h"
#include "calc/viewer/viewing.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

constexpr int kEditorHelpTopic = 17;

// Bar column 1 is the table's second column (the item number is not editable).
const RecordColumn& BarColumn(const Viewing& v) { return v.layout.columns.columns[v.bar.column]; }
int BarColumnCount(const Viewing& v) { return v.layout.columns.count - 1; }

bool IsText(ColumnField f) { return f == ColumnField::PartNumber || f == ColumnField::Manufacturer; }
bool IsInteger(ColumnField f) { return f == ColumnField::Pins || f == ColumnField::Quantity; }

// The cell's text as the editor opens it: as the viewer shows it, a text without its
// trailing blanks.
std::string CellEditText(const Viewing& v, const RecordColumn& col, const RecordNode& n) {
  std::string text = CellText(v.layout.columns, col, n);
  if (IsText(col.field)) text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Capitals(std::string s) {
  for (char& ch : s) ch = static_cast<char>(UpCaseKey(static_cast<uint8_t>(ch)));
  return s;
}

std::string WithoutBlanks(const std::string& s) {
  std::string out;
  for (char ch : s)
    if (ch != ' ') out.push_back(ch);
  return out;
}

// Stores a changed cell text (a number without blanks) into its field; false when the
// parser refused the number.
bool StoreCell(Viewing& v, const RecordColumn& col, RecordNode& n, const std::string& text) {
  Toolkit& tk = v.tk;
  const FileKind kind = v.list.kind;
  if (col.field == ColumnField::PartNumber) {
    SetPartNumber(n, Capitals(text));
    return true;
  }
  if (col.field == ColumnField::Manufacturer) {
    SetManufacturer(n, Capitals(text));
    return true;
  }
  if (IsInteger(col.field)) {
    const Parsed<int16_t> number = ParseInteger(text);
    if (!EntryAccepted(tk, number)) return false;
    if (col.field == ColumnField::Pins) SetPins(n, kind, number.value);
    else SetQuantity(n, number.value);
    return true;
  }
  const Parsed<double> number = ParseReal(text);
  if (!EntryAccepted(tk, number)) return false;
  const double value = number.value;
  switch (col.field) {
    case ColumnField::AssignedVcc: SetAssignedVcc(n, value); break;
    case ColumnField::MaxVcc: SetMaxVcc(n, kind, value); break;
    case ColumnField::TypIcc: SetTypIcc(n, kind, value); break;
    default: SetMaxIcc(n, kind, value); break;
  }
  return true;
}

// Stores a cell whose text was changed and gives back the key that ended it, or 0 when a
// refused number was left with Enter (the same cell is edited again). A number left with
// another key keeps its value, and the cell shows it.
uint8_t StoreChangedCell(Viewing& v, const RecordColumn& col, RecordNode& n, std::string text,
                         uint8_t k) {
  if (!IsText(col.field)) text = WithoutBlanks(text);
  if (StoreCell(v, col, n, text)) {
    v.file.isChanged = true;
    return k;
  }
  if (k == key::kEnter) return 0;
  v.draw.heldValue = true;
  v.Draw(v.tk);  // before the key takes the bar off the cell
  return k;
}

// Acts on the key that ended a cell: the bar column moves, or help is shown; true when
// the key leaves the record (Enter only from the last column, which goes back to column 1).
bool LeavesRecord(Viewing& v, uint8_t k) {
  const int last = BarColumnCount(v);
  int& column = v.bar.column;
  switch (k) {
    case key::kTab: case key::kCtrlRight:
      column = column % last + 1;
      return false;
    case key::kShiftTab: case key::kCtrlLeft:
      column = column == 1 ? last : column - 1;
      return false;
    case key::kEnter:
      column = column % last + 1;
      return column == 1;
    case key::kF1:
      v.Draw(v.tk);  // the help screen comes over the page as the keys left it
      ShowHelp(v.tk, kEditorHelpTopic);
      return false;
    case key::kEsc: case key::kF2: case key::kF3: case key::kHome: case key::kUp:
    case key::kPgUp: case key::kEnd: case key::kDown: case key::kPgDn:
      return true;
    default:  // F4..F10: the same cell again
      return false;
  }
}

}  // namespace

void OpenCell(Viewing& v) {
  const RecordColumn& col = BarColumn(v);
  v.cellOptions = FieldOptions{v.windowAttr, true};
  v.cell.emplace(col.start, v.bar.row, col.width, CellEditText(v, col, *v.bar.record), true,
                 v.cellOptions);
  v.draw.cell = true;
}

uint8_t FinishCell(Viewing& v) {
  const FieldEdit& edit = v.cell->Result();
  uint8_t k = edit.exitKey;
  if (edit.changed) k = StoreChangedCell(v, BarColumn(v), *v.bar.record, edit.text, k);
  if (k != 0 && LeavesRecord(v, k)) return k;
  OpenCell(v);
  return 0;
}

void DrawHeldValue(Viewing& v) {
  Toolkit& tk = v.tk;
  const uint8_t keep = TextAttr(tk);
  SetTextAttr(tk, v.windowAttr);
  WriteRecordCell(tk, v.layout.columns, BarColumn(v), v.bar.row, *v.bar.record);
  SetTextAttr(tk, keep);
}

}  // namespace vlt
