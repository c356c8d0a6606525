// Importing a KiCad BOM: the fixture as KiCad writes it (grouped references,
// a range, a DNP row, an unmatched part, quoted values with commas), the
// reference counting, the column rules and every refusal that writes nothing.
#include <fstream>

#include "budget/bom_references.h"
#include "budget/budget_files.h"
#include "budget_run.h"

namespace vlt::test {
namespace {

// Parts of the DataBase the imports look up (MAX Vcc, TYP and MAX Icc, pins).
const std::vector<ChipLine> kParts = {
    {1, "SN74LS00", "TI", 0, 7, 0, 1.6, 3, 14},     {2, "HD74HCT245", "RENESAS", 0, 7, 0, 0.004, 0.04, 20},
    {3, "NE555", "TI", 0, 18, 0, 3, 6, 8},          {4, "LM358", "TI", 0, 32, 0, 0.7, 1.2, 8},
    {5, "ATMEGA328P", "MICROCHIP", 0, 6, 0, 5.2, 9, 28}, {6, "SN74LS00", "OTHER", 0, 5, 0, 9, 9, 14}};

// Every test starts with only the DataBase in place; BOMs are written by the tests or taken from
// the fixtures, and DESIGN.DAT does not exist until an import succeeds.
struct Import : BudgetTest {
  void SetUp() override { h.WriteDataBase("CHIP.BSE", kParts); }
  // Runs an import with the usual arguments and puts the extra ones last. --force is not among the
  // defaults, so a second import in the same test has to pass it.
  BudgetResult ImportBom(const std::string& bom, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"import", bom, "--db", File("CHIP.BSE"), "-o", File("DESIGN.DAT"), "--vcc", "5"};
    args.insert(args.end(), more.begin(), more.end());
    return RunVltBudget(args);
  }
  // The imported lines as the budget's json lists them.
  nlohmann::json Lines() {
    // The file is read back through the budget itself, so these checks cover what was written and
    // not what the import said about it.
    return Json(RunVltBudget({File("DESIGN.DAT"), "--format", "json"}))["files"][0]["lines"];
  }
};

TEST_F(Import, KicadBomBecomesADataFileOfTheMatchedRows) {
  const BudgetResult r = ImportBom(VLT_BUDGET_FIXTURES "/kicad_bom.csv");
  // Code 3 means that the DataFile was written but a row found no match; refusals give 2 and write
  // nothing.
  EXPECT_EQ(r.code, 3) << r.err;
  // The capacitors are left out as passive, U4 is DNP, TL072CP has no match.
  EXPECT_EQ(r.err, "vlt-budget: no DataBase match: U6  value \"TL072\"  part number \"TL072CP\"\n");
  EXPECT_EQ(r.out, File("DESIGN.DAT") + ": lines written: 4, passive/mechanical, left out: 2, DNP rows left out: 1, "
                                         "rows without a DataBase match: 1\n");
  BudgetFile f;
  std::string reason;
  ASSERT_TRUE(ReadDataFile(File("DESIGN.DAT"), f, reason)) << reason;
  EXPECT_EQ(f.assignedVcc, 5.0);
  const auto lines = Lines();
  // Stops the test before the loop below indexes four lines.
  ASSERT_EQ(lines.size(), 4u) << lines.dump();
  // typA is in amperes for the whole quantity, while kParts holds mA per chip: 2 x 1.6 mA = 0.0032
  // A, and 3 x 0.004 mA = 0.000012 A.
  const struct { int item; const char* part; const char* maker; int qty; double typA; } want[] = {
      {1, "ATMEGA328P", "MICROCHIP", 1, 0.0052},
      {2, "SN74LS00", "TI", 2, 0.0032},       // the first of two DataBase records of that number
      {3, "LM358", "TI", 1, 0.0007},          // typed in small letters
      {4, "HD74HCT245", "RENESAS", 3, 0.000012}};  // no MPN: its Value; no Qty: U7-U9 counted
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i]["item"], want[i].item);
    EXPECT_EQ(lines[i]["part"], want[i].part);
    EXPECT_EQ(lines[i]["manufacturer"], want[i].maker);
    EXPECT_EQ(lines[i]["quantity"], want[i].qty);
    EXPECT_EQ(lines[i]["typ_current_a"], want[i].typA);
  }
  // The budget's lines carry no MAX Vcc or pins, so the raw records are exported to see them.
  // Their currents are per chip: MAX Icc stays 0.04 mA although the quantity is 3.
  const auto records = Json(RunVltBudget({"export", File("DESIGN.DAT")}))["records"];
  EXPECT_EQ(records[3]["max_vcc"], 7.0);
  EXPECT_EQ(records[3]["max_icc_ma"], 0.04);
  EXPECT_EQ(records[3]["pins"], 20);
  // Comes from --vcc; the DataBase record holds 0 there.
  EXPECT_EQ(records[3]["assigned_vcc"], 5.0);
}

TEST_F(Import, ReferencesAreCountedAsKicadGroupsThem) {
  // A range counts both ends, and its end may leave out the letters, as in C103-105. A hyphen
  // makes a range only between numbers under the same letters, so J-1 and U1-X3 are one name each.
  // Commas, spaces and semicolons all separate: R1-R4,R7, R9 is 4 + 1 + 1 = 6.
  const struct { const char* refs; long count; } cases[] = {
      {"U1", 1}, {"U1,U3", 2}, {"C103-C105", 3}, {"C103-105", 3}, {"R1-R4,R7, R9", 6},
      {"", 0},   {"J-1", 1},   {"U1-X3", 1},     {"C1 C2;C3", 3}};
  for (const auto& k : cases) EXPECT_EQ(CountReferences(k.refs), k.count) << k.refs;
}

TEST_F(Import, ColumnsAreFoundByNameAndFieldChoosesThePartNumber) {
  // CR LF lines, a byte-order mark, other column names and order, no Qty column.
  WriteText("BOM.csv",
            "\xEF\xBB\xBF\"Reference\",\"Value\",\"Part\"\r\n"
            "\"U1,U2\",\"NE555P\",\"ne555\"\r\n");
  // The option's "part" finds the column "Part", so letter case does not matter in a column name,
  // nor in the cell's "ne555".
  ASSERT_EQ(ImportBom(File("BOM.csv"), {"--field", "part"}).code, 0);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["part"], "NE555");
  // With no Qty column the references U1,U2 are counted.
  EXPECT_EQ(lines[0]["quantity"], 2);
}

TEST_F(Import, AnExistingOutputIsReplacedOnlyWithForce) {
  WriteText("BOM.csv", "\"Refs\",\"Value\"\n\"U1\",\"LM358\"\n");
  // Content that is no DataFile shows that the refusal depends on the file being there, not on
  // what it holds.
  WriteText("DESIGN.DAT", "old");
  const BudgetResult r = ImportBom(File("BOM.csv"));
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "vlt-budget: " + File("DESIGN.DAT") + ": exists (--force replaces it)\n");
  EXPECT_EQ(h.ReadBytes("DESIGN.DAT"), "old");
  EXPECT_EQ(ImportBom(File("BOM.csv"), {"--force"}).code, 0);
  // One imported line makes a file of two 65-byte blocks, with nothing left over from the old
  // content.
  EXPECT_EQ(h.ReadBytes("DESIGN.DAT").size(), 2u * 65);
  // Not even --force writes over the DataBase or the BOM it reads.
  const std::string base = h.ReadBytes("CHIP.BSE");
  for (const char* input : {"CHIP.BSE", "BOM.csv"}) {
    const BudgetResult r = RunVltBudget({"import", File("BOM.csv"), "--db", File("CHIP.BSE"), "-o", File(input),
                                         "--vcc", "5", "--force"});
    EXPECT_EQ(r.code, 2) << input;
    EXPECT_NE(r.err.find("is an input of the import"), std::string::npos) << r.err;
  }
  EXPECT_EQ(h.ReadBytes("CHIP.BSE"), base);
}

// A header and rows of so many empty fields each.
std::string RowsOfFields(int rows, int fields) {
  std::string text;
  // The loop runs to rows inclusive, which adds the header, and n fields take n - 1 commas, so
  // fields must be at least 1. With 4300 and 1000 that makes 4301 x 1000 = 4301000 fields, over
  // the limit of 4194304 in all while no row exceeds its own limit of 1000.
  for (int r = 0; r <= rows; ++r) text += std::string(static_cast<size_t>(fields - 1), ',') + "\n";
  return text;
}

TEST_F(Import, RefusalsWriteNothing) {
  h.WriteDataFile("A.DAT", 5.0, {});
  // Each reason is only a part of the expected message. Rows are counted with the header as row 1,
  // so the first data row is row 2.
  const struct { const char* name; std::string bom; std::vector<std::string> more; const char* reason; } cases[] = {
      {"unclosed quote", "\"Refs\",\"Value\"\n\"U1,\"LM358\n", {}, "malformed CSV in row 2"},
      {"quote inside a bare field", "Refs,Value\nU1,LM\"358\n", {}, "malformed CSV in row 2"},
      {"short row", "\"Refs\",\"Value\",\"Qty\"\n\"U1\",\"LM358\"\n", {}, "row 2 has 2 fields, the header 3"},
      {"no reference column", "\"Value\",\"Footprint\"\n\"LM358\",\"SO8\"\n", {}, "no reference column (Reference"},
      {"a range of too many parts", "Refs,Value\nR1-R9999999999,LM358\n", {}, "\"R1-R9999999999\" name more than 32767"},
      {"too many fields", std::string(5000, ',') + "\n", {}, "row 1 has more than 1000 fields"},
      {"too many fields in all", RowsOfFields(4300, 1000), {}, "more than 4194304 fields in all"},
      {"too long a cell", "Refs,Value\nU1,\"" + std::string(5000, 'x') + "\"\n", {}, "a field of more than 4096 bytes"},
      {"no field column", "\"Refs\",\"Value\"\n\"U1\",\"LM358\"\n", {"--field", "MPN"}, "no MPN column"},
      {"bad quantity", "\"Refs\",\"Value\",\"Qty\"\n\"U1\",\"LM358\",\"two\"\n", {}, "row 2: quantity \"two\" is not a whole number"},
      {"empty file", "", {}, "no header row"},
  };
  for (const auto& k : cases) {
    WriteText("BOM.csv", k.bom);
    const BudgetResult r = ImportBom(File("BOM.csv"), k.more);
    EXPECT_EQ(r.code, 2) << k.name;
    EXPECT_NE(r.err.find(k.reason), std::string::npos) << k.name << ": " << r.err;
    // One newline means one message: the import stops at the first fault and does not go on to
    // report others.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << k.name;
    // The cases share one directory, so a file written by one of them would fail every later case
    // too.
    EXPECT_FALSE(h.Exists("DESIGN.DAT")) << k.name;
  }
  // A valid BOM again, so that the refusals below come from the files named on the command line.
  WriteText("BOM.csv", "\"Refs\",\"Value\"\n\"U1\",\"LM358\"\n");
  const struct { const char* name; std::vector<std::string> args; const char* reason; } files[] = {
      {"DataFile as DataBase", {"--db", File("A.DAT")}, "a DataFile file, not a DataBase"},
      {"missing DataBase", {"--db", File("NONE.BSE")}, "NONE.BSE: No such file or directory"},
      {"missing BOM", {"--db", File("CHIP.BSE"), "--field", "Value"}, ""},
  };
  for (const auto& k : files) {
    // The arguments are built here because ImportBom always passes CHIP.BSE as --db, while these
    // cases bring their own. Making one side a std::string compares the names by content and not
    // by pointer.
    std::vector<std::string> args = {"import", k.name == std::string("missing BOM") ? File("NONE.csv") : File("BOM.csv"),
                                     "-o", File("DESIGN.DAT"), "--vcc", "5"};
    args.insert(args.end(), k.args.begin(), k.args.end());
    const BudgetResult r = RunVltBudget(args);
    EXPECT_EQ(r.code, 2) << k.name;
    EXPECT_NE(r.err.find(k.reason), std::string::npos) << k.name << ": " << r.err;
    EXPECT_FALSE(h.Exists("DESIGN.DAT")) << k.name;
  }
}

}  // namespace
}  // namespace vlt::test
