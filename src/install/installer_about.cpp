// The About box: an inner rectangle of single lines 59 columns wide after
// three blanks (rows 2..8), the logo in yellow at column 6 of rows 3..5, the
// package name centred on row 6 and its subtitle on row 7, the four inventory
// lines from row 10 with their values in white, and the maker line on row 18.
#include "install/installer_about.h"

#include <string>

#include "install/installer_texts.h"
#include "install/installer_windows.h"
#include "toolkit/boxes.h"
#include "toolkit/box_endings.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt::ins {

namespace {

constexpr int kRectWidth = 57;  // characters between the corners

const char* ProcessorName(int code) {
  static const char* const kNames[] = {"8086", "80286", "80386", "80486"};
  return kNames[(code >= 1 && code <= 4 ? code : 4) - 1];
}

// The light cyan rectangle of rows 2..8.
void DrawInnerRectangle(Toolkit& tk) {
  SetTextColour(tk, 11);
  GotoXY(tk, 1, 2);
  WriteLn(tk, "   \xDA" + std::string(kRectWidth, '\xC4') + "\xBF");
  for (int i = 0; i < 5; ++i) WriteLn(tk, "   \xB3" + std::string(kRectWidth, ' ') + "\xB3");
  WriteLn(tk, "   \xC0" + std::string(kRectWidth, '\xC4') + "\xD9");
}

// One inventory line in the kept attribute with its value in white.
void InventoryLine(Toolkit& tk, uint8_t kept, const char* label, const std::string& value) {
  SetTextAttr(tk, kept);
  Write(tk, label);
  SetTextColour(tk, 15);
  WriteLn(tk, value);
}

}  // namespace

void ShowAbout(InstallerContext& ic) {
  Toolkit& tk = ic.tk;
  const Package& p = ic.pkg;
  HideCursor(tk);
  OpenWindow(tk, win::About);
  const uint8_t kept = TextAttr(tk);
  DrawInnerRectangle(tk);

  SetTextColour(tk, 14);
  for (int r = 0; r < 3; ++r) WriteAt(tk, 6, 3 + r, Texts().aboutLogo[r]);

  const bool present = PackagePresent(p);
  const std::string name = present ? p.name : Texts().defaultName;
  GotoXY(tk, (26 - static_cast<int>(name.size())) / 2 + 4, 6);
  SetTextColour(tk, present ? 15 : 7);
  Write(tk, "  " + name);
  SetTextColour(tk, 15);
  Write(tk, " " + Texts().version);
  const std::string subtitle = p.subtitle.empty() ? Texts().defaultSubtitle : p.subtitle;
  WriteAt(tk, (55 - static_cast<int>(subtitle.size())) / 2 + 6, 7, subtitle);

  GotoXY(tk, 1, 10);
  const MachineInfo& m = ic.pf.machine;
  InventoryLine(tk, kept, "                  CPU type                  = ",
                ProcessorName(m.processor));
  InventoryLine(tk, kept, "                  Number of Diskette Drives = ",
                std::to_string(m.disketteDrives));
  InventoryLine(tk, kept, "                  Number of Serial Ports    = ",
                std::to_string(m.serialPorts));
  InventoryLine(tk, kept, "                  Number of Parallel Ports  = ",
                std::to_string(m.parallelPorts));

  SetTextColour(tk, 11);
  WriteAt(tk, 1, 18, Texts().maker);
  SetTextAttr(tk, kept);
  tk.answerKey = KeptCode(ReadWholeKey(tk));
  CloseWindow(tk);
}

}  // namespace vlt::ins
