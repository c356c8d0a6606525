// The must-save prompts. New data that cannot be written where it belongs
// must go somewhere else, so the prompt is left only with a usable name:
// empty answers are refused, special keys ask again. The one way out is Esc
// while an empty CHIP.BSE is being created at start-up, which aborts the
// program before it has any data to lose.
#include "calc/data/must_save_prompt.h"

#include <optional>
#include <utility>

#include "calc/data/data_windows.h"
#include "calc/data/file_names.h"
#include "calc/data/name_refusal.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kNameColumn = 4;
constexpr int kNameMax = 50;
// The line is taken as typed; Esc leaves whatever was typed, every function key asks again.
constexpr PromptKeys kMustSavePrompt{false, PromptEnd::Again, PromptEnd::Leave, PromptEnd::Again};

// The box of an empty answer.
void ShowCannotExit(Toolkit& tk) {
  ShowBox(tk, win::kCannotExitUnsaved, {"", " Cannot exit without saving new data", ""},
          Timed(1300), BoxBell::First);
}

// Writes a line in white, then goes back to the window's colour.
void WriteWhiteLn(Toolkit& tk, const char* text) {
  uint8_t windowAttr = TextAttr(tk);
  SetTextColour(tk, 15);
  WriteLn(tk, text);
  SetTextAttr(tk, windowAttr);
}

// The box of a failed save: the disk-space lines for 101, then the request for a name.
void OpenMustSaveBox(Toolkit& tk, int result, const char* extensionLine) {
  bool noRoom = result == dos::kDiskFull;
  OpenWindow(tk, noRoom ? win::kMustSaveNoRoom : win::kMustSave);
  WriteLn(tk);
  if (noRoom) {
    WriteWhiteLn(tk, "    Can't write to disk,");
    WriteWhiteLn(tk, "    not enough disk space.");
  }
  WriteLn(tk, " File must be saved somewhere,");
  WriteLn(tk, " or the new data will be lost.");
  WriteLn(tk, " Enter new path and filename;");
  WriteLn(tk, extensionLine);
  WriteLn(tk);
  Write(tk, " > ");
}

// The checks of a new name for the file about to be written (no APPEND or PATH
// search); a DataFile's room estimate counts its own records.
struct NewNameCheck {
  const DataState& data;
  std::optional<Slot> dataFile;  // none: the DataBase's name
  bool operator()(Toolkit& tk, std::string& name) const {
    return dataFile ? CheckDataFileName(tk, data, name, dataFile, NameUse::Write)
                    : CheckDataBaseName(tk, data, name, NameUse::Write);
  }
};

// How an answer at a must-save prompt is checked.
enum class Answer { Again, Name, Escape };

// Reads one answer at (column 4, row); checks it with `check` when `checkAlways` or no
// special key ended it. Name means a usable, non-empty name in `name`; Escape that Esc
// ended the entry (the callers but one ask again).
Answer ReadNewName(Toolkit& tk, int row, const NewNameCheck& check, bool checkAlways,
                   std::string& name) {
  // The name scrolls in the box's row, which is narrower than the longest name.
  PromptReply reply = ReadPrompt(tk, kNameColumn, row, kNameMax, kMustSavePrompt,
                                 WindowWidth(tk) - kNameColumn + 1);
  name = std::move(reply.text);
  const bool answered = reply.end == PromptEnd::Answer;
  bool accepted = false;
  if (answered || (checkAlways && reply.lastKey != key::kF1)) accepted = check(tk, name);
  if (reply.end == PromptEnd::Leave) return Answer::Escape;
  if (!answered || !accepted) return Answer::Again;
  if (name.empty()) {
    ShowCannotExit(tk);
    return Answer::Again;
  }
  return Answer::Name;
}

// True, after the refusal box, when the name reaches another file in memory than `own`
// (the other input slot or the DataBase): saving there would write over its records.
bool ReachesAnotherOpenFile(Toolkit& tk, const DataState& data, const FileState& own,
                            const std::string& name) {
  struct Open {
    const FileState* file;
    const char* as;
  } open[] = {{&data.File(Slot::First), "    as input file 1"},
              {&data.File(Slot::Second), "    as input file 2"},
              {&data.dataBase, "    as the DataBase"}};
  for (const Open& o : open) {
    const std::string& other = o.file->name;
    if (o.file == &own || other.find_first_not_of(' ') == std::string::npos) continue;
    if (SameDosFile(tk.pf->dos, name, other)) {
      ShowNameRefused(tk, " File is already open", o.as);
      return true;
    }
  }
  return false;
}

// Reads answers until one is a usable name of no other open file.
void ReadOwnNewName(Toolkit& tk, const FileState& own, int row, const NewNameCheck& check,
                    bool checkAlways, std::string& name) {
  while (ReadNewName(tk, row, check, checkAlways, name) != Answer::Name ||
         ReachesAnotherOpenFile(tk, check.data, own, name)) {
  }
}

}  // namespace

// Asks for a new name for the slot's file; its DisplayName stays as it was.
void AskNewDataFileName(Toolkit& tk, DataState& data, Slot slot, int result) {
  OpenMustSaveBox(tk, result, " default extension is '.DAT'.");
  int row = WhereY(tk);
  std::string name;
  ReadOwnNewName(tk, data.File(slot), row, NewNameCheck{data, slot}, false, name);
  data.File(slot).name = name;
  CloseWindow(tk);
  GotoXY(tk, 1, WhereY(tk));
  ClrEol(tk);
}

// Asks for a new DataBase name; false after Esc while an empty CHIP.BSE is created.
bool AskNewDataBaseName(Toolkit& tk, DataState& data, int result) {
  FileState& db = data.dataBase;
  const NewNameCheck check{data, std::nullopt};
  bool creating = db.isEmpty && !db.wasSaved && !db.unreadable;
  std::string name;
  if (!creating) {
    OpenMustSaveBox(tk, result, " default extension is '.BSE'.");
    int row = WhereY(tk);
    ReadOwnNewName(tk, db, row, check, true, name);
    db.name = name;
    db.unreadable = false;
    CloseWindow(tk);
    GotoXY(tk, 1, WhereY(tk));
    ClrEol(tk);
    return true;
  }
  OpenWindow(tk, win::kMustCreateDataBase);
  WriteLn(tk);
  WriteLn(tk, " File must be created somewhere.");
  WriteLn(tk, " Enter new path and filename;");
  WriteLn(tk, " default extension is '.BSE'.");
  WriteWhiteLn(tk, " Or press ESC to abort program.");
  WriteLn(tk);
  Write(tk, " > ");
  int row = WhereY(tk);
  for (;;) {
    Answer a = ReadNewName(tk, row, check, false, name);
    if (a == Answer::Escape) {
      db.name.clear();
      return false;
    }
    if (a == Answer::Name) break;
  }
  db.name = name;
  CloseWindow(tk);
  return true;
}

}  // namespace vlt
