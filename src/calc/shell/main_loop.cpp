// The main loop and its action table. An action gets the chosen slot (asked
// for in the FILE PROMPT when the command named none) and works on that
// slot's list; it never writes files of records itself but sets IsChanged,
// and the loop writes the DataFile and then the DataBase back after it.
#include "calc/shell/main_loop.h"

#include <string>

#include "calc/config/about.h"
#include "calc/config/config_menu.h"
#include "calc/config/config_windows.h"
#include "calc/common/help.h"
#include "calc/data/save_close.h"
#include "calc/entry/annex.h"
#include "calc/maintenance/merge.h"
#include "calc/maintenance/resequence.h"
#include "calc/maintenance/text_export.h"
#include "calc/processing/processing.h"
#include "calc/shell/action_command.h"
#include "calc/shell/database_menu.h"
#include "calc/shell/file_prompt.h"
#include "calc/shell/reinitialize.h"
#include "calc/shell/shell_windows.h"
#include "calc/viewer/viewer.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kMainMenuPromptRow = 15;
constexpr int kWriteBackPauseMs = 150;

// Actions 1..5: on the slot the command named.
void AnnexAction(CalcContext& c, Slot slot) {
  c.shell.promptRow = 11;
  OpenWindow(c.tk, win::kAnnexing, " Annexing " + c.data.File(slot).name + " ");
  AnnexRecords(c, slot);
  CloseWindow(c.tk);
  c.shell.promptRow = kMainMenuPromptRow;
}

void ViewAction(CalcContext& c, Slot slot) {
  c.shell.promptRow = 21;
  ViewInWindow(c, c.data.File(slot), win::kViewingDataFile);
  c.shell.promptRow = kMainMenuPromptRow;
}

void TextExportAction(CalcContext& c, Slot slot) {
  if (!NoDataIn(c, c.data.File(slot))) SaveDataFileAsText(c, slot);
}

void ResequenceAction(CalcContext& c, Slot slot) {
  if (!NoDataIn(c, c.data.File(slot))) ResequenceItemNumbers(c.tk, c.data.File(slot));
}

void MergeAction(CalcContext& c, Slot slot) { MergeDataFiles(c, slot); }

// Actions without a file.
void ProcessAction(CalcContext& c) {
  CloseWindow(c.tk);
  ProcessDataFiles(c);
  OpenMainMenu(c);
}

void ConfigurationAction(CalcContext& c) {
  c.shell.promptRow = 10;
  CloseWindow(c.tk);
  OpenWindow(c.tk, win::kConfigurationMenu);
  RunConfigurationMenu(c);
  CloseWindow(c.tk);
  OpenMainMenu(c);
}

void HelpAction(CalcContext& c) { ShowHelpForCommand(c, c.shell.helpTopic); }

struct MainAction {
  void (*onSlot)(CalcContext& c, Slot slot);  // actions 1..5
  void (*onProgram)(CalcContext& c);         // the others
};

// Indexed by action number.
const MainAction kMainActions[] = {
    {nullptr, nullptr},                 // 0 leaves the loop
    {AnnexAction, nullptr},             // 1
    {ViewAction, nullptr},              // 2
    {TextExportAction, nullptr},        // 3
    {ResequenceAction, nullptr},        // 4
    {MergeAction, nullptr},             // 5
    {nullptr, ProcessAction},           // 6
    {nullptr, ReinitializeProgram},     // 7
    {nullptr, ConfigurationAction},     // 8
    {nullptr, RunDataBaseMenu},         // 9
    {nullptr, HelpAction},              // 10
    {nullptr, ShowAbout},               // 11
};

// Saves the DataFile of a slot or the DataBase after a pause, when changed.
void WriteBackIfChanged(CalcContext& c, Slot slot) {
  FileState& f = c.data.File(slot);
  if (!f.isChanged) return;
  Pause(c.pf, kWriteBackPauseMs);
  if (slot != Slot::DataBase) {
    SaveDataFile(c, slot);
  } else if (SaveDataBase(c) == SaveEnd::Aborted) {
    // Esc at the prompt for a place to create the DataBase: nothing was written,
    // and both menus end so that the exit sequence follows.
    c.shell.programAborted = true;
    c.shell.actionNumber = 0;
    c.shell.dataBaseActionNumber = 0;
    return;
  }
  f.isChanged = false;
  f.wasSaved = true;
}

}  // namespace

bool NoDataIn(CalcContext& c, const FileState& file) {
  if (file.isEmpty) c.shell.noDataPending = true;
  return file.isEmpty;
}

void ViewInWindow(CalcContext& c, FileState& file, const WindowSpec& window) {
  if (NoDataIn(c, file)) return;
  OpenWindow(c.tk, window, " Viewing " + file.name + " ");
  ViewList(c, file);
  CloseWindow(c.tk);
}

void OpenMainMenu(CalcContext& c) {
  CloseAllWindows(c.tk);
  c.shell.promptRow = kMainMenuPromptRow;
  OpenWindow(c.tk, win::kMainMenu);
}

void PerformAction(CalcContext& c, int action) {
  if (action <= 0 || action >= static_cast<int>(std::size(kMainActions))) return;
  const MainAction& a = kMainActions[action];
  if (a.onProgram != nullptr) {
    a.onProgram(c);
    return;
  }
  if (c.shell.selectedFile == 0 && ShowFilePrompt(c, action) == 0) return;
  a.onSlot(c, InputSlot(c.shell.selectedFile));
}

void WriteBackChangedFiles(CalcContext& c, bool withDataFile) {
  // After an abort (Esc at the prompt for a place to create the DataBase, inside the
  // DataBase menu) the DataBase is still changed; the program ends without asking again.
  if (c.shell.programAborted) return;
  const int file = c.shell.selectedFile;
  if (withDataFile && (file == 1 || file == 2)) WriteBackIfChanged(c, InputSlot(file));
  WriteBackIfChanged(c, Slot::DataBase);
  if (c.shell.programAborted) return;
  if (c.shell.noDataPending) {
    ShowNoData(c.tk);
    c.shell.noDataPending = false;
  }
}

void RunMainLoop(CalcContext& c) {
  do {
    ClrScr(c.tk);
    PerformAction(c, ReadActionCommand(c, MenuMode::Main));
    WriteBackChangedFiles(c, true);
  } while (c.shell.actionNumber != 0);
}

}  // namespace vlt
