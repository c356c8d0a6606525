// The configuration menu loop. Each pass draws the labels and item texts with
// the values of the settings, then reads a choice as the ACTION prompt reads an
// action number: F1 shows help topic 8, Esc counts as 0 whatever was typed,
// F2..F10 and a bad number ask again, a number above 5 shows the ACTION ERROR
// box. A toggle changes the settings and takes effect at once; the settings are
// encoded into the block only when the menu is left after a change.
#include "calc/config/config_menu.h"

#include <array>
#include <string>

#include "calc/common/action_errors.h"
#include "calc/common/help.h"
#include "calc/common/split_command.h"
#include "calc/config/config_windows.h"
#include "calc/config/password_dialog.h"
#include "calc/config/settings.h"
#include "calc/config/settings_table.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kPromptRow = 9;
constexpr int kCommandLength = 8;
constexpr int kHelpTopic = 8;
// ColourSetting 2 ("Text", 80-column black-and-white) and 3 ("Color", 80-column colour).
constexpr int kTextSetting = 2, kColorSetting = 3;
constexpr const char* kReturnText = ": Return to Main Menu";

using settings::MenuToggle;
using settings::SettingRow;

constexpr int CountItems() {
  int n = 0;
  for (const SettingRow& row : settings::kSettingRows) n += row.menu.toggle != MenuToggle::None;
  return n;
}
constexpr int kItems = CountItems();

// The settings rows of items 1..kItems (index 0 is choice 0, no setting).
constexpr std::array<const SettingRow*, kItems + 1> ItemRows() {
  std::array<const SettingRow*, kItems + 1> rows{};
  int item = 0;
  for (const SettingRow& row : settings::kSettingRows)
    if (row.menu.toggle != MenuToggle::None) rows[++item] = &row;
  return rows;
}
constexpr std::array<const SettingRow*, kItems + 1> kItemRow = ItemRows();

// The labels [0]..[5] in light green on magenta, the texts and values in the window's colours.
void DrawMenu(Toolkit& tk, const Settings& settings) {
  const uint8_t attr = TextAttr(tk);
  for (int item = 0; item <= kItems; ++item) {
    SetColours(tk, 10, 5);
    WriteAt(tk, 3, 2 + item, "[" + std::to_string(item) + "]");
    SetTextAttr(tk, attr);
    WriteAt(tk, 7, 2 + item,
            item == 0 ? std::string(kReturnText) : kItemRow[item]->menu.text + ItemValueText(tk, settings, item));
  }
}

// Reads one choice; -1 asks again.
int ReadChoice(Toolkit& tk) {
  WriteAt(tk, 1, kPromptRow, " ACTION? ");
  const PromptReply reply = ReadPrompt(tk, 10, kPromptRow, kCommandLength, kCommandPrompt);
  if (reply.end == PromptEnd::Help) ShowHelp(tk, kHelpTopic);
  if (reply.end == PromptEnd::Leave) return 0;
  if (reply.end != PromptEnd::Answer) return -1;
  const Parsed<int16_t> choice = ParseInteger(SplitCommand(reply.text).first);
  return EntryAccepted(tk, choice) ? choice.value : -1;
}

// Item 4: the other colour setting, the video mode it chooses, the whole screen anew.
void ToggleColourSetting(Toolkit& tk, Settings& settings, bool snowOption) {
  int& setting = settings.colourSetting;
  if (setting == kTextSetting) setting = kColorSetting;
  else if (setting == kColorSetting) setting = kTextSetting;
  ApplySettings(tk, settings);
  CloseAllWindows(tk);
  FullScreenWindow(tk);
  if (!tk.monoMode) {
    if (setting == kTextSetting || setting == kColorSetting) tk.pf->screen.videoMode = setting;
    tk.snowCheck = snowOption;
  }
  DrawMainScreen(tk);
  WindowSpec reopened = win::kConfigurationMenu;
  reopened.effect = 0;
  OpenWindow(tk, reopened);
}

}  // namespace

std::string ItemValueText(const Toolkit& tk, const Settings& settings, int item) {
  const SettingRow& row = *kItemRow[item];
  if (row.menu.toggle == MenuToggle::ColourSetting)
    return ColourSettingName(tk, settings.*std::get<int Settings::*>(row.field));
  const bool on = settings.*std::get<bool Settings::*>(row.field);
  return on ? row.menu.onText : row.menu.offText;
}

void ApplyToggle(Toolkit& tk, Settings& settings, bool snowOption, int item) {
  if (item < 1 || item > kItems) return;
  const SettingRow& row = *kItemRow[item];
  switch (row.menu.toggle) {
    case MenuToggle::Flip: {
      bool& on = settings.*std::get<bool Settings::*>(row.field);
      on = !on;
      ApplySettings(tk, settings);
      break;
    }
    case MenuToggle::PasswordDialog: RunPasswordDialog(tk, settings); break;
    case MenuToggle::ColourSetting: ToggleColourSetting(tk, settings, snowOption); break;
    case MenuToggle::None: break;
  }
}

void RunConfigurationMenu(Toolkit& tk, Settings& settings, ConfigState& config, bool snowOption) {
  config.settingsChanged = false;
  DrawMenu(tk, settings);
  for (;;) {
    const int choice = ReadChoice(tk);
    if (choice < 0) continue;
    if (choice == 0) break;
    if (choice > kItems) {
      ShowActionError(tk, ActionError::ActionNumber);
      continue;
    }
    ApplyToggle(tk, settings, snowOption, choice);
    config.settingsChanged = true;
    ClrScr(tk);
    DrawMenu(tk, settings);
  }
  if (config.settingsChanged) WriteSettings(tk, settings, config);
}

}  // namespace vlt
