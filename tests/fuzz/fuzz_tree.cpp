// Fuzz target: arbitrary bytes as a power tree's TOML file. A file the reader takes
// is worked out (fixed loads; a DataFile it names is missing, which is a refusal
// like any other) and written as text and json. A crash, a sanitizer report, a hang,
// or a json figure that is not a finite number (null stands for "not given" only
// where a figure is unknown, never for a failed sum) is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "budget/tree/tree_figures.h"
#include "budget/tree/tree_reader.h"
#include "budget/tree/tree_report.h"

using namespace vlt;

namespace {

// Every number in j finite; the keys that may be null are the figures a node may not have.
void CheckNumbers(const nlohmann::json& j, const std::string& key) {
  if (j.is_number_float() && !std::isfinite(j.get<double>())) std::abort();
  if (j.is_null() && key.find("current") != std::string::npos) std::abort();
  if (j.is_object())
    for (const auto& [k, v] : j.items()) CheckNumbers(v, k);
  if (j.is_array())
    for (const auto& v : j) CheckNumbers(v, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TreeRun run;
  std::string reason;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!ParsePowerTree(text, "/nonexistent/POWER.toml", run.tree, reason)) return 0;
  if (!ReadTreeLoads(run, reason) || !ComputeTree(run, reason) || !RunTreeChecks(run, reason)) return 0;
  (void)TreeText(run);
  CheckNumbers(nlohmann::json::parse(TreeJson(run)), "");
  return 0;
}
