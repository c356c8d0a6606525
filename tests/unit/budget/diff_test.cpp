// vlt-budget diff: two power trees and two DataFile budgets compared row by
// row (added, removed, grown, shrunk), its exit codes as a CI gate, the
// markdown table, and json it refuses: of another kind, not json, too deep, too
// large, past its limits.
#include <fstream>

#include "budget/diff/diff_document.h"
#include "budget_run.h"

namespace vlt::test {
namespace {

struct Diff : BudgetTest {
  BudgetResult Run(const std::string& oldText, const std::string& newText, std::vector<std::string> more = {}) {
    WriteText("OLD.json", oldText);
    WriteText("NEW.json", newText);
    std::vector<std::string> args = {"diff", File("OLD.json"), File("NEW.json")};
    args.insert(args.end(), more.begin(), more.end());
    return RunVltBudget(args);
  }
};

// A node as vlt-budget tree writes it: the current it draws in the three cases.
nlohmann::json Node(const std::string& name, double typ, double max, double req) {
  return {{"name", name},
          {"kind", "current"},
          {"typ_current_out_a", typ},
          {"typ_current_in_a", typ},
          {"max_current_in_a", max},
          {"required_current_in_a", req},
          {"tj_c", nullptr}};
}

std::string TreeOf(const std::vector<nlohmann::json>& nodes) {
  return nlohmann::json{{"ambient_c", 25}, {"nodes", nodes}, {"checks", nlohmann::json::array()}}.dump(2);
}

// The json rows of a diff by node (or part) and mode (or rail).
nlohmann::json RowOf(const nlohmann::json& j, const std::string& name, const nlohmann::json& group = nullptr) {
  for (const auto& r : j["rows"]) {
    const auto& n = r.contains("node") ? r["node"] : r["part"];
    const auto& g = r.contains("mode") ? r["mode"] : r["rail"];
    if (n == name && g == group) return r;
  }
  ADD_FAILURE() << "no row " << name << " " << group.dump() << " in " << j.dump();
  return {};
}

TEST_F(Diff, TreesAddedRemovedGrownAndShrunk) {
  const std::string oldTree = TreeOf({Node("src", 0.1, 0.2, 0.15), Node("grown", 0.02, 0.03, 0.025),
                                      Node("shrunk", 0.05, 0.06, 0.055), Node("same", 0.01, 0.01, 0.01),
                                      Node("gone", 0.004, 0.005, 0.0045)});
  const std::string newTree = TreeOf({Node("src", 0.11, 0.2, 0.165), Node("grown", 0.02, 0.03, 0.03),
                                      Node("shrunk", 0.05, 0.06, 0.044), Node("same", 0.01, 0.01, 0.01),
                                      Node("new", 0.5, 0.6, 0.55)});
  const BudgetResult r = Run(oldTree, newTree, {"--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;  // without --max-growth a diff only reports
  const auto j = Json(r);
  EXPECT_EQ(j["kind"], "tree");
  EXPECT_EQ(j["figure"], "required");
  const struct { const char* node; const char* status; double oldA, newA, pct; } rows[] = {
      {"src", "changed", 0.15, 0.165, 10},   {"grown", "changed", 0.025, 0.03, 20},
      {"shrunk", "changed", 0.055, 0.044, -20}, {"new", "added", 0, 0.55, 0}, {"gone", "removed", 0.0045, 0, 0}};
  for (const auto& k : rows) {
    const auto row = RowOf(j, k.node);
    EXPECT_EQ(row["status"], k.status) << k.node;
    if (std::string(k.status) == "changed") {
      EXPECT_NEAR(row["old_a"].get<double>(), k.oldA, 1e-12) << k.node;
      EXPECT_NEAR(row["new_a"].get<double>(), k.newA, 1e-12) << k.node;
      EXPECT_NEAR(row["change_pct"].get<double>(), k.pct, 1e-9) << k.node;
    } else {
      EXPECT_TRUE(row["change_pct"].is_null()) << k.node;
      EXPECT_TRUE(row[std::string(k.status) == "added" ? "old_a" : "new_a"].is_null()) << k.node;
    }
  }
  EXPECT_EQ(j["rows"].size(), 5u);  // "same" is counted, not listed
  EXPECT_EQ(j["unchanged"], 1);
  EXPECT_EQ(j["rows"][3]["node"], "new");  // changed, then added, then removed
  EXPECT_EQ(j["rows"][4]["node"], "gone");

  // --figure picks the case: typical moved only at src.
  const auto typical = Json(Run(oldTree, newTree, {"--format", "json", "--figure", "typical"}));
  EXPECT_EQ(typical["changed"], 1);
  EXPECT_NEAR(RowOf(typical, "src")["change_pct"].get<double>(), 10, 1e-9);
}

TEST_F(Diff, ReadsTheJsonOfVltBudgetTree) {
  const auto tree = [&](const std::string& name, const char* current) {
    WriteText(name + ".toml", std::string("[sources.usb]\nvoltage = 5\n[converters.ldo]\nkind = \"ldo\"\nfrom = \"usb\"\n"
                                          "vout = 3.3\ndropout = 0.3\nquiescent = 0.001\n[loads.led]\non = \"ldo\"\n"
                                          "current = ") + current + "\n");
    const BudgetResult r = RunVltBudget({"tree", File(name + ".toml"), "--format", "json", "-o", File(name + ".json")});
    ASSERT_EQ(r.code, 0) << r.err;
  };
  tree("old", "0.010");
  tree("new", "0.012");
  const BudgetResult r = RunVltBudget({"diff", File("old.json"), File("new.json"), "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = Json(r);
  EXPECT_EQ(j["changed"], 3);
  EXPECT_NEAR(RowOf(j, "led")["change_pct"].get<double>(), 20, 1e-9);
  EXPECT_NEAR(RowOf(j, "usb")["old_a"].get<double>(), 0.011, 1e-12);  // the LDO's quiescent current on top
  EXPECT_NEAR(RowOf(j, "ldo")["new_a"].get<double>(), 0.013, 1e-12);
}

TEST_F(Diff, ReadsTheJsonOfVltBudgetTreeWithModes) {
  // A battery with an LDO (10 uA quiescent) for the MCU and a radio's switcher that is
  // off while the board sleeps; the MCU's sleep current grows 20 %.
  const auto tree = [&](const std::string& name, const char* sleep) {
    WriteText(name + ".toml", std::string("[modes.active]\nseconds = 2\n[modes.sleep]\nseconds = 58\n"
                                          "[sources.bat]\nvoltage = 3.7\ncapacity_mah = 1000\n"
                                          "[converters.ldo]\nkind = \"ldo\"\nfrom = \"bat\"\nvout = 3.3\ndropout = 0.3\n"
                                          "quiescent = 0.00001\n[converters.radio]\nkind = \"switcher\"\nfrom = \"bat\"\n"
                                          "vout = 1.8\nefficiency = 0.9\noff = [\"sleep\"]\nshutdown = 0.000001\n"
                                          "[loads.mcu]\non = \"ldo\"\ncurrent = 0.01\nmax = 0.02\nmodes.sleep = ") +
                                  sleep + "\n[loads.rf]\non = \"radio\"\ncurrent = 0.05\n");
    const BudgetResult r = RunVltBudget({"tree", File(name + ".toml"), "--format", "json", "-o", File(name + ".json")});
    ASSERT_EQ(r.code, 0) << r.err;
  };
  tree("old", "{ current = 0.0001, max = 0.0002 }");
  tree("new", "{ current = 0.00012, max = 0.00024 }");
  const BudgetResult r = RunVltBudget({"diff", File("old.json"), File("new.json"), "--format", "json", "--max-growth", "10"});
  EXPECT_EQ(r.code, 1) << r.err;
  const auto j = Json(r);
  EXPECT_EQ(j["unchanged"], 9);  // five nodes in two modes and the average: the active mode and the radio's side
  const struct { const char* node; const char* mode; double oldA, newA; bool past; } rows[] = {
      {"mcu", "sleep", 0.0002, 0.00024, true},
      {"ldo", "sleep", 0.00021, 0.00025, true},
      {"bat", "sleep", 0.000211, 0.000251, true},  // and the radio switcher's 1 uA shutdown current
      {"mcu", "average", (2 * 0.02 + 58 * 0.0002) / 60, (2 * 0.02 + 58 * 0.00024) / 60, false},
  };
  for (const auto& k : rows) {
    const auto row = RowOf(j, k.node, k.mode);
    EXPECT_EQ(row["status"], "changed") << k.node << " " << k.mode;
    EXPECT_NEAR(row["old_a"].get<double>(), k.oldA, 1e-9) << k.node << " " << k.mode;
    EXPECT_NEAR(row["new_a"].get<double>(), k.newA, 1e-9) << k.node << " " << k.mode;
    EXPECT_EQ(row["past_limit"], k.past) << k.node << " " << k.mode;
  }
  EXPECT_EQ(j["changed"], 6);
}

TEST_F(Diff, MaxGrowthGatesOnGrowthAlone) {
  const std::string oldTree = TreeOf({Node("a", 0.1, 0.1, 0.1), Node("b", 0.0, 0.0, 0.0)});
  const struct { const char* name; double a, b; std::vector<std::string> more; int code; } cases[] = {
      {"within", 0.104, 0, {"--max-growth", "5"}, 0},
      {"exactly at the limit", 0.105, 0, {"--max-growth", "5"}, 0},
      {"past the limit", 0.1051, 0, {"--max-growth", "5"}, 1},
      {"shrunk by more", 0.05, 0, {"--max-growth", "5"}, 0},
      {"no limit given", 0.5, 0, {}, 0},
      {"up from 0", 0.1, 0.001, {"--max-growth", "1000"}, 1},
      {"zero limit", 0.1000001, 0, {"--max-growth", "0"}, 1},
  };
  for (const auto& k : cases) {
    const BudgetResult r = Run(oldTree, TreeOf({Node("a", k.a, k.a, k.a), Node("b", k.b, k.b, k.b)}), k.more);
    EXPECT_EQ(r.code, k.code) << k.name << "\n" << r.out << r.err;
    if (k.code == 1) {
      EXPECT_NE(r.err.find("grew by more than --max-growth"), std::string::npos) << k.name;
    }
  }
  // An added node never trips the gate, however large.
  const BudgetResult added = Run(oldTree, TreeOf({Node("a", 0.1, 0.1, 0.1), Node("b", 0, 0, 0), Node("c", 9, 9, 9)}),
                                 {"--max-growth", "0"});
  EXPECT_EQ(added.code, 0) << added.out;
  // From 0 the change has no percent.
  const auto j = Json(Run(oldTree, TreeOf({Node("a", 0.1, 0.1, 0.1), Node("b", 0.001, 0.001, 0.001)}),
                          {"--format", "json", "--max-growth", "10"}));
  EXPECT_TRUE(RowOf(j, "b")["change_pct"].is_null());
  EXPECT_EQ(RowOf(j, "b")["past_limit"], true);
  EXPECT_EQ(j["past_limit"], 1);
}

// A tree with modes: the first mode's figures at the node's top level, the others
// under "modes", the average beside them.
std::string ModedTree(double activeA, double sleepA) {
  nlohmann::json node = Node("mcu", activeA, activeA, activeA);
  node["modes"] = {{"active", Node("mcu", activeA, activeA, activeA)}, {"sleep", Node("mcu", sleepA, sleepA, sleepA)}};
  const double average = (2 * activeA + 58 * sleepA) / 60;
  node["average"] = Node("mcu", average, average, average);
  const nlohmann::json modes = {{{"name", "active"}, {"seconds", 2}, {"share", 2.0 / 60}},
                                {{"name", "sleep"}, {"seconds", 58}, {"share", 58.0 / 60}}};
  return nlohmann::json{{"modes", modes}, {"ambient_c", 25}, {"nodes", {node}}}.dump();
}

TEST_F(Diff, TreesPerModeAndTheAverage) {
  const auto j = Json(Run(ModedTree(0.02, 0.0001), ModedTree(0.02, 0.0002), {"--format", "json"}));
  EXPECT_EQ(j["changed"], 2);
  EXPECT_EQ(j["unchanged"], 1);
  EXPECT_NEAR(RowOf(j, "mcu", "sleep")["change_pct"].get<double>(), 100, 1e-9);
  const auto average = RowOf(j, "mcu", "average");
  EXPECT_EQ(average["average"], true);
  EXPECT_NEAR(average["new_a"].get<double>(), (0.04 + 58 * 0.0002) / 60, 1e-9);
  // A tree of one mode against one with modes: its figures are the first mode's.
  const auto oneMode = Json(Run(TreeOf({Node("mcu", 0.02, 0.02, 0.02)}), ModedTree(0.03, 0.0001), {"--format", "json"}));
  EXPECT_EQ(RowOf(oneMode, "mcu", "active")["status"], "changed");
  EXPECT_EQ(RowOf(oneMode, "mcu", "sleep")["status"], "added");
  EXPECT_EQ(RowOf(oneMode, "mcu", "average")["status"], "added");
  const BudgetResult text = Run(ModedTree(0.02, 0.0001), ModedTree(0.02, 0.0002));
  EXPECT_NE(text.out.find("NODE  MODE"), std::string::npos) << text.out;
}

TEST_F(Diff, DataFileBudgetsByPartAndRail) {
  // A.DAT: two lines of one part and a NE555; at 5 V both versions.
  h.WriteDataFile("A.DAT", 5, {{1, "74HC00", "TI", 2, 6, 5, 10, 20, 14}, {2, "NE555", "TI", 1, 18, 5, 4, 12, 8},
                               {3, "74HC00", "NXP", 1, 6, 5, 10, 20, 14}});
  h.WriteDataFile("B.DAT", 5, {{1, "74HC00", "TI", 2, 6, 5, 10, 30, 14}, {2, "LM358", "TI", 1, 32, 5, 1, 2, 8}});
  ASSERT_EQ(RunVltBudget({File("A.DAT"), "--format", "json", "-o", File("a.json")}).code, 0);
  ASSERT_EQ(RunVltBudget({File("B.DAT"), "--format", "json", "-o", File("b.json")}).code, 0);
  ASSERT_EQ(RunVltBudget({File("B.DAT"), "--format", "json", "--totals", "-o", File("t.json")}).code, 0);
  const auto diff = [&](const std::string& a, const std::string& b, std::vector<std::string> more) {
    std::vector<std::string> args = {"diff", File(a), File(b), "--format", "json"};
    args.insert(args.end(), more.begin(), more.end());
    return Json(RunVltBudget(args));
  };
  // Typical: 74HC00 three chips of 10 mA, then two; NE555 removed, LM358 added.
  const auto typ = diff("a.json", "b.json", {"--figure", "typical"});
  EXPECT_EQ(typ["kind"], "datafile");
  EXPECT_NEAR(RowOf(typ, "74HC00")["old_a"].get<double>(), 0.030, 1e-12);
  EXPECT_NEAR(RowOf(typ, "74HC00")["new_a"].get<double>(), 0.020, 1e-12);
  EXPECT_EQ(RowOf(typ, "NE555")["status"], "removed");
  EXPECT_EQ(RowOf(typ, "LM358")["status"], "added");
  EXPECT_NEAR(RowOf(typ, "TOTAL")["new_a"].get<double>(), 0.021, 1e-12);
  EXPECT_EQ(RowOf(typ, "TOTAL")["total"], true);
  // Required: each line's typical current and its part of the spread (squared over the
  // rail's), so B's lines add up to its required current.
  const auto req = diff("a.json", "b.json", {"--figure", "required"});
  // A line's delta squared is (quantity x (MAX - TYP Icc)) squared.
  const double squared74 = 0.040 * 0.040, squared358 = 0.001 * 0.001, spread = std::sqrt(squared74 + squared358);
  EXPECT_NEAR(RowOf(req, "74HC00")["new_a"].get<double>(), 0.020 + squared74 / spread, 1e-9);
  EXPECT_NEAR(RowOf(req, "TOTAL")["new_a"].get<double>(), 0.021 + spread, 1e-9);
  // A budget written with --totals is compared by its totals alone.
  const auto totals = diff("a.json", "t.json", {});
  EXPECT_EQ(totals["lines_compared"], false);
  EXPECT_EQ(totals["rows"].size(), 1u);
  // --rails: a line's rail is its file.
  ASSERT_EQ(RunVltBudget({File("A.DAT"), File("B.DAT"), "--rails", "--format", "json", "-o", File("r.json")}).code, 0);
  const auto rails = diff("r.json", "r.json", {});
  EXPECT_EQ(rails["unchanged"], 6);  // 74HC00 and NE555 of A, 74HC00 and LM358 of B, two totals
  const auto split = diff("a.json", "r.json", {});
  EXPECT_EQ(RowOf(split, "LM358", File("B.DAT"))["status"], "added");
}

TEST_F(Diff, MarkdownTableForAPullRequest) {
  const std::string oldTree = TreeOf({Node("usb|in", 0.1, 0.2, 0.15), Node("*led*", 0.002, 0.002, 0.002)});
  const std::string newTree = TreeOf({Node("usb|in", 0.1, 0.2, 0.18), Node("fan\x1b[31m", 0.05, 0.05, 0.05)});
  const BudgetResult r = Run(oldTree, newTree, {"--format", "markdown", "--max-growth", "10"});
  EXPECT_EQ(r.code, 1);
  const std::string table =
      "| node | old | new | change |\n"
      "|:---|---:|---:|---:|\n"
      "| usb\\|in | 150 mA | 180 mA | **+20.00 %** \u26A0\uFE0F |\n"
      "| fan\\\\x1B\\[31m |  | 50.0 mA | added |\n"
      "| \\*led\\* | 2.00 mA |  | removed |\n";
  EXPECT_NE(r.out.find(table), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("1 changed (1 grown by more than 10 %), 1 added, 1 removed, 0 unchanged: **fails the gate**."),
            std::string::npos)
      << r.out;
  // The text never sends a name's escape sequence to the terminal either.
  const BudgetResult text = Run(oldTree, newTree);
  EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
  const BudgetResult same = Run(oldTree, oldTree, {"--format", "markdown"});
  EXPECT_EQ(same.out.find('|'), std::string::npos) << same.out;
  EXPECT_NE(same.out.find("0 changed, 0 added, 0 removed, 2 unchanged."), std::string::npos) << same.out;
}

TEST_F(Diff, RefusesFilesItCannotCompare) {
  const std::string tree = TreeOf({Node("a", 0.1, 0.1, 0.1)});
  const std::string budget = R"({"vcc": 5, "files": [], "totals": {"typ_current_a": 0, "max_current_a": 0,
                                 "required_current_a": 0}, "rails": []})";
  const struct { const char* name; std::string oldText; const char* said; } cases[] = {
      {"two kinds", budget, "two different kinds"},
      {"not json", "{\"nodes\": [", "not json"},
      {"an array", "[1, 2]", "not a json object"},
      {"another output", R"({"records": []})", "not a json output of vlt-budget tree or of a DataFile budget"},
      {"a figure not a number", TreeOf({Node("a", 0.1, 0.1, 0.1), {{"name", "b"}}}), "nodes[1]: \"typ_current_in_a\" is not a number"},
      {"a node not an object", "{\"nodes\": [" + Node("a", 1, 1, 1).dump() + ", 7]}", "nodes[1]: not an object"},
      {"a name twice", TreeOf({Node("a", 0.1, 0.1, 0.1), Node("a", 0.1, 0.1, 0.1)}), "\"a\" is given twice"},
      {"a number past a double", R"({"nodes": [{"name": "a", "typ_current_in_a": 1e999}]})", "number overflow"},
      {"a huge figure", TreeOf({Node("a", 1e300, 0.1, 0.1)}), "is beyond 1e+100"},
      {"deep nesting", std::string(200000, '[') + std::string(200000, ']'), "not a json object"},
      {"deep nesting in an object", "{\"unread\": " + std::string(200000, '[') + std::string(200000, ']') + "}",
       "nested deeper than 64 levels"},
  };
  for (const auto& k : cases) {
    const BudgetResult r = Run(k.oldText, tree);
    EXPECT_EQ(r.code, 2) << k.name;
    EXPECT_NE(r.err.find(k.said), std::string::npos) << k.name << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << k.name;
  }
  const BudgetResult missing = RunVltBudget({"diff", File("NONE.json"), File("NONE.json")});
  EXPECT_EQ(missing.code, 2);
  EXPECT_EQ(RunVltBudget({"diff", File("OLD.json")}).code, 2);  // one file is no diff
}

TEST(DiffLimits, EachLimitRefusesBeforeTheFileTakesMemory) {
  const std::string nodes = TreeOf({Node("a", 1, 1, 1), Node("b", 1, 1, 1), Node("c", 1, 1, 1)});
  const struct { const char* name; DiffLimits limits; std::string text; const char* said; } cases[] = {
      {"size", {100, 64, 100, 100, 1e100}, nodes, "larger than 100 bytes"},
      {"depth", {int64_t{1} << 20, 3, 100, 100, 1e100}, R"({"nodes": [{"name": "a", "modes": {"x": {}}}]})",
       "nested deeper than 3 levels"},
      {"rows", {int64_t{1} << 20, 64, 2, 100, 1e100}, nodes, "more than 2 nodes, modes, lines and rails"},
      {"values of a row", {int64_t{1} << 20, 64, 100, 5, 1e100}, nodes, "nodes[0]: more than 5 values"},
      {"values of the totals", {int64_t{1} << 20, 64, 100, 3, 1e100},
       R"({"files": [], "totals": {"a": 1, "b": 2, "c": 3, "d": 4}})", "more than 3 values"},
  };
  for (const auto& k : cases) {
    DiffDocument doc;
    std::string reason;
    EXPECT_FALSE(ReadDiffDocument("X.json", k.text, k.limits, doc, reason)) << k.name;
    EXPECT_NE(reason.find(k.said), std::string::npos) << k.name << ": " << reason;
  }
  // What a diff does not need is dropped unread: a million checks and an unknown array of
  // more values than a row may hold pass.
  std::string checks = "{\"nodes\": [], \"checks\": [";
  for (int k = 0; k < 1000000; ++k) checks += k ? ",{\"node\":\"a\"}" : "{\"node\":\"a\"}";
  checks += "], \"other\": [0";
  for (int k = 0; k < 200000; ++k) checks += ",0";
  checks += "]}";
  DiffDocument doc;
  std::string reason;
  EXPECT_TRUE(ReadDiffDocument("X.json", checks, DiffLimits(), doc, reason)) << reason;
}

}  // namespace
}  // namespace vlt::test
