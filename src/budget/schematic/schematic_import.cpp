// The run: the DataBase and --map, the schematic, the plan; then the refusals
// that depend on the plan (a file in the way, an output that is an input);
// then the DataFiles (side by side, put in place in order) and the tree, written
// on a thread beside the making of the report, which goes out only once they are.
#include "budget/schematic/schematic_import.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>
#include <thread>
#include <utility>

#include "budget/budget_files.h"
#include "budget/budget_output.h"
#include "budget/import/part_map.h"
#include "budget/schematic/connectivity.h"
#include "budget/schematic/import_plan.h"
#include "budget/schematic/import_plan_report.h"
#include "budget/schematic/schematic_model.h"
#include "budget/schematic/sexpr.h"
#include "budget/schematic/side_by_side.h"
#include "budget/schematic/tree_skeleton.h"
#include "calc/engine/host_files.h"
#include "calc/records/data_base_lookup.h"
#include "calc/records/records.h"

namespace vlt {

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
  return true;
}

// A sheet file's bytes, refused before it is read when it is larger than a schematic can be.
bool ReadSheetFile(const std::string& path, std::string& text, std::string& reason) {
  DosFile f;
  const DosStatus rc = HostOpenRead(path, 1, f);
  if (rc != dos::kOk) {
    reason = FileErrorReason(path, rc);
    return false;
  }
  if (static_cast<uint64_t>(DosFileBytes(f)) > kMaxSexprBytes) {
    reason = path + ": " + std::to_string(DosFileBytes(f)) + " bytes, more than the " +
             std::to_string(kMaxSexprBytes >> 20) + " MiB a schematic is read up to";
    return false;
  }
  return ReadTextFile(path, text, reason);
}

std::string Join(const std::string& dir, const std::string& name) {
  return dir.empty() || dir == "." ? name : dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The DataFiles' folder as the tree's loads name it: relative to the TOML file's folder.
std::string DataFilesFromTree(const std::string& dir, const std::string& tree) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path d = fs::absolute(fs::path(dir), ec).lexically_normal();
  const fs::path t = fs::absolute(fs::path(FolderOf(tree)), ec).lexically_normal();
  auto trimmed = [](fs::path p) { return p.has_filename() ? p : p.parent_path(); };
  const std::string rel = trimmed(d).lexically_relative(trimmed(t)).string();
  return rel == "." ? "" : rel.empty() ? d.string() : rel;
}

// The --rail and --split options as the plan takes them.
PlanRules RulesOf(const BudgetOptions& o) {
  PlanRules rules;
  for (const std::string& r : o.railVolts) {
    const size_t eq = r.rfind('=');
    rules.railVolts[r.substr(0, eq)] = std::strtod(r.c_str() + eq + 1, nullptr);
  }
  for (const std::string& s : o.splits) {
    const size_t eq = s.find('=');
    rules.splits[s.substr(0, eq)] = s.substr(eq + 1);
  }
  rules.skip = o.skipRefs ? ParseSkipRefs(*o.skipRefs) : DefaultSkipRefs();
  return rules;
}

// The DataFile list of a rail: one line per DataBase part, its quantity the chips of it.
bool RailList(const Rail& rail, RecordList& out, std::string& reason) {
  out = CreateEmptyList(FileKind::DataFile);
  std::map<const RecordNode*, RecordNode*> lineOf;
  const double vcc = std::fabs(rail.volts);
  for (const RailLoad& load : rail.loads) {
    const RecordNode* part = load.lookup->match.record;
    if (part == nullptr) continue;
    RecordNode*& line = lineOf[part];
    if (line != nullptr) {
      if (Quantity(*line) == 32767) {
        reason = rail.net + ": more than 32767 of one part";
        return false;
      }
      SetQuantity(*line, static_cast<int16_t>(Quantity(*line) + 1));
      continue;
    }
    if (lineOf.size() > 32767) {
      reason = rail.net + ": more than 32767 lines";
      return false;
    }
    line = AppendRecord(out);
    SetItemNumber(*line, static_cast<int16_t>(lineOf.size()));
    SetPartNumber(*line, PartNumber(*part));
    CopyPartFromDataBase(*part, *line);
    SetQuantity(*line, 1);
    SetAssignedVcc(*line, vcc);
  }
  return true;
}

struct Outputs {
  std::vector<std::pair<std::string, double>> datafiles;  // host path, the rail's volts
  std::string tree, treeText;  // the tree's path and what goes into it
};

// The refusal of an output in the way or that is an input; "" when there is none.
std::string OutputProblem(const BudgetOptions& o, const Schematic& s, const Outputs& out) {
  std::vector<std::string> inputs = {o.dataBase, o.mapFile};
  for (const SheetFile& f : s.files) inputs.push_back(f.path);
  std::vector<std::string> targets;
  for (const auto& [path, volts] : out.datafiles) targets.push_back(path);
  if (!out.tree.empty()) targets.push_back(out.tree);
  for (const std::string& t : targets) {
    for (const std::string& in : inputs)
      if (!in.empty() && HostSameFile(t, in)) return t + ": is an input of the import, not written over";
    if (!o.force && HostPathExists(t)) return t + ": exists (--force replaces it)";
  }
  return "";
}

// Whether two of the DataFiles are one file (links to it): each must then be written after
// the one before, which holds its lock while it is written.
bool SharesAFile(const Outputs& out) {
  for (size_t a = 0; a < out.datafiles.size(); ++a)
    for (size_t b = a + 1; b < out.datafiles.size(); ++b)
      if (HostSameFile(out.datafiles[a].first, out.datafiles[b].first)) return true;
  return false;
}

// The DataFiles begun one after another, written and synced side by side, then put in
// place one after another in order: up to the first that fails, as though each were
// written whole before the next was begun. False with the reason of that one.
bool WriteDataFiles(const Outputs& out, const std::vector<RecordList>& lists, std::string& reason) {
  const size_t n = lists.size();
  std::vector<DosFile> writing(n), synced(n);
  std::vector<DosStatus> rc(n);
  std::vector<std::string> refusal(n);
  size_t begun = 0;
  while (begun < n && (rc[begun] = CreateHostFile(out.datafiles[begun].first, lists[begun].kind, writing[begun],
                                                  &refusal[begun], &synced[begun]))
                          .ok())
    ++begun;
  SideBySide(begun, std::min(begun, kMostSideBySide),
             [&](size_t k) { rc[k] = WriteList(writing[k], lists[k], std::fabs(out.datafiles[k].second)); });
  synced.resize(begun);  // the files after a refusal were never begun
  DosStatus failure;
  const size_t failed = DosCloseInOrder(synced, failure);
  const size_t k = failed < begun ? failed : begun;
  if (k == n) return true;
  reason = ReplaceErrorReason(out.datafiles[k].first, failed < begun ? failure : rc[k], refusal[k]);
  return false;
}

// The DataFiles, then the tree's skeleton; false with the reason of the first that fails.
bool WriteOutputs(const Outputs& out, const std::vector<RecordList>& lists, std::string& reason) {
  if (!SharesAFile(out)) {
    if (!WriteDataFiles(out, lists, reason)) return false;
  } else {
    for (size_t k = 0; k < lists.size(); ++k)
      if (!WriteDataFile(out.datafiles[k].first, lists[k], std::fabs(out.datafiles[k].second), reason)) return false;
  }
  return out.tree.empty() || WriteTextFile(out.tree, out.treeText, kOutputPiece, reason);
}

// Work done on a thread of its own beside the run, or at once when no thread is to be
// had; the thread is joined when this ends. Join throws again what the work threw.
class Beside {
 public:
  explicit Beside(std::function<void()> work) : work_(std::move(work)) {
    if (!work_) return;
    try {
      thread_ = std::jthread([this] { Run(); });
    } catch (const std::system_error&) {
      Run();
    }
  }
  void Join() {
    if (thread_.joinable()) thread_.join();
    if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
  }

 private:
  void Run() {
    try {
      work_();
    } catch (...) {
      thrown_ = std::current_exception();
    }
  }

  std::function<void()> work_;
  std::exception_ptr thrown_;
  std::jthread thread_;  // last: joined before the rest ends
};

}  // namespace

bool IsSchematicPath(const std::string& path) { return EndsWith(path, ".kicad_sch") || EndsWith(path, ".sch"); }

int RunSchematicImport(BudgetContext& c) {
  const BudgetOptions& o = c.opt;
  const std::string& path = o.files[0];
  RecordList dataBase;
  PlanRules rules = RulesOf(o);
  std::string reason;
  if (!ReadDataBase(o.dataBase, dataBase, reason)) return Refuse(c, reason);
  if (!o.mapFile.empty()) {
    PartMapFile map;
    if (!ReadPartMap(o.mapFile, o.field, dataBase, map, reason)) return Refuse(c, reason);
    c.err += UnheldMapEntries(map, dataBase);
    rules.map = std::move(map.map);
  }
  Workers workers;  // the threads of the steps that run side by side
  Schematic s;
  SchematicError err;
  if (!ReadSchematic(path, ReadSheetFile, s, err, &workers))
    return Refuse(c, err.line > 0 ? err.file + ":" + std::to_string(err.line) + ": " + err.reason : err.reason);
  Connectivity nets = Connect(s, &workers);
  std::vector<SchPart> parts = SchematicParts(nets, o.field, &workers);
  // The parts are copies: the placed units are freed beside the making of the plan.
  Beside freeing([gone = std::move(nets)]() mutable { gone = Connectivity(); });
  ImportPlan plan;
  if (!BuildImportPlan(parts, rules, dataBase, plan, reason)) return Refuse(c, reason);

  const std::string dir = o.output.empty() ? FolderOf(path) : o.output;
  Outputs out;
  std::vector<RecordList> lists;
  for (const Rail& r : plan.rails) {
    if (r.datafile.empty()) continue;
    out.datafiles.push_back({Join(dir, r.datafile), r.volts});
    if (!RailList(r, lists.emplace_back(), reason)) return Refuse(c, path + ": " + reason);
  }
  out.tree = o.treeOut;
  const bool resolved = plan.unresolved.empty();
  const bool writes = !o.dryRun && resolved;
  if (writes) {
    const std::string problem = OutputProblem(o, s, out);
    if (!problem.empty()) return Refuse(c, problem);
    // -o names the DataFiles' folder: one that is not there yet is made (its parent must be).
    std::error_code ec;
    if (!o.output.empty() && !std::filesystem::exists(dir, ec) && !std::filesystem::create_directory(dir, ec))
      return Refuse(c, dir + ": the folder cannot be made: " + ec.message());
    if (!out.tree.empty()) out.treeText = TreeSkeleton(plan, path, DataFilesFromTree(dir, out.tree));
  }
  // The files are written beside the making of the report, which is dropped when one fails.
  bool written = true;
  Beside writing(writes ? std::function<void()>([&] { written = WriteOutputs(out, lists, reason); }) : nullptr);
  const std::string problems = ImportPlanProblems(plan);
  const std::string report = o.jsonReport ? ImportPlanJson(plan, path) : ImportPlanText(plan, path, dir, o.dryRun);
  bool placed = true;
  for (const auto& [ref, l] : plan.lookups) placed = placed && (l.passive || l.match.record != nullptr);
  // The files need none of them: the plan, the parts and the sheets go while the disk takes the files.
  plan = ImportPlan();
  parts = std::vector<SchPart>();
  s = Schematic();
  writing.Join();
  if (!written) return Refuse(c, reason);
  c.err += problems;
  c.out += report;
  return resolved && placed ? budget_exit::kOk : budget_exit::kUnmatched;
}

}  // namespace vlt
