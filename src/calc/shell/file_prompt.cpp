// The FILE PROMPT window: a reminder of the "ACTION# file#" syntax, the list
// of loaded files, and one question per action. The answer is read at the
// end of the question line; an answer that names no loaded file redraws the
// window and asks again (an answer above 2 first shows the ACTION ERROR box).
#include "calc/shell/file_prompt.h"

#include <algorithm>
#include <string>

#include "calc/common/action_errors.h"
#include "calc/common/help.h"
#include "calc/shell/shell_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kAnswerLength = 8;
constexpr int16_t kFilePromptHelpTopic = 15;

const char* const kQuestions[] = {
    "",
    " Which file to anex? ",
    " Which file to start View/Edit session? ",
    " Which file to write to disk in ASCII text? ",
    " Which file to resequence? ",
    " Which file to receive merging data? ",
};

// Clears the window and draws the syntax reminder, the files and the question.
void DrawFilePrompt(Toolkit& tk, const DataState& data, int question, uint8_t attr) {
  ClrScr(tk);
  WriteLn(tk);
  WriteLn(tk, "   Use this command syntax at the ACTION");
  WriteLn(tk, "   prompt to avoid this window:");
  WriteLn(tk);
  const int row = WhereY(tk);
  Write(tk, "           [       ]  [     ]");
  SetTextColour(tk, 14);
  WriteAt(tk, 13, row, "ACTION#");
  WriteAt(tk, 24, row, "file#");
  SetTextAttr(tk, attr);
  WriteLn(tk);
  WriteLn(tk);
  WriteLn(tk, "   FILES:");
  WriteLn(tk, "   [0] : EXIT");
  WriteLn(tk, "   [1] : " + data.File(Slot::First).displayName);
  WriteLn(tk, "   [2] : " + data.File(Slot::Second).displayName);
  WriteLn(tk);
  Write(tk, kQuestions[question]);
}

// Reads answers at the cursor until one parses as a number; F1 shows help,
// Esc on an empty line is 0, other special keys ask again.
int16_t ReadFileNumber(Toolkit& tk) {
  const int col = WhereX(tk), row = WhereY(tk);
  // The answer field stays on the question's row, also after the longest question.
  const int length = std::min(kAnswerLength, WindowWidth(tk) - col + 1);
  for (;;) {
    const PromptReply reply = ReadPrompt(tk, col, row, length, kStandardPrompt);
    if (reply.end == PromptEnd::Help) ShowHelp(tk, kFilePromptHelpTopic);
    if (reply.end == PromptEnd::Leave) return 0;
    if (reply.end != PromptEnd::Answer) continue;
    const Parsed<int16_t> answer = ParseInteger(reply.text);
    if (EntryAccepted(tk, answer)) return answer.value;
    GotoXY(tk, col, row);
    ClrEol(tk);
  }
}

}  // namespace

std::optional<Slot> ShowFilePrompt(Toolkit& tk, const DataState& data, int question) {
  OpenWindow(tk, win::kFilePrompt);
  const uint8_t attr = TextAttr(tk);
  int16_t answer = 0;
  for (;;) {
    DrawFilePrompt(tk, data, question, attr);
    answer = ReadFileNumber(tk);
    if (answer >= 0 && answer <= kMaxInputFiles && answer <= data.loadedFileCount) break;
    if (answer > kMaxInputFiles) ShowActionError(tk, ActionError::FileNumber);
  }
  CloseWindow(tk);
  if (answer == 0) return std::nullopt;
  return InputSlot(answer);
}

}  // namespace vlt
