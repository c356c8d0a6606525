// The calculator's main procedure: start-up, the main loop, the exit sequence.
#include "calc/shell/shell.h"

#include <string>
#include <vector>

#include "calc/data/ending_save.h"
#include "calc/data/save_close.h"
#include "calc/shell/main_loop.h"
#include "calc/shell/startup.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kExitPauseMs = 500;

// The closing summary, then the screen as the program found it.
void RunExitSequence(CalcContext& c) {
  Toolkit& tk = c.tk;
  CloseAllWindows(tk);
  ShowClosingSummary(tk, c.data, SummaryForm::Exit, c.shell.programAborted);
  Pause(c.pf, kExitPauseMs);
  FullScreenWindow(tk);
  c.pf.screen.videoMode = c.shell.startupVideoMode;
  if (!tk.monoMode) tk.snowCheck = c.shell.snowOption;
  SetTextAttr(tk, 7);
  ShowCursor(tk);
  c.pf.console->Present(c.pf.screen);
}

}  // namespace

int RunCalculator(CalcContext& c, int argc, char** argv) {
  const std::vector<std::string> params(argv + (argc > 0 ? 1 : 0), argv + argc);
  const int early = StartCalculator(c, params);
  if (early >= 0) return early;
  ArmEndingSave(c);
  if (!c.shell.programAborted) {
    OpenMainMenu(c);
    RunMainLoop(c);
  }
  DisarmEndingSave(c);
  RunExitSequence(c);
  return 0;
}

}  // namespace vlt
