// The DataBase menu loop: view/edit, merge and resequence the DataBase in
// memory; the DataBase is written back after every command that changed it.
#include "calc/shell/database_menu.h"

#include "calc/maintenance/merge.h"
#include "calc/maintenance/resequence.h"
#include "calc/shell/action_command.h"
#include "calc/shell/action_panels.h"
#include "calc/shell/main_loop.h"
#include "calc/shell/shell_windows.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

// The inner height of the DATABASE MENU window: the prompt stands on the row above its last.
constexpr int kDataBaseMenuPromptRow = 8;

// One DataBase command: 1 the viewer, 2 the merge, 3 resequencing; an empty
// DataBase gives the No data box after 1 and 3.
ActionOutcome PerformDataBaseAction(CalcContext& c, int action) {
  FileState& db = c.data.dataBase;
  switch (action) {
    case 1: return ViewInWindow(c.tk, c.settings, db, win::kViewingDataBase);
    case 2: MergeDataBase(c.tk, c.data); break;
    case 3:
      if (db.isEmpty) return kNoData;
      ResequenceItemNumbers(c.tk, db);
      break;
    default: break;
  }
  return {};
}

}  // namespace

ActionOutcome RunDataBaseMenu(CalcContext& c) {
  CloseWindow(c.tk);
  OpenWindow(c.tk, win::kDataBaseMenu);
  ShowDataBaseMenuPanel(c.tk);
  bool goesOn = true;
  int action = 0;
  do {
    action = ReadActionCommand(c.tk, c.data, MenuMode::DataBase, kDataBaseMenuPromptRow).action;
    goesOn = WriteBackChangedFiles(c.tk, c.data, std::nullopt, PerformDataBaseAction(c, action));
  } while (goesOn && action != 0);
  CloseWindow(c.tk);
  if (!goesOn) return kProgramEnds;
  OpenMainMenu(c.tk);
  return {};
}

}  // namespace vlt
