// The " MERGE MODE MENU " of a DataFile merge: automatic, automatic with the
// quantities of matched part numbers combined, or semi-automatic with a
// question at every match. F1 shows the modes' help; Esc or an empty answer
// leaves the merge; any other answer rings the bell and is asked again.
#include "calc/common/help.h"
#include "calc/maintenance/maintenance_windows.h"
#include "calc/maintenance/merge_internal.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"

namespace vlt {

namespace {

constexpr int kModeHelpTopic = 18;
constexpr int kAnswerRow = 8;

// The menu text: the three modes with their keys highlighted, the help hint, the question.
void DrawModeMenu(Toolkit& tk) {
  WriteLn(tk);
  WriteLn(tk, " [1] : AUTOMATIC MERGE");
  WriteLn(tk, " [2] : AUTOMATIC MERGE with auto quantity-combine");
  WriteLn(tk, " [3] : SEMI-AUTOMATIC MERGE");
  const uint8_t keep = TextAttr(tk);
  SetColours(tk, 10, 5);
  for (int k = 1; k <= 3; ++k) WriteAt(tk, 2, 1 + k, "[" + std::to_string(k) + "]");
  SetTextAttr(tk, keep);
  SetTextColour(tk, 15);
  WriteAt(tk, 1, 6, "       Press F1 for Help");
  SetTextAttr(tk, keep);
  WriteAt(tk, 1, kAnswerRow, "  Merge Mode? ");
}

}  // namespace

// The mode menu; false when it was left with an empty answer.
bool AskMergeMode(Toolkit& tk, MergeMode& mode) {
  OpenWindow(tk, win::kMergeModeMenu);
  DrawModeMenu(tk);
  bool chosen = false;
  for (;;) {
    const PromptReply reply = ReadPrompt(tk, 15, kAnswerRow, 2, kCommandPrompt);
    if (reply.end == PromptEnd::Help) ShowHelp(tk, kModeHelpTopic);
    if (reply.end == PromptEnd::Help || reply.end == PromptEnd::Again) continue;
    if (reply.end == PromptEnd::Leave || reply.text.empty()) break;
    const char first = reply.text[0];
    if (first >= '1' && first <= '3') {
      mode = first == '1' ? MergeMode::Automatic
             : first == '2' ? MergeMode::Combine
                            : MergeMode::SemiAutomatic;
      chosen = true;
      break;
    }
    ErrorBell(tk);
  }
  CloseWindow(tk);
  return chosen;
}

}  // namespace vlt
