// The code page 437 glyphs and their UTF-8 bytes.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace vlt {
namespace {

std::string Utf8Of(uint8_t b) {
  std::string s;
  AppendUtf8(s, Cp437ToUnicode(b));
  return s;
}

TEST(Cp437, ShowsEachByteAsThePcDid) {
  struct Row {
    uint8_t byte;
    const char* glyph;
  };
  // Bytes 0 and 32 both show a plain space, while 255 shows the no-break space, a separate
  // character.
  const Row rows[] = {
      {0, " "},   {1, "☺"},   {2, "☻"},   {7, "•"},   {13, "♪"},  {18, "↕"},  {24, "↑"},
      {26, "→"},  {27, "←"},  {31, "▼"},  {32, " "},  {65, "A"},  {126, "~"}, {127, "⌂"},
      {128, "Ç"}, {158, "₧"}, {176, "░"}, {178, "▓"}, {179, "│"}, {196, "─"}, {201, "╔"},
      {205, "═"}, {219, "█"}, {224, "α"}, {225, "ß"}, {230, "µ"}, {234, "Ω"}, {249, "∙"},
      {254, "■"}, {255, "\u00A0"},
  };
  for (const Row& r : rows) EXPECT_EQ(Utf8Of(r.byte), r.glyph) << "byte " << int(r.byte);
}

TEST(Cp437, EveryGlyphLeadsBackToItsByte) {
  // The loop starts at 1 because byte 0 shows a space, and a space leads back to 32. Byte 255 can
  // take part since its no-break space is distinct.
  for (int b = 1; b < 256; ++b)
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(b))), b) << "byte " << b;
  EXPECT_EQ(UnicodeToCp437(U' '), ' ');
  EXPECT_EQ(UnicodeToCp437(U'\u03BC'), 230);  // Greek mu for the micro sign
  EXPECT_EQ(UnicodeToCp437(U'\u2126'), 234);  // the ohm sign for omega
  // A character outside the code page gives -1, which no byte value can be confused with.
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), -1);
}

TEST(Cp437, EncodesUtf8OfEveryLength) {
  std::string s;
  // One character for each length from one to four bytes, appended to the same string: ten bytes
  // in all.
  for (char32_t u : {U'A', U'\u00E9', U'\u2591', U'\U0001F600'}) AppendUtf8(s, u);
  EXPECT_EQ(s, "A\xc3\xa9\xe2\x96\x91\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace vlt
