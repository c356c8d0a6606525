// The main loop and its action table. An action gets the chosen slot (asked
// for in the FILE PROMPT when the command named none) and works on that
// slot's list; it never writes files of records itself but sets IsChanged,
// and the loop writes the DataFile and then the DataBase back after it. An
// action hands back its outcome: a file found empty (the No data box follows
// the write-back) or an abort that ends the program.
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
#include "calc/shell/database_menu.h"
#include "calc/shell/file_prompt.h"
#include "calc/shell/reinitialize.h"
#include "calc/shell/shell_windows.h"
#include "calc/viewer/viewer.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kAnnexBarRow = 11;  // the Annexing window's last inner row: the key bar
constexpr int kWriteBackPauseMs = 150;

// Actions 1..5: on the slot the command named.
ActionOutcome AnnexAction(CalcContext& c, Slot slot) {
  FileState& file = c.data.File(slot);
  OpenWindow(c.tk, win::kAnnexing, " Annexing " + file.name + " ");
  AnnexRecords(c.tk, c.entry, c.settings, file, c.data.dataBase, kAnnexBarRow);
  CloseWindow(c.tk);
  return {};
}

ActionOutcome ViewAction(CalcContext& c, Slot slot) {
  return ViewInWindow(c.tk, c.settings, c.data.File(slot), win::kViewingDataFile);
}

ActionOutcome TextExportAction(CalcContext& c, Slot slot) {
  if (c.data.File(slot).isEmpty) return kNoData;
  SaveDataFileAsText(c.tk, c.data, slot, c.proc.reportName);
  return {};
}

ActionOutcome ResequenceAction(CalcContext& c, Slot slot) {
  if (c.data.File(slot).isEmpty) return kNoData;
  ResequenceItemNumbers(c.tk, c.data.File(slot));
  return {};
}

ActionOutcome MergeAction(CalcContext& c, Slot slot) {
  MergeDataFiles(c.tk, c.data, slot);
  return {};
}

// The others. The command names a DataFile for them too while one DataFile is loaded:
// the room estimates of the report's and the input files' names count its records.
ActionOutcome ProcessAction(CalcContext& c, const ActionCommand& command) {
  CloseWindow(c.tk);
  ProcessDataFiles(c.tk, c.data, c.proc, command.file);
  OpenMainMenu(c.tk);
  return {};
}

ActionOutcome ReinitializeAction(CalcContext& c, const ActionCommand& command) {
  return ReinitializeProgram(c.tk, c.data, c.config, command.file);
}

ActionOutcome ConfigurationAction(CalcContext& c, const ActionCommand&) {
  CloseWindow(c.tk);
  OpenWindow(c.tk, win::kConfigurationMenu);
  RunConfigurationMenu(c.tk, c.settings, c.config, c.shell.snowOption);
  CloseWindow(c.tk);
  OpenMainMenu(c.tk);
  return {};
}

ActionOutcome DataBaseMenuAction(CalcContext& c, const ActionCommand&) {
  return RunDataBaseMenu(c);
}

ActionOutcome HelpAction(CalcContext& c, const ActionCommand& command) {
  ShowHelpForCommand(c.tk, command.helpTopic);
  return {};
}

ActionOutcome AboutAction(CalcContext& c, const ActionCommand&) {
  ShowAbout(c.tk, c.config, c.pf.machine);
  return {};
}

struct MainAction {
  ActionOutcome (*onSlot)(CalcContext& c, Slot slot);                          // actions 1..5
  ActionOutcome (*onProgram)(CalcContext& c, const ActionCommand& command);    // the others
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
    {nullptr, ReinitializeAction},      // 7
    {nullptr, ConfigurationAction},     // 8
    {nullptr, DataBaseMenuAction},      // 9
    {nullptr, HelpAction},              // 10
    {nullptr, AboutAction},             // 11
};

// Saves the DataFile of a slot or the DataBase after a pause, when changed. False
// after Esc at the prompt for a place to create the DataBase: nothing was written.
bool WriteBackIfChanged(Toolkit& tk, DataState& data, Slot slot) {
  FileState& f = data.File(slot);
  if (!f.isChanged) return true;
  Pause(*tk.pf, kWriteBackPauseMs);
  if (slot != Slot::DataBase) {
    SaveDataFile(tk, data, slot);
  } else if (SaveDataBase(tk, data) == SaveEnd::Aborted) {
    // Esc at the prompt for a place to create the DataBase: nothing was written,
    // and the program ends.
    return false;
  }
  f.isChanged = false;
  f.wasSaved = true;
  return true;
}

}  // namespace

ActionOutcome ViewInWindow(Toolkit& tk, const Settings& settings, FileState& file,
                           const WindowSpec& window) {
  if (file.isEmpty) return kNoData;
  OpenWindow(tk, window, " Viewing " + file.name + " ");
  ViewList(tk, settings, file);
  CloseWindow(tk);
  return {};
}

void OpenMainMenu(Toolkit& tk) {
  CloseAllWindows(tk);
  OpenWindow(tk, win::kMainMenu);
}

PerformedAction PerformAction(CalcContext& c, const ActionCommand& command) {
  const int action = command.action;
  std::optional<Slot> file = command.file;
  if (action <= 0 || action >= static_cast<int>(std::size(kMainActions))) return {{}, file};
  const MainAction& a = kMainActions[action];
  if (a.onProgram != nullptr) return {a.onProgram(c, command), file};
  if (!file) file = ShowFilePrompt(c.tk, c.data, action);
  if (!file) return {};
  return {a.onSlot(c, *file), file};
}

bool WriteBackChangedFiles(Toolkit& tk, DataState& data, std::optional<Slot> dataFile,
                           ActionOutcome outcome) {
  // After an abort (Esc at the prompt for a place to create the DataBase, inside the
  // DataBase menu) the DataBase is still changed; the program ends without asking again.
  if (outcome.programEnds) return false;
  if (dataFile && !WriteBackIfChanged(tk, data, *dataFile)) return false;
  if (!WriteBackIfChanged(tk, data, Slot::DataBase)) return false;
  if (outcome.noData) ShowNoData(tk);
  return true;
}

RunEnd RunMainLoop(CalcContext& c) {
  for (;;) {
    ClrScr(c.tk);
    const ActionCommand command = ReadActionCommand(c.tk, c.data, MenuMode::Main, kMainMenuPromptRow);
    const PerformedAction done = PerformAction(c, command);
    if (!WriteBackChangedFiles(c.tk, c.data, done.file, done.outcome)) return RunEnd::Aborted;
    if (command.action == 0) return RunEnd::Normal;
  }
}

}  // namespace vlt
