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

constexpr int kDataBaseMenuPromptRow = 8;

// DataBase action 1: the viewer, or the No data box after an empty DataBase.
void ViewDataBase(CalcContext& c) {
  c.shell.promptRow = 21;
  ViewInWindow(c, c.data.dataBase, win::kViewingDataBase);
  c.shell.promptRow = kDataBaseMenuPromptRow;
}

// DataBase action 3.
void ResequenceDataBase(CalcContext& c) {
  if (!NoDataIn(c, c.data.dataBase)) ResequenceItemNumbers(c.tk, c.data.dataBase);
}

}  // namespace

void RunDataBaseMenu(CalcContext& c) {
  c.shell.inDataBaseMenu = true;
  c.shell.promptRow = kDataBaseMenuPromptRow;
  CloseWindow(c.tk);
  OpenWindow(c.tk, win::kDataBaseMenu);
  ShowDataBaseMenuPanel(c);
  do {
    switch (ReadActionCommand(c, MenuMode::DataBase)) {
      case 1:
        ViewDataBase(c);
        break;
      case 2:
        MergeDataBase(c);
        break;
      case 3:
        ResequenceDataBase(c);
        break;
      default:
        break;
    }
    WriteBackChangedFiles(c, false);
  } while (c.shell.dataBaseActionNumber != 0);
  c.shell.inDataBaseMenu = false;
  CloseWindow(c.tk);
  if (!c.shell.programAborted) OpenMainMenu(c);
}

}  // namespace vlt
