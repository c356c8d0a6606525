// Input initialization: CHIP.BSE first (only at start-up, not when the program
// re-initializes), then the INPUT FILE INITIALIZATION window with its two name
// prompts. The first name is required (Esc there asks whether to abort); the
// second may be left empty, which leaves slot 2 unused. Each name is checked,
// then its file is loaded or created by OpenInputSlot.
#include <utility>

#include "calc/data/data_windows.h"
#include "calc/data/file_names.h"
#include "calc/data/name_refusal.h"
#include "calc/data/open_input.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kNameColumn = 21;
constexpr int kNameRow = 3;
constexpr int kNameMax = 50;
// The second name is optional: Enter on an empty line leaves it unused, and Esc reads again.
constexpr PromptKeys kSecondNamePrompt{true, PromptEnd::Help, PromptEnd::Again, PromptEnd::Again};

// Help lines, each written as two parts; the second form differs in line 2 only.
struct HelpLine {
  const char* first;
  const char* second;
};
const HelpLine kNameHelp[] = {
    {" Filenames can be either OLD or NEW; ", "Filename extension with a"},
    {" period is acceptable; default extension is .DAT.", "  <ESC> to abort."},
    {"", ""},
    {" Enter up to 2 Filenames.  If entering ", "less than 2, press <Enter>"},
    {" at the next prompt.  If entering a ", "nonexistent Filename, a prompt"},
    {" will be issued whether to continue or ", "abort its creation."},
};

// The help window of a name prompt; the second prompt's help has no abort hint.
void ShowNameHelp(Toolkit& tk, bool firstName) {
  std::vector<BoxLine> rows;
  for (size_t i = 0; i < std::size(kNameHelp); ++i)
    rows.emplace_back(std::string(kNameHelp[i].first) +
                      ((i == 1 && !firstName) ? "" : kNameHelp[i].second));
  rows.emplace_back("");
  ShowBox(tk, win::kInputFileHelp, rows, KeyWait(27));
}

// The box of an empty first name.
void ShowNoInputFile(Toolkit& tk) {
  ShowBox(tk, win::kNoInputFile, {"", " Program cannot run without input file", ""}, Timed(1300),
          BoxBell::First);
}

// Empties the per-file state of both slots (and of the DataBase at start-up).
void ResetInputState(Dos& d, DataState& data, InputPass pass) {
  if (pass == InputPass::StartUp) data.dataBase.isEmpty = true;
  for (FileState& s : data.input) {
    if (!s.name.empty()) DosUnlockFile(d, s.name);
    s.isEmpty = true;
    s.isChanged = false;
    s.assignedVcc = 0;
    s.name.clear();
    s.displayName.clear();
    s.nameTruncated = false;
  }
}

// Asks for the first file until its slot is settled or the user aborts.
InputEnd AskFirstFile(Toolkit& tk, DataState& data, std::optional<Slot> roomFor) {
  FileState& s = data.File(Slot::First);
  for (;;) {
    PromptReply reply = ReadPrompt(tk, kNameColumn, kNameRow, kNameMax, kStandardPrompt);
    std::string name = std::move(reply.text);
    if (reply.end == PromptEnd::Help) ShowNameHelp(tk, true);
    if (reply.end == PromptEnd::Leave && AskAbortProgram(tk)) return InputEnd::Aborted;
    if (reply.end != PromptEnd::Answer) continue;
    if (name.empty()) {
      ShowNoInputFile(tk);
      continue;
    }
    s.name = name;
    if (!CheckDataFileName(tk, data, s.name, roomFor)) continue;
    SetDisplayName(s);
    if (OpenInputSlot(tk, s)) return InputEnd::Ready;
  }
}

// Asks for the second file until its slot is settled or the name is left empty;
// the number of slots in use.
int AskSecondFile(Toolkit& tk, DataState& data, std::optional<Slot> roomFor) {
  FileState& s = data.File(Slot::Second);
  GotoXY(tk, 1, kNameRow);
  ClrEol(tk);
  Pause(*tk.pf, 150);
  Write(tk, " Input Filename 2  > ");
  for (;;) {
    // A name declined or refused here names no file: the panel must not show it.
    s.name.clear();
    s.displayName.clear();
    s.nameTruncated = false;
    PromptReply reply = ReadPrompt(tk, kNameColumn, kNameRow, kNameMax, kSecondNamePrompt);
    if (reply.end == PromptEnd::Help) ShowNameHelp(tk, false);
    if (reply.end != PromptEnd::Answer) continue;
    s.name = std::move(reply.text);
    if (!CheckDataFileName(tk, data, s.name, roomFor)) continue;
    if (s.name.empty()) {
      data.secondSlotUnused = true;
      return 1;
    }
    if (SameDosFile(tk.pf->dos, s.name, data.File(Slot::First).name)) {
      // Both slots on one file would let each save overwrite the other's changes.
      ShowNameRefused(tk, " File is already open", "    as input file 1");
      continue;
    }
    SetDisplayName(s);
    if (OpenInputSlot(tk, s)) {
      data.secondSlotUnused = false;
      return 2;
    }
  }
}

}  // namespace

// Opens CHIP.BSE (at start-up) and one or two DataFiles, unless the user aborts.
InputEnd InitializeInputFiles(Toolkit& tk, DataState& data, InputPass pass,
                              std::optional<Slot> roomFor) {
  ResetInputState(tk.pf->dos, data, pass);
  if (pass == InputPass::StartUp && OpenDataBaseFile(tk, data) == InputEnd::Aborted)
    return InputEnd::Aborted;
  OpenWindow(tk, win::kInputFileInitialization);
  WriteLn(tk);
  WriteLn(tk, " For help, press F1");
  Write(tk, " Input Filename 1  > ");
  if (AskFirstFile(tk, data, roomFor) == InputEnd::Aborted) return InputEnd::Aborted;
  data.loadedFileCount = AskSecondFile(tk, data, roomFor);
  return InputEnd::Ready;
}

}  // namespace vlt
