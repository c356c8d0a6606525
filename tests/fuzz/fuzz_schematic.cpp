// Fuzz target: the schematic import on arbitrary bytes. The input is split at
// lines "#SHEET" into the root sheet and up to two sub-sheets (a.kicad_sch,
// b.kicad_sch), read from memory; what parses goes on through the nets, the
// parts, the plan against an empty DataBase, both reports and the tree's
// skeleton. Findings: a crash or sanitizer report, a pin on a net that is not
// there.
#include <cstdint>
#include <map>
#include <string>

#include "budget/schematic/connectivity.h"
#include "budget/schematic/import_plan.h"
#include "budget/schematic/import_plan_report.h"
#include "budget/schematic/schematic_parts.h"
#include "budget/schematic/tree_skeleton.h"
#include "fuzz_program.h"

using namespace vlt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> files;
  const char* names[] = {"root.kicad_sch", "a.kicad_sch", "b.kicad_sch"};
  size_t at = 0;
  for (int k = 0; k < 3 && at <= input.size(); ++k) {
    const size_t cut = input.find("\n#SHEET\n", at);
    files[names[k]] = input.substr(at, cut == std::string::npos ? std::string::npos : cut - at);
    at = cut == std::string::npos ? input.size() + 1 : cut + 8;
  }
  const SchematicFileReader read = [&](const std::string& path, std::string& text, std::string& reason) {
    const auto f = files.find(path);
    if (f == files.end()) {
      reason = path + ": no such file";
      return false;
    }
    text = f->second;
    return true;
  };
  Schematic s;
  SchematicError err;
  if (!ReadSchematic("root.kicad_sch", read, s, err)) return 0;
  const Connectivity c = Connect(s);
  for (const PlacedUnit& u : c.units)
    for (const UnitPin& p : u.pins)
      if (p.net < 0 || static_cast<size_t>(p.net) >= c.nets.size()) vlt::fuzz::Finding("a pin on a net that is not there");
  const std::vector<SchPart> parts = SchematicParts(c, "");
  const RecordList dataBase = CreateEmptyList(FileKind::DataBase);
  PlanRules rules;
  rules.skip = DefaultSkipRefs();
  ImportPlan plan;
  std::string reason;
  if (!BuildImportPlan(parts, rules, dataBase, plan, reason)) return 0;
  ImportPlanText(plan, "root.kicad_sch", ".", true);
  ImportPlanJson(plan, "root.kicad_sch");
  ImportPlanProblems(plan);
  if (plan.unresolved.empty()) TreeSkeleton(plan, "root.kicad_sch", "");
  return 0;
}
