// The guard of csv text cells against formulas. A spreadsheet opening a csv
// file runs a cell that begins with "=", "+", "-" or "@" (and one that begins
// with a tab or carriage return, which some take away first) as a formula, so
// a part number like "=cmd|' /C calc'" from a parts list would run when the
// export is opened. A text cell that begins so is written with a leading
// apostrophe, which spreadsheets show as text. Only text cells (part numbers,
// manufacturers, file names) are guarded: a negative number stays a number.
#pragma once
#include <string>
#include <string_view>

namespace vlt {

// True when a spreadsheet would take this text cell for a formula.
bool CsvTextIsFormula(std::string_view text);
// The text of a csv text cell: with a leading apostrophe when it would be a formula.
std::string CsvText(std::string_view text);

}  // namespace vlt
