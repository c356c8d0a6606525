// Writing a changed list back to its file, whole, on the engine's save: the
// Writing to disk box with its bar while the list goes out, and, when the file
// cannot be written where it belongs (no room, a failed create or write, a
// DataBase that must not be written over), the must-save prompt for another
// name, after which the save starts again there. A failed create shows its DOS
// error box with Retry first.
#include "calc/data/save_close.h"

#include "calc/data/dos_errors.h"
#include "calc/data/must_save_prompt.h"
#include "calc/data/progress_bar.h"
#include "calc/engine/list_save.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr size_t kShownNameMax = 50;

// One attempt at saving the file at its name, inside the Writing to disk box.
SaveOutcome SaveWithBox(Toolkit& tk, FileState& file, FileKind kind, const std::string& lockedName,
                        int errorRow) {
  const std::string shown = file.name.substr(0, kShownNameMax);
  ProgressBar bar{&tk, 21, 2, 0};
  bool writing = false;
  const FileHooks hooks{[&](int64_t records) {
                          OpenWritingToDiskBox(tk, shown);
                          bar.records = records;
                          writing = true;
                        },
                        DrawProgress, &bar};
  SaveOutcome o;
  // A create that failed shows its DOS error box, and Retry saves again.
  RetryOnError(tk, kDosErrors, errorRow, [&] {
    o = SaveList(tk.pf->dos, file, kind, lockedName, hooks);
    const CreateFailed* failed = std::get_if<CreateFailed>(&o);
    return failed != nullptr ? failed->status.code() : dos::kOk;
  });
  if (!std::holds_alternative<Saved>(o)) {
    if (writing) CloseWindow(tk);
    return o;
  }
  GotoXY(tk, 1, WhereY(tk));
  ClrEol(tk);
  WriteLn(tk, " " + shown);
  GotoXY(tk, 3, 3);
  WriteLn(tk, "-updated and closed");
  if (kind == FileKind::DataBase && file.isEmpty) Write(tk, "   file is empty");
  Pause(*tk.pf, 1000);
  CloseWindow(tk);
  return o;
}

}  // namespace

// Writes the slot's list to the slot's file; the name may change at the must-save prompt.
void SaveDataFile(Toolkit& tk, DataState& data, Slot slot) {
  FileState& s = data.File(slot);
  const std::string lockedName = s.name;
  for (;;) {
    const SaveOutcome o = SaveWithBox(tk, s, FileKind::DataFile, lockedName, 10);
    if (std::holds_alternative<Saved>(o)) return;
    AskNewDataFileName(tk, data, slot, SaveFailureCode(o));
  }
}

// Writes the DataBase list to DataBaseName; Aborted after Esc while CHIP.BSE is created.
SaveEnd SaveDataBase(Toolkit& tk, DataState& data) {
  FileState& db = data.dataBase;
  const std::string lockedName = db.name;
  for (;;) {
    const SaveOutcome o = SaveWithBox(tk, db, FileKind::DataBase, lockedName, 14);
    if (std::holds_alternative<Saved>(o)) return SaveEnd::Saved;
    if (!AskNewDataBaseName(tk, data, SaveFailureCode(o))) return SaveEnd::Aborted;
  }
}

}  // namespace vlt
