// One run of the calculator: the platform, the toolkit and every piece of
// program-wide state, in plain structs. A test makes a fresh CalcContext to
// start a fresh program in-process.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calc/engine/file_state.h"
#include "calc/records/processing_sums.h"
#include "calc/records/records.h"
#include "platform/platform.h"
#include "scramble/password_hash.h"
#include "toolkit/toolkit.h"

namespace vlt {

// What the whole run shares: the start-up's findings and option. The menus' commands,
// what their actions came to and how the run ends are returned values of the shell
// (calc/shell/action_command.h, action_outcome.h, main_loop.h), and the DataFile an
// action works on goes down to the name checks as a parameter.
struct ShellState {
  int startupVideoMode = 3;     // restored at exit
  bool snowOption = false;      // the "/c" option
  int dosVersion = 622;
};

// The settings, decoded once from the settings block at start-up; the
// configuration menu and the password dialog change them here, and only the
// write into the executable encodes them back. Window sound, error sound and
// ColourSetting (BrightColour is ColourSetting 3) are handed on to the toolkit's
// own fields, tk.windowSound, tk.errorSound and tk.colourSetting. Each field is
// one row of the settings table (calc/config/settings_table.h), which gives its
// place in the block and the value it ships with; until the block is read they
// are zero.
struct Settings {
  bool windowSound = false;
  bool errorSound = false;
  bool passwordOn = false;       // the DataBase editor asks for the password
  int colourSetting = 0;         // 2 or 3 as stored (any other stored value is kept)
  bool transferConfirm = false;  // data entry confirms a DataBase transfer
  PasswordHash editorPassword;   // the editor password, kept only as its salted hash
  int32_t blockPosition = 0;     // the file offset the last search for the block ended at
};

// The three values data entry fills in by itself while each is enabled. They
// live for the whole run (across sessions, files and re-initialization) and
// are never written to disk; disabling keeps the stored values.
struct VariableConstants {
  double maxVccConstant = 0;                                   // volts, a Real6 value
  std::string manufacturerConstant = std::string(12, ' ');     // capitals, blank padded
  std::string prefixConstant = std::string(15, ' ');           // capitals, blank padded
  bool maxVccEnabled = false;
  bool manufacturerEnabled = false;
  bool prefixEnabled = false;
};

// Data entry: the variable constants, and how a session gets the node of its next
// record (AppendRecord; a test puts in one that runs out of memory).
struct EntryState {
  VariableConstants constants;
  RecordNode* (*appendRecord)(RecordList& list) = AppendRecord;
};

// The viewer and its in-place editor: nothing outlives one viewing (its page
// and field bar are kept by the viewing itself).
struct ViewerState {};

// Merge, resequence and text export.
struct MaintenanceState {};

// The configuration menu and the display texts.
struct ConfigState {
  bool settingsChanged = false;    // an item was chosen during this visit to the menu
  Settings lastWritten;            // the settings as loaded, then as this run last wrote them
  std::vector<std::string> texts;  // the display texts, descrambled at start-up
};

struct CalcContext {
  Platform pf;
  Toolkit tk;
  DataState data;
  ShellState shell;
  Settings settings;
  ProcessingState proc;
  EntryState entry;
  ViewerState viewer;
  MaintenanceState maint;
  ConfigState config;
};

}  // namespace vlt
