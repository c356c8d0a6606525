/*
 * Decides from a text cell's first character alone whether it needs the apostrophe; an empty cell
 * never does and stays empty.
 */
#include "budget/csv_formula_guard.h"

namespace vlt {

bool CsvTextIsFormula(std::string_view text) {
  if (text.empty()) return false;
  const char first = text.front();
  return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
}

std::string CsvText(std::string_view text) {
  std::string cell;
  if (CsvTextIsFormula(text)) cell += '\'';
  cell += text;
  return cell;
}

}  // namespace vlt
