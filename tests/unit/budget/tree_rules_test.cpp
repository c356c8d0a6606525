// The power tree's physics over small trees worked by hand: one required figure
// along a path, an LDO in dropout, a load switch's drop, a switcher's curves by
// input voltage, the corners of a source's range, operating modes with their
// average and a battery's runtime, and waivers.
#include <cmath>
#include <fstream>

#include "budget/tree/tree_figures.h"
#include "budget/tree/tree_reader.h"
#include "budget_run.h"

namespace vlt::test {
namespace {

struct TreeRules : BudgetTest {
  // Each {node, key, value} of the table; a key "mode/key" is looked up in that mode.
  struct Figure {
    const char* node;
    const char* key;
    double value;
  };
  static void Expect(const nlohmann::json& j, std::initializer_list<Figure> figures) {
    for (const Figure& f : figures) {
      const std::string key = f.key;
      const size_t slash = key.find('/');
      const nlohmann::json& n = NodeOf(j, f.node);
      const nlohmann::json& v = slash == std::string::npos  ? n[key]
                                : key.substr(0, slash) == "average" ? n["average"][key.substr(slash + 1)]
                                                              : n["modes"][key.substr(0, slash)][key.substr(slash + 1)];
      ASSERT_TRUE(v.is_number()) << f.node << " " << key << ": " << v;
      EXPECT_NEAR(v.get<double>(), f.value, 1e-9 * std::max(1.0, std::fabs(f.value))) << f.node << " " << key;
    }
  }
  static std::vector<std::string> Kinds(const nlohmann::json& j) {
    std::vector<std::string> kinds;
    for (const auto& c : j["checks"]) kinds.push_back(c["node"].get<std::string>() + " " + c["kind"].get<std::string>());
    return kinds;
  }
};

// A chain with a switcher on a curve: each parent's required output is its one child's
// required input, exactly, and required never passes maximum.
TEST_F(TreeRules, RequiredIsOneFigureAlongAChain) {
  h.WriteDataFile("A.DAT", 3.3, {{1, "MCU", "ST", 1, 3.6, 3.3, 8, 12, 48}, {2, "RADIO", "NXP", 1, 3.6, 3.3, 5, 14, 32}});
  const BudgetResult r = RunTree(R"([sources.cell]
voltage = 12
[converters.buck]
kind = "switcher"
from = "cell"
vout = 5
efficiency = [[0.001, 0.6], [0.05, 0.9]]
[converters.ldo]
kind = "ldo"
from = "buck"
vout = 3.3
dropout = 0.3
quiescent = 0.001
[loads.a]
on = "ldo"
datafile = "A.DAT"
)");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = Json(r);
  // A.DAT: 13 mA typical, 26 mA maximum, required 13 + root(4 squared + 9 squared) mA.
  const double aReq = 0.013 + std::sqrt(16.0 + 81.0) / 1000;
  // buck at its required output aReq + 1 mA: efficiency on the curve at that load.
  const double out = aReq + 0.001, eff = 0.6 + 0.3 * (out - 0.001) / 0.049;
  Expect(j, {{"ldo", "required_current_out_a", aReq},
             {"ldo", "required_current_in_a", out},
             {"buck", "required_current_out_a", out},
             {"buck", "required_current_in_a", 5 * out / eff / 12},
             {"cell", "required_current_out_a", 5 * out / eff / 12}});
  const std::pair<const char*, const char*> parents[] = {{"ldo", "a"}, {"buck", "ldo"}, {"cell", "buck"}};
  for (const auto& [parent, child] : parents)
    EXPECT_EQ(NodeOf(j, parent)["required_current_out_a"], NodeOf(j, child)["required_current_in_a"]) << parent;
  for (const auto& n : j["nodes"]) {
    EXPECT_LE(n["required_current_out_a"].get<double>(), n["max_current_out_a"].get<double>()) << n["name"];
    EXPECT_GE(n["required_current_out_a"].get<double>(), n["typ_current_out_a"].get<double>()) << n["name"];
  }
}

// 3.0 V into a 3.3 V LDO with 0.1 V dropout: its output follows its input at 2.9 V, its
// load runs there, it loses what it drops, and the dropout error stays.
TEST_F(TreeRules, AnLdoInDropoutPassesItsInputLessItsDropout) {
  const BudgetResult r = RunTree(R"([sources.s]
voltage = 3.0
[converters.ldo]
kind = "ldo"
from = "s"
vout = 3.3
dropout = 0.1
theta_ja = 100
[loads.x]
on = "ldo"
current = 0.1
)");
  EXPECT_EQ(r.code, 1) << r.err;
  const auto j = Json(r);
  Expect(j, {{"ldo", "voltage", 2.9},
             {"ldo", "typ_power_in_w", 0.3},
             {"ldo", "typ_power_out_w", 0.29},
             {"ldo", "typ_loss_w", 0.01},
             {"ldo", "tj_c", 25 + 100 * 0.01},
             {"x", "voltage", 2.9},
             {"x", "typ_power_out_w", 0.29},
             {"s", "efficiency", 0.29 / 0.3}});
  EXPECT_EQ(Kinds(j), (std::vector<std::string>{"ldo dropout"}));
}

// A switch passes its current and drops I x R: 0.2 A typical through 0.5 ohm leaves 4.9 V,
// the required 0.4 A leaves 4.8 V, below the load's vmin.
TEST_F(TreeRules, ASwitchDropFeedsAnUndervoltageLoad) {
  const BudgetResult r = RunTree(R"([sources.s]
voltage = 5.0
[converters.sw]
kind = "switch"
from = "s"
on_resistance = 0.5
quiescent = 0.001
[loads.x]
on = "sw"
current = 0.2
max = 0.4
vmin = 4.85
)");
  EXPECT_EQ(r.code, 1) << r.err;
  const auto j = Json(r);
  Expect(j, {{"sw", "voltage", 4.9},
             {"sw", "typ_current_in_a", 0.201},
             {"sw", "typ_loss_w", 0.2 * 0.2 * 0.5 + 5 * 0.001},
             {"sw", "required_power_out_w", 4.8 * 0.4},
             {"x", "typ_power_out_w", 4.9 * 0.2},
             {"s", "typ_current_out_a", 0.201}});
  EXPECT_EQ(Kinds(j), (std::vector<std::string>{"x undervoltage"}));
  EXPECT_EQ(j["checks"][0]["message"], "rail 4.80 V in the required case is below its vmin 4.85 V");
}

// A switcher behind a switch draws more as the switch drops more: its input current I
// solves I = 1 W / (5 V - I x 1 ohm), I = (5 - root 21) / 2. At 10 W there is no solution.
TEST_F(TreeRules, ASwitchAndASwitcherSettleAtTheirFixedPoint) {
  const std::string toml = R"([sources.s]
voltage = 5.0
[converters.sw]
kind = "switch"
from = "s"
on_resistance = 1
[converters.buck]
kind = "switcher"
from = "sw"
vout = 1
efficiency = 1
[loads.x]
on = "buck"
current = CURRENT
)";
  std::string one = toml;
  one.replace(one.find("CURRENT"), 7, "1");
  const BudgetResult r = RunTree(one);
  ASSERT_EQ(r.code, 0) << r.err;
  const double i = (5 - std::sqrt(21.0)) / 2;
  Expect(Json(r), {{"sw", "typ_current_out_a", i}, {"sw", "voltage", 5 - i}, {"buck", "typ_current_in_a", i}});
  std::string ten = toml;
  ten.replace(ten.find("CURRENT"), 7, "10");
  const BudgetResult over = RunTree(ten, {"-o", File("OUT.json")});
  EXPECT_EQ(over.code, 2);
  EXPECT_NE(over.err.find(":3:1: sw: cannot carry what it feeds"), std::string::npos) << over.err;
  EXPECT_FALSE(h.Exists("OUT.json"));
}

TEST_F(TreeRules, ASwitcherCurveInTwoInputVoltages) {
  const std::vector<EfficiencyCurve> curves = {{5, {{0.1, 0.80}, {1.0, 0.90}}}, {12, {{0.1, 0.70}, {1.0, 0.86}}}};
  const struct { double vin, current, efficiency; } cases[] = {
      {5, 0.1, 0.80}, {3, 1.0, 0.90}, {12, 0.55, 0.78}, {20, 0.1, 0.70}, {8.5, 0.1, 0.75}, {8.5, 1.0, 0.88}, {8.5, 0.55, 0.815}};
  for (const auto& k : cases)
    EXPECT_NEAR(EfficiencyAt(curves, k.vin, k.current), k.efficiency, 1e-12) << k.vin << " V " << k.current << " A";
  const BudgetResult r = RunTree(R"([sources.s]
voltage = 8.5
[converters.buck]
kind = "switcher"
from = "s"
vout = 3.3
efficiency = [{ vin = 5, curve = [[0.1, 0.80], [1.0, 0.90]] }, { vin = 12, curve = [[0.1, 0.70], [1.0, 0.86]] }]
[loads.x]
on = "buck"
current = 0.55
)");
  ASSERT_EQ(r.code, 0) << r.err;
  Expect(Json(r), {{"buck", "typ_power_in_w", 3.3 * 0.55 / 0.815}});
}

// A cell of 3.0 / 3.7 / 4.2 V into a 3.3 V LDO: the figures are at 3.7 V with no check
// there; at 3.0 V it is in dropout, at 4.2 V its junction (25 + 500 x 0.9 V x 0.1 A) is
// above 60 degrees.
TEST_F(TreeRules, CornersFlipADropoutAndATjCheck) {
  const BudgetResult r = RunTree(R"([sources.cell]
voltage = 3.7
voltage_min = 3.0
voltage_max = 4.2
[converters.ldo]
kind = "ldo"
from = "cell"
vout = 3.3
dropout = 0.2
theta_ja = 500
tj_max = 60
[loads.x]
on = "ldo"
current = 0.1
)");
  EXPECT_EQ(r.code, 1) << r.err;
  const auto j = Json(r);
  Expect(j, {{"ldo", "tj_c", 25 + 500 * 0.04}, {"ldo", "voltage", 3.3}});
  ASSERT_EQ(j["checks"].size(), 2u) << j["checks"].dump();
  EXPECT_EQ(j["checks"][0]["kind"], "dropout");
  EXPECT_EQ(j["checks"][0]["corner"], "low");
  EXPECT_EQ(j["checks"][0]["corners"], nlohmann::json::array({"low"}));
  EXPECT_EQ(j["checks"][0]["message"], "input 3.00 V is below vout 3.30 V + dropout 0.20 V");
  EXPECT_EQ(j["checks"][1]["kind"], "tj_max");
  EXPECT_EQ(j["checks"][1]["corner"], "high");
  EXPECT_EQ(j["checks"][1]["message"], "junction 70.0 \u00B0C is above tj_max 60.0 \u00B0C");
  EXPECT_FALSE(j["checks"][0].contains("mode"));
}

// A 24 V rail of 18 to 32 V into a switcher that takes 20 to 30 V: one input_range check,
// failing at both corners, with the low corner's message; the switcher draws 5 W / 0.9 /
// 24 V = 0.231 A at the nominal voltage, within the rail's 0.25 A, and 0.309 A at 18 V.
TEST_F(TreeRules, ASwitcherInputRangeAndLimitAtTheCorners) {
  const BudgetResult r = RunTree(R"([sources.rail]
voltage = 24
voltage_min = 18
voltage_max = 32
current_limit = 0.25
[converters.buck]
kind = "switcher"
from = "rail"
vout = 5
efficiency = 0.9
vin_min = 20
vin_max = 30
[loads.x]
on = "buck"
current = 1
)");
  EXPECT_EQ(r.code, 1) << r.err;
  const auto j = Json(r);
  ASSERT_EQ(j["checks"].size(), 2u) << j["checks"].dump();
  EXPECT_EQ(j["checks"][0]["kind"], "over_limit");
  EXPECT_EQ(j["checks"][0]["corners"], nlohmann::json::array({"low"}));
  EXPECT_EQ(j["checks"][0]["message"], "required output current 0.309 A is above its current_limit of 0.250 A");
  EXPECT_EQ(j["checks"][1]["kind"], "input_range");
  EXPECT_EQ(j["checks"][1]["corner"], "low");
  EXPECT_EQ(j["checks"][1]["corners"], nlohmann::json::array({"low", "high"}));
  EXPECT_EQ(j["checks"][1]["message"], "input 18.00 V is below its vin_min 20.00 V");
  Expect(j, {{"rail", "typ_current_out_a", 5 / 0.9 / 24}});
}

// Twenty loads on one DataFile, named two ways, read it once; a name with control characters in a
// DataFile's path reaches the text escaped.
TEST_F(TreeRules, OneReadPerDataFileAndEscapedPaths) {
  const std::string odd = "A\x07\x1b[31m.DAT";
  h.WriteDataFile(odd, 5.0, {{1, "MCU", "ST", 1, 3.6, 5.0, 10, 20, 48}});
  std::string toml = "[sources.s]\nvoltage = 5\n";
  for (int k = 0; k < 20; ++k)
    toml += "[loads.l" + std::to_string(k) + "]\non = \"s\"\ndatafile = \"" + (k % 2 ? "./" : "") +
            "A\\u0007\\u001b[31m.DAT\"\n";
  TreeRun run;
  std::string reason;
  ASSERT_TRUE(ParsePowerTree(toml, File("POWER.toml"), run.tree, reason)) << reason;
  ASSERT_TRUE(ReadTreeLoads(run, reason)) << reason;
  EXPECT_EQ(run.files.size(), 1u);
  EXPECT_EQ(run.budgets.size(), 1u);
  const BudgetResult r = RunTree(toml, {});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("A\\x07\\x1B[31m.DAT\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(r.out.find('\x07'), std::string::npos);
}

// A battery node in three modes: 1 s active (the radio on), 9 s idle, 90 s asleep with
// the radio's switch off. Worked by hand in A and W.
TEST_F(TreeRules, ABatteryNodeInThreeModes) {
  h.WriteDataFile("MCU.DAT", 3.0, {{1, "MCU", "ST", 1, 3.6, 3.0, 10, 20, 48}});
  h.WriteDataFile("MCU_SLEEP.DAT", 3.0, {{1, "MCU", "ST", 1, 3.6, 3.0, 0.002, 0.005, 48}});
  const BudgetResult r = RunTree(R"([modes.active]
seconds = 1
[modes.idle]
seconds = 9
[modes.sleep]
seconds = 90
[sources.bat]
voltage = 3.0
capacity_mah = 1000
usable = 0.8
[converters.radio_sw]
kind = "switch"
from = "bat"
on_resistance = 0
off = ["idle", "sleep"]
shutdown = 0.000001
[loads.radio]
on = "radio_sw"
current = 0.05
[loads.mcu]
on = "bat"
datafile = "MCU.DAT"
modes.sleep = { datafile = "MCU_SLEEP.DAT" }
[loads.led]
on = "bat"
current = 0.001
max = 0.002
modes.sleep = "off"
)");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = Json(r);
  // Typical draw: active 0.05 + 0.010 + 0.001; idle 1e-6 + 0.010 + 0.001; sleep 1e-6 + 2e-6.
  const double active = 0.061, idle = 0.011001, sleep = 0.000003;
  const double average = 0.01 * active + 0.09 * idle + 0.9 * sleep;
  // Required: active 0.061 + root(0.010 squared + 0.001 squared) (the switch's spread is 0); idle the
  // same spreads on 0.011001; sleep 0.000003 + 0.000003 (MCU_SLEEP's spread).
  const double spread = std::sqrt(0.0001 + 0.000001);
  const double averageReq = 0.01 * (active + spread) + 0.09 * (idle + spread) + 0.9 * 0.000006;
  Expect(j, {{"bat", "typ_current_out_a", active},
             {"bat", "active/typ_current_out_a", active},
             {"bat", "idle/typ_current_out_a", idle},
             {"bat", "sleep/typ_current_out_a", sleep},
             {"bat", "sleep/required_current_out_a", 0.000006},
             {"bat", "sleep/runtime_h_typ", 0.8 / sleep},
             {"radio_sw", "idle/typ_current_in_a", 0.000001},
             {"radio_sw", "idle/typ_loss_w", 3 * 0.000001},
             {"radio", "sleep/voltage", 0},
             {"radio", "sleep/typ_current_out_a", 0},
             {"led", "sleep/typ_current_out_a", 0},
             {"bat", "average/typ_current_out_a", average},
             {"bat", "average/required_current_out_a", averageReq},
             {"bat", "average/runtime_h_typ", 0.8 / average},
             {"bat", "average/runtime_h_required", 0.8 / averageReq},
             {"bat", "average/typ_energy_per_cycle_j", 3 * (1 * active + 9 * idle + 90 * sleep)},
             {"radio", "average/typ_power_out_w", 0.01 * 3 * 0.05}});
  ASSERT_EQ(j["modes"].size(), 3u);
  EXPECT_EQ(j["modes"][1]["name"], "idle");
  EXPECT_EQ(j["modes"][1]["seconds"], 9.0);
  EXPECT_EQ(j["modes"][1]["share"], 0.09);
  EXPECT_TRUE(j["checks"].empty()) << j["checks"].dump();
  // The text gives every mode's rows and the average's.
  const BudgetResult text = RunTree(R"([modes.on]
seconds = 1
[modes.off]
seconds = 3
[sources.bat]
voltage = 3.0
capacity_mah = 100
[loads.x]
on = "bat"
current = 0.1
modes.off = "off"
)", {});
  EXPECT_NE(text.out.find("Modes: on 1.000 s (25.0 %), off 3.000 s (75.0 %)\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\n                         average  typical     0.025000    0.025000    0.075000"),
            std::string::npos) << text.out;
  EXPECT_NE(text.out.find("runtime 4.00 h typical, 4.00 h required, energy per cycle 0.3000 J typical"),
            std::string::npos) << text.out;
}

// A waiver marks its check on that node in every mode, and the run does not fail for it;
// a waiver that marks nothing is a warning; one without a reason is refused.
TEST_F(TreeRules, WaiversListedStaleAndReasonless) {
  const std::string toml = R"([modes.a]
seconds = 1
[modes.b]
seconds = 1
[sources.s]
voltage = 5
[converters.ldo]
kind = "ldo"
from = "s"
vout = 3.3
dropout = 0.2
theta_ja = 1000
waive = [{ check = "tj_max", reason = "heatsink fitted" }WAIVE]
[loads.x]
on = "ldo"
current = 0.2
)";
  std::string listed = toml;
  listed.replace(listed.find("WAIVE"), 5, "");
  BudgetResult r = RunTree(listed, {"--format", "json", "--strict"});
  EXPECT_EQ(r.code, 0) << r.err;
  auto j = Json(r);
  ASSERT_EQ(j["checks"].size(), 2u) << j["checks"].dump();
  for (const auto& c : j["checks"]) {
    EXPECT_EQ(c["kind"], "tj_max");
    EXPECT_EQ(c["waived"], true);
    EXPECT_EQ(c["reason"], "heatsink fitted");
  }
  EXPECT_EQ(j["checks"][1]["mode"], "b");
  EXPECT_NE(r.err.find("vlt-budget: waived: ldo: tj_max: junction 365.0 \u00B0C is above tj_max 125.0 \u00B0C "
                       "(mode a; waived: heatsink fitted)\n"),
            std::string::npos) << r.err;

  std::string stale = toml;
  stale.replace(stale.find("WAIVE"), 5, ", { check = \"dropout\", reason = \"bench supply\" }");
  r = RunTree(stale, {"--format", "json"});
  EXPECT_EQ(r.code, 0) << r.err;
  j = Json(r);
  ASSERT_EQ(j["checks"].size(), 3u);
  EXPECT_EQ(j["checks"][2]["kind"], "stale_waiver");
  EXPECT_TRUE(j["checks"][2]["mode"].is_null());
  EXPECT_EQ(j["checks"][2]["message"], "the waiver of dropout (bench supply) matches no check");
  EXPECT_EQ(RunTree(stale, {"--strict"}).code, 1);

  for (const char* reasonless : {", { check = \"dropout\" }", ", { check = \"dropout\", reason = \"  \" }"}) {
    std::string bad = toml;
    bad.replace(bad.find("WAIVE"), 5, reasonless);
    r = RunTree(bad);
    EXPECT_EQ(r.code, 2) << reasonless;
    EXPECT_NE(r.err.find(":13:60: the waiver of dropout needs its reason"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace vlt::test
