// A large sheet is parsed and read in pieces side by side, cut at the lines
// that begin an element of the outermost list. The same sheet with those lines
// unindented offers no cut and is read in one pass: both must give the same
// model, with the same lines, and each fault the same file, line and reason,
// wherever it falls and whatever a cut meets (a string over several lines).
#include <gtest/gtest.h>

#include <string>

#include "budget/schematic/sheet_file.h"
#include "platform/processor.h"

namespace vlt::test {
namespace {

// About 1.4 MB: a library symbol, then placed symbols, wires, labels and junctions,
// a text whose string runs over lines that look like elements, and a sub-sheet last.
std::string LargeSheet() {
  // Only lines with exactly two spaces before the bracket begin an element of the outermost list;
  // the symbol nested in lib_symbols sits deeper, so its lines are no place to cut.
  std::string s =
      "(kicad_sch (version 20231120) (generator eeschema)\n"
      "  (uuid 10000000-0000-4000-8000-000000000000)\n"
      "  (lib_symbols\n"
      "    (symbol \"L:U\" (in_bom yes)\n"
      "      (symbol \"U_1_1\"\n"
      "        (pin power_in line (at 0 5.08 270) (length 2.54) (name \"VCC\") (number \"5\"))\n"
      "        (pin power_out line (at 0 -5.08 90) (length 2.54) hide (name \"OUT\") (number \"3\"))\n"
      "      )\n    )\n  )\n";
  for (int i = 0; i < 4000; ++i) {
    // The remainders make neighbouring elements differ, so a piece joined out of order shows up in
    // the comparison. For i = 123, x is "26.3" (123 % 97 and 123 % 10), the second coordinate is
    // 123 and the angle is 90 * 3 = 270.
    const std::string n = std::to_string(i), x = std::to_string(i % 97) + "." + std::to_string(i % 10);
    s += "  (symbol (lib_id \"L:U\") (at " + x + " " + n + " " + std::to_string(90 * (i % 4)) + ") (unit 1)\n";
    if (i % 3 == 0) s += "    (mirror x)\n";
    s += "    (in_bom yes) (dnp " + std::string(i % 5 == 0 ? "yes" : "no") + ")\n    (uuid u" + n + ")\n";
    s += "    (property \"Reference\" \"U" + n + "\" (at 0 0 0)\n      (effects (font (size 1.27 1.27)))\n    )\n";
    // The quote inside the value is escaped in the sheet, so each piece has unescaped text to hand
    // over, not just places in the bytes.
    s += "    (property \"Value\" \"V\\\"" + n + "\" (at 0 0 0))\n";
    s += "    (instances (project \"p\" (path \"/10000000-0000-4000-8000-000000000000\" (reference \"U" + n +
         "\") (unit 1))))\n  )\n";
    s += "  (wire (pts (xy " + x + " 0) (xy " + x + " " + n + "))\n    (stroke (width 0) (type default))\n  )\n";
    if (i % 7 == 0) s += "  (global_label \"G" + n + "\" (shape input) (at " + x + " 1 0))\n";
    if (i % 11 == 0) s += "  (junction (at " + x + " 2))\n";
    // Eight notes, at i = 250, 750 and so on to 3750. The quotes round L:U are escaped in the
    // sheet as well, so the string stays open until after "(wire", and a cut at either inner line
    // would start in the middle of a string.
    if (i % 500 == 250) s += "  (text \"a note\n  (symbol (lib_id \\\"L:U\\\")\n  (wire\" (at 0 0 0))\n";
  }
  // The sub-sheet and the closing bracket take the last seven lines. The expected line of the
  // sub-sheet and the fault that cuts off the last two characters both rely on this ending.
  s += "  (sheet (at 10 10) (size 10 10)\n    (uuid 20000000-0000-4000-8000-000000000000)\n"
       "    (property \"Blatt\" \"sub\")\n    (property \"Datei\" \"sub.kicad_sch\")\n"
       "    (pin \"X\" input (at 20 15 0))\n  )\n)\n";
  return s;
}

// The same text with the outermost list's elements indented otherwise: "" leaves no cut
// to make; KiCad 9 indents with a tab.
std::string Reindented(std::string s, const std::string& indent) {
  // Deeper lines have a third space where the pattern wants the bracket, so they stay as they are.
  // The lines inside the notes' strings do match and change too, but no newline is added or
  // removed, so every element keeps its line number.
  for (size_t at = s.find("\n  ("); at != std::string::npos; at = s.find("\n  (", at + 1))
    s.replace(at, 4, "\n" + indent + "(");
  return s;
}
std::string Unindented(const std::string& s) { return Reindented(s, ""); }

// Compares by position, so the pieces must be joined in the order of the sheet. An ASSERT in here
// leaves only this helper; the calling test goes on with its own checks.
void ExpectSameModel(const SheetFile& a, const SheetFile& b) {
  EXPECT_EQ(a.version, b.version);
  EXPECT_EQ(a.uuid, b.uuid);
  ASSERT_EQ(a.lib.size(), b.lib.size());
  for (const auto& [name, sym] : a.lib) {
    // Equal sizes and every name of a found in b mean the same set of names; the check also has to
    // come before at(), which throws on a missing name.
    ASSERT_EQ(b.lib.count(name), 1u) << name;
    ASSERT_EQ(sym.pins.size(), b.lib.at(name).pins.size());
    for (size_t k = 0; k < sym.pins.size(); ++k) {
      const LibPin &p = sym.pins[k], &q = b.lib.at(name).pins[k];
      EXPECT_TRUE(p.number == q.number && p.name == q.name && p.type == q.type && p.hidden == q.hidden && p.at == q.at &&
                  p.unit == q.unit && p.body == q.body);
    }
  }
  ASSERT_EQ(a.symbols.size(), b.symbols.size());
  for (size_t k = 0; k < a.symbols.size(); ++k) {
    const PlacedSymbol &p = a.symbols[k], &q = b.symbols[k];
    // The line is part of the comparison because a piece that begins in the middle of the sheet
    // must still count its lines from the top.
    EXPECT_TRUE(p.lib == q.lib && p.uuid == q.uuid && p.at == q.at && p.angle == q.angle && p.mirrorX == q.mirrorX &&
                p.mirrorY == q.mirrorY && p.unit == q.unit && p.body == q.body && p.inBom == q.inBom && p.dnp == q.dnp &&
                p.reference == q.reference && p.value == q.value && p.fields == q.fields && p.line == q.line)
        << "symbol " << k;
    ASSERT_EQ(p.instances.size(), q.instances.size());
    for (size_t i = 0; i < p.instances.size(); ++i)
      EXPECT_TRUE(p.instances[i].path == q.instances[i].path && p.instances[i].reference == q.instances[i].reference &&
                  p.instances[i].unit == q.instances[i].unit);
  }
  ASSERT_EQ(a.wires.size(), b.wires.size());
  for (size_t k = 0; k < a.wires.size(); ++k) EXPECT_TRUE(a.wires[k].a == b.wires[k].a && a.wires[k].b == b.wires[k].b);
  EXPECT_EQ(a.junctions, b.junctions);
  ASSERT_EQ(a.labels.size(), b.labels.size());
  for (size_t k = 0; k < a.labels.size(); ++k)
    EXPECT_TRUE(a.labels[k].kind == b.labels[k].kind && a.labels[k].name == b.labels[k].name && a.labels[k].at == b.labels[k].at);
  ASSERT_EQ(a.sheets.size(), b.sheets.size());
  for (size_t k = 0; k < a.sheets.size(); ++k) {
    EXPECT_TRUE(a.sheets[k].uuid == b.sheets[k].uuid && a.sheets[k].name == b.sheets[k].name &&
                a.sheets[k].file == b.sheets[k].file && a.sheets[k].line == b.sheets[k].line);
    // Of the sub-sheet's pins only the number is compared, not their names or places.
    ASSERT_EQ(a.sheets[k].pins.size(), b.sheets[k].pins.size());
  }
}

TEST(SheetPieces, ALargeSheetReadsAsInOnePass) {
  // With one processor both readings would take the same path, and their agreement would prove
  // nothing.
  if (UsableProcessors() < 2) GTEST_SKIP() << "one processor: every sheet is read in one pass";
  const std::string text = LargeSheet();
  SheetFile pieces, onePass;
  SchematicError err;
  ASSERT_TRUE(ParseSheetFile(text, "big.kicad_sch", pieces, err)) << err.line << ": " << err.reason;
  ASSERT_TRUE(ParseSheetFile(Unindented(text), "big.kicad_sch", onePass, err)) << err.line << ": " << err.reason;
  ExpectSameModel(pieces, onePass);
  SheetFile tabs;
  ASSERT_TRUE(ParseSheetFile(Reindented(text, "\t"), "big.kicad_sch", tabs, err)) << err.line << ": " << err.reason;
  ExpectSameModel(tabs, onePass);
  // Fixed values besides the comparison, since two readings that lost the same element would still
  // agree. The size is asserted first because back() needs a symbol to be there.
  ASSERT_EQ(pieces.symbols.size(), 4000u);
  EXPECT_EQ(pieces.symbols.back().reference, "U3999");
  EXPECT_EQ(pieces.symbols.back().value, "V\"3999");
  EXPECT_EQ(pieces.sheets.at(0).name, "sub");
  int lines = 0;
  for (char ch : text) lines += ch == '\n';
  // The text ends with a newline, so the newline count is the number of the last line, the closing
  // bracket. The sub-sheet begins six lines above it.
  EXPECT_EQ(pieces.sheets.at(0).line, lines - 6);
}

TEST(SheetPieces, EachFaultIsToldAtItsLineAsInOnePass) {
  if (UsableProcessors() < 2) GTEST_SKIP() << "one processor: every sheet is read in one pass";
  const std::string text = LargeSheet();
  const size_t late = text.find("(reference \"U3500\")");
  // The 19 characters of the pattern are stepped over, so this is the first digit of a symbol's x
  // coordinate about halfway through the sheet. The notes cannot match, as their quotes have a
  // backslash before them.
  const size_t middle = text.find("(lib_id \"L:U\") (at ", text.size() / 2) + 19;
  // Without its closing quote the string at U3500 runs over the start of the next wire up to the
  // quote before G3500. The extra bracket closes (at) early, so each later bracket closes one list
  // too many and the symbol's last one ends the outermost list, leaving the next wire after the
  // end. Seventy brackets pass the depth limit of 64 by themselves.
  const struct {
    std::string text;
    const char* says;
  } cases[] = {
      {text.substr(0, late) + "(reference \"U3500)" + text.substr(late + 19), "never closed"},
      {text.substr(0, middle) + "x" + text.substr(middle), "(at) needs two numbers"},
      {text.substr(0, middle) + ")" + text.substr(middle), "after the end"},
      {text.substr(0, middle) + "\x01" + text.substr(middle), "control character"},
      {text.substr(0, text.size() - 2), "never closed"},
      {text + "(extra)\n", "after the end"},
      {text.substr(0, late) + std::string(70, '(') + text.substr(late), "nested more than"},
      {std::string(text).replace(text.find("(version 20231120)"), 18, "(version 20200101)"), "older than KiCad 6"},
  };
  for (const auto& k : cases) {
    SheetFile pieces, onePass;
    SchematicError a, b;
    EXPECT_FALSE(ParseSheetFile(k.text, "big.kicad_sch", pieces, a)) << k.says;
    // Taking out the indentation after the fault is put in keeps the fault on the same line in
    // both texts.
    EXPECT_FALSE(ParseSheetFile(Unindented(k.text), "big.kicad_sch", onePass, b)) << k.says;
    EXPECT_NE(a.reason.find(k.says), std::string::npos) << a.reason;
    EXPECT_EQ(a.file, "big.kicad_sch");
    EXPECT_EQ(a.line, b.line) << k.says;
    // The whole reason must agree, not just the part looked for above, so a piece may not report a
    // later fault or word it differently.
    EXPECT_EQ(a.reason, b.reason) << k.says;
    EXPECT_GT(a.line, 0) << k.says;
  }
}

}  // namespace
}  // namespace vlt::test
