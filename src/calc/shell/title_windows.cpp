// The title windows. The name art is a table of 5-column glyphs, three rows
// each, set side by side with one blank between them: the seven letters of
// the program's name make 41 columns, centred in the 43 columns of the first
// window. The name and both title texts are display texts kept scrambled.
#include "calc/shell/title_windows.h"

#include "calc/config/display_texts.h"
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

constexpr int kTitlePauseMs = 100;

// The glyph rows of one letter.
const Glyph& GlyphOf(char letter) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == letter) return g;
  return kGlyphs[0];
}

}  // namespace

std::string TitleArtRow(const std::string& name, int row) {
  std::string text;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i > 0) text += ' ';
    text += GlyphOf(name[i]).rows[row];
  }
  return text;
}

void OpenTitleWindows(Toolkit& tk, const ConfigState& config) {
  OpenWindow(tk, win::kTitleBanner);
  for (int row = 0; row < 3; ++row) WriteLn(tk, " " + TitleArtRow(tk.programName, row));
  // The first title text follows three blanks on the art's last row, the second one
  // blank in the second window.
  Write(tk, "   " + DisplayTextOf(config, DisplayText::TitleText1));
  Pause(*tk.pf, kTitlePauseMs);
  OpenWindow(tk, win::kTitleSubtitle);
  Write(tk, " " + DisplayTextOf(config, DisplayText::TitleText2));
  Pause(*tk.pf, kTitlePauseMs);
}

}  // namespace vlt
