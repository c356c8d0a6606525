// Standard output and error through stdio; a terminal on standard output is
// recognised with isatty and addressed with ANSI cursor sequences.
#include "platform/process_output.h"

#include <unistd.h>

#include <cstdio>

namespace vlt {

// Writes text to standard output at once.
void WriteStdout(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// Writes text to standard error.
void WriteStderr(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// Writes lines from row `row`, clearing a terminal first.
void WriteStdoutLinesAtRow(const std::vector<std::string>& lines, int row) {
  std::fflush(stdout);
  const bool terminal = isatty(STDOUT_FILENO) == 1;
  std::string out;
  if (terminal) out += "\x1b[H\x1b[2J\x1b[" + std::to_string(row) + ";1H";
  for (const std::string& line : lines) out += line + (terminal ? "\r\n" : "\n");
  WriteStdout(out);
}

}  // namespace vlt
