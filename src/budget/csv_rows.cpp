#include "budget/csv_rows.h"

#include <csv.h>

namespace vlt {

namespace {

bool NeedsQuotes(const std::string& f) {
  return f.find_first_of(",\"\r\n") != std::string::npos ||
         (!f.empty() && (f.front() == ' ' || f.back() == ' ' || f.front() == '\t' || f.back() == '\t'));
}

}  // namespace

// Appends one row; csv_write does the quoting and the doubling of quotes.
void AppendCsvRow(std::string& out, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    const std::string& f = fields[i];
    if (!NeedsQuotes(f)) {
      out += f;
      continue;
    }
    std::string quoted(f.size() * 2 + 2, '\0');
    quoted.resize(csv_write(quoted.data(), quoted.size(), f.data(), f.size()));
    out += quoted;
  }
  out += '\n';
}

}  // namespace vlt
