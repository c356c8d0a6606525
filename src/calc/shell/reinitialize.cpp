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

ActionOutcome ReinitializeProgram(Toolkit& tk, DataState& data, const ConfigState& config,
                                  std::optional<Slot> roomFor) {
  CloseWindow(tk);
  Pause(*tk.pf, kReinitPauseMs);
  HideCursor(tk);
  OpenWindow(tk, win::kFileClosings);
  WriteLn(tk);
  // The menu runs only after a start-up that was not aborted: no abort to tell here.
  ShowClosingSummary(tk, data, SummaryForm::Reinitialization, false);
  HitAnyKey(tk, 13);
  Pause(*tk.pf, kReinitPauseMs);
  OpenTitleWindows(tk, config);
  data.File(Slot::First).list = CreateEmptyList(FileKind::DataFile);
  data.File(Slot::Second).list = CreateEmptyList(FileKind::DataFile);
  if (InitializeInputFiles(tk, data, InputPass::Reinitialization, roomFor) == InputEnd::Aborted)
    return kProgramEnds;
  OpenMainMenu(tk);
  return {};
}

}  // namespace vlt
