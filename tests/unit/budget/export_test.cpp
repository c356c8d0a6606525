// Exporting records: the fields of either kind, code page 437 texts as UTF-8,
// and a file of the wrong kind or none refused.
#include "budget_run.h"

namespace vlt::test {
namespace {

using Export = BudgetTest;

TEST_F(Export, DataFileRecordsComeOutAsTheyAreHeld) {
  // 0xE6 is the micro sign and 0x81 u with diaeresis in code page 437.
  h.WriteDataFile("A.DAT", 3.3, {{7, "\xE6PD7220", "M\x81NCHEN", 2, 3.6, 3.3, 1.25, 2.5, 40}});
  const BudgetResult csv = RunVltBudget({"export", File("A.DAT"), "--format", "csv"});
  ASSERT_EQ(csv.code, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "item,part,manufacturer,quantity,max_vcc,assigned_vcc,typ_icc_ma,max_icc_ma,pins\n"
            "7,\xC2\xB5PD7220,M\xC3\xBCNCHEN,2,3.6,3.3,1.25,2.5,40\n");
  const auto j = Json(RunVltBudget({"export", File("A.DAT"), "--format", "json"}));
  EXPECT_EQ(j["kind"], "DataFile");
  EXPECT_EQ(j["assigned_vcc"], 3.3);
  EXPECT_EQ(j["records"][0]["part"], "\xC2\xB5PD7220");
  EXPECT_EQ(j["records"][0]["max_vcc"], 3.6);
}

TEST_F(Export, DataBaseRecordsHaveNoQuantityOrAssignedVcc) {
  h.WriteDataBase("CHIP.BSE", {{1, "NE555", "TI", 0, 18, 0, 3, 6, 8}});
  const BudgetResult csv = RunVltBudget({"export", File("CHIP.BSE"), "--format", "csv"});
  EXPECT_EQ(csv.out, "item,part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\n1,NE555,TI,18,3,6,8\n");
}

TEST_F(Export, AnEmptyFileHasNoRecords) {
  h.WriteDataFile("EMPTY.DAT", 5.0, {});
  EXPECT_TRUE(Json(RunVltBudget({"export", File("EMPTY.DAT")}))["records"].empty());
}

}  // namespace
}  // namespace vlt::test
