// Rows of a CSV file as vlt-budget writes them: fields separated by commas,
// a field quoted (AppendCsvField) when it holds a comma, a quote, a line break
// or blanks at its ends; lines end with a line feed.
#pragma once
#include <string>
#include <vector>

namespace vlt {

void AppendCsvRow(std::string& out, const std::vector<std::string>& fields);

}  // namespace vlt
