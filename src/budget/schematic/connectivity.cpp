// A union-find over the points of every sheet instance and over the names that
// join nets from afar (local names per instance, global names). Each driver is
// kept beside its point; once everything is joined, each set takes the name of
// its strongest driver. Wire insides are found through the wires of each
// instance kept by row (horizontal) and by column (vertical), the rare slanted
// wire by a look at each.
#include "budget/schematic/connectivity.h"

#include <algorithm>
#include <unordered_map>

namespace vlt {

namespace {

// From KiCad 8's files on a power symbol's value names its net; before, its pin's name did.
constexpr int kValueNamesPowerNet = 20231120;

enum Priority { kSheetPin = 2, kHierLabel = 3, kLocalLabel = 4, kPowerPin = 5, kGlobalLabel = 6 };

// A name as KiCad writes it in a net's name: a slash, which separates sheets there, as {slash}.
std::string NetText(const std::string& name) {
  std::string out;
  size_t from = 0;
  for (size_t at = name.find('/'); at != std::string::npos; at = name.find('/', from)) {
    out.append(name, from, at - from).append("{slash}");
    from = at + 1;
  }
  return out.append(name, from, std::string::npos);
}

struct Driver {
  int node;
  int priority;
  int depth;
  std::string name;
};

// True when driver a names a net before b.
bool Stronger(const Driver& a, const Driver& b) {
  if (a.priority != b.priority) return a.priority > b.priority;
  if (a.priority < kPowerPin && a.depth != b.depth) return a.depth < b.depth;
  return a.name < b.name;
}

struct PointKey {
  int instance;
  int64_t x, y;
  bool operator==(const PointKey& o) const { return instance == o.instance && x == o.x && y == o.y; }
};
struct PointHash {
  size_t operator()(const PointKey& k) const {
    uint64_t h = static_cast<uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(k.y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    return static_cast<size_t>(h ^ (static_cast<uint64_t>(k.instance) << 32));
  }
};

struct Span {
  int64_t from, to;  // from < to
  int node;          // one of the wire's ends
};

class Graph {
 public:
  int Node() {
    parent_.push_back(static_cast<int>(parent_.size()));
    return parent_.back();
  }
  int Point(int instance, const SchPoint& p) {
    const auto [it, added] = points_.try_emplace(PointKey{instance, p.x, p.y}, 0);
    if (added) it->second = Node();
    return it->second;
  }
  int Name(const std::string& key) {
    const auto [it, added] = names_.try_emplace(key, 0);
    if (added) it->second = Node();
    return it->second;
  }
  int Find(int a) {
    while (parent_[static_cast<size_t>(a)] != a) {
      parent_[static_cast<size_t>(a)] = parent_[static_cast<size_t>(parent_[static_cast<size_t>(a)])];
      a = parent_[static_cast<size_t>(a)];
    }
    return a;
  }
  void Join(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a != b) parent_[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
  }
  size_t size() const { return parent_.size(); }
  // Room for about this many points, so a large sheet's table is not grown step by step.
  void Reserve(size_t points) {
    parent_.reserve(points);
    points_.reserve(points);
  }

 private:
  std::vector<int> parent_;
  std::unordered_map<PointKey, int, PointHash> points_;
  std::unordered_map<std::string, int> names_;
};

// The wires of one instance, to find what lies on their inside.
struct WireIndex {
  std::unordered_map<int64_t, std::vector<Span>> rows, columns;
  std::vector<std::pair<SchWire, int>> slanted;

  void Add(const SchWire& w, int node) {
    if (w.a.y == w.b.y && w.a.x != w.b.x) rows[w.a.y].push_back({std::min(w.a.x, w.b.x), std::max(w.a.x, w.b.x), node});
    else if (w.a.x == w.b.x && w.a.y != w.b.y) columns[w.a.x].push_back({std::min(w.a.y, w.b.y), std::max(w.a.y, w.b.y), node});
    else if (!(w.a == w.b)) slanted.push_back({w, node});
  }
  // Joins p's node to every wire whose inside p lies on.
  void Touch(Graph& g, const SchPoint& p, int node) const {
    auto along = [&](const std::unordered_map<int64_t, std::vector<Span>>& m, int64_t line, int64_t at) {
      const auto it = m.find(line);
      if (it == m.end()) return;
      for (const Span& s : it->second)
        if (s.from < at && at < s.to) g.Join(node, s.node);
    };
    along(rows, p.y, p.x);
    along(columns, p.x, p.y);
    for (const auto& [w, n] : slanted) {
      const __int128 cross = static_cast<__int128>(w.b.x - w.a.x) * (p.y - w.a.y) -
                             static_cast<__int128>(w.b.y - w.a.y) * (p.x - w.a.x);
      const bool inside = std::min(w.a.x, w.b.x) <= p.x && p.x <= std::max(w.a.x, w.b.x) &&
                          std::min(w.a.y, w.b.y) <= p.y && p.y <= std::max(w.a.y, w.b.y);
      if (cross == 0 && inside && !(p == w.a) && !(p == w.b)) g.Join(node, n);
    }
  }
};

struct Builder {
  const Schematic& s;
  Graph g;
  std::vector<Driver> drivers;
  std::vector<std::vector<std::pair<std::string, int>>> hierLabels;  // per instance: name, node
  Connectivity out;
  std::vector<std::vector<int>> unitPinNodes;  // per unit: the node of each pin

  void Instance(int at) {
    const SheetInstance& inst = s.instances[static_cast<size_t>(at)];
    const SheetFile& f = s.files[static_cast<size_t>(inst.file)];
    WireIndex wires;
    std::vector<std::pair<SchPoint, int>> touching;  // wire ends, junctions, labels
    for (const SchWire& w : f.wires) {
      const int a = g.Point(at, w.a), b = g.Point(at, w.b);
      g.Join(a, b);
      wires.Add(w, a);
      touching.push_back({w.a, a});
      touching.push_back({w.b, b});
    }
    for (const SchPoint& p : f.junctions) touching.push_back({p, g.Point(at, p)});
    for (const SchLabel& l : f.labels) {
      const int n = g.Point(at, l.at);
      touching.push_back({l.at, n});
      if (l.kind == LabelKind::Global) {
        g.Join(n, g.Name("G" + l.name));
        drivers.push_back({n, kGlobalLabel, 0, NetText(l.name)});
      } else if (l.kind == LabelKind::Local) {
        g.Join(n, g.Name("L" + std::to_string(at) + "/" + l.name));
        drivers.push_back({n, kLocalLabel, inst.depth, inst.names + NetText(l.name)});
      } else {
        // Within its sheet a hierarchical label is also a local label of its name.
        g.Join(n, g.Name("L" + std::to_string(at) + "/" + l.name));
        hierLabels[static_cast<size_t>(at)].push_back({l.name, n});
        drivers.push_back({n, kHierLabel, inst.depth, inst.names + NetText(l.name)});
      }
    }
    for (const SheetSymbol& sheet : f.sheets)
      for (const SheetPin& p : sheet.pins)
        drivers.push_back({g.Point(at, p.at), kSheetPin, inst.depth + 1, inst.names + NetText(sheet.name) + "/" + NetText(p.name)});
    for (const auto& [p, n] : touching) wires.Touch(g, p, n);
    for (const PlacedSymbol& sym : f.symbols) Symbol(at, inst, f, sym);
  }

  void Symbol(int at, const SheetInstance& inst, const SheetFile& f, const PlacedSymbol& sym) {
    PlacedUnit u;
    u.instance = at;
    u.symbol = &sym;
    u.id = InstanceOf(s, inst, sym);
    const auto lib = f.lib.find(sym.lib);
    std::vector<int> nodes;
    if (lib != f.lib.end()) {
      u.lib = &lib->second;
      for (const LibPin& pin : lib->second.pins) {
        if ((pin.unit != 0 && pin.unit != u.id.unit) || (pin.body != 0 && pin.body != sym.body)) continue;
        const int n = g.Point(at, PinPlace(sym, pin.at));
        if (pin.type == PinType::PowerIn && lib->second.power) {
          const bool local = lib->second.localPower;
          const std::string& name = f.version >= kValueNamesPowerNet ? sym.value : pin.name;
          g.Join(n, g.Name(local ? "L" + std::to_string(at) + "/" + name : "G" + name));
          drivers.push_back({n, kPowerPin, local ? inst.depth : 0, local ? inst.names + NetText(name) : NetText(name)});
        } else if (pin.type == PinType::PowerIn && pin.hidden) {
          g.Join(n, g.Name("G" + pin.name));
          drivers.push_back({n, kPowerPin, 0, NetText(pin.name)});
        }
        u.pins.push_back({&pin, 0});
        nodes.push_back(n);
      }
    }
    out.units.push_back(std::move(u));
    unitPinNodes.push_back(std::move(nodes));
  }

  // Each hierarchical label joins the pin of its name on the sheet symbol of its instance.
  void Hierarchy() {
    for (size_t at = 1; at < s.instances.size(); ++at) {
      const SheetInstance& inst = s.instances[at];
      const SheetSymbol& sheet = s.files[static_cast<size_t>(s.instances[static_cast<size_t>(inst.parent)].file)]
                                     .sheets[static_cast<size_t>(inst.sheet)];
      for (const auto& [name, node] : hierLabels[at])
        for (const SheetPin& p : sheet.pins)
          if (p.name == name) g.Join(node, g.Point(inst.parent, p.at));
    }
  }

  void Name() {
    std::vector<int> best(g.size(), -1), id(g.size(), -1);
    for (size_t k = 0; k < drivers.size(); ++k) {
      int& b = best[static_cast<size_t>(g.Find(drivers[k].node))];
      if (b < 0 || Stronger(drivers[k], drivers[static_cast<size_t>(b)])) b = static_cast<int>(k);
    }
    for (size_t u = 0; u < out.units.size(); ++u)
      for (size_t k = 0; k < out.units[u].pins.size(); ++k) {
        const size_t root = static_cast<size_t>(g.Find(unitPinNodes[u][k]));
        if (id[root] < 0) {
          id[root] = static_cast<int>(out.nets.size());
          out.nets.push_back(best[root] < 0 ? std::string() : drivers[static_cast<size_t>(best[root])].name);
        }
        out.units[u].pins[k].net = id[root];
      }
  }
};

}  // namespace

Connectivity Connect(const Schematic& s) {
  Builder b{s, {}, {}, std::vector<std::vector<std::pair<std::string, int>>>(s.instances.size()), {}, {}};
  size_t points = 0, units = 0;
  for (const SheetInstance& inst : s.instances) {
    const SheetFile& f = s.files[static_cast<size_t>(inst.file)];
    points += 2 * f.wires.size() + f.junctions.size() + f.labels.size() + 2 * f.symbols.size();
    units += f.symbols.size();
  }
  b.g.Reserve(points);
  b.out.units.reserve(units);
  b.unitPinNodes.reserve(units);
  for (size_t at = 0; at < s.instances.size(); ++at) b.Instance(static_cast<int>(at));
  b.Hierarchy();
  b.Name();
  return std::move(b.out);
}

}  // namespace vlt
