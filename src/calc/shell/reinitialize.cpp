// Re-initialization: the FILE CLOSINGS window tells each DataFile's fate and
// releases the DataFile lists; then the title windows and the input
// initialization follow again, without reading CHIP.BSE, whose list and
// changed state carry over.
#include "calc/shell/reinitialize.h"

#include "calc/data/open_input.h"
#include "calc/data/save_close.h"
#include "calc/shell/main_loop.h"
#include "calc/shell/shell_windows.h"
#include "calc/shell/title_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {
constexpr int kReinitPauseMs = 300;
}  // namespace

ActionOutcome ReinitializeProgram(CalcContext& c) {
  Toolkit& tk = c.tk;
  c.shell.reinitializing = true;
  CloseWindow(tk);
  Pause(c.pf, kReinitPauseMs);
  HideCursor(tk);
  OpenWindow(tk, win::kFileClosings);
  WriteLn(tk);
  ShowClosingSummary(tk, c.data, SummaryForm::Reinitialization, c.shell.programAborted);
  HitAnyKey(tk, 13);
  Pause(c.pf, kReinitPauseMs);
  OpenTitleWindows(tk, c.config);
  c.data.File(Slot::First).list = CreateEmptyList(FileKind::DataFile);
  c.data.File(Slot::Second).list = CreateEmptyList(FileKind::DataFile);
  const bool aborted = InitializeInputFiles(c) == InputEnd::Aborted;
  c.shell.reinitializing = false;
  if (aborted) {
    c.shell.programAborted = true;
    return kProgramEnds;
  }
  OpenMainMenu(c);
  return {};
}

}  // namespace vlt
