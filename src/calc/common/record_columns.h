// The record tables on screen: the columns of a DataFile (DataFileColumns) and
// of the DataBase (DataBaseColumns), drawn by the data-entry window, the
// viewer and the merge display. A table is a top border on its first row,
// three heading rows, a separator, the data rows and a bottom border, in
// light cyan single-line characters with column 1 blank; headings light green
// with the unit headings " (V) " and " (mA) " in their own colour.
#pragma once
#include <string>

#include "calc/records/records.h"
#include "toolkit/toolkit.h"

namespace vlt {

enum class ColumnField { Item, PartNumber, Manufacturer, AssignedVcc, MaxVcc, TypIcc, MaxIcc, Pins, Quantity };

struct RecordColumn {
  ColumnField field;
  int start, width;        // inner-window column of the cell and its width
  const char* heading2;    // at start, or ""
  const char* heading3;    // at heading3Column, or ""
  int heading3Column;
  const char* heading4;    // at start
  int decimals;            // fixed-point cells; -1 for text and integers
};

struct RecordColumns {
  FileKind kind;
  const RecordColumn* columns;
  int count;
  const int* boundaries;   // columns of the vertical lines, first and last included
  int boundaryCount;
};

const RecordColumns& DataFileColumns();
const RecordColumns& DataBaseColumns();

// The column of a table that shows a field, or nullptr.
const RecordColumn* FindColumn(const RecordColumns& t, ColumnField field);

// The text of a record's cell in its format. A number too wide for its cell drops
// decimals, and one that does not fit even then fills the cell with overflow marks, so
// no number runs over a border.
std::string CellText(const RecordColumns& t, const RecordColumn& col, const RecordNode& n);

// Draws the table with its top border on window row `top` and `dataRows` empty data
// rows; unitColour is the colour of " (V) " and " (mA) " (dark grey, brown in the merge).
// The text attribute is kept.
void DrawColumnTable(Toolkit& tk, const RecordColumns& t, int top, int dataRows, int unitColour = 8);
// One data row at window row `row` in the current attribute: the record's cells, or
// blanks over every cell when `n` is nullptr; the vertical lines stay.
void WriteRecordRow(Toolkit& tk, const RecordColumns& t, int row, const RecordNode* n);
// The cell of one column at window row `row` in the current attribute.
void WriteRecordCell(Toolkit& tk, const RecordColumns& t, const RecordColumn& col, int row,
                     const RecordNode& n);

}  // namespace vlt
