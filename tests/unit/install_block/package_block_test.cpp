// The package block's bytes and INSTAL.DAT: what the executable holds as built,
// a package written into a block and read back, the texts kept scrambled, the
// refusal of names that are no plain file names, and the INSTAL.DAT reader.
#include <gtest/gtest.h>

#include "install/instal_dat.h"
#include "install/installer_end.h"
#include "install/installer_texts.h"
#include "install/package_block.h"

namespace vlt::ins {
namespace {

// Passes packages through their fixed-size byte form and back, and parses INSTAL.DAT from text in
// memory. PackageBlockOf takes a package and an existing block and gives the new bytes, which
// LoadPackageBlock turns into a package again, setting aside names that PlainFileName would
// refuse. The parser reports either the filled fields or the number of the offending line. Both
// paths share limits, such as fifty file names and keystrokes that leave room for the Enter.
TEST(PackageBlock, AsBuiltItIsAMasterWithoutPackage) {
  const PackageBlockBytes b = LoadedPackageBlock();
  // The size is asserted first because the comparison below reads from the block without a bound
  // of its own.
  ASSERT_EQ(b.size(), 1014u);
  const uint8_t marker[] = {10, 0xEC, 0xEA, 0xF9, 0xFC, 0xB0, 0xF7, 0xF8, 0xFD, 0xE1, 0xE3};
  EXPECT_TRUE(std::equal(std::begin(marker), std::end(marker), b.begin()));
  const Package p = LoadPackageBlock(b);
  EXPECT_TRUE(p.master);
  EXPECT_FALSE(p.windowSound);
  EXPECT_TRUE(p.errorSound);
  EXPECT_EQ(p.colourSetting, 3);
  EXPECT_TRUE(p.checkFiles);
  EXPECT_FALSE(p.offerDeletion);
  EXPECT_FALSE(PackagePresent(p));
  EXPECT_EQ(p.hotKeyScan, 67);  // F9
}

TEST(PackageBlock, APackageComesBackFromItsBlockWithItsFieldsAtTheirOffsets) {
  Package p;
  p.name = "Circuit Tools";
  p.subtitle = "Supply current calculator";
  p.bottomBar = " Press F1 for help ";
  p.keystrokes = "CD \\TOOLS";
  p.directory = "TOOLS";
  p.fileNames = {"VLT.EXE", "CHIP.BSE", "README.TXT"};
  // Each of these switches, and the colour, is the opposite of or different from the value as
  // built, so a field left over from the base block would fail the test.
  p.master = false;
  p.windowSound = true;
  p.errorSound = false;
  p.colourSetting = 5;
  p.checkFiles = false;
  p.offerDeletion = true;
  p.blockPosition = 123456;
  const PackageBlockBytes b = PackageBlockOf(p, LoadedPackageBlock());
  ASSERT_EQ(b.size(), 1014u);
  EXPECT_EQ(b[313], 3);   // file count
  EXPECT_EQ(b[240], 1);   // window sound
  EXPECT_EQ(b[241], 0);   // error sound
  EXPECT_EQ(b[242], 0);   // master flag
  EXPECT_EQ(b[243], 5);   // colour setting
  EXPECT_EQ(b[263], 0);   // check-files
  EXPECT_EQ(b[264], 1);   // offer-deletion
  // The position is stored low byte first: 64, 226, 1, 0 give 64 + 226*256 + 65536 = 123456.
  EXPECT_EQ(b[259] | b[260] << 8 | b[261] << 16 | b[262] << 24, 123456);
  EXPECT_EQ(b[265], 13);  // the name's length byte
  EXPECT_EQ(b[314], 7);   // the first file name's length byte
  // File names stand 14 bytes apart, whatever their length. Fifty entries from offset 314 end at
  // 314 + 700 = 1014, the block's size.
  EXPECT_EQ(b[314 + 14], 8);

  // Building the string from iterators keeps zero bytes, so the search covers the whole block
  // instead of stopping at the first one.
  const std::string bytes(b.begin(), b.end());
  for (const std::string& clear : {p.name, p.subtitle, std::string("VLT.EXE"), std::string("TOOLS")})
    EXPECT_EQ(bytes.find(clear), std::string::npos) << clear << " stands in the block in clear";

  const Package q = LoadPackageBlock(b);
  EXPECT_EQ(q.name, p.name);
  EXPECT_EQ(q.subtitle, p.subtitle);
  EXPECT_EQ(q.bottomBar, p.bottomBar);
  EXPECT_EQ(q.keystrokes, p.keystrokes);
  EXPECT_EQ(q.directory, p.directory);
  EXPECT_EQ(q.fileNames, p.fileNames);
  EXPECT_TRUE(q.zipName.empty());
  EXPECT_FALSE(q.master);
  EXPECT_TRUE(q.windowSound);
  EXPECT_FALSE(q.errorSound);
  EXPECT_EQ(q.colourSetting, 5);
  EXPECT_FALSE(q.checkFiles);
  EXPECT_TRUE(q.offerDeletion);
  EXPECT_EQ(q.blockPosition, 123456);
}

TEST(PackageBlock, NamesThatAreNoPlainFileNamesAreLeftOutWhenLoaded) {
  Package p;
  p.fileNames = {"GOOD.TXT", "..\\X.TXT", "C:BAD.TXT", "SUB\\F.TXT", "LAST.TXT"};
  const Package q = LoadPackageBlock(PackageBlockOf(p, LoadedPackageBlock()));
  // The refusal happens on loading: the bad names were written to the block and come back in
  // refusedNames. Both lists keep the original order.
  EXPECT_EQ(q.fileNames, (std::vector<std::string>{"GOOD.TXT", "LAST.TXT"}));
  EXPECT_EQ(q.refusedNames, (std::vector<std::string>{"..\\X.TXT", "C:BAD.TXT", "SUB\\F.TXT"}));
}

TEST(PackageBlock, PlainFileNames) {
  // 12345678.123 is the longest form, eight characters before the dot and three after.
  for (const char* good : {"A", "README.TXT", "SETUP.EXE", "12345678.123", "X_Y-Z.$$$"})
    EXPECT_TRUE(PlainFileName(good)) << good;
  for (const char* bad : {"", ".", "..", "..\\A", "C:A.TXT", "D\\A", "A/B", "A B", "*.TXT",
                          "TOOLONGNAME.TXT"})
    EXPECT_FALSE(PlainFileName(bad)) << bad;
}

TEST(InstallerTexts, TheTableHoldsEveryTextInOrder) {
  const std::vector<std::string> texts = DescrambleInstallerTexts();
  // Count is the enum's closing value, so a text added to only one of table and enum fails here
  // before any lookup.
  ASSERT_EQ(texts.size(), static_cast<size_t>(InstallerText::Count));
  EXPECT_EQ(TextOf(texts, InstallerText::ProgramName), "INSTAL");
  EXPECT_EQ(TextOf(texts, InstallerText::Version), "Version 1.00");
  EXPECT_EQ(TextOf(texts, InstallerText::Logo1).size(), 41u);
  EXPECT_EQ(TextOf(texts, InstallerText::AboutLogo2).size(), 50u);
  EXPECT_EQ(TextOf(texts, InstallerText::AboutLogo3).size(), 55u);
  EXPECT_LE(TextOf(texts, InstallerText::DefaultSubtitle).size(), 29u);
}

TEST(Keystrokes, TheTextTakesACarriageReturnWithinFifteenCharacters) {
  EXPECT_EQ(KeystrokesOf("CD \\PKG"), "CD \\PKG\r");
  // Fourteen characters and the return fill the fifteen places. With fifteen characters there is
  // no place left, and the text comes back without a return.
  EXPECT_EQ(KeystrokesOf("12345678901234"), "12345678901234\r");
  EXPECT_EQ(KeystrokesOf("123456789012345"), "123456789012345");
}

TEST(InstalDat, KeysInAnyCaseCommentsAndBlankLines) {
  const std::string text =
      "\xEF\xBB\xBF; the package, saved by an editor that writes a byte order mark\r\n"
      "name = Circuit Tools\r\n"
      "\r\n"
      "Subtitle=Supply current calculator\n"
      "BOTTOMBAR= F1 Help \n"
      "directory=TOOLS\n"
      "KEYS=CD \\TOOLS\\PROG\n"
      "file=vlt.exe\n"
      "FILE=CHIP.BSE\n"
      "ZIP=pkg.exe";
  InstalDat d;
  InstalDatError e;
  // The text mixes both line endings and leaves the last line without one. Blanks around the
  // equals sign and at the ends of a value are dropped, and file and zip names come out in upper
  // case.
  ASSERT_TRUE(ParseInstalDat(text, d, e)) << e.line << ": " << e.reason;
  EXPECT_EQ(*d.name, "Circuit Tools");
  EXPECT_EQ(*d.subtitle, "Supply current calculator");
  EXPECT_EQ(*d.bottomBar, "F1 Help");
  EXPECT_EQ(*d.directory, "TOOLS");
  EXPECT_EQ(*d.keys, "CD \\TOOLS\\PROG");  // 14 characters: the Enter still fits
  EXPECT_EQ(d.files, (std::vector<std::string>{"VLT.EXE", "CHIP.BSE"}));
  EXPECT_EQ(*d.zip, "PKG.EXE");
}

TEST(InstalDat, ABadLineIsNamed) {
  struct Case {
    std::string text;
    int line;
  } cases[] = {
      {"NAME=x\nCOLOUR=3\n", 2},
      {"NAME=12345678901234567890123456\n", 1},
      {"\n\nFILE=..\\SECRET.TXT\n", 3},
      {"FILE=C:\\AUTOEXEC.BAT\n", 1},
      {"ZIP=SUB\\PKG.EXE\n", 1},
      {"FILE=A\nno equals sign\n", 2},
      {"DIRECTORY=NINECHARS\n", 1},
      {"KEYS=123456789012345\n", 1},  // 15 would leave no room for the Enter
      {"NAME=x\n\xEF\xBB\xBF" "FILE=A.TXT\n", 2},  // a byte order mark only counts at the start
  };
  for (const Case& c : cases) {
    InstalDat d;
    InstalDatError e;
    EXPECT_FALSE(ParseInstalDat(c.text, d, e)) << c.text;
    EXPECT_EQ(e.line, c.line) << c.text;
  }
  std::string many;
  // The names F0.TXT to F50.TXT are all plain, so only their number can fail: fifty are accepted
  // and the 51st line is refused.
  for (int i = 0; i < 51; ++i) many += "FILE=F" + std::to_string(i) + ".TXT\n";
  InstalDat d;
  InstalDatError e;
  EXPECT_FALSE(ParseInstalDat(many, d, e));
  EXPECT_EQ(e.line, 51);
}

}  // namespace
}  // namespace vlt::ins
