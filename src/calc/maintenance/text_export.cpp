// Saving a DataFile as a text file: the name is asked in the " Output File
// Prompt " under the " I/O INFORMATION " window, and the file is the record
// table of the report (head, one line per record, end) and nothing else. The
// DataFile itself is not changed. The name goes through the checks of every
// text file written (never a file of records), and the last name given stays
// in the report's name variable. The engine writes the table in one call; a
// failed creation is retried through the DOS error dialog, and a write that
// fails after the file was created is told and the old file of that name
// stays whole.
#include "calc/maintenance/text_export.h"

#include <optional>

#include "calc/common/text_file_retry.h"
#include "calc/data/dos_errors.h"
#include "calc/data/output_file.h"
#include "calc/engine/record_table.h"
#include "calc/maintenance/maintenance_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/cut_text.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

constexpr int kDosErrorRow = 14;
// Esc on an empty line leaves; F1 has no help here and reads again with the other keys.
constexpr PromptKeys kExportNamePrompt{true, PromptEnd::Again, PromptEnd::Leave, PromptEnd::Again};

// "Aborted" in the cleared window for a moment, then the window closes.
void ShowAbortedAndClose(Toolkit& tk) {
  HideCursor(tk);
  ClrScr(tk);
  WriteLn(tk);
  WriteLn(tk);
  WriteLn(tk);
  Write(tk, "              Aborted");
  Pause(*tk.pf, 750);
  CloseWindow(tk);
}

}  // namespace

// Asks for the output name and writes the slot's records as a text table.
void SaveDataFileAsText(Toolkit& tk, const DataState& data, Slot slot, std::string& outputName) {
  const FileState& s = data.File(slot);
  OpenWindow(tk, win::kTextExportInformation);
  std::optional<std::string> table;  // made once a name is given
  std::string name;
  for (;;) {
    GotoXY(tk, 1, 2);
    WriteLn(tk, "  To abort, press <Enter>.  Enter");
    WriteLn(tk, "  the name of output text file for");
    Write(tk, "  " + s.displayName + ":");
    name = AskOutputFileName(tk, data, kExportNamePrompt, slot);
    if (name.empty()) return ShowAbortedAndClose(tk);
    if (!table) table = RecordTable(s.list);
    const TextFileOutcome outcome =
        WriteTextFileRetrying(tk, kDosErrors, kDosErrorRow, tk.pf->dos, name, *table, [&] {
          outputName = name;
          HideCursor(tk);
          ClrScr(tk);
          WriteAt(tk, 1, 2, "       writing to disk...");
        });
    if (std::holds_alternative<NotCreated>(outcome)) continue;
    if (std::holds_alternative<Written>(outcome)) break;
    ReportOutputWriteError(tk, OutcomeCode(outcome), kDosErrorRow);
    return ShowAbortedAndClose(tk);
  }
  ClrScr(tk);
  GotoXY(tk, 1, 2);
  WriteLn(tk, " " + CutFromLeft(name, RoomInRow(tk, 1)));
  WriteLn(tk, "  -written to disk.");
  HitAnyKey(tk, 11);
}

}  // namespace vlt
