// The TOML file has three tables of nodes, `sources`, `converters` and `loads`,
// each node a table named by its key, an `ambient` temperature and the
// operating `modes`. Every key is checked against what its kind takes, so a
// misspelt setting is an error rather than a silent default. toml++ keeps
// tables sorted by key; the file's order is taken back from the place of each
// node's (and each mode's) table.
#include "budget/tree/tree_reader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <toml++/toml.h>

#include "budget/budget_files.h"
#include "budget/escape_unprintable.h"
#include "budget/tree/toml_limits.h"

namespace vlt {

namespace {

// Narrows toml++'s line and column to the plain ints of TomlPlace. Both the error messages and the
// sorting back into the file's order rest on these places.
TomlPlace PlaceOf(const toml::source_region& r) {
  return TomlPlace{static_cast<int>(r.begin.line), static_cast<int>(r.begin.column)};
}

// What a number must be: above 0, 0 or more, a fraction above 0 and at most 1, a share
// of 0 to 1, or a temperature (not below absolute zero); every one finite.
enum class Range { Positive, NotNegative, Fraction, Share, Temperature };

// The bound itself is allowed: Value refuses a temperature only when it is strictly below this.
constexpr double kAbsoluteZero = -273.15;

// The checks a waiver may name.
const std::set<std::string> kCheckKinds = {"over_limit",   "dropout",      "tj_max",        "undervoltage",
                                           "input_range",  "vcc_mismatch", "overdriven",    "max_below_typ",
                                           "no_quantity",  "no_current"};

// Carries the error state through the whole read. The methods return false once Fail has noted a
// reason, so a caller only passes the false on. `tree` stays null until ReadNodes sets it after
// the modes are read; ModeOf, Off and LoadModes dereference it, so no node may be read earlier.
struct Reader {
  std::string path;
  std::string reason;
  const PowerTree* tree = nullptr;  // its modes, once read

  bool Fail(TomlPlace at, const std::string& message) {
    // Only the first message is kept, so the one nearest the cause survives when callers up the
    // chain fail too. The constant false result lets a check end in `return Fail(...)`.
    if (reason.empty())
      reason = path + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + message;
    return false;
  }
  bool Fail(const toml::node& n, const std::string& message) { return Fail(PlaceOf(n.source()), message); }

  // A number, as an integer or a float, checked against its range.
  bool Value(const toml::node& n, const std::string& key, Range range, double& out) {
    // TOML writes 5 and 5.0 as different types, and is_number takes both while refusing texts and
    // booleans. TOML also has inf and nan as floats, which is why the finite check follows.
    const std::optional<double> v = n.is_number() ? n.value<double>() : std::nullopt;
    if (!v || !std::isfinite(*v)) return Fail(n, key + " must be a number");
    if (range == Range::Positive && *v <= 0) return Fail(n, key + " must be above 0");
    if (range == Range::NotNegative && *v < 0) return Fail(n, key + " must not be negative");
    if (range == Range::Fraction && (*v <= 0 || *v > 1)) return Fail(n, key + " must be above 0 and at most 1");
    if (range == Range::Share && (*v < 0 || *v > 1)) return Fail(n, key + " must be from 0 to 1");
    if (range == Range::Temperature && *v < kAbsoluteZero)
      return Fail(n, key + " must not be below absolute zero (-273.15 \u00B0C)");
    out = *v;
    return true;
  }
  // A key that is absent counts as success and leaves `out` as it was; false means the key is
  // there with a bad value. Callers that need to tell "not given" from a number look at the
  // optional.
  bool Number(const toml::table& t, const char* key, Range range, std::optional<double>& out) {
    const toml::node* n = t.get(key);
    if (n == nullptr) return true;
    double v = 0;
    if (!Value(*n, key, range, v)) return false;
    out = v;
    return true;
  }
  // The overload for settings with a default: the caller's value stays in `out` unless the key is
  // given.
  bool Number(const toml::table& t, const char* key, Range range, double& out) {
    std::optional<double> v;
    if (!Number(t, key, range, v)) return false;
    if (v) out = *v;
    return true;
  }
  bool Required(const toml::table& t, const char* key, Range range, double& out, const TreeNode& node) {
    std::optional<double> v;
    if (!Number(t, key, range, v)) return false;
    // An absent key has no place of its own, so the message points at the node's table.
    if (!v) return Fail(node.place, node.name + " needs " + key);
    out = *v;
    return true;
  }
  // An absent key leaves `out` and `at` alone. Callers test the text for emptiness, so a key set
  // to "" is treated as one not given.
  bool Text(const toml::table& t, const char* key, std::string& out, TomlPlace& at) {
    const toml::node* n = t.get(key);
    if (n == nullptr) return true;
    if (!n->is_string()) return Fail(*n, std::string(key) + " must be a text in quotes");
    // The first star follows the pointer to the toml++ value, the second takes the string out of
    // it.
    out = **n->as_string();
    at = PlaceOf(n->source());
    return true;
  }
  // Every key of the table is one the node takes.
  bool KnownKeys(const toml::table& t, const std::set<std::string>& known, const std::string& what) {
    for (const auto& [key, value] : t) {
      if (known.count(std::string(key.str())) == 0)
        return Fail(PlaceOf(key.source()), "\"" + EscapeUnprintable(std::string(key.str())) + "\" is not a setting of " + what);
    }
    return true;
  }
  // A name the outputs show as it is: no control characters.
  bool Printable(const std::string& name, TomlPlace at, const char* what) {
    // The name is compared with its escaped form: any character that had to be escaped makes the
    // two differ, and the escaped form is then what the message shows.
    if (EscapeUnprintable(name) == name) return true;
    return Fail(at, std::string(what) + " \"" + EscapeUnprintable(name) + "\" holds control characters");
  }
  // The index of a mode named at n.
  bool ModeOf(const std::string& name, TomlPlace at, int& mode) {
    const std::vector<TreeMode>& modes = tree->modes;
    // hasModes is part of the match because a tree without [modes] still holds one default entry,
    // which no `off` or load may refer to by name.
    for (size_t k = 0; k < modes.size(); ++k)
      if (tree->hasModes && modes[k].name == name) {
        mode = static_cast<int>(k);
        return true;
      }
    if (!tree->hasModes) return Fail(at, "the tree has no [modes] for \"" + EscapeUnprintable(name) + "\"");
    return Fail(at, "\"" + EscapeUnprintable(name) + "\" is not a mode of [modes]");
  }

  bool Curve(const toml::node& n, std::vector<EfficiencyPoint>& points);
  bool Efficiency(const toml::table& t, TreeNode& node);
  bool Waivers(const toml::table& t, TreeNode& node);
  bool Off(const toml::table& t, TreeNode& node);
  bool LoadModes(const toml::table& t, TreeNode& node, const std::string& folder);
  bool Source(const toml::table& t, TreeNode& node);
  bool Converter(const toml::table& t, TreeNode& node);
  bool Load(const toml::table& t, TreeNode& node, const std::string& folder);
};

// A DataFile path as given, relative to the TOML file's folder.
std::string DataFilePath(const std::string& given, const std::string& folder) {
  // An empty path means no DataFile and must stay empty, and an absolute path needs no folder.
  // Otherwise "U1.DAT" in folder "boards" becomes "boards/U1.DAT", and in folder "/" it becomes
  // "/U1.DAT" without a doubled slash.
  if (given.empty() || given[0] == '/' || folder.empty()) return given;
  return (folder == "/" ? "" : folder) + "/" + given;
}

// Appends the points of one curve and checks them as it goes. `points` must come in empty, since
// the rising check compares with whatever is last in it; after a failure it may hold the points
// read so far.
bool Reader::Curve(const toml::node& n, std::vector<EfficiencyPoint>& points) {
  auto fraction = [&](const toml::node& v, double& out) {
    const std::optional<double> e = v.is_number() ? v.value<double>() : std::nullopt;
    if (!e || !std::isfinite(*e) || *e <= 0 || *e > 1) return Fail(v, "an efficiency is a number above 0 and at most 1");
    out = *e;
    return true;
  };
  if (n.is_number()) {
    // A plain number becomes a curve of one point at 0 A. As EfficiencyAt holds a curve flat past
    // its ends, that one efficiency applies at every output current.
    points.push_back({0, 0});
    return fraction(n, points.back().efficiency);
  }
  const toml::array* curve = n.as_array();
  if (curve == nullptr || curve->empty())
    return Fail(n, "efficiency is a number or a curve of [output current A, efficiency] points");
  for (const toml::node& p : *curve) {
    const toml::array* pair = p.as_array();
    // Only the current's type is checked here; the second entry goes through `fraction` below,
    // which gives its own message.
    if (pair == nullptr || pair->size() != 2 || !(*pair)[0].is_number())
      return Fail(p, "a point of the efficiency curve is [output current A, efficiency]");
    EfficiencyPoint e;
    e.current = *(*pair)[0].value<double>();
    if (!std::isfinite(e.current) || e.current < 0) return Fail(p, "a point's current must not be negative");
    // The currents must rise strictly, because the interpolation between two points needs a width
    // above zero. With 0.1, 0.5, 0.5 the third point is refused.
    if (!points.empty() && e.current <= points.back().current)
      return Fail(p, "the curve's currents must rise from point to point");
    if (!fraction((*pair)[1], e.efficiency)) return false;
    points.push_back(e);
  }
  return true;
}

// A number, a curve, or curves by input voltage: [{ vin = 5, curve = ... }, ...].
bool Reader::Efficiency(const toml::table& t, TreeNode& node) {
  const toml::node* n = t.get("efficiency");
  if (n == nullptr) return Fail(node.place, node.name + " needs efficiency");
  const toml::array* list = n->as_array();
  // The first element decides the form: a table means curves by input voltage, and anything else,
  // an empty list included, goes to Curve, which accepts it or words the error.
  if (list == nullptr || list->empty() || !(*list)[0].is_table()) {
    // A single curve without a vin of its own. With no second curve to interpolate towards, it
    // serves at every input voltage.
    node.efficiency.emplace_back();
    return Curve(*n, node.efficiency.back().points);
  }
  for (const toml::node& e : *list) {
    const toml::table* at = e.as_table();
    if (at == nullptr) return Fail(e, "a curve of the efficiency is { vin = V, curve = [[output current A, efficiency], ...] }");
    if (!KnownKeys(*at, {"vin", "curve"}, "an efficiency curve")) return false;
    EfficiencyCurve c;
    std::optional<double> vin;
    if (!Number(*at, "vin", Range::Positive, vin)) return false;
    if (!vin || at->get("curve") == nullptr) return Fail(e, "a curve of the efficiency needs vin and curve");
    c.vin = *vin;
    // As with the currents, vin must rise strictly, so that the two curves around an input voltage
    // are neighbours in the list and never share a vin.
    if (!node.efficiency.empty() && c.vin <= node.efficiency.back().vin)
      return Fail(e, "the curves' vin must rise from curve to curve");
    // The curve may itself be a plain number here: { vin = 5, curve = 0.9 } is a flat 90 % at 5 V.
    if (!Curve(*at->get("curve"), c.points)) return false;
    node.efficiency.push_back(std::move(c));
  }
  return true;
}

// waive = [{ check = "tj_max", reason = "heatsink fitted" }, ...]
bool Reader::Waivers(const toml::table& t, TreeNode& node) {
  // Each waiver must name a check from kCheckKinds and carry a reason. A waiver is added to the
  // node only after both have passed.
  const toml::node* n = t.get("waive");
  if (n == nullptr) return true;
  const toml::array* list = n->as_array();
  if (list == nullptr) return Fail(*n, "waive is a list of { check = \"KIND\", reason = \"why\" }");
  for (const toml::node& e : *list) {
    const toml::table* w = e.as_table();
    if (w == nullptr) return Fail(e, "a waiver is { check = \"KIND\", reason = \"why\" }");
    if (!KnownKeys(*w, {"check", "reason"}, "a waiver")) return false;
    Waiver v;
    v.place = PlaceOf(e.source());
    TomlPlace at = v.place;
    if (!Text(*w, "check", v.check, at) || !Text(*w, "reason", v.reason, at)) return false;
    if (v.check.empty()) return Fail(v.place, "a waiver needs the check it waives");
    // The check is known not to be empty by now, so its key exists and get("check") is not null.
    if (kCheckKinds.count(v.check) == 0) return Fail(*w->get("check"), "\"" + EscapeUnprintable(v.check) + "\" is not a check a waiver can name");
    // A reason of nothing but blanks counts as none: find_first_not_of then finds no character and
    // returns npos.
    if (v.reason.find_first_not_of(" \t\r\n") == std::string::npos)
      return Fail(v.place, "the waiver of " + v.check + " needs its reason");
    node.waive.push_back(std::move(v));
  }
  return true;
}

// off = ["sleep", ...] and the shutdown current of a converter or switch.
bool Reader::Off(const toml::table& t, TreeNode& node) {
  // One flag per mode, set up before the early return, so offIn can be indexed by mode even for a
  // converter that is never off. Without [modes] it has a single false entry.
  node.offIn.assign(tree->modes.size(), false);
  if (!Number(t, "shutdown", Range::NotNegative, node.shutdown)) return false;
  const toml::node* n = t.get("off");
  if (n == nullptr) return true;
  const toml::array* list = n->as_array();
  if (list == nullptr) return Fail(*n, "off is a list of the modes it is off in");
  for (const toml::node& e : *list) {
    if (!e.is_string()) return Fail(e, "off is a list of the modes it is off in");
    int mode = 0;
    if (!ModeOf(**e.as_string(), PlaceOf(e.source()), mode)) return false;
    // Setting a flag makes the list's order irrelevant, and a mode named twice has the same effect
    // as once.
    node.offIn[mode] = true;
  }
  return true;
}

// modes.NAME = "off", { current = A, max = A } or { datafile = "F.DAT" }: what the load
// draws in that mode, whole; its own figures hold in every other mode.
bool Reader::LoadModes(const toml::table& t, TreeNode& node, const std::string& folder) {
  // Load has put exactly one entry, the load's own figures, into node.modes. It is copied first
  // because assign replaces the vector's contents. With modes run and sleep and modes.sleep =
  // "off", the result is the own figures for run and an off entry for sleep.
  const LoadMode fallback = node.modes.front();
  node.modes.assign(tree->modes.size(), fallback);
  const toml::node* n = t.get("modes");
  if (n == nullptr) return true;
  if (!n->is_table()) return Fail(*n, "modes of a load is a table: modes.NAME = \"off\" or { current = A } ...");
  for (const auto& [key, value] : *n->as_table()) {
    int mode = 0;
    if (!ModeOf(std::string(key.str()), PlaceOf(key.source()), mode)) return false;
    // Starts from a blank entry, not from the fallback: a max or DataFile set on the load itself
    // does not carry over into a mode that gives its own figures.
    LoadMode m;
    m.place = PlaceOf(value.source());
    if (value.is_string()) {
      if (**value.as_string() != "off") return Fail(value, "a load's mode is \"off\" or a table of its figures");
      m.off = true;
      node.modes[mode] = m;
      continue;
    }
    const toml::table* o = value.as_table();
    if (o == nullptr) return Fail(value, "a load's mode is \"off\" or a table of its figures");
    if (!KnownKeys(*o, {"current", "max", "datafile"}, "a load's mode")) return false;
    std::optional<double> current;
    TomlPlace at;
    if (!Number(*o, "current", Range::NotNegative, current) || !Number(*o, "max", Range::NotNegative, m.maxCurrent) ||
        !Text(*o, "datafile", m.dataFile, at))
      return false;
    // The two sides are equal exactly when both or neither are given. With both, "empty" is false
    // and "no current" is false; with neither, both are true; each is an error.
    if (m.dataFile.empty() == !current) return Fail(value, "a load's mode needs either datafile or current (not both)");
    if (current) {
      m.current = *current;
      if (m.maxCurrent && *m.maxCurrent < m.current) return Fail(*o->get("max"), "max must not be below current");
    } else if (m.maxCurrent) {
      return Fail(*o->get("max"), "max goes with a fixed current, not with a datafile");
    }
    // For a fixed current the path is empty and DataFilePath hands it back empty. node.kind is not
    // touched, so a load of either kind may use the other form in a single mode.
    m.dataFile = DataFilePath(m.dataFile, folder);
    node.modes[mode] = m;
  }
  return true;
}

// Reads a source. The optional voltage_min and voltage_max must enclose the nominal voltage,
// equality allowed; giving either one makes ReadNodes mark the tree as having corners.
bool Reader::Source(const toml::table& t, TreeNode& node) {
  node.kind = TreeKind::Source;
  if (!KnownKeys(t, {"voltage", "voltage_min", "voltage_max", "current_limit", "capacity_mah", "usable", "waive"},
                 "a source"))
    return false;
  if (!Required(t, "voltage", Range::Positive, node.voltage, node) ||
      !Number(t, "voltage_min", Range::Positive, node.voltageMin) ||
      !Number(t, "voltage_max", Range::Positive, node.voltageMax) ||
      !Number(t, "current_limit", Range::Positive, node.currentLimit) ||
      !Number(t, "capacity_mah", Range::Positive, node.capacityMah) || !Number(t, "usable", Range::Share, node.usable))
    return false;
  if (node.voltageMin && *node.voltageMin > node.voltage)
    return Fail(*t.get("voltage_min"), "voltage_min must not be above voltage");
  if (node.voltageMax && *node.voltageMax < node.voltage)
    return Fail(*t.get("voltage_max"), "voltage_max must not be below voltage");
  return Waivers(t, node);
}

bool Reader::Converter(const toml::table& t, TreeNode& node) {
  // The kind is read before the other keys because it decides which of them are allowed and which
  // are required.
  std::string kind;
  TomlPlace kindAt = node.place;
  if (!Text(t, "kind", kind, kindAt)) return false;
  static const std::map<std::string, TreeKind> kKinds = {
      {"ldo", TreeKind::Ldo}, {"switcher", TreeKind::Switcher}, {"switch", TreeKind::Switch}};
  if (kind.empty()) return Fail(node.place, node.name + " needs kind (\"ldo\", \"switcher\" or \"switch\")");
  if (kKinds.count(kind) == 0)
    return Fail(kindAt, "kind \"" + EscapeUnprintable(kind) + "\" is not \"ldo\", \"switcher\" or \"switch\"");
  node.kind = kKinds.at(kind);
  // The settings common to the three kinds; the lines below add those of the one kind. A new
  // setting has to be added here as well as read, or KnownKeys refuses it.
  std::set<std::string> known = {"kind", "from", "current_limit", "theta_ja", "tj_max", "off", "shutdown", "waive"};
  if (node.kind == TreeKind::Ldo) known.insert({"vout", "dropout", "quiescent"});
  if (node.kind == TreeKind::Switcher) known.insert({"vout", "efficiency", "vin_min", "vin_max"});
  if (node.kind == TreeKind::Switch) known.insert({"on_resistance", "quiescent"});
  if (!KnownKeys(t, known, "a converter of kind \"" + kind + "\"")) return false;
  // A missing `from` is not an error yet; LinkNames reports it once every node is read.
  if (!Text(t, "from", node.parentName, node.parentPlace)) return false;
  // quiescent can be read for all kinds without a case of its own: on a switcher KnownKeys has
  // already refused it.
  if (!Number(t, "current_limit", Range::Positive, node.currentLimit) ||
      !Number(t, "theta_ja", Range::NotNegative, node.thetaJa) || !Number(t, "tj_max", Range::Temperature, node.tjMax) ||
      !Number(t, "quiescent", Range::NotNegative, node.quiescent) || !Off(t, node) || !Waivers(t, node))
    return false;
  // Now the required settings of each kind. An LDO and a switcher get their output voltage here; a
  // switch has no vout and takes its parent's voltage in TreeOrder.
  switch (node.kind) {
    case TreeKind::Ldo:
      return Required(t, "vout", Range::Positive, node.voltage, node) &&
             Required(t, "dropout", Range::NotNegative, node.dropout, node);
    case TreeKind::Switcher:
      if (!Required(t, "vout", Range::Positive, node.voltage, node) || !Efficiency(t, node) ||
          !Number(t, "vin_min", Range::Positive, node.vinMin) || !Number(t, "vin_max", Range::Positive, node.vinMax))
        return false;
      if (node.vinMin && node.vinMax && *node.vinMax < *node.vinMin)
        return Fail(*t.get("vin_max"), "vin_max must not be below vin_min");
      return true;
    // Only a switch can arrive here, as kKinds yields no other kind.
    default:
      return Required(t, "on_resistance", Range::NotNegative, node.onResistance, node);
  }
}

// Builds the load's own figures as one LoadMode, then lets LoadModes spread them over the modes.
// Whether the load itself has a datafile or a current decides its kind.
bool Reader::Load(const toml::table& t, TreeNode& node, const std::string& folder) {
  if (!KnownKeys(t, {"on", "datafile", "current", "max", "vmin", "modes", "waive"}, "a load")) return false;
  LoadMode m;
  m.place = node.place;
  TomlPlace fileAt;
  if (!Text(t, "on", node.parentName, node.parentPlace) || !Text(t, "datafile", m.dataFile, fileAt)) return false;
  std::optional<double> current;
  if (!Number(t, "current", Range::NotNegative, current) || !Number(t, "max", Range::NotNegative, m.maxCurrent) ||
      !Number(t, "vmin", Range::NotNegative, node.vmin) || !Waivers(t, node))
    return false;
  // Equal when both or neither are given, as in LoadModes.
  if (m.dataFile.empty() == !current)
    return Fail(node.place, node.name + " needs either datafile or current (not both)");
  if (!current) {
    node.kind = TreeKind::DataFileLoad;
    if (m.maxCurrent) return Fail(*t.get("max"), "max goes with a fixed current, not with a datafile");
    m.dataFile = DataFilePath(m.dataFile, folder);
  } else {
    node.kind = TreeKind::CurrentLoad;
    m.current = *current;
    if (m.maxCurrent && *m.maxCurrent < m.current) return Fail(*t.get("max"), "max must not be below current");
  }
  // This entry must be in place before LoadModes runs, which takes node.modes.front() as the
  // figures for every mode without its own.
  node.modes.push_back(std::move(m));
  return LoadModes(t, node, folder);
}

// The order matters: ReadNodes picks Source, Converter or Load by the index into this list.
const char* const kTables[] = {"sources", "converters", "loads"};

// The folder of the TOML file, "" for one in the current directory.
std::string FolderOf(const std::string& path) {
  // "boards/a.toml" gives "boards" and "a.toml" gives "". For "/a.toml" the slash is at 0, where
  // substr would give "" and wrongly mean the current directory, so "/" is returned outright.
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : slash == 0 ? "/" : path.substr(0, slash);
}

// [modes.NAME] seconds = S: in the file's order, each with its share of the time.
bool ReadModes(Reader& r, const toml::table& root, PowerTree& tree) {
  // A tree without [modes] keeps this one default entry, so vectors sized by the number of modes
  // have an element 0. hasModes stays false to tell it from a tree with a single named mode.
  tree.modes.assign(1, TreeMode{});
  const toml::node* n = root.get("modes");
  if (n == nullptr) return true;
  // An empty table is refused, so past this point there is at least one mode and the total time is
  // above zero.
  if (!n->is_table() || n->as_table()->empty()) return r.Fail(*n, "modes must be a table of named modes ([modes.NAME] seconds = S)");
  std::vector<std::pair<TomlPlace, TreeMode>> found;
  for (const auto& [key, value] : *n->as_table()) {
    TreeMode m;
    m.name = std::string(key.str());
    const TomlPlace at = PlaceOf(key.source());
    if (!r.Printable(m.name, at, "the mode")) return false;
    const toml::table* t = value.as_table();
    if (t == nullptr) return r.Fail(at, "\"" + m.name + "\" must be a table ([modes." + m.name + "] seconds = S)");
    if (!r.KnownKeys(*t, {"seconds"}, "a mode")) return false;
    std::optional<double> seconds;
    if (!r.Number(*t, "seconds", Range::Positive, seconds)) return false;
    if (!seconds) return r.Fail(PlaceOf(value.source()), "mode " + m.name + " needs seconds (its time per cycle)");
    m.seconds = *seconds;
    found.push_back({PlaceOf(value.source()), m});
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first.line != b.first.line ? a.first.line < b.first.line : a.first.column < b.first.column;
  });
  double total = 0;
  for (const auto& f : found) total += f.second.seconds;
  // Each time is finite, yet very large ones can add up to infinity, which would turn the shares
  // into zeros.
  if (!std::isfinite(total)) return r.Fail(*n, "the modes' seconds add up beyond any number");
  tree.modes.clear();
  for (auto& f : found) {
    // Modes of 1 s and 9 s get the shares 0.1 and 0.9.
    f.second.share = f.second.seconds / total;
    tree.modes.push_back(f.second);
  }
  tree.hasModes = true;
  return true;
}

// Reads every node of the three tables, in the file's order, names not yet linked.
bool ReadNodes(Reader& r, const toml::table& root, PowerTree& tree) {
  // Unknown tables are refused before anything is read, so a misspelt [load.X] is not silently
  // skipped.
  for (const auto& [key, value] : root) {
    const std::string k(key.str());
    if (k != "ambient" && k != "modes" && k != "sources" && k != "converters" && k != "loads")
      return r.Fail(PlaceOf(key.source()), "\"" + EscapeUnprintable(k) + "\" is not ambient, modes, sources, converters or loads");
  }
  if (!r.Number(root, "ambient", Range::Temperature, tree.ambient) || !ReadModes(r, root, tree)) return false;
  // From here on the Reader can resolve mode names. The modes are complete by now, and the nodes
  // read below size their vectors by them.
  r.tree = &tree;
  const std::string folder = FolderOf(tree.path);
  for (int table = 0; table < 3; ++table) {
    const toml::node* n = root.get(kTables[table]);
    if (n == nullptr) continue;
    if (!n->is_table()) return r.Fail(*n, std::string(kTables[table]) + " must be a table of named nodes");
    for (const auto& [key, value] : *n->as_table()) {
      TreeNode node;
      node.name = std::string(key.str());
      // The place of the node's table, not of its key; it serves as the sort key below and in
      // messages about settings that are absent.
      node.place = PlaceOf(value.source());
      if (!r.Printable(node.name, PlaceOf(key.source()), "the name")) return false;
      if (!value.is_table())
        return r.Fail(PlaceOf(key.source()), "\"" + node.name + "\" must be a table ([" + kTables[table] + "." + node.name + "])");
      const toml::table& t = *value.as_table();
      const bool ok = table == 0 ? r.Source(t, node) : table == 1 ? r.Converter(t, node) : r.Load(t, node, folder);
      if (!ok) return false;
      if (node.voltageMin || node.voltageMax) tree.hasCorners = true;
      tree.nodes.push_back(std::move(node));
    }
  }
  // Merges the three tables into one sequence by position, so a load written between two
  // converters stays between them. TreeOrder later takes the order of siblings from this.
  std::stable_sort(tree.nodes.begin(), tree.nodes.end(), [](const TreeNode& a, const TreeNode& b) {
    return a.place.line != b.place.line ? a.place.line < b.place.line : a.place.column < b.place.column;
  });
  // Nothing in the file can be blamed for a source that is not there, so the message points at its
  // start.
  if (tree.nodes.empty() || std::none_of(tree.nodes.begin(), tree.nodes.end(), [](const TreeNode& n) { return n.kind == TreeKind::Source; }))
    return r.Fail(TomlPlace{1, 1}, "the tree has no source ([sources.NAME] with its voltage)");
  return true;
}

// Every `from` and `on` names a node that can feed it.
bool LinkNames(Reader& r, PowerTree& tree) {
  // All three tables share one set of names, since `from` and `on` do not say which table they
  // mean. A load and a converter of the same name are therefore a duplicate.
  std::map<std::string, int> index;
  for (size_t i = 0; i < tree.nodes.size(); ++i) {
    const TreeNode& n = tree.nodes[i];
    // emplace leaves the earlier entry in place when the name exists, so index[n.name] still gives
    // the first definition. The nodes are in the file's order, which makes n the later one.
    if (!index.emplace(n.name, static_cast<int>(i)).second)
      return r.Fail(n.place, "\"" + n.name + "\" is defined twice (the first at line " +
                                 std::to_string(tree.nodes[index[n.name]].place.line) + ")");
  }
  // A second pass, so that a node may name a parent that is defined further down the file.
  for (TreeNode& n : tree.nodes) {
    if (n.kind == TreeKind::Source) continue;
    const char* key = IsLoad(n.kind) ? "on" : "from";
    if (n.parentName.empty())
      return r.Fail(n.place, "\"" + n.name + "\" has no " + key + ": no path to a source");
    const auto it = index.find(n.parentName);
    if (it == index.end())
      return r.Fail(n.parentPlace, "\"" + EscapeUnprintable(n.parentName) + "\" is used but not defined");
    if (IsLoad(tree.nodes[it->second].kind))
      return r.Fail(n.parentPlace, "\"" + n.parentName + "\" is a load: it feeds nothing");
    // An index into the nodes in the file's order; it holds until TreeOrder rearranges them and
    // sets the parents anew.
    n.parent = it->second;
  }
  return true;
}

// No chain of `from` comes back to itself. A loop is reported at the `from` that
// closes it, the last of its `from`s in the file.
bool NoLoops(Reader& r, const PowerTree& tree) {
  std::vector<int> state(tree.nodes.size(), 0);  // 0 not seen, 1 on the current chain, 2 leads to a source
  for (size_t start = 0; start < tree.nodes.size(); ++start) {
    std::vector<int> chain;
    int at = static_cast<int>(start);
    // Every node has at most one parent, so the walk up is a single chain. It ends above a source,
    // where the parent is negative, or at a node already seen.
    while (at >= 0 && state[at] == 0) {
      state[at] = 1;
      chain.push_back(at);
      at = tree.nodes[at].parent;
    }
    // State 1 can only have been set on this walk, so the chain has met itself. State 2 means that
    // it joined a path already known to reach a source.
    if (at >= 0 && state[at] == 1) {
      // The chain may start outside the loop: for A from B, B from C and C from B it is A, B, C
      // and stops at B. Cutting from B leaves only B and C.
      const auto first = std::find(chain.begin(), chain.end(), at);
      const std::vector<int> loop(first, chain.end());
      int closing = loop.front();
      for (int i : loop) {
        const TomlPlace p = tree.nodes[i].parentPlace, q = tree.nodes[closing].parentPlace;
        if (p.line > q.line || (p.line == q.line && p.column > q.column)) closing = i;
      }
      std::string names;
      const auto pos = std::find(loop.begin(), loop.end(), closing) - loop.begin();
      // k runs up to the loop's size inclusive and wraps round, so the closing node's name stands
      // at both ends, as in "C -> B -> C".
      for (size_t k = 0; k <= loop.size(); ++k) names += (k ? " -> " : "") + tree.nodes[loop[(pos + k) % loop.size()]].name;
      return r.Fail(tree.nodes[closing].parentPlace, "this from closes a loop: " + names);
    }
    // Later walks stop as soon as they meet one of these, so each node is walked over only once in
    // all.
    for (int i : chain) state[i] = 2;
  }
  return true;
}

// Puts the nodes in tree order and sets the children, the depths, a switch's and a
// load's voltage.
void TreeOrder(PowerTree& tree) {
  const size_t count = tree.nodes.size();
  // The child lists are gathered first, because the loop below moves nodes out of tree.nodes and
  // their parent fields can no longer be read there.
  std::vector<std::vector<int>> below(count);  // by the file's order
  for (size_t i = 0; i < count; ++i)
    if (tree.nodes[i].parent >= 0) below[tree.nodes[i].parent].push_back(static_cast<int>(i));
  std::vector<TreeNode> ordered;
  ordered.reserve(count);
  // Depth first without recursion: a stack of (node in the file's order, its new parent).
  std::vector<std::pair<int, int>> stack;
  // Pushed in reverse, as the stack gives back the last one first: the sources then come out in
  // the file's order. The children are pushed the same way below.
  for (size_t i = count; i-- > 0;)
    if (tree.nodes[i].kind == TreeKind::Source) stack.push_back({static_cast<int>(i), -1});
  while (!stack.empty()) {
    const auto [i, parent] = stack.back();
    stack.pop_back();
    const int at = static_cast<int>(ordered.size());
    // A parent is placed before anything it feeds, so its index is always lower than its
    // children's. For the file order load L, source S, LDO U, both fed by S, the result is S, L, U
    // with parent 0 for L and U. Only nodes reached from a source get here, which is why NoLoops
    // must have passed.
    ordered.push_back(std::move(tree.nodes[i]));
    TreeNode& n = ordered.back();
    n.parent = parent;
    if (parent >= 0) {
      n.depth = ordered[parent].depth + 1;
      ordered[parent].children.push_back(at);
      // The parent's voltage is final by now, so it passes down through a row of switches: a 5 V
      // source gives 5 V to a switch and to the load behind it. This is the nominal voltage,
      // without the switch's drop.
      if (IsLoad(n.kind) || n.kind == TreeKind::Switch) n.voltage = ordered[parent].voltage;
    }
    for (size_t c = below[i].size(); c-- > 0;) stack.push_back({below[i][c], at});
  }
  tree.nodes = std::move(ordered);
}

}  // namespace

// These words appear in the html and json outputs, and the three for converters are also the ones
// the TOML `kind` accepts, so a change here shows outside the program.
const char* TreeKindName(TreeKind k) {
  switch (k) {
    case TreeKind::Source: return "source";
    case TreeKind::Ldo: return "ldo";
    case TreeKind::Switcher: return "switcher";
    case TreeKind::Switch: return "switch";
    case TreeKind::DataFileLoad: return "datafile";
    case TreeKind::CurrentLoad: return "current";
  }
  return "";
}

// Runs the stages in turn: limits, TOML parse, nodes, links, loops, tree order. On success
// `reason` is empty and the nodes are in tree order; on failure it holds the first message, and
// `tree` may be partly filled and must not be used.
bool ParsePowerTree(const std::string& text, const std::string& path, PowerTree& tree, std::string& reason) {
  Reader r{path, ""};
  tree = PowerTree{};
  tree.path = path;
  toml::table root;
  TomlPlace at;
  std::string what;
  // The limits are checked on the raw text, before toml++ gets to see it.
  if (!WithinTomlLimits(text, at, what)) {
    r.Fail(at, what);
    reason = r.reason;
    return false;
  }
  // toml++ reports a syntax error by throwing; it is turned into the same path:line:column form as
  // every other message.
  try {
    root = toml::parse(text, path);
  } catch (const toml::parse_error& e) {
    r.Fail(PlaceOf(e.source()), std::string(e.description()));
    reason = r.reason;
    return false;
  }
  // The order is needed: LinkNames works on the nodes read, NoLoops follows the parents it sets,
  // and TreeOrder would drop the nodes of a loop. The && stops at the first stage that fails.
  const bool ok = ReadNodes(r, root, tree) && LinkNames(r, tree) && NoLoops(r, tree);
  if (ok) TreeOrder(tree);
  reason = r.reason;
  return ok;
}

bool ReadPowerTree(const std::string& path, PowerTree& tree, std::string& reason) {
  std::string text;
  // When the file cannot be read, the reason is ReadTextFile's own and `tree` is left as it was.
  if (!ReadTextFile(path, text, reason)) return false;
  return ParsePowerTree(text, path, tree, reason);
}

}  // namespace vlt
