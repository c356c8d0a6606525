// The TOML file has three tables of nodes, `sources`, `converters` and `loads`,
// each node a table named by its key, and an `ambient` temperature. Every key
// is checked against what its kind takes, so a misspelt setting is an error
// rather than a silent default. toml++ keeps tables sorted by key; the file's
// order is taken back from the place of each node's table.
#include "budget/tree/tree_reader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <toml++/toml.h>

#include "budget/budget_files.h"

namespace vlt {

namespace {

// toml++ counts lines and columns from 1, as TomlPlace does.
TomlPlace PlaceOf(const toml::source_region& r) {
  return TomlPlace{static_cast<int>(r.begin.line), static_cast<int>(r.begin.column)};
}

// What a number must be: above 0, 0 or more, or any finite value.
enum class Range { Positive, NotNegative, Any };

// Carries the path for messages and the reason of a failure through the whole read. Its methods
// return false once Fail has been called, so callers chain them with && and stop at the first
// error.
struct Reader {
  std::string path;
  std::string reason;

  // Returns false in every case so that a caller can fail and return in one statement. The first
  // reason is kept and a later one does not replace it.
  bool Fail(TomlPlace at, const std::string& message) {
    if (reason.empty())
      reason = path + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + message;
    return false;
  }
  bool Fail(const toml::node& n, const std::string& message) { return Fail(PlaceOf(n.source()), message); }

  // A number of the table, as an integer or a float, checked against its range.
  bool Number(const toml::table& t, const char* key, Range range, std::optional<double>& out) {
    const toml::node* n = t.get(key);
    // A missing key is no error here and leaves out as it was; Required, or the caller, decides
    // whether the node can do without it.
    if (n == nullptr) return true;
    // TOML has inf and nan as floats, hence the test for a finite value.
    const std::optional<double> v = n->is_number() ? n->value<double>() : std::nullopt;
    if (!v || !std::isfinite(*v)) return Fail(*n, std::string(key) + " must be a number");
    if (range == Range::Positive && *v <= 0) return Fail(*n, std::string(key) + " must be above 0");
    if (range == Range::NotNegative && *v < 0) return Fail(*n, std::string(key) + " must not be negative");
    out = *v;
    return true;
  }
  bool Required(const toml::table& t, const char* key, Range range, double& out, const TreeNode& node) {
    std::optional<double> v;
    if (!Number(t, key, range, v)) return false;
    // There is no value to point at, so the message gives the place of the node's table.
    if (!v) return Fail(node.place, node.name + " needs " + key);
    out = *v;
    return true;
  }
  bool Text(const toml::table& t, const char* key, std::string& out, TomlPlace& at) {
    const toml::node* n = t.get(key);
    // As with Number, a missing key succeeds and leaves out and at unchanged. An empty text
    // succeeds too, and callers treat it like a missing one.
    if (n == nullptr) return true;
    if (!n->is_string()) return Fail(*n, std::string(key) + " must be a text in quotes");
    // The first star reaches the toml++ value behind the pointer, the second the string inside it.
    out = **n->as_string();
    at = PlaceOf(n->source());
    return true;
  }
  // Every key of the table is one the node takes.
  bool KnownKeys(const toml::table& t, const std::set<std::string>& known, const std::string& what) {
    for (const auto& [key, value] : t) {
      // Reported at the key itself, since that is what is misspelt.
      if (known.count(std::string(key.str())) == 0)
        return Fail(PlaceOf(key.source()), "\"" + std::string(key.str()) + "\" is not a setting of " + what);
    }
    return true;
  }

  bool Efficiency(const toml::table& t, TreeNode& node);
  bool Source(const toml::table& t, TreeNode& node);
  bool Converter(const toml::table& t, TreeNode& node);
  bool Load(const toml::table& t, TreeNode& node, const std::string& folder);
};

// Fills node.efficiency so that EfficiencyAt can rely on it: at least one point, currents that
// rise strictly, and efficiencies above 0 and at most 1.
bool Reader::Efficiency(const toml::table& t, TreeNode& node) {
  const toml::node* n = t.get("efficiency");
  if (n == nullptr) return Fail(node.place, node.name + " needs efficiency");
  auto fraction = [&](const toml::node& v, double& out) {
    const std::optional<double> e = v.is_number() ? v.value<double>() : std::nullopt;
    // Zero is refused because the tree's figures divide by the efficiency.
    if (!e || !std::isfinite(*e) || *e <= 0 || *e > 1) return Fail(v, "an efficiency is a number above 0 and at most 1");
    out = *e;
    return true;
  };
  if (n->is_number()) {
    // A constant is a curve of one point: 0.9 is kept as {0, 0.9}, and EfficiencyAt, flat past
    // both ends, gives 0.9 at any current.
    node.efficiency.push_back({0, 0});
    return fraction(*n, node.efficiency.back().efficiency);
  }
  // as_array gives null for a value of another type. An empty curve is refused as EfficiencyAt
  // reads its first and last point.
  const toml::array* curve = n->as_array();
  if (curve == nullptr || curve->empty())
    return Fail(*n, "efficiency is a number or a curve of [output current A, efficiency] points");
  for (const toml::node& p : *curve) {
    const toml::array* pair = p.as_array();
    if (pair == nullptr || pair->size() != 2 || !(*pair)[0].is_number())
      return Fail(p, "a point of the efficiency curve is [output current A, efficiency]");
    EfficiencyPoint e;
    e.current = *(*pair)[0].value<double>();
    if (!std::isfinite(e.current) || e.current < 0) return Fail(p, "a point's current must not be negative");
    // Two points at the same current would make the interpolation divide by zero, so [0.5, 0.8]
    // followed by [0.5, 0.9] is an error.
    if (!node.efficiency.empty() && e.current <= node.efficiency.back().current)
      return Fail(p, "the curve's currents must rise from point to point");
    if (!fraction((*pair)[1], e.efficiency)) return false;
    node.efficiency.push_back(e);
  }
  return true;
}

bool Reader::Source(const toml::table& t, TreeNode& node) {
  node.kind = TreeKind::Source;
  // Checked before the required settings, so that "volts" is reported as unknown and not as a
  // missing voltage.
  if (!KnownKeys(t, {"voltage", "current_limit", "capacity_mah"}, "a source")) return false;
  return Required(t, "voltage", Range::Positive, node.voltage, node) &&
         Number(t, "current_limit", Range::Positive, node.currentLimit) &&
         Number(t, "capacity_mah", Range::Positive, node.capacityMah);
}

bool Reader::Converter(const toml::table& t, TreeNode& node) {
  std::string kind;
  // Stands in as the place until Text finds the key and sets its own.
  TomlPlace kindAt = node.place;
  if (!Text(t, "kind", kind, kindAt)) return false;
  static const std::map<std::string, TreeKind> kKinds = {
      {"ldo", TreeKind::Ldo}, {"switcher", TreeKind::Switcher}, {"switch", TreeKind::Switch}};
  // Reached by a missing kind as well as by an empty text.
  if (kind.empty()) return Fail(node.place, node.name + " needs kind (\"ldo\", \"switcher\" or \"switch\")");
  if (kKinds.count(kind) == 0) return Fail(kindAt, "kind \"" + kind + "\" is not \"ldo\", \"switcher\" or \"switch\"");
  node.kind = kKinds.at(kind);
  // The kind had to be read first, as it decides which further keys are allowed. A switch takes no
  // vout: TreeOrder gives it its parent's voltage.
  std::set<std::string> known = {"kind", "from", "current_limit", "theta_ja", "tj_max"};
  if (node.kind == TreeKind::Ldo) known.insert({"vout", "dropout", "quiescent"});
  if (node.kind == TreeKind::Switcher) known.insert({"vout", "efficiency"});
  if (node.kind == TreeKind::Switch) known.insert("on_resistance");
  if (!KnownKeys(t, known, "a converter of kind \"" + kind + "\"")) return false;
  // A missing from is let through here; LinkNames reports it.
  if (!Text(t, "from", node.parentName, node.parentPlace)) return false;
  std::optional<double> v;
  if (!Number(t, "current_limit", Range::Positive, node.currentLimit) ||
      !Number(t, "theta_ja", Range::NotNegative, node.thetaJa) || !Number(t, "tj_max", Range::Any, v))
    return false;
  if (v) node.tjMax = *v;
  switch (node.kind) {
    case TreeKind::Ldo:
      if (!Required(t, "vout", Range::Positive, node.voltage, node)) return false;
      if (!Number(t, "dropout", Range::NotNegative, v)) return false;
      node.dropout = v.value_or(0);
      v.reset();
      if (!Number(t, "quiescent", Range::NotNegative, v)) return false;
      node.quiescent = v.value_or(0);
      return true;
    case TreeKind::Switcher:
      // A voltage above 0 matters to the nodes below as well, since a switcher or a switch divides
      // by its input voltage.
      return Required(t, "vout", Range::Positive, node.voltage, node) && Efficiency(t, node);
    default:
      return Required(t, "on_resistance", Range::NotNegative, node.onResistance, node);
  }
}

// Tells the two kinds of load apart by their settings, as the file has no kind for them. The
// rail's voltage is not known yet; TreeOrder fills it in.
bool Reader::Load(const toml::table& t, TreeNode& node, const std::string& folder) {
  if (!KnownKeys(t, {"on", "datafile", "current", "max"}, "a load")) return false;
  TomlPlace fileAt;
  if (!Text(t, "on", node.parentName, node.parentPlace) || !Text(t, "datafile", node.dataFile, fileAt)) return false;
  std::optional<double> current;
  if (!Number(t, "current", Range::NotNegative, current) || !Number(t, "max", Range::NotNegative, node.maxCurrent))
    return false;
  // The two sides are equal when both settings are missing (true, true) or both are given (false,
  // false), and both cases are errors. An empty datafile text counts as missing.
  if (node.dataFile.empty() == !current)
    return Fail(node.place, node.name + " needs either datafile or current (not both)");
  if (!current) {
    node.kind = TreeKind::DataFileLoad;
    // maxCurrent is set from the key max alone, so the lookup for its place finds it.
    if (node.maxCurrent) return Fail(*t.get("max"), "max goes with a fixed current, not with a datafile");
    // A relative path starts from the TOML file's folder, not the current directory: cpu.dat in
    // boards/a.toml becomes boards/cpu.dat. For the folder "/" the prefix is left empty, which
    // gives /cpu.dat without a double slash.
    if (node.dataFile[0] != '/' && !folder.empty()) node.dataFile = (folder == "/" ? "" : folder) + "/" + node.dataFile;
    return true;
  }
  node.kind = TreeKind::CurrentLoad;
  node.current = *current;
  // Keeps the load's spread, max - current, from going negative.
  if (node.maxCurrent && *node.maxCurrent < node.current) return Fail(*t.get("max"), "max must not be below current");
  return true;
}

// ReadNodes chooses the method for a node by its table's index here, so the order matters.
const char* const kTables[] = {"sources", "converters", "loads"};

// The folder of the TOML file, "" for one in the current directory.
std::string FolderOf(const std::string& path) {
  // A file directly under the root needs its own case: cutting at slash 0 would leave "", which
  // means the current directory.
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : slash == 0 ? "/" : path.substr(0, slash);
}

// Reads every node of the three tables, in the file's order, names not yet linked.
bool ReadNodes(Reader& r, const toml::table& root, PowerTree& tree) {
  // Done before anything is read, so a misspelt table name is not mistaken for a table left out.
  for (const auto& [key, value] : root) {
    const std::string k(key.str());
    if (k != "ambient" && k != "sources" && k != "converters" && k != "loads")
      return r.Fail(PlaceOf(key.source()), "\"" + k + "\" is not ambient, sources, converters or loads");
  }
  std::optional<double> ambient;
  if (!r.Number(root, "ambient", Range::Any, ambient)) return false;
  tree.ambient = ambient.value_or(25);
  const std::string folder = FolderOf(tree.path);
  for (int table = 0; table < 3; ++table) {
    const toml::node* n = root.get(kTables[table]);
    if (n == nullptr) continue;
    if (!n->is_table()) return r.Fail(*n, std::string(kTables[table]) + " must be a table of named nodes");
    for (const auto& [key, value] : *n->as_table()) {
      TreeNode node;
      node.name = std::string(key.str());
      // This place does double duty: it is shown in messages and is the key for the sort below.
      node.place = PlaceOf(value.source());
      if (!value.is_table())
        return r.Fail(PlaceOf(key.source()), "\"" + node.name + "\" must be a table ([" + kTables[table] + "." + node.name + "])");
      const toml::table& t = *value.as_table();
      const bool ok = table == 0 ? r.Source(t, node) : table == 1 ? r.Converter(t, node) : r.Load(t, node, folder);
      if (!ok) return false;
      tree.nodes.push_back(std::move(node));
    }
  }
  // The nodes arrive table by table and sorted by name. The column settles the order of inline
  // tables that share a line.
  std::stable_sort(tree.nodes.begin(), tree.nodes.end(), [](const TreeNode& a, const TreeNode& b) {
    return a.place.line != b.place.line ? a.place.line < b.place.line : a.place.column < b.place.column;
  });
  // No node is to blame for a missing source, so the message points at the start of the file.
  if (tree.nodes.empty() || std::none_of(tree.nodes.begin(), tree.nodes.end(), [](const TreeNode& n) { return n.kind == TreeKind::Source; }))
    return r.Fail(TomlPlace{1, 1}, "the tree has no source ([sources.NAME] with its voltage)");
  return true;
}

// Every `from` and `on` names a node that can feed it.
bool LinkNames(Reader& r, PowerTree& tree) {
  // Sources, converters and loads share one set of names, as from and on do not say which table
  // they mean. The index is complete before any name is looked up, so a node may hang on one
  // defined further down.
  std::map<std::string, int> index;
  for (size_t i = 0; i < tree.nodes.size(); ++i) {
    const TreeNode& n = tree.nodes[i];
    // emplace keeps the first entry when the name is taken, which is how the message can give the
    // first definition's line.
    if (!index.emplace(n.name, static_cast<int>(i)).second)
      return r.Fail(n.place, "\"" + n.name + "\" is defined twice (the first at line " +
                                 std::to_string(tree.nodes[index[n.name]].place.line) + ")");
  }
  for (TreeNode& n : tree.nodes) {
    if (n.kind == TreeKind::Source) continue;
    const char* key = IsLoad(n.kind) ? "on" : "from";
    if (n.parentName.empty())
      return r.Fail(n.place, "\"" + n.name + "\" has no " + key + ": no path to a source");
    const auto it = index.find(n.parentName);
    if (it == index.end())
      return r.Fail(n.parentPlace, "\"" + n.parentName + "\" is used but not defined");
    if (IsLoad(tree.nodes[it->second].kind))
      return r.Fail(n.parentPlace, "\"" + n.parentName + "\" is a load: it feeds nothing");
    // An index in the file's order for now; TreeOrder replaces it.
    n.parent = it->second;
  }
  return true;
}

// No chain of `from` comes back to itself. A loop is reported at the `from` that
// closes it, the last of its `from`s in the file.
bool NoLoops(Reader& r, const PowerTree& tree) {
  // A node marked 2 is not walked again, so the work grows with the number of nodes even when many
  // long chains share their upper part.
  std::vector<int> state(tree.nodes.size(), 0);  // 0 not seen, 1 on the current chain, 2 leads to a source
  for (size_t start = 0; start < tree.nodes.size(); ++start) {
    std::vector<int> chain;
    int at = static_cast<int>(start);
    // Stops past a source, whose parent is -1, at a node already cleared, or at one of this same
    // chain, which means a loop.
    while (at >= 0 && state[at] == 0) {
      state[at] = 1;
      chain.push_back(at);
      at = tree.nodes[at].parent;
    }
    if (at >= 0 && state[at] == 1) {
      // The chain may have run into the loop from outside: with a from b, b from c and c from b,
      // the chain is a, b, c and the loop just b, c.
      const auto first = std::find(chain.begin(), chain.end(), at);
      const std::vector<int> loop(first, chain.end());
      int closing = loop.front();
      // Finds the from that stands last in the file, so the message does not depend on the node
      // the walk started at.
      for (int i : loop) {
        const TomlPlace p = tree.nodes[i].parentPlace, q = tree.nodes[closing].parentPlace;
        if (p.line > q.line || (p.line == q.line && p.column > q.column)) closing = i;
      }
      std::string names;
      const auto pos = std::find(loop.begin(), loop.end(), closing) - loop.begin();
      // One step more than the loop has nodes, and the remainder wraps round, so the closing node
      // is named at both ends: c -> b -> c.
      for (size_t k = 0; k <= loop.size(); ++k) names += (k ? " -> " : "") + tree.nodes[loop[(pos + k) % loop.size()]].name;
      return r.Fail(tree.nodes[closing].parentPlace, "this from closes a loop: " + names);
    }
    for (int i : chain) state[i] = 2;
  }
  return true;
}

// Puts the nodes in tree order and sets the children, a switch's and a load's voltage.
void TreeOrder(PowerTree& tree) {
  // Needs the links checked and free of loops: just the nodes reached from a source are put into
  // the new list, so one on a loop would be lost.
  const size_t count = tree.nodes.size();
  std::vector<std::vector<int>> below(count);  // by the file's order
  for (size_t i = 0; i < count; ++i)
    if (tree.nodes[i].parent >= 0) below[tree.nodes[i].parent].push_back(static_cast<int>(i));
  std::vector<TreeNode> ordered;
  ordered.reserve(count);
  // Depth first without recursion: a stack of (node in the file's order, its new parent).
  std::vector<std::pair<int, int>> stack;
  // Pushed from last to first because a stack hands them back the other way round, which gives the
  // file's order.
  for (size_t i = count; i-- > 0;)
    if (tree.nodes[i].kind == TreeKind::Source) stack.push_back({static_cast<int>(i), -1});
  while (!stack.empty()) {
    const auto [i, parent] = stack.back();
    stack.pop_back();
    // The node's index in the new list, which its children will carry as their parent. The indexes
    // in below and on the stack's first place stay those of the file's order.
    const int at = static_cast<int>(ordered.size());
    ordered.push_back(std::move(tree.nodes[i]));
    TreeNode& n = ordered.back();
    n.parent = parent;
    if (parent >= 0) {
      ordered[parent].children.push_back(at);
      // The parent was placed earlier and its voltage is final, so the value passes down through
      // switches in a row: a 5 V source, a switch and a load on it all have 5 V.
      if (IsLoad(n.kind) || n.kind == TreeKind::Switch) n.voltage = ordered[parent].voltage;
    }
    // Pushed above the siblings still waiting, so everything below this node is placed before the
    // next sibling.
    for (size_t c = below[i].size(); c-- > 0;) stack.push_back({below[i][c], at});
  }
  tree.nodes = std::move(ordered);
}

}  // namespace

// The names of the three converters are also what the TOML file's kind accepts, so a change here
// has to be made in Converter's map as well.
const char* TreeKindName(TreeKind k) {
  switch (k) {
    case TreeKind::Source: return "source";
    case TreeKind::Ldo: return "ldo";
    case TreeKind::Switcher: return "switcher";
    case TreeKind::Switch: return "switch";
    case TreeKind::DataFileLoad: return "datafile";
    case TreeKind::CurrentLoad: return "current";
  }
  // Reached just by a value outside the enum.
  return "";
}

bool ParsePowerTree(const std::string& text, const std::string& path, PowerTree& tree, std::string& reason) {
  Reader r{path, ""};
  // Whatever the tree held is dropped, even if the parse then fails; after a failure it may hold
  // part of the nodes and should not be used.
  tree = PowerTree{};
  tree.path = path;
  toml::table root;
  try {
    root = toml::parse(text, path);
  } catch (const toml::parse_error& e) {
    // Called to build the reason with path and place in the form the other errors have; its result
    // is not needed.
    r.Fail(PlaceOf(e.source()), std::string(e.description()));
    reason = r.reason;
    return false;
  }
  // Each step builds on the one before: links need the sorted nodes, and the search for loops
  // needs the links. The first failure skips the rest.
  const bool ok = ReadNodes(r, root, tree) && LinkNames(r, tree) && NoLoops(r, tree);
  if (ok) TreeOrder(tree);
  // Empty after success, so an old reason does not linger.
  reason = r.reason;
  return ok;
}

bool ReadPowerTree(const std::string& path, PowerTree& tree, std::string& reason) {
  std::string text;
  // If the file cannot be read, the tree is left as it was.
  if (!ReadTextFile(path, text, reason)) return false;
  return ParsePowerTree(text, path, tree, reason);
}

}  // namespace vlt
