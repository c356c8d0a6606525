// The key-echo program of the terminal tests: the terminal console on its own.
// It draws a row of code page 437 glyphs in colours, then shows every key it
// reads as "KEY <count> <ch> <scan>" until Esc; "h" hides and shows the cursor,
// "f" drops the keys typed after it.
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/terminal_console.h"

namespace {

// Writes text at (col, row) in attribute attr.
void Put(vlt::Screen& s, int col, int row, const std::string& text, uint8_t attr) {
  for (char c : text) vlt::PutCell(s, col++, row, {static_cast<uint8_t>(c), attr});
}

// The glyph row: each byte in its own attribute.
void DrawGlyphs(vlt::Screen& s) {
  struct Glyph {
    uint8_t ch, attr;
  };
  const Glyph glyphs[] = {{1, 0x1E},   {18, 0x4F},  {26, 0x2A},  {27, 0x3B}, {127, 0x70},
                          {201, 0x1F}, {205, 0x1F}, {187, 0x1F}, {176, 0x0C}, {219, 0x8E}};
  int col = 1;
  for (Glyph g : glyphs) vlt::PutCell(s, col++, 3, {g.ch, g.attr});
}

}  // namespace

int main() {
  vlt::Platform p;
  if (!vlt::AttachTerminalConsole(p)) {
    std::fprintf(stderr, "vlt_keyecho: %s\n", p.consoleError.c_str());
    return 2;
  }
  vlt::Screen& s = p.screen;
  Put(s, 1, 1, "KEYECHO ready", 0x07);
  DrawGlyphs(s);
  s.cursorCol = 10;
  s.cursorRow = 5;
  for (int n = 1;; ++n) {
    vlt::KeyCode k = vlt::ReadKey(p);
    std::string line = "KEY " + std::to_string(n) + " " + std::to_string(k.ch) + " " +
                       std::to_string(k.scan);
    line.resize(40, ' ');
    Put(s, 1, 5, line, 0x07);
    if (k.ch == vlt::key::kEsc) break;
    if (k.ch == 'h') s.cursorStart = vlt::CursorHidden(s) ? 6 : 0x20;
    if (k.ch == 'f') p.console->FlushTypeAhead();
  }
  vlt::DetachTerminalConsole(p);
  return 0;
}
