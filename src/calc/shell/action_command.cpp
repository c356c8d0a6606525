// The ACTION command reader. One pass: prompt, read up to 8 characters, take
// F1 (help) and Esc (action 0), split the command into action number and
// second word, parse them, then check the action and file numbers. A pass
// that ends in an error box sets SkipPanel so the main menu's panel is not
// drawn again under the restored screen; a PROMPT ERROR from a parse only
// asks again.
#include "calc/shell/action_command.h"

#include <utility>

#include "calc/common/help.h"
#include "calc/common/action_errors.h"
#include "calc/shell/action_panels.h"
#include "calc/common/split_command.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kCommandLength = 8;
constexpr int kFirstFileAction = 1, kLastFileAction = 5, kHelpAction = 10;
constexpr int16_t kMainHelpTopic = -1, kDataBaseHelpTopic = 9;

enum class Pass { Accepted, Rejected, AskAgain };

// Prompts and reads one command line; F1 shows help and reads again, Esc gives "0".
// False after F2..F10, which ask again.
bool ReadCommandText(CalcContext& c, MenuMode mode, std::string& text) {
  Toolkit& tk = c.tk;
  const int row = c.shell.promptRow - 1;
  for (;;) {
    WriteAt(tk, 1, row, " ACTION? ");
    PromptReply reply = ReadPrompt(tk, 10, row, kCommandLength, kCommandPrompt);
    if (reply.end == PromptEnd::Help) {
      c.shell.helpTopic = mode == MenuMode::Main ? kMainHelpTopic : kDataBaseHelpTopic;
      ShowHelp(c, c.shell.helpTopic);
      continue;
    }
    text = reply.end == PromptEnd::Leave ? std::string(1, '0') : std::move(reply.text);
    return reply.end != PromptEnd::Again;
  }
}

// Checks a parsed main-menu command; shows the box of the first fault.
Pass CheckMainMenuCommand(CalcContext& c, int16_t action) {
  ShellState& s = c.shell;
  const int loaded = c.data.loadedFileCount;
  if (loaded == 1) s.selectedFile = 1;
  if (action >= 0 && action < kMainMenuActions && s.selectedFile <= loaded) return Pass::Accepted;
  s.skipPanel = true;
  if (action < 0 || action >= kMainMenuActions) {
    ShowActionError(c.tk, ActionError::ActionNumber);
  } else if (s.selectedFile > kMaxInputFiles) {
    ShowActionError(c.tk, ActionError::Overflow);
  } else {
    ShowActionError(c.tk, ActionError::NoSuchFile, s.selectedFile);
  }
  s.selectedFile = 0;
  return Pass::Rejected;
}

// One pass of the reader.
Pass ReadOneCommand(CalcContext& c, MenuMode mode, int16_t& action) {
  Toolkit& tk = c.tk;
  std::string text;
  if (!ReadCommandText(c, mode, text)) return Pass::AskAgain;
  const SplitWords words = SplitCommand(text);
  const Parsed<int16_t> first = ParseInteger(words.first);
  if (!EntryAccepted(tk, first)) return Pass::AskAgain;
  action = first.value;

  const Parsed<int16_t> second = ParseInteger(words.second);
  if (words.second.empty()) {
    c.shell.helpTopic = kMainHelpTopic;
  } else if (action == kHelpAction) {
    if (!EntryAccepted(tk, second)) return Pass::AskAgain;
    c.shell.helpTopic = second.value;
  }
  if (action >= kFirstFileAction && action <= kLastFileAction) {
    if (!EntryAccepted(tk, second)) return Pass::AskAgain;
    c.shell.selectedFile = second.value;
  }

  if (mode == MenuMode::Main) return CheckMainMenuCommand(c, action);
  if (action >= 0 && action < kDataBaseMenuActions) return Pass::Accepted;
  ShowActionError(tk, ActionError::ActionNumber);
  return Pass::Rejected;
}

}  // namespace

int16_t ReadActionCommand(CalcContext& c, MenuMode mode) {
  int16_t action = 0;
  Pass pass = Pass::Rejected;
  while (pass != Pass::Accepted) {
    if (pass == Pass::Rejected) {
      if (mode == MenuMode::Main && !c.shell.skipPanel) {
        c.shell.selectedFile = 0;
        c.shell.helpTopic = kMainHelpTopic;
        ShowActionsPanel(c);
      }
      c.shell.skipPanel = false;
    }
    pass = ReadOneCommand(c, mode, action);
  }
  if (mode == MenuMode::Main) {
    c.shell.actionNumber = action;
  } else {
    c.shell.dataBaseActionNumber = action;
  }
  return action;
}

}  // namespace vlt
