// Command-line option and usage text. The first character of the parameter
// may be anything, so "/c", "-c" and "xc" are all the snow-checking option.
#include "calc/shell/command_line.h"

#include "platform/process_output.h"

namespace vlt {

namespace {
constexpr int kUsageRow = 14;
}  // namespace

CommandLineOption ParseCommandLine(const std::vector<std::string>& params) {
  if (params.empty()) return CommandLineOption::None;
  if (params.size() > 1 || params[0].size() < 2) return CommandLineOption::Usage;
  switch (params[0][1]) {
    case 'C':
    case 'c':
      return CommandLineOption::SnowCheck;
    case 'M':
    case 'm':
      return CommandLineOption::Mono;
    default:
      return CommandLineOption::Usage;
  }
}

const std::vector<std::string>& UsageLines() {
  static const std::vector<std::string> lines = {
      "Usage: VLT [option]", "  /c = snow-checking on", "  /m = force Mono mode"};
  return lines;
}

void ShowUsageText(CalcContext& c) {
  if (c.pf.console == nullptr) {
    WriteStdoutLinesAtRow(UsageLines(), kUsageRow);
    return;
  }
  FillScreen(c.pf.screen, Cell{' ', 7});
  int row = kUsageRow;
  for (const std::string& line : UsageLines()) {
    for (size_t i = 0; i < line.size(); ++i)
      PutCell(c.pf.screen, static_cast<int>(i) + 1, row, Cell{static_cast<uint8_t>(line[i]), 7});
    ++row;
  }
  c.pf.screen.cursorCol = 1;
  c.pf.screen.cursorRow = row;
  c.pf.console->Present(c.pf.screen);
}

}  // namespace vlt
