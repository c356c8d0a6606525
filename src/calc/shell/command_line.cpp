// The calculator's usage text at row 14 of the plain screen.
#include "calc/shell/command_line.h"

namespace vlt {

namespace {
constexpr int kUsageRow = 14;
}  // namespace

const std::vector<std::string>& UsageLines() {
  static const std::vector<std::string> lines = {
      "Usage: VLT [option]", "  /c = snow-checking on", "  /m = force Mono mode"};
  return lines;
}

void ShowUsageText(Platform& pf) { ShowPlainLines(pf, UsageLines(), kUsageRow); }

}  // namespace vlt
