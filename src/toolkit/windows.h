// Windows, frames and colours: the window stack over the screen, text output
// inside the current window, colour and cursor control, the main screen.
#pragma once
#include <string>

#include "toolkit/toolkit.h"

namespace vlt {

// Frame characters: top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
extern const uint8_t kDoubleFrame[8];
extern const uint8_t kSingleFrame[8];

void OpenWindow(Toolkit& tk, int x, int y, int width, int height, int scheme,
                const std::string& title, int effect);
void OpenFramedWindow(Toolkit& tk, int x1, int y1, int x2, int y2, const std::string& title,
                      uint8_t titleAttr, uint8_t frameAttr);
void CloseWindow(Toolkit& tk);
void CloseAllWindows(Toolkit& tk);
int WindowDepth(const Toolkit& tk);

void SetTextColour(Toolkit& tk, int colour);
void SetBackground(Toolkit& tk, int colour);
void SetColours(Toolkit& tk, int foreground, int background);
uint8_t TextAttr(const Toolkit& tk);
void SetTextAttr(Toolkit& tk, uint8_t attr);

void HideCursor(Toolkit& tk);
void ShowCursor(Toolkit& tk);
void SaveStartupCursor(Toolkit& tk);

void DrawMainScreen(Toolkit& tk);
// The pieces of a main screen as both programs lay them out, in the bar colours (bright
// in MonoMode, black on cyan otherwise): rows 2..24 of dark shade in shadeAttr, the top
// bar, and the bottom bar with a separator (white outside MonoMode) at separatorColumn
// followed by afterSeparator; each bar cleared to its end.
struct MainScreenBars {
  uint8_t shadeAttr;
  std::string top, bottom;
  int separatorColumn;
  std::string afterSeparator;
};
void DrawShadeAndBars(Toolkit& tk, const MainScreenBars& bars);
// The name of a colour setting as the display shows it ("" for a value other than 2 or 3).
const std::string& ColourSettingName(const Toolkit& tk, int colourSetting);
void EraseLineAfterCursor(Toolkit& tk, int column, int row, int lastColumn);

// Text output inside the current window, as a text-mode window does it: line ends,
// wrap at the right edge, scrolling at the bottom; nothing lands outside the window.
void GotoXY(Toolkit& tk, int col, int row);
int WhereX(const Toolkit& tk);
int WhereY(const Toolkit& tk);
void Write(Toolkit& tk, const std::string& text);  // code page 437 bytes
void WriteGlyphs(Toolkit& tk, const std::string& text);  // control bytes as glyphs too
void WriteChar(Toolkit& tk, uint8_t ch);
void WriteLn(Toolkit& tk, const std::string& text = "");
void WriteAt(Toolkit& tk, int col, int row, const std::string& text);
void WriteRun(Toolkit& tk, uint8_t ch, int count);
void ClrScr(Toolkit& tk);   // clear the current window, cursor to its top-left
void ClrEol(Toolkit& tk);   // clear from the cursor to the window's right edge
// The whole screen as the current window (no frame), as at exit.
void FullScreenWindow(Toolkit& tk);
int WindowWidth(const Toolkit& tk);
int WindowHeight(const Toolkit& tk);
// Fast writes at a window position in a given attribute: the cursor does not move and
// whatever lies outside the current window is not written.
void PutRun(Toolkit& tk, int col, int row, uint8_t ch, uint8_t attr, int count);
void PutText(Toolkit& tk, int col, int row, const std::string& text, uint8_t attr);
// The colours of a scheme as the current display mode gives them.
SchemeColours SchemeFor(const Toolkit& tk, int scheme);

// A one-line command bar on a window row: blanks in light green on magenta, each key
// name in that colour at its column, its meaning after it in white; the attribute is kept.
struct BarItem {
  int column;
  const char* keyName;
  const char* meaning;
};
void DrawCommandBar(Toolkit& tk, int row, const BarItem* items, int count);
// The same bar over columns first..last of the row only; the other cells stay as they are.
void DrawCommandBar(Toolkit& tk, int row, int firstColumn, int lastColumn, const BarItem* items,
                    int count);

}  // namespace vlt
