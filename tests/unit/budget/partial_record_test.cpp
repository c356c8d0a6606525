// A DataFile or DataBase ending in a partial record (a copy cut short): every
// command that reads one says on standard error how many bytes it left out,
// and the budget and the tree fail with --strict.
#include <fstream>

#include "budget_run.h"

namespace vlt::test {
namespace {

struct PartialRecord : BudgetTest {
  // Appends bytes that make no whole record.
  void CutShort(const std::string& name, size_t bytes) {
    std::ofstream(File(name), std::ios::binary | std::ios::app) << std::string(bytes, 'x');
  }
  std::string Warning(const std::string& name, size_t bytes) {
    return "vlt-budget: warning: " + File(name) + ": ends in " + std::to_string(bytes) +
           " bytes of an incomplete record, left out\n";
  }
};

TEST_F(PartialRecord, EveryReaderWarnsAndTheStrictRunsFail) {
  h.WriteDataFile("A.DAT", 5, kExample);
  h.WriteDataFile("WHOLE.DAT", 5, kExample);
  CutShort("A.DAT", 40);
  h.WriteDataBase("CHIP.BSE", {{1, "NE555", "TI", 0, 18, 0, 3, 6, 8}});
  CutShort("CHIP.BSE", 20);
  std::ofstream(File("BOM.csv")) << "Reference,Value,MPN\nU1,NE555,NE555\n";
  std::ofstream(File("PARTS.csv")) << "part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\nLM358,TI,32,0.7,1.2,8\n";
  std::ofstream(File("POWER.toml")) << "[sources.usb]\nvoltage = 5.0\n[loads.a]\non = \"usb\"\ndatafile = \"A.DAT\"\n";
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string warned;
  } cases[] = {
      {{File("A.DAT"), "--totals"}, 0, Warning("A.DAT", 40)},
      {{File("A.DAT"), "--totals", "--strict"}, 1, Warning("A.DAT", 40)},
      {{File("WHOLE.DAT"), "--totals", "--strict"}, 0, ""},
      {{"export", File("A.DAT")}, 0, Warning("A.DAT", 40)},
      {{"export", File("CHIP.BSE")}, 0, Warning("CHIP.BSE", 20)},
      {{"db", "export", File("CHIP.BSE")}, 0, Warning("CHIP.BSE", 20)},
      {{"tree", File("POWER.toml"), "--format", "json"}, 0, Warning("A.DAT", 40)},
      {{"tree", File("POWER.toml"), "--format", "json", "--strict"}, 1, Warning("A.DAT", 40)},
      {{"import", File("BOM.csv"), "--db", File("CHIP.BSE"), "--vcc", "5", "--dry-run"}, 0, Warning("CHIP.BSE", 20)},
      {{"db", "import", File("PARTS.csv"), "--db", File("CHIP.BSE")}, 0, Warning("CHIP.BSE", 20)},  // rewrites it
  };
  for (const Case& c : cases) {
    const BudgetResult r = RunVltBudget(c.args);
    const std::string what = c.args[0] + " " + c.args[1] + (c.args.back() == "--strict" ? " --strict" : "");
    EXPECT_EQ(r.code, c.code) << what << "\n" << r.err;
    if (c.warned.empty()) {
      EXPECT_EQ(r.err, "") << what;
    } else {
      EXPECT_EQ(r.err.substr(0, c.warned.size()), c.warned) << what;
    }
  }
  // The figures are those of the whole records.
  ASSERT_TRUE(Json(RunVltBudget({File("A.DAT"), "--format", "json"})).contains("totals"));
  EXPECT_EQ(Json(RunVltBudget({File("A.DAT"), "--format", "json"}))["totals"],
            Json(RunVltBudget({File("WHOLE.DAT"), "--format", "json"}))["totals"]);
}

}  // namespace
}  // namespace vlt::test
