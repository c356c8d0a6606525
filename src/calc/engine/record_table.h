// The record table of text files (the processing report and the DataFile text
// export) and the totals section of the report, as text: code page 437, every
// line ended by CR LF, the record table behind a margin of six blanks. The
// texts are values; a caller writes them whole (WriteTextFile).
#pragma once
#include <string>

#include "calc/records/processing_sums.h"
#include "calc/records/records.h"

namespace vlt {

// The six head lines: top rule, three heading rows, separator, empty row.
std::string RecordTableHead();
// One line per record of the list, Head to Tail, added to `text`.
void AppendRecordLines(std::string& text, const RecordList& list);
// The empty row and the bottom rule.
std::string RecordTableEnd();
// The totals section: the grand sums and the shown calculated values.
std::string TotalsSection(const ProcessingResults& r);

// The record table of one list: head, record lines, end (the text export's file).
std::string RecordTable(const RecordList& list);

}  // namespace vlt
