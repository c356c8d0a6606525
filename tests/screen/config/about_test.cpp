// The About box: its window, inner rectangle, title lines, logo and maker line
// at their places and colours, the inventory counts from the machine, the
// processor codes, and the key that closes it, read whole.
#include <gtest/gtest.h>

#include "calc/config/about.h"
#include "calc/config/display_texts.h"
#include "platform/processor.h"
#include "support/calc_harness.h"
#include "toolkit/about_box.h"
#include "toolkit/input.h"

namespace vlt::test {
namespace {

// The box's inner area starts at screen column 14, row 4.
constexpr int kCol = 14, kRow = 4;

// One call covers the whole box: the machine's counts are set to 2, 1 and 0 so that a mix-up
// between the three inventory lines would show, and the screen is then checked from a saved
// snapshot.
TEST(About, LayoutTextsAndInventory) {
  CalcHarness h;
  h.c->pf.machine.disketteDrives = 2;
  h.c->pf.machine.serialPorts = 1;
  h.c->pf.machine.parallelPorts = 0;
  // The box is gone by the time ShowAbout returns, so its picture has to be taken while it waits
  // for a key; the checks below rely on this snapshot.
  h.con.snapshotOnRead = true;
  // The x closes the box, and the q has to be still queued for ReadKeyCode.
  h.con.Type("xq");
  uint8_t next = 0;
  ASSERT_TRUE(h.Call([&](CalcContext& c) {
    ShowAbout(c.tk, c.config, c.pf.machine);
    next = ReadKeyCode(c.tk);
  }));
  const Screen& s = h.con.snapshots.at(0);
  const CalcContext& c = *h.c;
  EXPECT_TRUE(ShowsAt(s, 13, 3, "\xC9"));
  EXPECT_TRUE(ShowsAt(s, 36, 3, "\xB9 ABOUT \xCC"));
  EXPECT_TRUE(ShowsAt(s, 68, 22, "\xBC"));
  // Five blanks put the left corner at column 14 + 5 = 19; after 43 line characters the right
  // corner falls on column 63, which is the kCol + 49 used for the right side below.
  EXPECT_TRUE(ShowsAt(s, kCol, kRow + 1, "     \xDA" + std::string(43, '\xC4') + "\xBF"));
  // Here row counts window rows from 1, hence the - 1: rows 3 to 7 are screen rows 6 to 10,
  // between the top edge on 5 and the bottom edge on 11.
  for (int row = 3; row <= 7; ++row)
    EXPECT_TRUE(ShowsAt(s, kCol + 5, kRow + row - 1, "\xB3")) << row;
  EXPECT_TRUE(ShowsAt(s, kCol + 49, kRow + 4, "\xB3"));
  EXPECT_TRUE(ShowsAt(s, kCol, kRow + 7, "     \xC0" + std::string(43, '\xC4') + "\xD9"));
  EXPECT_EQ(AttrAt(s, kCol + 5, kRow + 1), 0x1B) << "the rectangle in light cyan";
  EXPECT_TRUE(ShowsAt(s, kCol + 9, kRow + 5, DisplayTextOf(c.config, DisplayText::AboutTitle1)));
  EXPECT_EQ(AttrAt(s, kCol + 9, kRow + 5), 0x1E);
  EXPECT_TRUE(ShowsAt(s, kCol + 11, kRow + 6, DisplayTextOf(c.config, DisplayText::AboutTitle2)));
  EXPECT_EQ(AttrAt(s, kCol + 11, kRow + 6), 0x1F);
  EXPECT_TRUE(ShowsAt(s, kCol + 8, kRow + 2, DisplayTextOf(c.config, DisplayText::AboutLogo1)));
  EXPECT_TRUE(ShowsAt(s, kCol + 8, kRow + 4, DisplayTextOf(c.config, DisplayText::AboutLogo3)));
  EXPECT_EQ(AttrAt(s, kCol + 9, kRow + 3), 0x1E);
  // Each label is padded to 38 characters, so the values line up and kCol + 38 below is the first
  // character of each value.
  const struct {
    const char* label;
    const char* value;
  } lines[] = {{"          CPU type                  = ", "80486"},
               {"          Number of Diskette Drives = ", "2"},
               {"          Number of Serial Ports    = ", "1"},
               {"          Number of Parallel Ports  = ", "0"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(ShowsAt(s, kCol, kRow + 9 + i, std::string(lines[i].label) + lines[i].value)) << i;
    EXPECT_EQ(AttrAt(s, kCol + 10, kRow + 9 + i), 0x1A) << "label in the box's own colour";
    EXPECT_EQ(AttrAt(s, kCol + 38, kRow + 9 + i), 0x1F) << "value in white";
  }
  const std::string maker = DisplayTextOf(c.config, DisplayText::AboutMaker);
  EXPECT_TRUE(ShowsAt(s, kCol, kRow + 17, maker));
  // The maker line needs two of these marks. With none, both searches give npos and compare equal,
  // so this also catches the case in which the column computed next would be meaningless.
  EXPECT_NE(maker.find('\xFE'), maker.rfind('\xFE'));
  EXPECT_EQ(AttrAt(s, kCol + static_cast<int>(maker.find('\xFE')), kRow + 17), 0x1B);
  // This looks at the live screen after the call, not at the snapshot used above.
  EXPECT_FALSE(ShowsAt(h.screen(), 36, 3, "\xB9 ABOUT \xCC")) << "closed by the key";
  EXPECT_EQ(next, 'q') << "the key that closed the box is not read again";
}

TEST(About, AnExtendedKeyClosesTheBoxWhole) {
  CalcHarness h;
  // An extended key reaches the program as more than one code. If the box took just the first, the
  // read after it would return the scan code in place of the q.
  h.con.Ext(key::kF2);
  h.con.Type("q");
  uint8_t next = 0;
  ASSERT_TRUE(h.Call([&](CalcContext& c) {
    ShowAbout(c.tk, c.config, c.pf.machine);
    next = ReadKeyCode(c.tk);
  }));
  EXPECT_FALSE(ShowsAt(h.screen(), 36, 3, "\xB9 ABOUT \xCC")) << "closed by the key";
  EXPECT_EQ(next, 'q') << "no scan code is left for the next read";
}

TEST(About, ProcessorCodesFromTheFlagTests) {
  // The order of the flags decides: the first alone gives 8086, none at all gives 80286, and the
  // third is what lifts an 80386 to an 80486.
  const struct {
    ProcessorFlags flags;
    const char* name;
  } cases[] = {
      {{true, false, false}, "8086"},
      {{false, false, false}, "80286"},
      {{false, true, false}, "80386"},
      {{false, true, true}, "80486"},
  };
  for (const auto& k : cases) EXPECT_STREQ(ProcessorName(ClassifyProcessor(k.flags)), k.name);
  EXPECT_EQ(DetectProcessor(), 4) << "every processor that runs this is an 80486 or later";
}

}  // namespace
}  // namespace vlt::test
