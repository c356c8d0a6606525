// What vlt-budget writes over and what it leaves alone: a file a calculator
// holds is refused as in use, a link is followed to the file it names, anything
// that is not a regular file is refused by name, a file of records is never
// replaced by text without --force, and no command removes a user's hidden file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "budget_run.h"

namespace vlt::test {
namespace {

constexpr const char* kPartsCsv = "part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\nXYZ1,TI,5,1,2,8\n";
constexpr const char* kBomCsv = "Reference,Value,MPN,Qty\nU1,NE555,NE555,1\n";
constexpr const char* kTree =
    "[sources.usb]\nvoltage = 5.0\n[loads.logic]\non = \"usb\"\ndatafile = \"SAMPLE.DAT\"\n";

struct Replacing : BudgetTest {
  void SetUp() override {
    h.WriteDataBase("CHIP.BSE", {{1, "NE555", "TI", 0, 18, 0, 3, 6, 8}});
    h.WriteDataFile("SAMPLE.DAT", 5.0, {{1, "NE555", "TI", 1, 18, 5, 3, 6, 8}});
    WriteText("parts.csv", kPartsCsv);
    WriteText("bom.csv", kBomCsv);
    WriteText("POWER.toml", kTree);
  }
  // The commands that replace a file: the DataBase db, the DataFile df, the text out.
  struct Writer {
    std::string target;
    std::vector<std::string> args;
  };
  std::vector<Writer> Writers(const std::string& db, const std::string& df, const std::string& out) {
    return {{db, {"db", "import", File("parts.csv"), "--db", db}},
            {df, {"import", File("bom.csv"), "--db", File("CHIP.BSE"), "--vcc", "5", "-o", df, "--force"}},
            {out, {File("SAMPLE.DAT"), "-o", out}},
            {out, {"db", "export", File("CHIP.BSE"), "-o", out}},
            {out, {"tree", File("POWER.toml"), "--format", "json", "-o", out}}};
  }
};

TEST_F(Replacing, AFileACalculatorHoldsIsInUseAndOnlyReadingItIsAllowed) {
  WriteText("out", "old");
  Dos calculator;
  calculator.env["VLT_DRIVE_C"] = h.dir.path;
  calculator.hostCwd = h.dir.path;
  for (const char* held : {"CHIP.BSE", "SAMPLE.DAT", "out"}) ASSERT_EQ(DosLockFile(calculator, held), dos::kOk);
  const std::string db = h.ReadBytes("CHIP.BSE"), sample = h.ReadBytes("SAMPLE.DAT");
  for (const Writer& w : Writers(File("CHIP.BSE"), File("SAMPLE.DAT"), File("out"))) {
    const BudgetResult r = RunVltBudget(w.args);
    EXPECT_EQ(r.code, 2) << w.args[0];
    EXPECT_EQ(r.err, "vlt-budget: " + w.target + ": in use by another program, not written\n");
  }
  EXPECT_EQ(h.ReadBytes("CHIP.BSE"), db);
  EXPECT_EQ(h.ReadBytes("SAMPLE.DAT"), sample);
  EXPECT_EQ(h.ReadBytes("out"), "old");
  EXPECT_EQ(RunVltBudget({File("SAMPLE.DAT"), "--totals"}).code, 0);
  EXPECT_EQ(RunVltBudget({"db", "export", File("CHIP.BSE")}).code, 0);
}

TEST_F(Replacing, ALinkIsFollowedAndStaysALink) {
  ASSERT_EQ(symlink("CHIP.BSE", File("DBLINK").c_str()), 0);
  ASSERT_EQ(symlink("report.txt", File("OUTLINK").c_str()), 0);
  WriteText("report.txt", "old");
  EXPECT_EQ(RunVltBudget({"db", "import", File("parts.csv"), "--db", File("DBLINK")}).code, 0);
  EXPECT_EQ(RunVltBudget({File("SAMPLE.DAT"), "-o", File("OUTLINK")}).code, 0);
  struct stat st;
  for (const char* link : {"DBLINK", "OUTLINK"}) {
    ASSERT_EQ(lstat(File(link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
  }
  EXPECT_NE(h.ReadBytes("CHIP.BSE").find("XYZ1"), std::string::npos);
  EXPECT_NE(h.ReadBytes("report.txt").find("NE555"), std::string::npos);
}

TEST_F(Replacing, WhatIsNoRegularFileIsRefusedByName) {
  ASSERT_EQ(symlink("nowhere", File("DANGLING").c_str()), 0);
  ASSERT_EQ(symlink("LOOP", File("LOOP").c_str()), 0);
  ASSERT_EQ(mkfifo(File("FIFO").c_str(), 0644), 0);
  ASSERT_EQ(mkdir(File("DIR").c_str(), 0755), 0);
  const struct { std::string out; std::string why; } cases[] = {
      {File("DANGLING"), "a symbolic link to nothing (" + File("nowhere") + ")"},
      {File("LOOP"), "a loop of symbolic links"},
      {File("FIFO"), "a named pipe"},
      {File("DIR"), "a directory"},
      {"/dev/null", "a device"},
      {"/proc/self/fd/1", "a link of the kernel's /proc, not a file"},
  };
  for (const auto& k : cases) {
    for (const Writer& w : Writers(k.out, k.out, k.out)) {
      const BudgetResult r = RunVltBudget(w.args);
      EXPECT_EQ(r.code, 2) << k.out << " " << w.args[0];
      EXPECT_EQ(r.err, "vlt-budget: " + k.out + ": " + k.why + ", not written\n") << w.args[0];
    }
  }
  struct stat st;
  ASSERT_EQ(lstat(File("DANGLING").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_FALSE(h.Exists("nowhere"));
}

TEST_F(Replacing, AFileOfRecordsIsReplacedByTextOnlyWithForce) {
  const std::string db = h.ReadBytes("CHIP.BSE"), sample = h.ReadBytes("SAMPLE.DAT");
  const struct { std::vector<std::string> args; const char* kind; } cases[] = {
      {{File("SAMPLE.DAT"), "-o", File("CHIP.BSE")}, "DataBase"},
      {{"tree", File("POWER.toml"), "--format", "svg", "-o", File("OTHER.DAT")}, "DataFile"},
      {{"export", File("SAMPLE.DAT"), "--format", "csv", "-o", File("CHIP.BSE")}, "DataBase"},
      {{"db", "export", File("CHIP.BSE"), "-o", File("OTHER.DAT")}, "DataFile"},
  };
  h.WriteDataFile("OTHER.DAT", 5.0, {});
  const std::string other = h.ReadBytes("OTHER.DAT");
  for (const auto& k : cases) {
    const BudgetResult r = RunVltBudget(k.args);
    EXPECT_EQ(r.code, 2) << k.args[0];
    EXPECT_EQ(r.err, "vlt-budget: " + k.args[k.args.size() - 1] + ": holds a " + k.kind +
                         ", not written over (--force replaces it)\n");
  }
  EXPECT_EQ(h.ReadBytes("CHIP.BSE"), db);
  EXPECT_EQ(h.ReadBytes("OTHER.DAT"), other);
  std::vector<std::string> forced = cases[0].args;
  forced.push_back("--force");
  EXPECT_EQ(RunVltBudget(forced).code, 0);
  EXPECT_NE(h.ReadBytes("CHIP.BSE"), db);
}

TEST_F(Replacing, NoCommandRemovesAUsersHiddenFile) {
  const char* keep[] = {".SAMPLE.DAT.backup", ".CHIP.BSE.before", ".out.json.abc123", ".POWER.toml.backup"};
  const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  for (const char* n : keep) {
    WriteText(n, "keep");
    utimensat(AT_FDCWD, File(n).c_str(), old, 0);
  }
  const std::vector<std::string> runs[] = {
      {File("SAMPLE.DAT"), "--totals"},
      {"db", "import", File("parts.csv"), "--db", File("CHIP.BSE")},
      {File("SAMPLE.DAT"), "--format", "json", "-o", File("out.json")},
      {"tree", File("POWER.toml")},
      {"import", File("bom.csv"), "--db", File("CHIP.BSE"), "--vcc", "5", "-o", File("SAMPLE.DAT"), "--force"},
  };
  for (const auto& args : runs) EXPECT_LT(RunVltBudget(args).code, 2) << args[0];
  for (const char* n : keep) EXPECT_EQ(h.ReadBytes(n), "keep") << n;
}

}  // namespace
}  // namespace vlt::test
