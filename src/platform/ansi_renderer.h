// The renderer: turns the program's Screen into the bytes that bring an ANSI
// terminal up to date. It keeps the last frame sent, the terminal's cursor
// position and its current text style, so a frame sends only the cells that
// changed (cursor moves, style changes and UTF-8 glyphs) and no style or cursor
// command that would change nothing. It writes into a string; the console sends
// that string in one write.
#pragma once
#include <string>

#include "platform/screen.h"

namespace vlt {

// What the terminal can show: 16 colours (bright foreground as 90-97), 8 colours
// (bright foreground as bold), or none (intensity, reverse and blink only).
enum class ColourDepth { kMono, k8, k16 };

// A terminal text style. fg and bg are SGR colour numbers (30-37 or 90-97, 40-47),
// or -1 for the terminal's default colours.
struct TextStyle {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const TextStyle&) const = default;
};

struct RenderState {
  Screen last;             // the frame the terminal shows
  bool valid = false;      // false: the next frame repaints everything
  int row = 0, col = 0;    // the terminal's cursor (1-based), 0 = not known
  TextStyle style;         // the terminal's current style, when styleKnown
  bool styleKnown = false;
  int cursorShown = -1;    // 1 shown, 0 hidden, -1 not known
};

// The style that shows attribute attr. Video mode 7 shows as monochrome too.
TextStyle StyleOf(uint8_t attr, ColourDepth depth, int videoMode);
// True when attr shows nothing on a monochrome display (black on black).
bool InvisibleOn(uint8_t attr, ColourDepth depth, int videoMode);
// Appends the SGR sequence that turns style from into to (from null: not known).
void AppendSgr(std::string& out, const TextStyle* from, const TextStyle& to);
// Appends the bytes that turn the terminal's picture of st.last into s, and records s.
void RenderFrame(const Screen& s, ColourDepth depth, RenderState& st, std::string& out);
// Forgets what the terminal shows, so the next frame repaints it whole.
void InvalidateRender(RenderState& st);

}  // namespace vlt
