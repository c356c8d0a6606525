// The record table of text files (the processing report and the DataFile text
// export) and the totals section of the report. Every line is written whole,
// in code page 437, ended by CR LF; the record table has a margin of six
// blanks. Each writer returns the DOS code of the first failed write (0 when
// all went well) and writes nothing more once the file has failed.
#pragma once
#include "calc/records/processing_sums.h"
#include "calc/records/records.h"
#include "platform/dos.h"

namespace vlt {

// The six head lines: top rule, three heading rows, separator, empty row.
int WriteRecordTableHead(DosFile& f);
// One line per record of the list, Head to Tail.
int WriteRecordLines(DosFile& f, const RecordList& list);
// The empty row and the bottom rule.
int WriteRecordTableEnd(DosFile& f);
// The totals section: the grand sums and the shown calculated values.
int WriteTotalsSection(DosFile& f, const ProcessingState& p);

}  // namespace vlt
