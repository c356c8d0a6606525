// Schematics the import refuses: each exits with 2 and one line naming the
// file and the line of the fault, and writes nothing.
#include <filesystem>
#include <fstream>

#include "../budget/budget_run.h"

namespace vlt::test {
namespace {

// One refused import. The files are keyed by name and hold the text to write, so a case can bring
// the sheets its board refers to, and the name must be one of the keys.
struct BadSchematic {
  std::string name;  // the file imported; more files beside it below
  std::map<std::string, std::string> files;
  // Only the start of the message has to match, so a case may stop early, as "its sheet " does.
  std::string says;  // the message after "vlt-budget: DIR/"
};

const std::string kSheet =
    "(kicad_sch (version 20231120) (generator eeschema)\n"
    "  (uuid 11111111-0000-4000-8000-000000000001)\n"
    "  (sheet (at 10 10) (size 10 10)\n"
    "    (uuid 11111111-0000-4000-8000-000000000002)\n"
    "    (property \"Sheetname\" \"sub\")\n"
    "    (property \"Sheetfile\" \"SUB\")\n"
    "  )\n)\n";

// The search is case-sensitive, so it passes over the sheet name "sub" and replaces only the file
// name.
std::string SheetOf(const std::string& file) {
  std::string text = kSheet;
  return text.replace(text.find("SUB"), 3, file);
}

TEST(BadSchematics, EachIsRefusedWithItsFileAndLine) {
  const std::vector<BadSchematic> cases = {
      {"board.kicad_sch", {{"board.kicad_sch", "(kicad_pcb (version 20221018)\n)\n"}},
       "board.kicad_sch:1: not a KiCad schematic (it does not begin with (kicad_sch)"},
      {"old.sch", {{"old.sch", "EESchema Schematic File Version 4\nEELAYER 30 0\n"}},
       "old.sch:1: a KiCad 5 schematic (the legacy .sch format): open it in KiCad 6 or later, which converts it, and "
       "save it as .kicad_sch"},
      {"early.kicad_sch", {{"early.kicad_sch", "(kicad_sch (version 20200101) (generator eeschema))\n"}},
       "early.kicad_sch:1: a schematic of version 20200101, older than KiCad 6: open it in KiCad 6 or later and save it again"},
      {"board.kicad_sch", {{"board.kicad_sch", SheetOf("gone.kicad_sch")}}, "board.kicad_sch:3: its sheet "},
      {"board.kicad_sch", {{"board.kicad_sch", SheetOf("board.kicad_sch")}},
       "board.kicad_sch:3: a cycle of sheets: board.kicad_sch is a sheet of itself"},
      {"board.kicad_sch", {{"board.kicad_sch", SheetOf("a.kicad_sch")}, {"a.kicad_sch", SheetOf("./board.kicad_sch")}},
       "a.kicad_sch:3: a cycle of sheets: ./board.kicad_sch is a sheet of itself"},
      {"board.kicad_sch", {{"board.kicad_sch", SheetOf("a.kicad_sch")}, {"a.kicad_sch", "(kicad_sch (version 20231120)\n  (symbol\n"}},
       "a.kicad_sch:2: unbalanced parentheses: this '(' is never closed"},
      {"board.kicad_sch", {{"board.kicad_sch", "(kicad_sch (version 20231120)\n\n (wire (pts (xy 1 2)))\n)"}},
       "board.kicad_sch:3: a wire without its two points"},
      {"board.kicad_sch", {{"board.kicad_sch", "(kicad_sch (version 20231120)\n (label \"x\" (at 1e999 2))\n)"}},
       "board.kicad_sch:2: (at) needs two numbers"},
      {"board.kicad_sch", {{"board.kicad_sch", "(kicad_sch (version 20231120)" + std::string(100, '(') + std::string(101, ')')}},
       "board.kicad_sch:1: lists nested more than 64 deep"},
  };
  for (const BadSchematic& k : cases) {
    // A harness for each case keeps the files of one case out of the count made for the next.
    CalcHarness h;
    h.WriteDataBase("CHIP.BSE", {});
    // The stream is a temporary that closes at the end of each turn, so every file is complete
    // before the import runs.
    for (const auto& [name, text] : k.files) std::ofstream(h.dir.File(name), std::ios::binary) << text;
    const BudgetResult r = RunVltBudget({"import", h.dir.File(k.name), "--db", h.dir.File("CHIP.BSE"), "--tree", h.dir.File("POWER.toml")});
    EXPECT_EQ(r.code, 2) << k.says;
    // A search from position 0 that must return 0 tests for a prefix. The name in it is that of
    // the faulty file, which for a fault in a.kicad_sch is not the file imported.
    EXPECT_EQ(r.err.rfind("vlt-budget: " + h.dir.path + "/" + k.says, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
    // The one extra entry is CHIP.BSE. A case with two schematics must leave three entries, so a
    // POWER.toml or a leftover temporary file would fail here.
    EXPECT_EQ(static_cast<size_t>(std::distance(std::filesystem::directory_iterator(h.dir.path), {})), k.files.size() + 1);
  }
}

TEST(BadSchematics, ASheetThatReachesItselfThroughALinkStops) {
  // l is the folder itself: l/board.kicad_sch, l/l/board.kicad_sch ... are new names of one file.
  CalcHarness h;
  h.WriteDataBase("CHIP.BSE", {});
  std::ofstream(h.dir.File("board.kicad_sch")) << SheetOf("l/board.kicad_sch");
  // The target is relative to the link's own folder, so "." makes l lead back to where the board
  // lies.
  std::filesystem::create_directory_symlink(".", h.dir.File("l"));
  const BudgetResult r = RunVltBudget({"import", h.dir.File("board.kicad_sch"), "--db", h.dir.File("CHIP.BSE")});
  EXPECT_EQ(r.code, 2);
  // Searched for anywhere, because the path in front grows with each level. Unlike
  // "./board.kicad_sch" in the table above, this loop is ended by the depth limit.
  EXPECT_NE(r.err.find(":3: sheets nested more than 32 deep"), std::string::npos) << r.err;
}

TEST(BadSchematics, AGigabyteFileIsRefusedUnread) {
  CalcHarness h;
  h.WriteDataBase("CHIP.BSE", {});
  { std::ofstream(h.dir.File("huge.kicad_sch")) << "(kicad_sch"; }
  std::filesystem::resize_file(h.dir.File("huge.kicad_sch"), uintmax_t{1} << 30);  // sparse: no disk taken
  const BudgetResult r = RunVltBudget({"import", h.dir.File("huge.kicad_sch"), "--db", h.dir.File("CHIP.BSE")});
  EXPECT_EQ(r.code, 2);
  // The whole output is compared: 1 << 30 is 1073741824 bytes, four times the limit, and no line
  // number follows the name.
  EXPECT_EQ(r.err, "vlt-budget: " + h.dir.File("huge.kicad_sch") +
                       ": 1073741824 bytes, more than the 256 MiB a schematic is read up to\n");
}

TEST(BadSchematics, OptionsThatBelongToTheOtherImport) {
  CalcHarness h;
  h.WriteDataBase("CHIP.BSE", {});
  // This test writes neither b.kicad_sch nor bom.csv, so the expected words have to come from the
  // arguments alone.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"import", "b.kicad_sch", "--db", "CHIP.BSE", "--vcc", "5"}, "not --vcc"},
      {{"import", "bom.csv", "--db", "CHIP.BSE", "--rail", "VCC=5", "--vcc", "5", "-o", "X.DAT"}, "for a KiCad schematic"},
      {{"import", "bom.csv", "--db", "CHIP.BSE", "-o", "X.DAT"}, "--vcc V"},
      {{"import", "b.kicad_sch", "--db", "CHIP.BSE", "--rail", "VCC"}, "--rail NET=VOLTS"},
      {{"import", "b.kicad_sch", "--db", "CHIP.BSE", "--rail", "VCC=0"}, "above 0"},
      {{"import", "b.kicad_sch", "--db", "CHIP.BSE", "--split", "U1"}, "--split REF=RAIL"},
  };
  for (const auto& k : cases) {
    const BudgetResult r = RunVltBudget(k.args);
    EXPECT_EQ(r.code, 2) << k.says;
    EXPECT_NE(r.err.find(k.says), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace vlt::test
