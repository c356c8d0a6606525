// vlt-budget run in-process on files of a temporary directory.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "budget/budget_context.h"
#include "support/calc_harness.h"

namespace vlt::test {

struct BudgetResult {
  int code = -1;
  std::string out, err;
};

inline BudgetResult RunVltBudget(const std::vector<std::string>& args) {
  BudgetContext c;
  BudgetResult r;
  r.code = RunBudget(c, args);
  r.out = c.out.Joined();
  r.err = c.err.Joined();
  return r;
}

// A test of vlt-budget: a temporary directory with the calculator's writers of DataFiles
// and DataBases, the host path of a file there and a text file written there.
struct BudgetTest : ::testing::Test {
  CalcHarness h;
  std::string File(const std::string& name) const { return h.dir.File(name); }
  void WriteText(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
  }
  // vlt-budget tree over the text written as POWER.toml, with the arguments `more` after it.
  BudgetResult RunTree(const std::string& toml, const std::vector<std::string>& more = {"--format", "json"}) const {
    WriteText("POWER.toml", toml);
    std::vector<std::string> args = {"tree", File("POWER.toml")};
    args.insert(args.end(), more.begin(), more.end());
    return RunVltBudget(args);
  }
};

inline nlohmann::json Json(const BudgetResult& r) { return nlohmann::json::parse(r.out); }

// The node of that name in the json of vlt-budget tree.
inline const nlohmann::json& NodeOf(const nlohmann::json& tree, const std::string& name) {
  for (const auto& n : tree["nodes"])
    if (n["name"] == name) return n;
  static const nlohmann::json none;
  ADD_FAILURE() << "no node " << name;
  return none;
}

}  // namespace vlt::test
