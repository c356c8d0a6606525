// The title windows. The name art is a table of 5-column glyphs, three rows
// each, set side by side with one blank between them: seven letters make 41
// columns, centred in the 43 columns of the first window.
#include "calc/shell/title_windows.h"

#include "calc/shell/shell_windows.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

struct Glyph {
  char letter;
  const char* rows[3];
};

const Glyph kGlyphs[] = {
    {'V', {"\xBA   \xBA", "\xC8\xBB \xC9\xBC", " \xC8\xCD\xBC "}},
    {'O', {"\xC9\xCD\xCD\xCD\xBB", "\xBA   \xBA", "\xC8\xCD\xCD\xCD\xBC"}},
    {'L', {"\xBA    ", "\xBA    ", "\xC8\xCD\xCD\xCD\xCD"}},
    {'T', {"\xCD\xCD\xCB\xCD\xCD", "  \xBA  ", "  \xBA  "}},
    {'A', {"\xC9\xCD\xCD\xCD\xBB", "\xCC\xCD\xCD\xCD\xB9", "\xBA   \xBA"}},
    {'R', {"\xC9\xCD\xCD\xCD\xBB", "\xCC\xCD\xCB\xCD\xBC", "\xBA \xC8\xCD\xCD"}},
};

constexpr const char* kArtName = "VOLTARA";
// The two title texts: the first follows three blanks on the art window's last
// row, the second follows one blank in the second window.
constexpr const char* kTitleText1 = "Supply Current and Wattage Calculator";
constexpr const char* kTitleText2 = "for Integrated Circuit Designs";
constexpr int kTitlePauseMs = 100;

// The glyph rows of one letter.
const Glyph& GlyphOf(char letter) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == letter) return g;
  return kGlyphs[0];
}

}  // namespace

std::string TitleArtRow(int row) {
  std::string text;
  for (const char* p = kArtName; *p != '\0'; ++p) {
    if (p != kArtName) text += ' ';
    text += GlyphOf(*p).rows[row];
  }
  return text;
}

void OpenTitleWindows(CalcContext& c) {
  Toolkit& tk = c.tk;
  OpenWindow(tk, win::kTitleBanner);
  for (int row = 0; row < 3; ++row) WriteLn(tk, " " + TitleArtRow(row));
  Write(tk, std::string("   ") + kTitleText1);
  Pause(c.pf, kTitlePauseMs);
  OpenWindow(tk, win::kTitleSubtitle);
  Write(tk, std::string(" ") + kTitleText2);
  Pause(c.pf, kTitlePauseMs);
}

}  // namespace vlt
