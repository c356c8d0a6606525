// Colour calls on the current text attribute (bits 0-3 foreground, 4-6
// background, 7 blink). On a monochrome display colours are mapped to the
// few a monochrome monitor shows: light grey, white, blinking, black.
#include "toolkit/windows.h"

namespace vlt {

// The monochrome form of a text colour.
static int MonoTextColour(int c) {
  if (c == 0 || c == 8) return 7;
  if ((c >= 1 && c <= 6) || (c >= 9 && c <= 14)) return 15;
  if (c == 128) return 135;
  if ((c >= 129 && c <= 134) || (c >= 137 && c <= 142)) return 143;
  return c;
}

// Set the foreground (and blink when any of bits 4..7 is set), keeping the background.
void SetTextColour(Toolkit& tk, int colour) {
  if (tk.monoMode) colour = MonoTextColour(colour);
  if (colour == 8 && tk.profile->greyForDarkGrey(tk.colourSetting)) colour = 7;
  const uint8_t fg = (colour & 0xF0) ? static_cast<uint8_t>((colour & 15) | 0x80)
                                     : static_cast<uint8_t>(colour & 15);
  tk.cur.attr = static_cast<uint8_t>((tk.cur.attr & 0x70) | fg);
}

// Set the background, keeping foreground and blink; monochrome knows only black and grey.
void SetBackground(Toolkit& tk, int colour) {
  if (tk.monoMode && colour != 7) colour = 0;
  tk.cur.attr = static_cast<uint8_t>((tk.cur.attr & 0x8F) | ((colour & 7) << 4));
}

// Foreground then background.
void SetColours(Toolkit& tk, int foreground, int background) {
  SetTextColour(tk, foreground);
  SetBackground(tk, background);
}

// The current text attribute.
uint8_t TextAttr(const Toolkit& tk) { return tk.cur.attr; }

// Put back a saved text attribute.
void SetTextAttr(Toolkit& tk, uint8_t attr) { tk.cur.attr = attr; }

}  // namespace vlt
