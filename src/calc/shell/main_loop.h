// The main menu loop: one ACTION command after another, each followed by the
// write-back of what it changed.
#pragma once
#include <optional>

#include "calc/context.h"
#include "calc/shell/action_command.h"
#include "calc/shell/action_outcome.h"
#include "toolkit/window_spec.h"

namespace vlt {

// The inner height of the MAIN MENU window: the ACTION prompt stands on the row
// above its last.
constexpr int kMainMenuPromptRow = 15;

// What a main-menu command came to: the action's outcome, and the DataFile it worked
// on (the command's, or the one the FILE PROMPT gave), which is written back after it.
struct PerformedAction {
  ActionOutcome outcome;
  std::optional<Slot> file;
};

// How a run ends: action 0, or an abort (Esc confirmed at the first input file name,
// or at the prompt for a place to create CHIP.BSE), after which the closing summary
// says " Program Aborted" and lists no DataFile.
enum class RunEnd { Normal, Aborted };

// Closes every window and opens the MAIN MENU window.
void OpenMainMenu(Toolkit& tk);
// The viewer on a file in its Viewing window, titled with the file's name; an empty
// file opens no window and gives the No data outcome.
ActionOutcome ViewInWindow(Toolkit& tk, const Settings& settings, FileState& file,
                           const WindowSpec& window);
// Runs main-menu commands until action 0 or an abort.
RunEnd RunMainLoop(CalcContext& c);
// Carries out one accepted main-menu command.
PerformedAction PerformAction(CalcContext& c, const ActionCommand& command);
// After an action: writes back the DataFile it worked on, if any, and then the
// DataBase when they were changed, and shows the No data box when the outcome asks
// for it. False when the program ends aborted instead: the action ended it, or Esc at
// the DataBase's prompt for a place to create it did; both menu loops end then.
bool WriteBackChangedFiles(Toolkit& tk, DataState& data, std::optional<Slot> dataFile,
                           ActionOutcome outcome);

}  // namespace vlt
