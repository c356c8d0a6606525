// The parsers of the 8-position numeric entry: good and bad entries, the
// 16-bit limit, exact decimals, and the PROMPT ERROR box on every refusal.
#include "platform/real6.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace vlt::test {
namespace {

using NumericParsersTest = ToolkitTest;

TEST_F(NumericParsersTest, IntegerEntries) {
  struct Case {
    std::string entry;
    bool ok;
    int16_t value;
  };
  // An empty entry counts as 0. Trailing blanks are accepted because short entries are padded to
  // eight positions, but a leading or inner blank is refused. The limit is 32767, so 32768 already
  // fails, as does any sign or decimal point.
  const Case cases[] = {
      {"", true, 0},         {"12", true, 12},      {"007", true, 7},
      {"32767", true, 32767}, {"40000", false, 0},  {"32768", false, 0},
      {"99999999", false, 0}, {"1 2", false, 0},    {" 12", false, 0},
      {"-5", false, 0},      {"1.0", false, 0},     {"12a", false, 0},
  };
  for (const Case& c : cases) {
    SetNumericEntry(tk, c.entry);
    // -1 is no expected result, so a match proves that the parser wrote the value itself,
    // including the 0 it stores on a refusal.
    int16_t v = -1;
    EXPECT_EQ(c.ok, ParseInteger(tk, v)) << '"' << c.entry << '"';
    EXPECT_EQ(c.value, v) << '"' << c.entry << '"';
  }
}

TEST_F(NumericParsersTest, RealEntries) {
  struct Case {
    std::string entry;
    bool ok;
    double value;
  };
  // A point needs no digits around it, so ".5", "3." and even "." are accepted, the last as 0.
  // Decimals without an exact binary form are compared with their rounded Real6 value, because the
  // comparison below is exact.
  const Case cases[] = {
      {"", true, 0},          {".5", true, 0.5},    {"3.", true, 3},
      {"5", true, 5},         {".", true, 0},       {"12.75", true, 12.75},
      {"0.001", true, RoundToReal6(0.001)},         {"99999.99", true, RoundToReal6(99999.99)},
      {"1.2.3", false, 0},    {"-1", false, 0},     {"1 .5", false, 0},
      {"1e5", false, 0},      {"1,5", false, 0},    {" 5", false, 0},
  };
  for (const Case& c : cases) {
    SetNumericEntry(tk, c.entry);
    double v = -1;
    EXPECT_EQ(c.ok, ParseReal(tk, v)) << '"' << c.entry << '"';
    EXPECT_EQ(c.value, v) << '"' << c.entry << '"';
  }
  // The stored value is the Real6 nearest to the decimal typed.
  SetNumericEntry(tk, "0.001");
  double v = 0;
  ASSERT_TRUE(ParseReal(tk, v));
  // Checks the stored bytes against fixed values. The cases above compare with RoundToReal6 and
  // would miss an error that the parser shares with it.
  uint8_t bytes[6];
  DoubleToReal6(v, bytes);
  EXPECT_EQ((Real6Bytes{0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}),
            (Real6Bytes{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]}));
}

TEST_F(NumericParsersTest, EntryIsEightPositionsWhateverWasTyped) {
  SetNumericEntry(tk, "123456789");
  EXPECT_EQ("12345678", tk.numericEntry);
  // The shorter entry must replace all eight positions, with nothing of "12345678" left behind the
  // 7.
  SetNumericEntry(tk, "7");
  EXPECT_EQ("7       ", tk.numericEntry);
}

TEST_F(NumericParsersTest, RefusalShowsThePromptErrorBox) {
  Pattern();
  const Screen before = s();
  // The box is already gone when ParseInteger returns, so its contents can only be checked in a
  // snapshot taken during its pause.
  con.snapshotOnPause = true;
  SetNumericEntry(tk, "4x");
  int16_t v;
  EXPECT_FALSE(ParseInteger(tk, v));
  ASSERT_EQ(2u, con.pauseSnapshots.size());  // the bell's tone and the box's own pause
  const Screen& box = con.pauseSnapshots[1];
  EXPECT_TRUE(ShowsAt(box, 34, 12, " PROMPT ERROR "));
  EXPECT_TRUE(ShowsAt(box, 23, 13, " ERROR reading alphabetic character"));
  EXPECT_TRUE(ShowsAt(box, 23, 14, "       read procedure aborted"));
  EXPECT_TRUE(CursorHidden(box));
  EXPECT_EQ((std::vector<int>{25, 1300}), con.pauses);
  EXPECT_EQ(1, con.bells);
  // Closing the box must put back every cell it covered, leaving the screen as it was before the
  // refusal.
  EXPECT_TRUE(SameCells(before, s()));
  EXPECT_EQ(0, WindowDepth(tk));
}

}  // namespace
}  // namespace vlt::test
