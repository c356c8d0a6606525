// The calculator's main procedure: start-up, the main loop, the exit sequence.
#include "calc/shell/shell.h"

#include <string>
#include <vector>

#include "calc/data/ending_save.h"
#include "calc/data/open_input.h"
#include "calc/data/save_close.h"
#include "calc/shell/main_loop.h"
#include "calc/shell/startup.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kExitPauseMs = 500;

// The closing summary, then the screen as the program found it.
void RunExitSequence(CalcContext& c, RunEnd end) {
  Toolkit& tk = c.tk;
  CloseAllWindows(tk);
  ShowClosingSummary(tk, c.data, SummaryForm::Exit, end == RunEnd::Aborted);
  Pause(c.pf, kExitPauseMs);
  FullScreenWindow(tk);
  c.pf.screen.videoMode = c.shell.startupVideoMode;
  if (!tk.monoMode) tk.snowCheck = c.shell.snowOption;
  SetTextAttr(tk, 7);
  ShowCursor(tk);
  c.pf.console->Present(c.pf.screen);
}

}  // namespace

// Start-up, input initialization (an abort there goes straight to the exit sequence),
// the main loop, the exit sequence.
int RunCalculator(CalcContext& c, int argc, char** argv) {
  const std::vector<std::string> params(argv + (argc > 0 ? 1 : 0), argv + argc);
  const int early = StartCalculator(c, params);
  if (early >= 0) return early;
  RunEnd end = InitializeInputFiles(c.tk, c.data, InputPass::StartUp, std::nullopt) == InputEnd::Aborted
                   ? RunEnd::Aborted
                   : RunEnd::Normal;
  EndingSave endingSave{c.pf.dos, c.data};
  ArmEndingSave(c.pf.console, endingSave);
  if (end == RunEnd::Normal) {
    OpenMainMenu(c.tk);
    end = RunMainLoop(c);
  }
  DisarmEndingSave(c.pf.console);
  RunExitSequence(c, end);
  return 0;
}

}  // namespace vlt
