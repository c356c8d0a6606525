// The ASSIGNED Vcc prompt of a new DataFile: a number other than zero must be
// typed; zero, blanks and a number too large for the Vcc cells are refused
// with a short beep, anything that is not a number with the PROMPT ERROR box,
// and neither Esc nor a function key leaves the prompt (F1 shows its help first).
#include "calc/common/help.h"
#include "calc/common/vcc_entry.h"
#include "calc/data/data_windows.h"
#include "calc/data/open_input.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {
constexpr int kAssignedVccHelp = 15;
// A value must be typed: Esc reads again like the function keys.
constexpr PromptKeys kAssignedVccPrompt{true, PromptEnd::Help, PromptEnd::Again, PromptEnd::Again};
}

// Asks until a valid ASSIGNED Vcc other than 0 was typed for the slot.
void AskAssignedVcc(Toolkit& tk, FileState& s) {
  s.assignedVcc = 0;
  OpenWindow(tk, win::kAssignedVcc);
  for (;;) {
    WriteLn(tk);
    WriteLn(tk, " Enter ASSIGNED Vcc to be associated");
    Write(tk, " with this file: ");
    const PromptReply reply = ReadPrompt(tk, 18, 3, 8, kAssignedVccPrompt);
    const bool answered = reply.end == PromptEnd::Answer;
    if (reply.end == PromptEnd::Help) ShowHelp(tk, kAssignedVccHelp);
    bool error = false;
    if (answered) {
      if (const std::optional<double> vcc = AcceptedVcc(tk, reply.text)) s.assignedVcc = *vcc;
      else error = true;
    }
    if (s.assignedVcc == 0 && !error) {
      error = true;
      RefuseBeep(tk);
    }
    if (!error && answered) break;
    ClrScr(tk);
  }
  CloseWindow(tk);
}

}  // namespace vlt
