// The power tree's picture and page say what fails: a box with an error has a
// red border and names its check, one with a warning an orange one; boxes give
// currents in engineering units with what else is known of the node; the
// legend gives the border weights and the edge-width scale; a rail's Pareto
// chart counts everything the rail feeds, each bar labelled with its current.
#include <fstream>
#include <algorithm>
#include <cctype>

#include "budget_run.h"

namespace vlt::test {
namespace {

// A battery over its limit feeds an LDO (with a DataFile and a load switch on it) and a
// buck whose DataFile is set for another voltage than its rail's.
constexpr const char* kTree = R"(ambient = 25
[sources.bat]
voltage = 4.0
current_limit = 0.03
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
efficiency = 0.8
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

struct TreePicture : BudgetTest {
  void SetUp() override {
    WriteText("POWER.toml", kTree);
    // A.DAT: typical 24 mA, maximum 38 mA, delta squared 100 mA squared: 34 mA required.
    h.WriteDataFile("A.DAT", 3.0, {{1, "74HC00", "TI", 2, 6, 3.0, 10, 13, 14}, {2, "NE555", "TI", 1, 18, 3.0, 4, 12, 8}});
    h.WriteDataFile("B.DAT", 3.3, {{1, "MCU", "ST", 1, 3.6, 3.3, 80, 110, 48}});
  }
  std::string Draw(const char* format) {
    const BudgetResult r = RunVltBudget({"tree", File("POWER.toml"), "--format", format});
    EXPECT_EQ(r.code, 1) << r.err;  // the battery's limit
    return r.out;
  }
};

// The SVG group of a node's box, as Graphviz writes it.
std::string BoxOf(const std::string& svg, const std::string& name) {
  const size_t title = svg.find("<title>" + name + "</title>");
  if (title == std::string::npos) return "";
  const size_t begin = svg.rfind("<g ", title);
  return svg.substr(begin, svg.find("</g>", title) - begin);
}

TEST_F(TreePicture, BoxesSayWhatFails) {
  const std::string svg = Draw("svg");
  const struct { const char* node; const char* group; const char* stroke; std::vector<const char*> lines; } boxes[] = {
      {"bat", "class=\"node error\"", "stroke=\"#d32f2f\" stroke-width=\"3\"", {">error: over_limit<", ">runtime ", " h required<"}},
      {"b", "class=\"node warning\"", "stroke=\"#f57c00\" stroke-width=\"3\"", {">warning: vcc_mismatch<"}},
      {"a", "class=\"node\"", "stroke=\"black\"", {">34.0 mA, 102 mW required<"}},
      {"ldo", "class=\"node\"", "stroke=\"black\" stroke-width=\"2\"", {">loss ", " mW, efficiency ", ">Tj "}},
      {"buck", "class=\"node\"", "stroke=\"black\" stroke-width=\"2\"", {", efficiency 80.0 %<"}},
  };
  for (const auto& b : boxes) {
    const std::string box = BoxOf(svg, b.node);
    EXPECT_NE(box.find(b.group), std::string::npos) << b.node << "\n" << box;
    EXPECT_NE(box.find(b.stroke), std::string::npos) << b.node << "\n" << box;
    for (const char* line : b.lines) EXPECT_NE(box.find(line), std::string::npos) << b.node << ": " << line << "\n" << box;
  }
  EXPECT_EQ(BoxOf(svg, "a").find("error"), std::string::npos);
  // The legend: border weights and the scale of the edges' widths (the widest edge carries
  // 9 pt above the 1 pt of every edge).
  EXPECT_NE(svg.find("border: bold a source or converter, thin a load; 3 pt red a node with an error"), std::string::npos);
  const std::string scaleText = "edge width: 1 pt, and 1 pt more per ";
  const size_t scale = svg.find(scaleText);
  ASSERT_NE(scale, std::string::npos) << svg;
  size_t digits = 0;
  const double perPoint = std::stod(svg.substr(scale + scaleText.size()), &digits);
  EXPECT_EQ(svg.compare(scale + scaleText.size() + digits, 26, " mW of required power (at "), 0);
  const auto tree = nlohmann::json::parse(RunVltBudget({"tree", File("POWER.toml"), "--format", "json"}).out);
  double widest = 0;
  for (const auto& n : tree["nodes"]) widest = std::max(widest, n["required_power_in_w"].get<double>());
  EXPECT_NEAR(perPoint, widest / 9 * 1000, 0.05);
}

TEST_F(TreePicture, ParetoChartCountsEverythingARailFeeds) {
  const std::string html = Draw("html");
  const std::string json = RunVltBudget({"tree", File("POWER.toml"), "--format", "json"}).out;
  const auto tree = nlohmann::json::parse(json);
  const auto required = [&](const std::string& name) {
    for (const auto& n : tree["nodes"])
      if (n["name"] == name) return n["required_current_out_a"].get<double>();
    return -1.0;
  };
  // The rail of ldo: the two lines of A.DAT and the load switch; of bat: its two converters.
  const struct { const char* rail; std::vector<std::string> bars; } rails[] = {
      {"ldo", {"74HC00 (item 1)", "NE555 (item 2)", "sw (switch)"}}, {"bat", {"buck (switcher)", "ldo (ldo)"}},
      {"sw", {"c (current)"}}, {"buck", {"MCU (item 1)"}}};
  for (const auto& r : rails) {
    const size_t at = html.find(std::string("<section class=\"pareto\" data-rail=\"") + r.rail + "\">");
    ASSERT_NE(at, std::string::npos) << r.rail;
    const std::string chart = html.substr(at, html.find("</section>", at) - at);
    // Each bar's title: "LABEL: SHARE % (CURRENT A)".
    std::vector<std::string> labels;
    double sum = 0;
    for (size_t bar = chart.find("<rect class=\"bar\""); bar != std::string::npos;
         bar = chart.find("<rect class=\"bar\"", bar + 1)) {
      const size_t title = chart.find("<title>", bar) + 7;
      const std::string text = chart.substr(title, chart.find("</title>", title) - title);
      labels.push_back(text.substr(0, text.rfind(": ")));
      sum += std::stod(text.substr(text.rfind('(') + 1));
    }
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, r.bars) << r.rail;
    EXPECT_NEAR(sum, required(r.rail), 0.00005 * static_cast<double>(labels.size())) << r.rail;
    size_t currents = 0;
    for (size_t label = chart.find("<text class=\"current\""); label != std::string::npos;
         label = chart.find("<text class=\"current\"", label + 1)) {
      const size_t begin = chart.find('>', label) + 1;
      const std::string text = chart.substr(begin, chart.find("</text>", begin) - begin);
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[0])) && text.back() == 'A') << text;  // "6.99 mA"
      ++currents;
    }
    EXPECT_EQ(currents, r.bars.size()) << r.rail;
  }
}

// With modes each mode's picture and charts are of that mode: the battery is over its
// limit while the board runs, and while it sleeps (both converters off) it is not; a
// waived check is named in its box without a border.
TEST_F(TreePicture, EachModeSaysWhatFailsInIt) {
  std::string tree = kTree;
  const auto after = [&](const std::string& line, const std::string& more) { tree.insert(tree.find(line) + line.size(), more); };
  after("theta_ja = 100\n", "off = [\"sleep\"]\n");
  after("efficiency = 0.8\n", "off = [\"sleep\"]\n");
  after("datafile = \"B.DAT\"\n", "waive = [{ check = \"vcc_mismatch\", reason = \"3.6 V part\" }]\n");
  tree += "[modes.run]\nseconds = 1\n[modes.sleep]\nseconds = 9\n";
  WriteText("MODES.toml", tree);
  const auto draw = [&](const char* mode) {
    const BudgetResult r = RunVltBudget({"tree", File("MODES.toml"), "--format", "svg", "--mode", mode});
    EXPECT_EQ(r.code, 1) << r.err;
    return r.out;
  };
  const struct { const char* mode; const char* node; const char* group; std::vector<const char*> lines, not_lines; } boxes[] = {
      {"run", "bat", "class=\"node error\"", {">error: over_limit<", ">runtime over the modes "}, {}},
      {"run", "b", "class=\"node\"", {">waived: vcc_mismatch<"}, {"warning"}},
      {"sleep", "bat", "class=\"node\"", {">0.00 A, 0.00 W required<"}, {"error"}},
      {"sleep", "ldo", "class=\"node\"", {">ldo, 0.00 V, off<"}, {}},
      {"sleep", "b", "class=\"node\"", {}, {"waived", "warning"}},
  };
  for (const auto& b : boxes) {
    const std::string box = BoxOf(draw(b.mode), b.node);
    EXPECT_NE(box.find(b.group), std::string::npos) << b.mode << " " << b.node << "\n" << box;
    for (const char* line : b.lines) EXPECT_NE(box.find(line), std::string::npos) << b.mode << " " << b.node << ": " << line;
    for (const char* text : b.not_lines) EXPECT_EQ(box.find(text), std::string::npos) << b.mode << " " << b.node << ": " << text;
  }
  // The page: the run mode's charts count A.DAT's lines; asleep, nothing below the battery draws.
  const BudgetResult page = RunVltBudget({"tree", File("MODES.toml"), "--format", "html"});
  const size_t sleep = page.out.find("<section class=\"mode\" data-mode=\"sleep\">");
  ASSERT_NE(sleep, std::string::npos);
  EXPECT_NE(page.out.substr(0, sleep).find("74HC00 (item 1)"), std::string::npos);
  EXPECT_EQ(page.out.find("<section class=\"pareto\"", sleep), std::string::npos) << page.out.substr(sleep);
}

}  // namespace
}  // namespace vlt::test
