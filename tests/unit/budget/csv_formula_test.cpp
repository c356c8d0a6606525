// Text cells a spreadsheet would run as formulas: every csv output writes them
// with a leading apostrophe, numbers (negative ones too) stay as they are, and
// the DataBase keeps the text as it was typed.
#include <fstream>
#include <sstream>

#include "budget_run.h"

namespace vlt::test {
namespace {

using CsvFormula = BudgetTest;

// Part numbers and manufacturers as typed, and the cell each csv output gives them.
struct Cell {
  const char* typed;
  const char* written;
};
const Cell kParts[] = {
    {"=CMD|' /C CALC'", "'=CMD|' /C CALC'"},
    {"+SUM(1+1)", "'+SUM(1+1)"},
    {"@SUM(A1)", "'@SUM(A1)"},
    {"-5V", "'-5V"},
    {"=A,B", "\"'=A,B\""},  // guarded, then quoted for its comma
    {"74HC00", "74HC00"},
    {"A=B", "A=B"},
};

TEST_F(CsvFormula, TextCellsThatStartAFormulaGetAnApostropheInEveryCsvOutput) {
  std::vector<ChipLine> lines;
  int16_t item = 1;
  for (const Cell& c : kParts) lines.push_back({item++, c.typed, "@MAKER", 1, -5, 5, 1, 2, 8});
  h.WriteDataFile("A.DAT", 5, lines);
  h.WriteDataBase("CHIP.BSE", lines);
  const BudgetResult exported = RunVltBudget({"export", File("A.DAT"), "--format", "csv"});
  const BudgetResult db = RunVltBudget({"db", "export", File("CHIP.BSE")});
  const BudgetResult budget = RunVltBudget({File("A.DAT"), "--format", "csv"});
  ASSERT_EQ(exported.code, 0) << exported.err;
  ASSERT_EQ(db.code, 0) << db.err;
  ASSERT_EQ(budget.code, 0) << budget.err;
  std::string wantExport = "item,part,manufacturer,quantity,max_vcc,assigned_vcc,typ_icc_ma,max_icc_ma,pins\n";
  std::string wantDb = "part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\n";
  item = 1;
  for (const Cell& c : kParts) {
    const std::string n = std::to_string(item++);
    wantExport += n + "," + c.written + ",'@MAKER,1,-5,5,1,2,8\n";
    wantDb += std::string(c.written) + ",'@MAKER,-5,1,2,8\n";
  }
  EXPECT_EQ(exported.out, wantExport);
  EXPECT_EQ(db.out, wantDb);
  std::istringstream rows(budget.out);
  std::string row;
  std::getline(rows, row);  // the header
  item = 1;
  for (const Cell& c : kParts) {
    ASSERT_TRUE(std::getline(rows, row));
    const std::string start = File("A.DAT") + "," + std::to_string(item++) + "," + c.written + ",'@MAKER,1,";
    EXPECT_EQ(row.substr(0, start.size()), start);
  }
}

TEST_F(CsvFormula, TheDataBaseKeepsAnImportedFormulaAsTyped) {
  std::ofstream(File("PARTS.csv"), std::ios::binary)
      << "part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\n"
         "=cmd|' /C calc',@EVIL,5,1,2,8\n";
  ASSERT_EQ(RunVltBudget({"db", "import", File("PARTS.csv"), "--db", File("CHIP.BSE")}).code, 0);
  const auto j = Json(RunVltBudget({"db", "export", File("CHIP.BSE"), "--format", "json"}));
  EXPECT_EQ(j[0]["part"], "=CMD|' /C CALC'");
  EXPECT_EQ(j[0]["manufacturer"], "@EVIL");
  EXPECT_EQ(RunVltBudget({"db", "export", File("CHIP.BSE")}).out,
            "part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\n'=CMD|' /C CALC','@EVIL,5,1,2,8\n");
}

}  // namespace
}  // namespace vlt::test
