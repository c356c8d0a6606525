// The ACTION command reader. One pass: prompt, read up to 8 characters, take
// F1 (help) and Esc (action 0), then check what was typed: split it into
// action number and second word, parse them, check the action and file
// numbers. A refused command shows its box and only the prompt is asked
// again: the main menu's panel is drawn once, before the first pass, so the
// screen an error box restores keeps it.
#include "calc/shell/action_command.h"

#include <utility>

#include "calc/common/help.h"
#include "calc/common/split_command.h"
#include "calc/shell/action_panels.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kCommandLength = 8;
constexpr int kFirstFileAction = 1, kLastFileAction = 5, kHelpAction = 10;
constexpr int16_t kDataBaseHelpTopic = 9;

// Prompts and reads one command line; F1 shows help and reads again, Esc gives "0".
// Nothing after F2..F10, which ask again.
std::optional<std::string> ReadCommandText(Toolkit& tk, MenuMode mode, int row) {
  for (;;) {
    WriteAt(tk, 1, row, " ACTION? ");
    PromptReply reply = ReadPrompt(tk, 10, row, kCommandLength, kCommandPrompt);
    if (reply.end == PromptEnd::Help) {
      ShowHelp(tk, mode == MenuMode::Main ? kMainHelpTopic : kDataBaseHelpTopic);
      continue;
    }
    if (reply.end == PromptEnd::Again) return std::nullopt;
    return reply.end == PromptEnd::Leave ? std::string(1, '0') : std::move(reply.text);
  }
}

// The main menu's checks of a parsed command; `typedFile` is the number typed (0 none).
void CheckMainMenuCommand(CheckedCommand& k, int16_t typedFile, int loaded) {
  const int16_t action = k.command.action;
  const int16_t file = loaded == 1 ? int16_t{1} : typedFile;
  if (action < 0 || action >= kMainMenuActions) {
    k.error = ActionError::ActionNumber;
  } else if (file > kMaxInputFiles) {
    k.error = ActionError::Overflow;
  } else if (file > loaded) {
    k.error = ActionError::NoSuchFile;
    k.fileNumber = file;
  } else if (file != 0) {
    k.command.file = InputSlot(file);
  }
}

}  // namespace

CheckedCommand CheckActionCommand(const std::string& text, MenuMode mode, int loadedFileCount) {
  CheckedCommand k;
  const SplitWords words = SplitCommand(text);
  const Parsed<int16_t> first = ParseInteger(words.first);
  if (first.fault != EntryFault::None) {
    k.fault = first.fault;
    return k;
  }
  const int16_t action = first.value;
  k.command.action = action;

  const Parsed<int16_t> second = ParseInteger(words.second);
  const bool namesFile = action >= kFirstFileAction && action <= kLastFileAction;
  if ((action == kHelpAction && !words.second.empty()) || namesFile) {
    if (second.fault != EntryFault::None) {
      k.fault = second.fault;
      return k;
    }
    if (action == kHelpAction) k.command.helpTopic = second.value;
  }

  if (mode == MenuMode::Main) {
    CheckMainMenuCommand(k, namesFile ? second.value : int16_t{0}, loadedFileCount);
  } else if (action < 0 || action >= kDataBaseMenuActions) {
    k.error = ActionError::ActionNumber;
  }
  return k;
}

ActionCommand ReadActionCommand(Toolkit& tk, const DataState& data, MenuMode mode, int promptRow) {
  if (mode == MenuMode::Main) ShowActionsPanel(tk, data);
  for (;;) {
    const std::optional<std::string> text = ReadCommandText(tk, mode, promptRow - 1);
    if (!text) continue;
    const CheckedCommand k = CheckActionCommand(*text, mode, data.loadedFileCount);
    if (!EntryAccepted(tk, k.fault)) continue;
    if (!k.error) return k.command;
    ShowActionError(tk, *k.error, k.fileNumber);
  }
}

}  // namespace vlt
