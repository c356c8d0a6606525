// Reading a bill-of-materials CSV as EDA tools export it: a header row naming
// the columns, then one row per group of parts, fields quoted or bare,
// separated by commas, semicolons or tabs (whichever the header row uses), lines
// ended by LF or CR LF. Parsed by the CSV library in strict mode, so a stray or
// unclosed quote is an error rather than a guess. A row of more than
// kMaxBomFields fields, a cell of more than kMaxBomCell bytes or a file of more
// than kMaxBomCells fields is refused before it takes memory.
#pragma once
#include <string>
#include <vector>

namespace vlt {

using CsvRow = std::vector<std::string>;

constexpr size_t kMaxBomFields = 1000;
constexpr size_t kMaxBomCell = 4096;
// Fields of the whole file: rows of many empty fields would take tens of bytes of memory
// for each byte of the file.
constexpr size_t kMaxBomCells = size_t{1} << 22;

// A cell without the blanks and tabs at its ends.
std::string TrimCell(const std::string& s);
// The separator of a header line: the one of ',' ';' and tab that stands most often
// outside quotes in the first line (a comma when none does).
char DetectSeparator(const std::string& text);
// Every row of text (a leading UTF-8 byte-order mark skipped; empty lines dropped). False
// with a reason when the text is not well-formed CSV, a row or cell is too large, or a
// row's field count differs from the header's.
bool ParseBomCsv(const std::string& text, std::vector<CsvRow>& rows, std::string& reason);
// ParseBomCsv of a file's bytes; false with a reason naming the file.
bool ReadBomCsvFile(const std::string& path, std::vector<CsvRow>& rows, std::string& reason);

}  // namespace vlt
