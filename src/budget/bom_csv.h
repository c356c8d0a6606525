// Reading a bill-of-materials CSV as KiCad exports it: a header row naming the
// columns, then one row per group of parts, fields quoted or bare, separated
// by commas, lines ended by LF or CR LF. Parsed by the CSV library in strict
// mode, so a stray or unclosed quote is an error rather than a guess.
#pragma once
#include <string>
#include <vector>

namespace vlt {

using CsvRow = std::vector<std::string>;

// Every row of text (a leading UTF-8 byte-order mark skipped; empty lines dropped). False
// with a reason when the text is not well-formed CSV or a row's field count differs from
// the header's.
bool ParseBomCsv(const std::string& text, std::vector<CsvRow>& rows, std::string& reason);

}  // namespace vlt
