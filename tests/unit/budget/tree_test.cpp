// The power tree: its figures over a small tree worked by hand, its checks and
// their exit codes, and the files it refuses with the line at fault.
#include <cmath>
#include <fstream>

#include "budget/tree/tree_figures.h"
#include "budget_run.h"

namespace vlt::test {
namespace {

// A battery feeds an LDO and a buck converter with an efficiency curve; a load
// switch hangs on the LDO. A.DAT (3 V) is on the LDO, B.DAT (2 V) on the buck,
// a fixed load on the switch.
constexpr const char* kTree = R"(ambient = 25
[sources.bat]
voltage = 4.0
current_limit = 1.0
capacity_mah = 1000
[converters.ldo]
kind = "ldo"
from = "bat"
vout = 3.0
dropout = 0.2
quiescent = 0.002
theta_ja = 100
[converters.buck]
kind = "switcher"
from = "bat"
vout = 2.0
efficiency = [[0.0, 0.5], [0.2, 0.9]]
[converters.sw]
kind = "switch"
from = "ldo"
on_resistance = 0.5
[loads.a]
on = "ldo"
datafile = "A.DAT"
[loads.b]
on = "buck"
datafile = "B.DAT"
[loads.c]
on = "sw"
current = 0.05
max = 0.06
)";

struct Tree : BudgetTest {
  // A.DAT: typical 24 mA, maximum 38 mA, delta squared 4 x 3 squared + 8 squared = 100 mA squared.
  // B.DAT: typical 100 mA, maximum 170 mA, delta squared 30 squared + 40 squared = 2500 mA squared.
  void WriteLoads(double aVcc = 3.0) {
    h.WriteDataFile("A.DAT", aVcc, {{1, "74HC00", "TI", 2, 6, aVcc, 10, 13, 14}, {2, "NE555", "TI", 1, 18, aVcc, 4, 12, 8}});
    h.WriteDataFile("B.DAT", 2.0, {{1, "MCU", "ST", 1, 3.6, 2.0, 80, 110, 48}, {2, "RADIO", "NXP", 1, 3.6, 2.0, 20, 60, 32}});
  }
};

TEST_F(Tree, FiguresOfEveryNodeAsWorkedByHand) {
  WriteLoads();
  const BudgetResult r = RunTree(kTree);
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = Json(r);
  // Worked by hand, in A, W and degrees C.
  // c: 0.05 typical, 0.06 max and required. sw passes its current and drops I x 0.5 ohm
  // from the LDO's 3 V: c runs at 2.975 V typical, 2.97 V at 0.06 A; sw loses I squared R.
  // ldo: out = A + sw in; A's spread (34 - 24 mA) and sw's (0.06 - 0.05) as a
  // root-sum-square; in = out + 0.002 at 4 V.
  const double ldoTyp = 0.024 + 0.05, ldoMax = 0.038 + 0.06, ldoSpread = std::sqrt(0.0002);
  const double ldoReq = ldoTyp + ldoSpread;
  // buck: efficiency 0.5 + 0.4 I / 0.2, so 0.7 at 0.10 A, 0.84 at 0.17 A, 0.8 at 0.15 A; its
  // one child's required input, 0.15 A, is its required output.
  const double buckTypIn = 2 * 0.10 / 0.7 / 4, buckMaxIn = 2 * 0.17 / 0.84 / 4, buckReqIn = 2 * 0.15 / 0.8 / 4;
  // bat: the input spreads of ldo (ldoSpread) and buck (what it draws at 0.15 A less at 0.10 A).
  const double batTyp = ldoTyp + 0.002 + buckTypIn;
  const double batSpread = std::sqrt(0.0002 + (buckReqIn - buckTypIn) * (buckReqIn - buckTypIn));
  const struct { const char* node; const char* key; double value; } cases[] = {
      {"a", "typ_current_out_a", 0.024},       {"a", "max_current_in_a", 0.038},
      {"a", "required_current_out_a", 0.034}, {"a", "typ_power_out_w", 0.072},
      {"a", "required_loss_w", 0},             {"a", "voltage", 3},
      {"c", "required_current_out_a", 0.06},  {"c", "typ_power_in_w", 2.975 * 0.05},
      {"c", "voltage", 2.975},                 {"c", "required_power_out_w", 2.97 * 0.06},
      {"sw", "typ_current_in_a", 0.05},        {"sw", "typ_loss_w", 0.5 * 0.05 * 0.05},
      {"sw", "max_current_in_a", 0.06},        {"sw", "required_current_out_a", 0.06},
      {"sw", "typ_power_in_w", 3 * 0.05},      {"sw", "voltage", 2.975},
      {"ldo", "typ_current_out_a", ldoTyp},    {"ldo", "max_current_out_a", ldoMax},
      {"ldo", "typ_current_in_a", ldoTyp + 0.002},
      {"ldo", "required_current_out_a", ldoReq},
      {"ldo", "required_power_in_w", 4 * (ldoReq + 0.002)},
      {"ldo", "required_loss_w", 4 * (ldoReq + 0.002) - 3 * ldoReq},
      {"ldo", "tj_c", 25 + 100 * (4 * (ldoReq + 0.002) - 3 * ldoReq)},
      {"b", "required_current_out_a", 0.15},  {"b", "required_power_out_w", 0.3},
      {"buck", "typ_current_in_a", buckTypIn}, {"buck", "max_current_in_a", buckMaxIn},
      {"buck", "required_current_out_a", 0.15}, {"buck", "required_current_in_a", buckReqIn},
      {"buck", "required_loss_w", 0.3 / 0.8 - 0.3}, {"buck", "typ_power_in_w", 0.2 / 0.7},
      {"bat", "typ_current_out_a", batTyp},    {"bat", "typ_current_in_a", batTyp},
      {"bat", "max_current_out_a", ldoMax + 0.002 + buckMaxIn},
      {"bat", "required_current_out_a", batTyp + batSpread},
      {"bat", "typ_power_out_w", 4 * batTyp},  {"bat", "typ_loss_w", 0},
      {"bat", "headroom_pct", (1 - (batTyp + batSpread)) * 100},
      {"bat", "efficiency", (0.072 + 2.975 * 0.05 + 0.2) / (4 * batTyp)},
      {"bat", "runtime_h_typ", 1.0 / batTyp},  {"bat", "runtime_h_required", 1.0 / (batTyp + batSpread)},
  };
  for (const auto& k : cases) {
    const auto& v = NodeOf(j, k.node)[k.key];
    ASSERT_TRUE(v.is_number()) << k.node << " " << k.key << ": " << v;
    EXPECT_NEAR(v.get<double>(), k.value, 1e-9 * std::max(1.0, std::fabs(k.value))) << k.node << " " << k.key;
  }
  EXPECT_EQ(j["ambient_c"], 25.0);
  EXPECT_TRUE(NodeOf(j, "bat")["parent"].is_null());
  EXPECT_EQ(NodeOf(j, "sw")["parent"], "ldo");
  EXPECT_EQ(NodeOf(j, "b")["kind"], "datafile");
  EXPECT_EQ(NodeOf(j, "c")["kind"], "current");
  EXPECT_TRUE(NodeOf(j, "buck")["tj_c"].is_null());
  EXPECT_TRUE(NodeOf(j, "ldo")["headroom_pct"].is_null());
  EXPECT_TRUE(j["checks"].empty());
  // Tree order: each source, then what hangs on it, each level in the file's order.
  std::vector<std::string> order;
  for (const auto& n : j["nodes"]) order.push_back(n["name"]);
  EXPECT_EQ(order, (std::vector<std::string>{"bat", "ldo", "sw", "c", "a", "buck", "b"}));
}

TEST_F(Tree, EfficiencyCurveIsInterpolatedAndHeldFlatPastItsEnds) {
  const std::vector<EfficiencyPoint> curve = {{0.1, 0.6}, {0.3, 0.9}, {0.5, 0.8}};
  const struct { double current, efficiency; } cases[] = {
      {0, 0.6}, {0.1, 0.6}, {0.2, 0.75}, {0.3, 0.9}, {0.45, 0.825}, {0.5, 0.8}, {7, 0.8}};
  for (const auto& k : cases) EXPECT_NEAR(EfficiencyAt(curve, k.current), k.efficiency, 1e-12) << k.current;
  EXPECT_EQ(EfficiencyAt({{0, 0.85}}, 3), 0.85);
}

TEST_F(Tree, ChecksAndTheExitCodesTheyGive) {
  WriteLoads(5.0);  // A.DAT says 5 V but hangs on a 3 V rail; its 74HC00 is not overdriven
  // bat's limit is below what it must give; ldo is fed 3.1 V for 3.0 V + 0.2 V and its
  // junction, 25 + 100 x 0.015 W, is above a tj_max of 26.
  std::string toml = kTree;
  toml.replace(toml.find("voltage = 4.0"), 13, "voltage = 3.1");
  toml.replace(toml.find("current_limit = 1.0"), 19, "current_limit = 0.1");
  toml.replace(toml.find("theta_ja = 100"), 14, "theta_ja = 100\ntj_max = 26");
  const BudgetResult r = RunTree(toml);
  EXPECT_EQ(r.code, 1) << r.err;
  const auto j = Json(r);
  std::vector<std::string> kinds;
  for (const auto& c : j["checks"]) kinds.push_back(c["node"].get<std::string>() + " " + c["kind"].get<std::string>());
  EXPECT_EQ(kinds, (std::vector<std::string>{"bat over_limit", "ldo dropout", "ldo tj_max", "a vcc_mismatch"}));
  EXPECT_NE(r.err.find("vlt-budget: error: bat: over_limit: required output current"), std::string::npos) << r.err;

  // Warnings alone fail the run only with --strict; an overdriven part is one, listed once
  // for all the lines of its kind.
  h.WriteDataFile("B.DAT", 2.0, {{1, "MCU", "ST", 1, 1.8, 2.0, 80, 110, 48}, {2, "RADIO", "NXP", 1, 1.8, 2.0, 20, 60, 32},
                                 {3, "FLASH", "ISSI", 1, 1.9, 2.0, 2, 5, 8}});
  EXPECT_EQ(RunTree(kTree, {"--format", "json"}).code, 0);
  const BudgetResult strict = RunTree(kTree, {"--strict"});
  EXPECT_EQ(strict.code, 1);
  EXPECT_NE(strict.out.find("warning: a: vcc_mismatch: ASSIGNED Vcc 5.00 V of " + File("A.DAT") + " is not the rail's 3.00 V"),
            std::string::npos) << strict.out;
  EXPECT_NE(strict.out.find("warning: b: overdriven: item 1 MCU: MAX Vcc 1.80 V is below the 2.00 V supply it runs at "
                            "(and 2 more lines)\n"),
            std::string::npos) << strict.out;
}

TEST_F(Tree, RefusalsNameTheLineAndWriteNothing) {
  WriteLoads();
  const struct { const char* toml; const char* where; const char* reason; } cases[] = {
      {"[sources.s]\nvoltage = 5\n[loads.x]\non = \"nowhere\"\ncurrent = 1\n", ":4:6:", "\"nowhere\" is used but not defined"},
      {"[sources.s]\nvoltage = 5\n[converters.a]\nkind = \"switch\"\nfrom = \"b\"\non_resistance = 0\n"
       "[converters.b]\nkind = \"switch\"\nfrom = \"a\"\non_resistance = 0\n", ":9:8:", "this from closes a loop: b -> a -> b"},
      {"[sources.s]\nvoltage = 5\n[converters.a]\nkind = \"switch\"\non_resistance = 0\n", ":3:1:", "\"a\" has no from: no path to a source"},
      {"[sources.s]\nvoltage = 5\n[loads.x]\non = \"s\"\ndatafile = \"MISSING.DAT\"\n", ":3:1:", "x: "},
      {"[sources.s]\nvoltage = 5\n[loads.x]\non = \"s\"\ncurrent = 1\n[loads.y]\non = \"x\"\ncurrent = 1\n", ":7:6:", "\"x\" is a load: it feeds nothing"},
      {"[sources.s]\nvoltage = 5\ncurent_limit = 1\n", ":3:1:", "\"curent_limit\" is not a setting of a source"},
      {"[sources.s]\nvoltage = 5\n[converters.s]\nkind = \"switch\"\nfrom = \"s\"\non_resistance = 0\n", ":3:1:", "\"s\" is defined twice"},
      {"[sources.s]\nvoltage = 5\n[converters.b]\nkind = \"switcher\"\nfrom = \"s\"\nvout = 3\nefficiency = [[0.2, 0.9], [0.1, 0.8]]\n",
       ":7:27:", "the curve's currents must rise"},
      {"[sources.s]\nvoltage = 5\n[converters.b]\nkind = \"switcher\"\nfrom = \"s\"\nvout = 3\nefficiency = 1.5\n", ":7:14:", "at most 1"},
      {"[sources.s]\nvoltage = 5\n[converters.b]\nkind = \"buck\"\nfrom = \"s\"\n", ":4:8:", "kind \"buck\" is not"},
      {"[sources.s]\nvoltage = 5\n[loads.x]\non = \"s\"\ncurrent = 0.02\nmax = 0.01\n", ":6:7:", "max must not be below current"},
      {"[sources.s]\nvoltage = 0\n", ":2:11:", "voltage must be above 0"},
      {"ambient = 25\n", ":1:1:", "the tree has no source"},
      {"[sources.s]\nvoltage = = 5\n", ":2:", ""},
      {"[sources.s]\nvoltage = 5\n[converters.l]\nkind = \"ldo\"\nfrom = \"s\"\nvout = 3.3\n", ":3:1:", "l needs dropout"},
      {"ambient = -300\n[sources.s]\nvoltage = 5\n", ":1:11:", "ambient must not be below absolute zero"},
      {"[sources.s]\nvoltage = 5\n[converters.l]\nkind = \"switch\"\nfrom = \"s\"\non_resistance = 0\ntj_max = -274\n",
       ":7:10:", "tj_max must not be below absolute zero"},
      {"[sources.s]\nvoltage = 5\ncapacity_mah = 100\nusable = 1.5\n", ":4:10:", "usable must be from 0 to 1"},
      {"[sources.s]\nvoltage = 5\nvoltage_min = 5.5\n", ":3:15:", "voltage_min must not be above voltage"},
      {"[modes.on]\nseconds = 0\n[sources.s]\nvoltage = 5\n", ":2:11:", "seconds must be above 0"},
      {"[modes.on]\nseconds = 1\n[sources.s]\nvoltage = 5\n[loads.x]\non = \"s\"\ncurrent = 1\nmodes.of = \"off\"\n",
       ":8:7:", "\"of\" is not a mode of [modes]"},
      {"[sources.s]\nvoltage = 5\n[converters.l]\nkind = \"switch\"\nfrom = \"s\"\non_resistance = 0\noff = [\"sleep\"]\n",
       ":7:8:", "the tree has no [modes] for \"sleep\""},
      {"[sources.s]\nvoltage = 5\n[converters.b]\nkind = \"switcher\"\nfrom = \"s\"\nvout = 3\n"
       "efficiency = [{ vin = 12, curve = 0.9 }, { vin = 5, curve = 0.8 }]\n", ":7:42:", "the curves' vin must rise"},
      {"[sources.s]\nvoltage = 5\n[loads.\"x\\u001b[31m\"]\non = \"s\"\ncurrent = 1\n", ":3:8:",
       "the name \"x\\x1B[31m\" holds control characters"},
      {"[sources.s]\nvoltage = 5\nwaive = [{ check = \"tj_mx\", reason = \"r\" }]\n", ":3:20:", "\"tj_mx\" is not a check"},
      {"[sources.s]\nvoltage = 5\n[loads.x]\non = \"s\"\ncurrent = 1e308\n", ":3:1:", "x: its figures overflow"},
  };
  for (const auto& k : cases) {
    const BudgetResult r = RunTree(k.toml, {"-o", File("OUT.TXT")});
    EXPECT_EQ(r.code, 2) << k.toml;
    EXPECT_EQ(r.err.rfind("vlt-budget: " + File("POWER.toml") + k.where, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(k.reason), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(h.Exists("OUT.TXT")) << k.toml;
  }
}

// The TOML reading is held to a depth and a number of keys before it parses; a picture
// to a number of nodes Graphviz lays out in seconds, while the text takes any tree.
TEST_F(Tree, LimitsBeforeParsingAndBeforeDrawing) {
  std::string deep = "a";
  for (int k = 0; k < 50000; ++k) deep += ".a";
  const struct { std::string toml, reason; } cases[] = {
      {deep + " = 1\n", ":1:128: keys or values nested deeper than 64 levels"},
      {"[" + deep + "]\n", ":1:129: keys or values nested deeper than 64 levels"},
      {"x = " + std::string(5000, '[') + "\n", ":1:69: keys or values nested deeper than 64 levels"},
      {"x = { a = { a = { a = " + std::string(5000, '{') + "\n", ":1:"},
  };
  for (const auto& k : cases) {
    const BudgetResult r = RunTree(k.toml);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(k.reason), std::string::npos) << r.err;
  }
  std::string keys;
  for (int k = 0; k <= 500000; ++k) keys += "k" + std::to_string(k) + " = 1\n";
  BudgetResult r = RunTree(keys);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find(":500001:9: more than 500000 keys"), std::string::npos) << r.err;

  std::string star = "[sources.s]\nvoltage = 5\n";
  for (int k = 0; k < 10000; ++k) star += "[loads.l" + std::to_string(k) + "]\non = \"s\"\ncurrent = 0.001\n";
  r = RunTree(star, {"--format", "svg", "-o", File("OUT.svg")});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("the tree has 10001 nodes; a picture (svg, html) is drawn of at most 10000"), std::string::npos) << r.err;
  EXPECT_FALSE(h.Exists("OUT.svg"));
  // The text of a chain of 20,000 switches grows with the chain, not with its depth squared.
  std::string chain = "[sources.s]\nvoltage = 5\n";
  for (int k = 0; k < 20000; ++k)
    chain += "[converters.c" + std::to_string(k) + "]\nkind = \"switch\"\nfrom = \"" + (k ? "c" + std::to_string(k - 1) : "s") +
             "\"\non_resistance = 0\n";
  r = RunTree(chain, {});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_LT(r.out.size(), 20001u * 600) << "text of " << r.out.size() << " bytes";
}

TEST_F(Tree, OutputNeverWritesOverATreesDataFile) {
  WriteLoads();
  const std::string before = h.ReadBytes("A.DAT");
  const BudgetResult r = RunTree(kTree, {"-o", File("A.DAT")});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("is an input, not written over"), std::string::npos) << r.err;
  EXPECT_EQ(h.ReadBytes("A.DAT"), before);
}

}  // namespace
}  // namespace vlt::test
