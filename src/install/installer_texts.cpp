// The display texts. The logo is built from 5-column glyphs of double-line
// box characters, three rows each, set side by side one blank apart; the
// About box frames the same rows with runs of double lines.
#include "install/installer_texts.h"

namespace vlt::ins {

namespace {

struct Glyph {
  char letter;
  const char* rows[3];
};

const Glyph kGlyphs[] = {
    {'I', {"\xCD\xCD\xCB\xCD\xCD", "  \xBA  ", "\xCD\xCD\xCA\xCD\xCD"}},
    {'N', {"\xC9\xCD\xCD\xCD\xBB", "\xBA   \xBA", "\xBA   \xBA"}},
    {'S', {"\xC9\xCD\xCD\xCD\xCD", "\xC8\xCD\xCD\xCD\xBB", "\xCD\xCD\xCD\xCD\xBC"}},
    {'T', {"\xCD\xCD\xCB\xCD\xCD", "  \xBA  ", "  \xBA  "}},
    {'A', {"\xC9\xCD\xCD\xCD\xBB", "\xCC\xCD\xCD\xCD\xB9", "\xBA   \xBA"}},
    {'L', {"\xBA    ", "\xBA    ", "\xC8\xCD\xCD\xCD\xCD"}},
};

constexpr const char* kArtName = "INSTALL";

const Glyph& GlyphOf(char letter) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == letter) return g;
  return kGlyphs[0];
}

std::string ArtRow(int row) {
  std::string text;
  for (const char* p = kArtName; *p != '\0'; ++p) {
    if (p != kArtName) text += ' ';
    text += GlyphOf(*p).rows[row];
  }
  return text;
}

InstallerTexts MakeTexts() {
  InstallerTexts t;
  t.programName = "INSTAL";
  t.topSubtitle = "Software Package Installation Program";
  t.defaultBottomBar = " F1 = Help   F2 = About   ESC = Abort ";
  t.defaultSubtitle = " Software Package Installer";
  t.defaultName = "No package burned in";
  t.version = "Version 1.00";
  const std::string line(4, '\xCD');
  for (int r = 0; r < 3; ++r) {
    t.logo[r] = ArtRow(r);
    t.aboutLogo[r] = line + " " + ArtRow(r) + " " + std::string(r < 2 ? 3 : 8, '\xCD');
  }
  t.maker = "        \xFE  Voltara engineering tools: the package installer  \xFE";
  return t;
}

}  // namespace

const InstallerTexts& Texts() {
  static const InstallerTexts texts = MakeTexts();
  return texts;
}

}  // namespace vlt::ins
