// Checks and limits: each kind of check on the line that earns it, the
// regulator that cannot feed its rail, and the exit codes a CI job gates on.
#include <algorithm>

#include <fstream>

#include "budget/budget_figures.h"
#include "budget_run.h"
#include "platform/number_format.h"

namespace vlt::test {
namespace {

using Checks = BudgetTest;

// The file holds one clean line and four that each earn a single kind of check, so the run must
// report exactly four, in line order. GOOD has to stay silent: a check that fired too widely would
// change the count.
TEST_F(Checks, EachKindNamesTheLineThatEarnsIt) {
  // The figures after the maker are quantity, MAX Vcc, assigned Vcc, typical and maximum Icc in
  // mA, and pins. LOWVCC is rated 3.6 V on 5 V, BACKWARD has a typical 5 mA above its maximum 2
  // mA, NONE has quantity 0, and UNKNOWN has 0 for both currents.
  h.WriteDataFile("CHECKS.DAT", 5.0,
                  {{1, "GOOD", "X", 1, 6.0, 5.0, 1, 2, 14},
                   {2, "LOWVCC", "X", 1, 3.6, 5.0, 1, 2, 14},
                   {3, "BACKWARD", "X", 1, 6.0, 5.0, 5, 2, 14},
                   {4, "NONE", "X", 0, 6.0, 5.0, 1, 2, 14},
                   {5, "UNKNOWN", "X", 1, 6.0, 5.0, 0, 0, 14}});
  const BudgetResult r = RunVltBudget({File("CHECKS.DAT"), "--format", "json"});
  // Checks alone leave the exit code at 0; it takes --strict to turn them into a failure.
  ASSERT_EQ(r.code, 0) << r.err;
  const auto checks = Json(r)["checks"];
  // This is an ASSERT because the loop below indexes the first four entries.
  ASSERT_EQ(checks.size(), 4u) << checks.dump();
  const struct { int item; const char* part; const char* kind; } want[] = {
      {2, "LOWVCC", "overdriven"}, {3, "BACKWARD", "max_below_typ"}, {4, "NONE", "no_quantity"},
      {5, "UNKNOWN", "no_current"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(checks[i]["file"], File("CHECKS.DAT"));
    EXPECT_EQ(checks[i]["item"], want[i].item);
    EXPECT_EQ(checks[i]["part"], want[i].part);
    EXPECT_EQ(checks[i]["kind"], want[i].kind);
  }
  EXPECT_EQ(checks[0]["message"], "MAX Vcc 3.60 V is below the 5.00 V supply it runs at");
  // At a common Vcc of 3.3 V nothing is overdriven any more.
  const auto lower = Json(RunVltBudget({File("CHECKS.DAT"), "--vcc", "3.3", "--format", "json"}))["checks"];
  // LOWVCC's 3.6 V now clears the 3.3 V supply, while the other three checks do not depend on the
  // voltage and remain.
  EXPECT_EQ(lower.size(), 3u);
  // The text lists them after the totals.
  const BudgetResult text = RunVltBudget({File("CHECKS.DAT")});
  EXPECT_NE(text.out.find("CHECKS\n  " + File("CHECKS.DAT") + " item 2 LOWVCC: overdriven: MAX Vcc 3.60 V"),
            std::string::npos) << text.out;
  // The csv has no column for them: stderr lists them.
  const BudgetResult csv = RunVltBudget({File("CHECKS.DAT"), "--format", "csv"});
  // Each check takes one line on stderr, so counting newlines counts checks, and any other message
  // there would break the count.
  EXPECT_EQ(std::count(csv.err.begin(), csv.err.end(), '\n'), 4);
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(csv.err.rfind("vlt-budget: check: " + File("CHECKS.DAT") + " item 2 LOWVCC: overdriven: ", 0), 0u) << csv.err;
}

// Feeding a 5 V rail from 3.3 V would give a negative loss, (3.3 - 5) V x 0.045 A = -0.0765 W, so
// the regulator figure must be null. The check belongs to the rail and not to a part, hence its
// null item.
TEST_F(Checks, ARegulatorInputBelowTheRailIsACheckAndNoLoss) {
  h.WriteDataFile("EXAMPLE.DAT", 5.0, kExample);
  const auto j = Json(RunVltBudget({File("EXAMPLE.DAT"), "--vin", "3.3", "--format", "json"}));
  ASSERT_EQ(j["checks"].size(), 1u);
  EXPECT_EQ(j["checks"][0]["kind"], "vin_below_vcc");
  EXPECT_TRUE(j["checks"][0]["item"].is_null());
  EXPECT_TRUE(j["rails"][0]["regulator_w"].is_null());
}

// A limit fails only when the figure is above it, and one broken limit is enough: in the fifth
// case 0.045 A passes 1 A but 0.225 W breaks 0.2 W, which gives 1. The last three cases show that
// --strict matters only when a check exists.
TEST_F(Checks, LimitsAndStrictDecideTheExitCode) {
  h.WriteDataFile("EXAMPLE.DAT", 5.0, kExample);  // 0.045 A, 0.225 W
  h.WriteDataFile("CHECKED.DAT", 5.0, {{1, "LOWVCC", "X", 1, 3.6, 5.0, 1, 2, 14}});
  const struct { const char* file; std::vector<std::string> args; int code; } cases[] = {
      {"EXAMPLE.DAT", {"--limit-current", "0.045"}, 0},  // exactly at the limit passes
      {"EXAMPLE.DAT", {"--limit-current", "0.044"}, 1},
      {"EXAMPLE.DAT", {"--limit-power", "0.225"}, 0},
      {"EXAMPLE.DAT", {"--limit-power", "0.2"}, 1},
      {"EXAMPLE.DAT", {"--limit-current", "1", "--limit-power", "0.2"}, 1},
      {"EXAMPLE.DAT", {"--strict"}, 0},
      {"CHECKED.DAT", {}, 0},
      {"CHECKED.DAT", {"--strict"}, 1},
  };
  for (const auto& k : cases) {
    std::vector<std::string> args = {File(k.file)};
    args.insert(args.end(), k.args.begin(), k.args.end());
    // The message guards args[0] because one case runs with no extra arguments.
    EXPECT_EQ(RunVltBudget(args).code, k.code) << k.file << " " << (k.args.empty() ? "" : k.args[0]);
  }
  // Both verdicts are printed even though the first limit is broken: 0.045 - 0.040 gives the
  // 0.005000 A excess, and 0.225 W stays under 1 W.
  const BudgetResult text = RunVltBudget({File("EXAMPLE.DAT"), "--limit-current", "0.040", "--limit-power", "1"});
  EXPECT_NE(text.out.find("calculated required current 0.045 A EXCEEDS the limit of 0.040 A by 0.005000 A\n"),
            std::string::npos) << text.out;
  EXPECT_NE(text.out.find("calculated required power 0.225 W is within the limit of 1.000 W\n"), std::string::npos);
  // In json the figures stay machine-readable and the verdict goes to stderr.
  const BudgetResult json = RunVltBudget({File("EXAMPLE.DAT"), "--limit-current", "0.040", "--format", "json"});
  EXPECT_EQ(json.code, 1);
  // Parsing throws if the verdict gets mixed into stdout, so this guards the separation of the two
  // streams.
  EXPECT_NO_THROW(Json(json));
  EXPECT_EQ(json.err, "vlt-budget: calculated required current 0.045 A exceeds the limit of 0.040 A by 0.005000 A\n");
}

// Currents at different voltages are not added up for a limit, but powers are. A bare current
// limit applies to every rail, while FILE=AMPS binds only the rail of that file: 0.3 A on the 5 V
// file passes although the other rail draws 0.4 A. Naming a file that is not in the run is an
// error, code 2, and not a failed limit.
TEST_F(Checks, WithRailsACurrentLimitHoldsForEachRailAndNeverForTheirSum) {
  h.WriteDataFile("EXAMPLE.DAT", 5.0, kExample);  // 0.045 A at 5 V
  h.WriteDataFile("TWELVE.DAT", 12.0, kSecond);     // 0.4 A at 12 V
  const std::string five = File("EXAMPLE.DAT"), twelve = File("TWELVE.DAT");
  const struct { std::vector<std::string> limits; int code; } cases[] = {
      {{"--limit-current", "0.42"}, 0},  // both rails within it, although their sum 0.445 is not
      {{"--limit-current", "0.05"}, 1},
      {{"--limit-current", twelve + "=0.3"}, 1},
      {{"--limit-current", five + "=0.3"}, 0},
      {{"--limit-current", five + "=0.04", "--limit-current", twelve + "=1"}, 1},
      {{"--limit-power", "5.025"}, 0},  // the power over the rails: 0.225 W + 4.8 W
      {{"--limit-power", "5"}, 1},
      {{"--limit-current", "NONE.DAT=1"}, 2},
  };
  for (const auto& k : cases) {
    // The rails are named by the same full paths that the limits use before their "=".
    std::vector<std::string> args = {five, twelve, "--rails"};
    args.insert(args.end(), k.limits.begin(), k.limits.end());
    const BudgetResult r = RunVltBudget(args);
    EXPECT_EQ(r.code, k.code) << k.limits.back() << ": " << r.err;
  }
  const auto j = Json(RunVltBudget({five, twelve, "--rails", "--limit-current", "0.05", "--limit-power", "9", "--format", "json"}));
  // One bare current limit becomes an entry for each of the two rails, in file order, and the
  // power limit adds a third whose rail is null because it covers them all.
  ASSERT_EQ(j["limits"].size(), 3u) << j.dump();
  // The whole object is compared, so a key added to a limit entry has to be added here too.
  EXPECT_EQ(j["limits"][0], nlohmann::json({{"what", "calculated required current"}, {"rail", five}, {"value", 0.045},
                                             {"limit", 0.05}, {"exceeded", false}}));
  EXPECT_EQ(j["limits"][1]["rail"], twelve);
  EXPECT_EQ(j["limits"][1]["exceeded"], true);
  EXPECT_TRUE(j["limits"][2]["rail"].is_null());
  const BudgetResult text = RunVltBudget({five, twelve, "--rails", "--limit-current", "0.05"});
  EXPECT_NE(text.out.find("calculated required current of " + twelve + " 0.400 A EXCEEDS the limit of 0.050 A"),
            std::string::npos) << text.out;
  // A limit for one file's rail makes sense only with rails.
  EXPECT_EQ(RunVltBudget({five, "--limit-current", five + "=1"}).code, 2);
}

// --totals shortens the report without hiding a problem: the overdriven part must still show up in
// both text and json.
TEST_F(Checks, TotalsLeaveTheLinesOutButNotTheChecks) {
  h.WriteDataFile("CHECKED.DAT", 5.0, {{1, "LOWVCC", "X", 1, 3.6, 5.0, 1, 2, 14}});
  const BudgetResult text = RunVltBudget({File("CHECKED.DAT"), "--totals"});
  EXPECT_EQ(text.out.find("LINES"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("LOWVCC: overdriven"), std::string::npos) << text.out;
  const auto j = Json(RunVltBudget({File("CHECKED.DAT"), "--totals", "--format", "json"}));
  EXPECT_FALSE(j["files"][0].contains("lines"));
  EXPECT_EQ(j["checks"].size(), 1u);
  const BudgetResult csv = RunVltBudget({File("CHECKED.DAT"), "--totals", "--format", "csv"});
  // Two newlines mean the output has no additional row for the part.
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 2) << csv.out;
}

}  // namespace
}  // namespace vlt::test

namespace vlt::test {
namespace {

// A part rated exactly at its supply is not overdriven, although the Real6 cell of a
// MAX Vcc reads back a hair below the typed supply (3.3 as 3.2999999999992724); a
// hundredth of a volt below is.
TEST_F(Checks, APartRatedAtItsSupplyIsNotOverdriven) {
  // Each voltage runs the same comparison through the DataFile budget and through the power tree,
  // since both must agree on what counts as overdriven.
  for (const double v : {3.3, 1.8, 0.9, 0.99, 0.95, 5.0}) {
    const std::string vcc = FormatFixed(v, 0, 2);
    // UNDER is rated 0.01 V below the supply, for example 3.29 V at 3.3 V, the smallest step that
    // must still be reported.
    h.WriteDataFile("B.DAT", v, {{1, "RATED", "X", 1, v, v, 1, 2, 14}, {2, "UNDER", "X", 1, v - 0.01, v, 1, 2, 14}});
    const BudgetResult r = RunVltBudget({File("B.DAT"), "--vcc", vcc, "--format", "json", "--strict"});
    const auto checks = Json(r)["checks"];
    ASSERT_EQ(checks.size(), 1u) << vcc << " " << checks.dump();
    EXPECT_EQ(checks[0]["part"], "UNDER") << vcc;
    // B.DAT is written again with RATED alone, because UNDER would make --strict return 1 and hide
    // whether RATED passes.
    h.WriteDataFile("B.DAT", v, {{1, "RATED", "X", 1, v, v, 1, 2, 14}});
    EXPECT_EQ(RunVltBudget({File("B.DAT"), "--vcc", vcc, "--strict"}).code, 0) << vcc;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // tree run reads it.
    std::ofstream(File("POWER.toml")) << "[sources.s]\nvoltage = " << vcc << "\n[loads.b]\non = \"s\"\ndatafile = \"B.DAT\"\n";
    const BudgetResult tree = RunVltBudget({"tree", File("POWER.toml"), "--strict"});
    EXPECT_EQ(tree.code, 0) << vcc << tree.out << tree.err;
    EXPECT_NE(tree.out.find("Checks: none"), std::string::npos) << tree.out;
  }
  // The rule is tested directly as well, without a file: a gap of about 7e-13 V is ignored and one
  // of 0.01 V is flagged. Comparing with kOverdriven alone also shows that no other flag is set.
  EXPECT_EQ(LineCheckFlags(3.2999999999992724, 1, 2, 1, 3.3), 0u);
  EXPECT_EQ(LineCheckFlags(3.29, 1, 2, 1, 3.3), kOverdriven);
}

}  // namespace
}  // namespace vlt::test
