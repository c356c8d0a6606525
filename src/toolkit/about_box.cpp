// The About box: an empty line, the rectangle of rows 2..8, the program's
// texts over it, the four inventory lines from row 10 in the window's own
// attribute with their values in white, then one key.
#include "toolkit/about_box.h"

#include "platform/processor.h"
#include "toolkit/box_endings.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kLightCyan = 11, kWhite = 15;
constexpr int kRectangleSides = 5, kInventoryRow = 10;

// One row of the rectangle: indent, left character, `width` fill characters, right character.
std::string RectangleRow(const AboutLayout& l, char left, char fill, char right) {
  return std::string(l.rectangleIndent, ' ') + left + std::string(l.rectangleWidth, fill) + right;
}

// A label in the kept attribute, its value in white.
void WriteInventoryLine(Toolkit& tk, const std::string& label, const std::string& value,
                        uint8_t attr) {
  SetTextAttr(tk, attr);
  Write(tk, label);
  SetTextColour(tk, kWhite);
  WriteLn(tk, value);
}

}  // namespace

const char* ProcessorName(int code) {
  static const char* const kNames[] = {"8086", "80286", "80386", "80486"};
  return code >= 1 && code <= 4 ? kNames[code - 1] : "";
}

uint8_t ShowAboutBox(Toolkit& tk, const AboutLayout& layout, const std::vector<AboutText>& texts,
                     const MachineInfo& machine) {
  HideCursor(tk);
  OpenWindow(tk, layout.window);
  const uint8_t attr = TextAttr(tk);
  WriteLn(tk);
  SetTextColour(tk, kLightCyan);
  WriteLn(tk, RectangleRow(layout, '\xDA', '\xC4', '\xBF'));
  for (int i = 0; i < kRectangleSides; ++i) WriteLn(tk, RectangleRow(layout, '\xB3', ' ', '\xB3'));
  WriteLn(tk, RectangleRow(layout, '\xC0', '\xC4', '\xD9'));
  for (const AboutText& t : texts) {
    SetTextColour(tk, t.colour);
    WriteAt(tk, t.col, t.row, t.text);
  }
  GotoXY(tk, 1, kInventoryRow);
  const std::string indent(layout.inventoryIndent, ' ');
  WriteInventoryLine(tk, indent + "CPU type                  = ", ProcessorName(DetectProcessor()),
                     attr);
  WriteInventoryLine(tk, indent + "Number of Diskette Drives = ",
                     std::to_string(machine.disketteDrives), attr);
  WriteInventoryLine(tk, indent + "Number of Serial Ports    = ",
                     std::to_string(machine.serialPorts), attr);
  WriteInventoryLine(tk, indent + "Number of Parallel Ports  = ",
                     std::to_string(machine.parallelPorts), attr);
  SetTextAttr(tk, attr);
  const uint8_t key = KeptCode(ReadWholeKey(tk));
  CloseWindow(tk);
  return key;
}

}  // namespace vlt
