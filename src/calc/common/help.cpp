// The HELP! window: a topic's lines from row 1, its coloured pieces drawn
// over them, then the blinking "Hit any key..." on the row after the last line
// (blinking black on the window's cyan under the Color setting, blinking
// light grey under Text), which closes the window.
#include "calc/common/help.h"

#include <string>

#include "calc/common/common_windows.h"
#include "calc/common/help_topics.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kLastMainMenuTopic = 10;
constexpr int kHitAnyKeyIndent = 3;

// Writes lines from row 1, leaving the cursor at the end of the last one.
void WriteLines(Toolkit& tk, const std::vector<std::string>& lines) {
  int row = 0;
  for (const std::string& line : lines) WriteAt(tk, 1, ++row, line);
  if (row > 0) GotoXY(tk, static_cast<int>(lines.back().size()) + 1, row);
}

// Opens the window, writes the lines and pieces, waits for the key.
void ShowHelpText(Toolkit& tk, const std::vector<std::string>& lines,
                  const std::vector<HelpPiece>& pieces) {
  HideCursor(tk);
  OpenWindow(tk, win::kHelp);
  WriteLines(tk, lines);
  const uint8_t attr = TextAttr(tk);
  for (const HelpPiece& p : pieces) {
    SetTextColour(tk, p.colour);
    PutText(tk, p.col, p.row, p.text, TextAttr(tk));
    SetTextAttr(tk, attr);
  }
  SetTextColour(tk, tk.colourSetting == 3 ? 128 : 135);
  HitAnyKey(tk, kHitAnyKeyIndent);
}

}  // namespace

void ShowHelp(Toolkit& tk, int topic) {
  const HelpTopicText* t = FindHelpTopic(topic);
  std::vector<std::string> lines;
  if (t == nullptr) {
    ShowHelpText(tk, lines, {});
    return;
  }
  lines.assign(t->lines.begin(), t->lines.end());
  ShowHelpText(tk, lines, t->pieces);
}

void ShowHelpForCommand(Toolkit& tk, int topic) {
  if (topic <= kLastMainMenuTopic) {
    ShowHelp(tk, topic);
    return;
  }
  ShowHelpText(tk, {"", "       NUMBER " + std::to_string(topic), "", "",
                   " No such Main Menu item number.", ""},
               {});
}

}  // namespace vlt
