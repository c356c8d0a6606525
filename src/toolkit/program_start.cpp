// The start-up steps the calculator and the installer share. The command line
// is checked before anything is drawn; only then is the console attached.
#include "toolkit/program_start.h"

#include "platform/process_output.h"

namespace vlt {

namespace {
constexpr int kMonoVideoMode = 7;
}  // namespace

CommandLineOption ParseCommandLine(const std::vector<std::string>& params) {
  if (params.empty()) return CommandLineOption::None;
  // A lone "C" is too short and gives Usage. This test also guards the index below, where "/Mono"
  // gives Mono because the text after its second character is ignored.
  if (params.size() > 1 || params[0].size() < 2) return CommandLineOption::Usage;
  switch (params[0][1]) {
    case 'C':
    case 'c': return CommandLineOption::SnowCheck;
    case 'M':
    case 'm': return CommandLineOption::Mono;
    default: return CommandLineOption::Usage;
  }
}

void ShowPlainLines(Platform& pf, const std::vector<std::string>& lines, int row) {
  if (pf.console == nullptr) {
    WriteStdoutLinesAtRow(lines, row);
    return;
  }
  FillScreen(pf.screen, Cell{' ', 7});
  for (const std::string& line : lines) {
    for (size_t i = 0; i < line.size(); ++i)
      PutCell(pf.screen, static_cast<int>(i) + 1, row, Cell{static_cast<uint8_t>(line[i]), 7});
    ++row;
  }
  // By now row has moved one past the last line: three lines from row 5 leave the cursor at column
  // 1 of row 8.
  pf.screen.cursorCol = 1;
  pf.screen.cursorRow = row;
  pf.console->Present(pf.screen);
}

bool AttachProgramConsole(Platform& pf, const std::string& programName) {
  if (pf.console != nullptr) return true;
  if (pf.attachConsole != nullptr && pf.attachConsole(pf)) return true;
  // Read after the attempt, so a reason recorded during it can be reported.
  const std::string why = pf.consoleError.empty() ? "no console" : pf.consoleError;
  WriteStderr(programName + ": cannot start: " + why + "\n");
  return false;
}

// Needs an attached console, since pf.console is used without a null check; call it after
// AttachProgramConsole has returned true.
int TakeStartupInventory(Platform& pf) {
  const bool colour = pf.console->HasColour();
  // Set before the mode is returned, so DecideMonoMode sees 7; OpenWindow also reads it and adds a
  // background inside windows only in mode 3.
  if (!colour) pf.screen.videoMode = kMonoVideoMode;
  pf.machine = TakeMachineInventory(pf.dos, colour);
  return pf.screen.videoMode;
}

bool DecideMonoMode(int videoMode, int adapterType, bool forcedMono) {
  // One condition is enough: mode 3 with adapter 1 still gives true when forcedMono is set.
  return forcedMono || videoMode == kMonoVideoMode || adapterType == 0 || adapterType == 8;
}

}  // namespace vlt
