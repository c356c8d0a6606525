/*
 * Writes fields through AppendCsvField with commas between; an empty row gives a bare line feed.
 */
#include "budget/csv_rows.h"

#include "budget/text_append.h"

namespace vlt {

void AppendCsvRow(std::string& out, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    AppendCsvField(out, fields[i]);
  }
  out += '\n';
}

}  // namespace vlt
