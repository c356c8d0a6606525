// The common Assigned Vcc of two DataFiles processed together, asked in the
// " Assign Vcc Prompt Box ": one line typed after the prompt text (as long
// as a console line; it scrolls in the rest of the window's row), its first
// eight characters converted as a number and the rest dropped (blanks only,
// that is Enter alone, give 0). Zero is accepted; a Vcc too large for the
// Vcc cells is refused with a short beep. F1 shows the ASSIGNED Vcc help; Esc
// and the other function keys drop what was typed, as the console's line
// editing does, and the question is asked again.
#include "calc/common/help.h"
#include "calc/common/vcc_entry.h"
#include "calc/processing/processing_windows.h"
#include "calc/processing/selection.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {
constexpr int kAssignedVccHelpTopic = 15;
constexpr int kLineLength = 127;  // a console line
// Esc reads again like the function keys.
constexpr PromptKeys kCommonVccPrompt{true, PromptEnd::Help, PromptEnd::Again, PromptEnd::Again};
}  // namespace

// Asks for the Assigned Vcc of a combination of files until it reads as a number.
double AskCommonVcc(Toolkit& tk) {
  OpenWindow(tk, win::kAssignVcc);
  double vcc = 0;
  for (;;) {
    ClrScr(tk);
    WriteLn(tk);
    Write(tk, " Enter Assigned Vcc for this combination of input files: ");
    const int column = WhereX(tk);
    const PromptReply reply = ReadPrompt(tk, column, WhereY(tk), kLineLength, kCommonVccPrompt,
                                         WindowWidth(tk) - column + 1);
    if (reply.end == PromptEnd::Help) ShowHelp(tk, kAssignedVccHelpTopic);
    if (reply.end != PromptEnd::Answer) continue;
    if (const std::optional<double> typed = AcceptedVcc(tk, reply.text)) {
      vcc = *typed;
      break;
    }
  }
  CloseWindow(tk);
  return vcc;
}

}  // namespace vlt
