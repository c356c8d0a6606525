// The process's standard output and error streams, for what a program says
// before it has a console (the start-up banner, the usage text) or when it
// cannot get one.
#pragma once
#include <string>
#include <vector>

namespace vlt {

void WriteStdout(const std::string& text);
void WriteStderr(const std::string& text);
// Writes lines to standard output starting at screen row `row`: on a terminal the
// screen is cleared first and the lines are placed with cursor sequences; otherwise
// they are just the lines.
void WriteStdoutLinesAtRow(const std::vector<std::string>& lines, int row);

}  // namespace vlt
