// What vlt-budget refuses with exit code 2 and one line on stderr, leaving no
// output file: bad usage, a missing, short, unrecognized or wrong-kind file, a file
// the host cannot hand over (in the host's words).
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "budget_run.h"

namespace vlt::test {
namespace {

using Refusals = BudgetTest;

TEST_F(Refusals, FilesThatAreNoDataFiles) {
  h.WriteDataFile("GOOD.DAT", 5.0, {});
  h.WriteDataBase("CHIP.BSE", {{1, "NE555", "TI", 0, 18, 0, 3, 6, 8}});
  std::ofstream(File("SHORT.DAT"), std::ios::binary) << "0123456789";
  std::ofstream(File("TEXT.DAT"), std::ios::binary) << std::string(130, 'x');
  const struct { std::string file; const char* reason; } cases[] = {
      {File("CHIP.BSE"), "a DataBase file, not a DataFile"},
      {File("SHORT.DAT"), "too short to hold a header (10 bytes)"},
      {File("TEXT.DAT"), "unrecognized file, not a DataFile"},
      // What the host says of a file it cannot hand over, with the path as given.
      {File("NONE.DAT"), "No such file or directory"},
      {File("NODIR/A.DAT"), "No such file or directory"},
      {File("SHORT.DAT/A.DAT"), "Not a directory"},
      {File("."), "Is a directory"},
      {"/dev/null", "a device, not a regular file"},
  };
  for (const auto& k : cases) {
    const BudgetResult r = RunVltBudget({File("GOOD.DAT"), k.file, "--vcc", "5", "-o", File("OUT.TXT")});
    EXPECT_EQ(r.code, 2) << k.file;
    EXPECT_EQ(r.err, "vlt-budget: " + k.file + ": " + k.reason + "\n") << k.file;
    EXPECT_EQ(r.out, "") << k.file;
    EXPECT_FALSE(h.Exists("OUT.TXT")) << k.file;
  }
}

TEST_F(Refusals, AFileWithoutReadPermission) {
  h.WriteDataFile("GOOD.DAT", 5.0, {});
  h.WriteDataFile("LOCKED.DAT", 5.0, {});
  chmod(File("LOCKED.DAT").c_str(), 0200);
  if (access(File("LOCKED.DAT").c_str(), R_OK) == 0)
    GTEST_SKIP() << "this user reads a file without read permission (root): nothing to refuse";
  const BudgetResult r = RunVltBudget({File("GOOD.DAT"), File("LOCKED.DAT"), "--vcc", "5"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "vlt-budget: " + File("LOCKED.DAT") + ": Permission denied\n");
}

TEST_F(Refusals, AnInputIsNeverWrittenOver) {
  h.WriteDataFile("A.DAT", 5.0, {{1, "NE555", "TI", 1, 18, 5, 3, 6, 8}});
  const std::string before = h.ReadBytes("A.DAT");
  for (const std::vector<std::string>& args : {std::vector<std::string>{File("A.DAT"), "-o", File("A.DAT")},
                                               {"export", File("A.DAT"), "-o", File("./A.DAT")}}) {
    const BudgetResult r = RunVltBudget(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("is an input, not written over"), std::string::npos) << r.err;
  }
  EXPECT_EQ(h.ReadBytes("A.DAT"), before);
}

TEST_F(Refusals, BadUsage) {
  h.WriteDataFile("A.DAT", 5.0, {});
  const std::string a = File("A.DAT");
  const struct { std::vector<std::string> args; const char* reason; } cases[] = {
      {{}, "no DataFile given"},
      {{a, a}, "two DataFiles need their common Vcc"},
      {{a, h.dir.path + "/./A.DAT", "--vcc", "5"}, "the same file as"},
      {{a, a, a}, ""},
      {{a, "--rails", "--vcc", "5"}, "excludes"},
      {{a, "--vcc", "-1"}, "--vcc: \"-1\" is not a number of 0 or more"},
      {{a, "--vcc", "nan"}, "not a number"},
      {{a, "--limit-power", "1e39"}, "up to 1e38"},
      {{a, "--vcc", "five"}, ""},
      {{a, "--format", "xml"}, ""},
      {{a, "--supply-current", "0"}, ""},
      {{a, "--frobnicate"}, ""},
      {{"export", a, "--format", "text"}, ""},
      {{"import", "BOM.csv", "--db", "CHIP.BSE", "-o", "X.DAT"}, "--vcc"},
  };
  for (const auto& k : cases) {
    const BudgetResult r = RunVltBudget(k.args);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(k.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("vlt-budget: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(Refusals, HelpAndVersionAreNoErrors) {
  const BudgetResult help = RunVltBudget({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--limit-current"), std::string::npos);
  EXPECT_NE(help.out.find("import"), std::string::npos);
  const BudgetResult version = RunVltBudget({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "vlt-budget 1.0\n");
}

}  // namespace
}  // namespace vlt::test
