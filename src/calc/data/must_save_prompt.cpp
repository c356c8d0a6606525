// The must-save prompts. New data that cannot be written where it belongs
// must go somewhere else, so the prompt is left only with a usable name:
// empty answers are refused, special keys ask again. The one way out is Esc
// while an empty CHIP.BSE is being created at start-up, which aborts the
// program before it has any data to lose.
#include "calc/data/must_save_prompt.h"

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

// The checks of a new name for a file about to be written (no APPEND or PATH search).
bool CheckNewDataFileName(CalcContext& c, std::string& name) {
  return CheckDataFileName(c, name, NameUse::Write);
}
bool CheckNewDataBaseName(CalcContext& c, std::string& name) {
  return CheckDataBaseName(c, name, NameUse::Write);
}

// How an answer at a must-save prompt is checked.
enum class Answer { Again, Name, Escape };

// Reads one answer at (column 4, row); checks it with `check` when `checkAlways` or no
// special key ended it. Name means a usable, non-empty name in `name`; Escape that Esc
// ended the entry (the callers but one ask again).
Answer ReadNewName(CalcContext& c, int row, bool (*check)(CalcContext&, std::string&),
                   bool checkAlways, std::string& name) {
  Toolkit& tk = c.tk;
  // The name scrolls in the box's row, which is narrower than the longest name.
  PromptReply reply = ReadPrompt(tk, kNameColumn, row, kNameMax, kMustSavePrompt,
                                 WindowWidth(tk) - kNameColumn + 1);
  name = std::move(reply.text);
  const bool answered = reply.end == PromptEnd::Answer;
  bool accepted = false;
  if (answered || (checkAlways && reply.lastKey != key::kF1)) accepted = check(c, name);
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
bool ReachesAnotherOpenFile(CalcContext& c, const FileState& own, const std::string& name) {
  struct Open {
    const FileState* file;
    const char* as;
  } open[] = {{&c.data.File(Slot::First), "    as input file 1"},
              {&c.data.File(Slot::Second), "    as input file 2"},
              {&c.data.dataBase, "    as the DataBase"}};
  for (const Open& o : open) {
    const std::string& other = o.file->name;
    if (o.file == &own || other.find_first_not_of(' ') == std::string::npos) continue;
    if (SameDosFile(c.pf.dos, name, other)) {
      ShowNameRefused(c.tk, " File is already open", o.as);
      return true;
    }
  }
  return false;
}

// Reads answers until one is a usable name of no other open file.
void ReadOwnNewName(CalcContext& c, const FileState& own, int row,
                    bool (*check)(CalcContext&, std::string&), bool checkAlways,
                    std::string& name) {
  while (ReadNewName(c, row, check, checkAlways, name) != Answer::Name ||
         ReachesAnotherOpenFile(c, own, name)) {
  }
}

}  // namespace

// Asks for a new name for the slot's file; its DisplayName stays as it was.
void AskNewDataFileName(CalcContext& c, Slot slot, int result) {
  Toolkit& tk = c.tk;
  OpenMustSaveBox(tk, result, " default extension is '.DAT'.");
  int row = WhereY(tk);
  std::string name;
  ReadOwnNewName(c, c.data.File(slot), row, CheckNewDataFileName, false, name);
  c.data.File(slot).name = name;
  CloseWindow(tk);
  GotoXY(tk, 1, WhereY(tk));
  ClrEol(tk);
}

// Asks for a new DataBase name; false after Esc while an empty CHIP.BSE is created.
bool AskNewDataBaseName(CalcContext& c, int result) {
  Toolkit& tk = c.tk;
  FileState& db = c.data.dataBase;
  bool creating = db.isEmpty && !db.wasSaved && !db.unreadable;
  std::string name;
  if (!creating) {
    OpenMustSaveBox(tk, result, " default extension is '.BSE'.");
    int row = WhereY(tk);
    ReadOwnNewName(c, db, row, CheckNewDataBaseName, true, name);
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
    Answer a = ReadNewName(c, row, CheckNewDataBaseName, false, name);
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
