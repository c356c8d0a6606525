// The two column tables and their drawing.
#include "calc/common/record_columns.h"

#include "calc/records/box_lines.h"
#include "platform/number_format.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kLineColour = 11;     // light cyan
constexpr int kHeadingColour = 10;  // light green

// Each cell fills the gap between two vertical lines: PartNumber starts at 8 and is 15 wide, so it
// ends just before the line at 23. Moving or widening a column means changing the line table below
// and the columns after it. A heading column of 0 goes with an empty heading, which is never
// drawn.
constexpr RecordColumn kDataFileCols[] = {
    {ColumnField::Item, 3, 4, "", "", 0, "ITEM", -1},
    {ColumnField::PartNumber, 8, 15, "", "", 0, "  PART NUMBER  ", -1},
    {ColumnField::Manufacturer, 24, 12, "", "", 0, "MANUFACTURER", -1},
    {ColumnField::AssignedVcc, 37, kVccCellWidth, "ASSGN", "Vcc", 38, " (V) ", 2},
    {ColumnField::MaxVcc, 43, kVccCellWidth, " MAX ", "Vcc", 44, " (V) ", 2},
    {ColumnField::TypIcc, 49, 6, " TYP ", "Icc", 50, " (mA) ", 2},
    {ColumnField::MaxIcc, 56, 6, " MAX ", "Icc", 57, " (mA) ", 2},
    {ColumnField::Pins, 63, 2, "", "PN", 63, "# ", -1},
    {ColumnField::Quantity, 66, 3, "", "", 0, "QTY", -1},
};
// One line more than there are columns, in rising order, since TableRow takes the first and last
// entries as the outer edges.
constexpr int kDataFileLines[] = {2, 7, 23, 36, 42, 48, 55, 62, 65, 69};

// Has no assigned Vcc and no quantity, so the columns after the manufacturer sit further left than
// in the DataFile table.
constexpr RecordColumn kDataBaseCols[] = {
    {ColumnField::Item, 3, 4, "", "", 0, "ITEM", -1},
    {ColumnField::PartNumber, 8, 15, "", "", 0, "  PART NUMBER  ", -1},
    {ColumnField::Manufacturer, 24, 12, "", "", 0, "MANUFACTURER", -1},
    {ColumnField::MaxVcc, 37, kVccCellWidth, " MAX ", "Vcc", 38, " (V) ", 2},
    {ColumnField::TypIcc, 43, 6, " TYP ", "Icc", 44, " (mA) ", 2},
    {ColumnField::MaxIcc, 50, 6, " MAX ", "Icc", 51, " (mA) ", 2},
    {ColumnField::Pins, 57, 2, "", "PN", 57, "# ", -1},
};
constexpr int kDataBaseLines[] = {2, 7, 23, 36, 42, 49, 56, 59};

// The counts are written by hand and bound every loop over the arrays, so they must change with
// them.
const RecordColumns kDataFileTable{FileKind::DataFile, kDataFileCols, 9, kDataFileLines, 10};
const RecordColumns kDataBaseTable{FileKind::DataBase, kDataBaseCols, 7, kDataBaseLines, 8};

bool IsBoundary(const RecordColumns& t, int column) {
  for (int i = 0; i < t.boundaryCount; ++i)
    if (t.boundaries[i] == column) return true;
  return false;
}

// One table row from column 1 to the last line: blank, then `left`, `fill` and `join`
// at the inner boundaries, `right` at the last one.
std::string TableRow(const RecordColumns& t, uint8_t left, uint8_t fill, uint8_t join, uint8_t right) {
  const int first = t.boundaries[0], last = t.boundaries[t.boundaryCount - 1];
  // The string begins with the blank of column 1, so the loop starts at 2 and each byte pushed is
  // one screen column; a DataBase row ends at column 59 and is 59 bytes long.
  std::string s(1, ' ');
  for (int col = 2; col <= last; ++col) {
    uint8_t ch = fill;
    if (col == first) ch = left;
    else if (col == last) ch = right;
    else if (IsBoundary(t, col)) ch = join;
    s.push_back(static_cast<char>(ch));
  }
  return s;
}

// Leaves its colour set; DrawColumnTable puts the old attribute back when all headings are done.
void WriteHeading(Toolkit& tk, int col, int row, const char* text, int colour) {
  if (text[0] == '\0') return;
  SetTextColour(tk, colour);
  GotoXY(tk, col, row);
  Write(tk, text);
}

// Compares the whole text, blanks included, so a unit heading reworded in the tables must be
// changed here too or it loses its unit colour.
bool IsUnitHeading(const char* text) {
  return std::string(text) == " (V) " || std::string(text) == " (mA) ";
}

}  // namespace

const RecordColumns& DataFileColumns() { return kDataFileTable; }
const RecordColumns& DataBaseColumns() { return kDataBaseTable; }

// Points into the static table, so the result stays valid; null when the table lacks the field, as
// for Quantity in the DataBase table.
const RecordColumn* FindColumn(const RecordColumns& t, ColumnField field) {
  for (int i = 0; i < t.count; ++i)
    if (t.columns[i].field == field) return &t.columns[i];
  return nullptr;
}

std::string CellText(const RecordColumns& t, const RecordColumn& col, const RecordNode& n) {
  const FileKind k = t.kind;
  switch (col.field) {
    case ColumnField::Item: return FitInt(ItemNumber(n), col.width);
    case ColumnField::PartNumber: return PartNumber(n);
    case ColumnField::Manufacturer: return Manufacturer(n);
    case ColumnField::AssignedVcc: return FitFixed(AssignedVcc(n), col.width, col.decimals);
    case ColumnField::MaxVcc: return FitFixed(MaxVcc(n, k), col.width, col.decimals);
    case ColumnField::TypIcc: return FitFixed(TypIcc(n, k), col.width, col.decimals);
    case ColumnField::MaxIcc: return FitFixed(MaxIcc(n, k), col.width, col.decimals);
    case ColumnField::Pins: return FitInt(Pins(n, k), col.width);
    case ColumnField::Quantity: return FitInt(Quantity(n), col.width);
  }
  return std::string();
}

void DrawColumnTable(Toolkit& tk, const RecordColumns& t, int top, int dataRows, int unitColour) {
  // Kept because the lines and headings below change the text colour; the caller's attribute is
  // restored at the end.
  const uint8_t keep = TextAttr(tk);
  using namespace cp437;
  const std::string lines = TableRow(t, kVertical, ' ', kVertical, kVertical);
  SetTextColour(tk, kLineColour);
  auto put = [&](int row, const std::string& s) {
    GotoXY(tk, 1, row);
    Write(tk, s);
  };
  // The frame takes dataRows + 6 rows: top edge, three heading rows, divider, data, bottom edge.
  // With top 1 and 10 data rows, the data fills rows 6 to 15 and the bottom edge is row 16.
  put(top, TableRow(t, kTopLeft, kHorizontal, kTopJoin, kTopRight));
  for (int r = 1; r <= 3; ++r) put(top + r, lines);
  put(top + 4, TableRow(t, kMidLeft, kHorizontal, kMidJoin, kMidRight));
  for (int r = 0; r < dataRows; ++r) put(top + 5 + r, lines);
  put(top + 5 + dataRows, TableRow(t, kBottomLeft, kHorizontal, kBottomJoin, kBottomRight));
  // Headings come after the frame because put writes whole rows, whose blanks would wipe them out.
  for (int i = 0; i < t.count; ++i) {
    const RecordColumn& c = t.columns[i];
    WriteHeading(tk, c.start, top + 1, c.heading2, kHeadingColour);
    WriteHeading(tk, c.heading3Column, top + 2, c.heading3, kHeadingColour);
    WriteHeading(tk, c.start, top + 3, c.heading4, IsUnitHeading(c.heading4) ? unitColour : kHeadingColour);
  }
  SetTextAttr(tk, keep);
}

void WriteRecordCell(Toolkit& tk, const RecordColumns& t, const RecordColumn& col, int row,
                     const RecordNode& n) {
  GotoXY(tk, col.start, row);
  WriteGlyphs(tk, CellText(t, col, n));
}

void WriteRecordRow(Toolkit& tk, const RecordColumns& t, int row, const RecordNode* n) {
  for (int i = 0; i < t.count; ++i) {
    const RecordColumn& c = t.columns[i];
    // A null record blanks the cells one by one, each to its own width, so the vertical lines
    // between them stay on the screen.
    if (n == nullptr) {
      GotoXY(tk, c.start, row);
      Write(tk, std::string(c.width, ' '));
    } else {
      WriteRecordCell(tk, t, c, row, *n);
    }
  }
}

}  // namespace vlt
