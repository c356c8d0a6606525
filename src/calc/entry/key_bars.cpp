// Drawing the two key bars cell by cell in bar colours made with the colour
// calls, so that monochrome displays get their mapped attributes.
#include "calc/entry/key_bars.h"

#include <iterator>
#include <string>

#include "toolkit/windows.h"

namespace vlt {

namespace {

// Paints each bar in layers: a run of blanks first, then texts at fixed columns over it, so the
// blanks must come first or they would wipe the labels. Texts go through Put, which borrows the
// window's current colours and gives them back. The F4 label and the up-down arrow change with
// state, so they have functions of their own that repaint just those cells on a bar already drawn.
constexpr int kBarBackground = 5;  // magenta
// 138 is 128 + 10: the text-mode blink bit added to light green.
constexpr int kKeyColour = 10, kMeaningColour = 15, kDimColour = 7, kBlinkingKeyColour = 138;
constexpr int kBlinkPhaseMs = 125;
// kClearColumn must stay equal to the column of "-Clear" in kEntryBar, as the flash redraws that
// text in place.
constexpr int kF4Column = 21, kClearColumn = 23, kPinsArrowColumn = 68;
constexpr uint8_t kLeftArrow = 27, kUpDownArrow = 18, kRightArrow = 26;

// The attribute of a colour on the bar, the current attribute kept.
uint8_t BarAttr(Toolkit& tk, int colour) {
  const uint8_t keep = TextAttr(tk);
  SetColours(tk, colour, kBarBackground);
  const uint8_t attr = TextAttr(tk);
  SetTextAttr(tk, keep);
  return attr;
}

void Put(Toolkit& tk, int col, int row, const std::string& text, int colour) {
  PutText(tk, col, row, text, BarAttr(tk, colour));
}

// Column 1 blank in the window's colours, then the bar's blanks up to lastColumn.
void DrawBarBlanks(Toolkit& tk, int row, int lastColumn) {
  PutRun(tk, 1, row, ' ', TextAttr(tk), 1);
  // The run starts in column 2, so its length is one less than lastColumn: 69 gives 68 cells,
  // columns 2 to 69.
  PutRun(tk, 2, row, ' ', BarAttr(tk, kKeyColour), lastColumn - 1);
}

struct BarText {
  int column;
  const char* text;
  int colour;
};

void PutAll(Toolkit& tk, int row, const BarText* items, int count) {
  for (int i = 0; i < count; ++i) Put(tk, items[i].column, row, items[i].text, items[i].colour);
}

// F4 is left out, with columns 21 and 22 free for it, because its colour depends on whether a
// constant is enabled.
const BarText kEntryBar[] = {
    {3, "F2", kKeyColour},      {5, "-Exit", kMeaningColour},  {11, "F3", kKeyColour},
    {13, "-Assign", kMeaningColour}, {23, "-Clear", kMeaningColour}, {30, "F5", kKeyColour},
    {32, "-Show", kMeaningColour}, {39, "Ctrl", kKeyColour},   {43, "-", kMeaningColour},
    {44, "Y", kKeyColour},      {47, "Ins", kKeyColour},       {52, "Del", kKeyColour},
    {57, "Home", kKeyColour},   {63, "End", kKeyColour},
};

const BarText kConstantsBar[] = {
    {4, "Home", kKeyColour}, {11, "End", kKeyColour}, {17, "Ins", kKeyColour},
    {23, "Del", kKeyColour}, {29, "Ctrl", kKeyColour}, {33, "-", kMeaningColour},
    {34, "Y", kKeyColour},
};

}  // namespace

void DrawEntryKeyBar(Toolkit& tk, int row, bool constantsEnabled) {
  DrawBarBlanks(tk, row, 69);
  PutAll(tk, row, kEntryBar, static_cast<int>(std::size(kEntryBar)));
  DrawF4Label(tk, row, constantsEnabled);
  Put(tk, 67, row, std::string(1, static_cast<char>(kLeftArrow)), kKeyColour);
  DrawPinsArrow(tk, row, false);
  Put(tk, 69, row, std::string(1, static_cast<char>(kRightArrow)), kKeyColour);
}

void DrawF4Label(Toolkit& tk, int row, bool constantsEnabled) {
  Put(tk, kF4Column, row, "F4", constantsEnabled ? kKeyColour : kDimColour);
}

void FlashF4Label(Toolkit& tk, int row) {
  auto draw = [&](bool lit) {
    Put(tk, kF4Column, row, "F4", lit ? kKeyColour : kDimColour);
    Put(tk, kClearColumn, row, "-Clear", lit ? kMeaningColour : kDimColour);
  };
  draw(true);
  // Each blink is 125 ms dim and 125 ms lit, so the call holds the caller for about 500 ms and
  // ends with both texts lit.
  for (int blink = 0; blink < 2; ++blink) {
    draw(false);
    Pause(*tk.pf, kBlinkPhaseMs);
    draw(true);
    Pause(*tk.pf, kBlinkPhaseMs);
  }
}

void DrawPinsArrow(Toolkit& tk, int row, bool active) {
  Put(tk, kPinsArrowColumn, row, std::string(1, static_cast<char>(kUpDownArrow)),
      active ? kBlinkingKeyColour : kDimColour);
}

void DrawConstantsKeyBar(Toolkit& tk, int row) {
  DrawBarBlanks(tk, row, 42);
  PutAll(tk, row, kConstantsBar, static_cast<int>(std::size(kConstantsBar)));
  Put(tk, 39, row, std::string(1, static_cast<char>(kLeftArrow)), kKeyColour);
  Put(tk, 40, row, std::string(1, static_cast<char>(kRightArrow)), kKeyColour);
}

}  // namespace vlt
