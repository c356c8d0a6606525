// The ACTION prompt of the main menu and the DataBase menu: reads a command,
// splits and checks it, reports bad ones, and returns only an accepted command.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "calc/common/action_errors.h"
#include "calc/context.h"
#include "calc/records/slot.h"
#include "toolkit/numeric_entry.h"

namespace vlt {

enum class MenuMode { Main, DataBase };

// The general help, the topic of an ACTION command without one.
constexpr int16_t kMainHelpTopic = -1;

// An accepted command: the action and what its second word named.
struct ActionCommand {
  int16_t action = 0;
  // The DataFile named, in the main menu only: the typed file number of actions 1..5
  // (none when none was typed), and slot 1 for every action while one DataFile is loaded.
  std::optional<Slot> file;
  int16_t helpTopic = kMainHelpTopic;  // action 10's topic
};

// One typed command line checked, before anything is shown: accepted, or the box
// that refuses it.
struct CheckedCommand {
  ActionCommand command;                 // when accepted
  EntryFault fault = EntryFault::None;   // a word that is no number: the PROMPT ERROR box
  std::optional<ActionError> error;      // ACTION ERROR, OVERFLOW ERROR or FILE No. ERROR
  int16_t fileNumber = 0;                // the number the FILE No. ERROR box names
  bool Accepted() const { return fault == EntryFault::None && !error; }
};

// Checks a command as typed (Esc has already made it "0") against the menu's valid
// actions and, in the main menu, the number of DataFiles loaded.
CheckedCommand CheckActionCommand(const std::string& text, MenuMode mode, int loadedFileCount);

// Reads commands at row promptRow - 1 of the current window until one is accepted;
// in the main menu the ACTIONS AVAILABLE panel is drawn first.
ActionCommand ReadActionCommand(Toolkit& tk, const DataState& data, MenuMode mode, int promptRow);

}  // namespace vlt
