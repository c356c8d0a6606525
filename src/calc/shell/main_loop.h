// The main menu loop: one ACTION command after another, each followed by the
// write-back of what it changed.
#pragma once
#include "calc/context.h"
#include "toolkit/window_spec.h"

namespace vlt {

// Closes every window and opens the MAIN MENU window (prompt row 15).
void OpenMainMenu(CalcContext& c);
// Sets the pending No data box and answers true when the file holds no records.
bool NoDataIn(CalcContext& c, const FileState& file);
// The viewer on a file in its Viewing window, titled with the file's name, unless it is empty.
void ViewInWindow(CalcContext& c, FileState& file, const WindowSpec& window);
// Runs main-menu commands until action 0.
void RunMainLoop(CalcContext& c);
// Carries out one accepted main-menu action.
void PerformAction(CalcContext& c, int action);
// After an action: writes back the chosen DataFile (when `withDataFile`) and then the
// DataBase when they were changed, and shows a pending No data box. An abort at the
// DataBase's must-save prompt ends both menu loops.
void WriteBackChangedFiles(CalcContext& c, bool withDataFile);

}  // namespace vlt
