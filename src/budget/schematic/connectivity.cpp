// A union-find over the points of every sheet instance and over the names that
// join nets from afar (local names per instance, global names). Each driver is
// kept beside its point; once everything is joined, each set takes the name of
// its strongest driver. The pins of a large sheet are joined side by side, each
// stretch of placements in a range of nodes of its own, then across stretches.
// Wire insides are found through the wires of each instance kept by row
// (horizontal) and by column (vertical), the rare slanted wire by a look at each.
#include "budget/schematic/connectivity.h"

#include <algorithm>
#include <unordered_map>

#include "budget/schematic/side_by_side.h"

namespace vlt {

namespace {

// From KiCad 8's files on a power symbol's value names its net; before, its pin's name did.
constexpr int kValueNamesPowerNet = 20231120;

// A sheet of this many placements per processor and more has its units worked out side
// by side, in stretches of kUnitsPerStretch.
constexpr size_t kLeastUnitsPerThread = 2048;
constexpr size_t kUnitsPerStretch = 512;

enum Priority { kSheetPin = 2, kHierLabel = 3, kLocalLabel = 4, kPowerPin = 5, kGlobalLabel = 6 };

// A name as KiCad writes it in a net's name: a slash, which separates sheets there, as {slash}.
std::string NetText(std::string_view name) {
  std::string out;
  size_t from = 0;
  for (size_t at = name.find('/'); at != std::string_view::npos; at = name.find('/', from)) {
    out.append(name.substr(from, at - from)).append("{slash}");
    from = at + 1;
  }
  return out.append(name.substr(from));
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

// The node of each point of each instance: a table of open addressing, so a sheet's
// tens of thousands of points take no allocation each.
class PointTable {
 public:
  // The node at the point; added() when it is new.
  template <typename Added>
  int Find(int instance, const SchPoint& p, const Added& added) {
    if (2 * (used_ + 1) > slots_.size()) Grow(2 * (used_ + 1));
    for (size_t at = Hash(instance, p) & mask_;; at = (at + 1) & mask_) {
      Slot& s = slots_[at];
      if (s.node < 0) {
        s = {p.x, p.y, instance, added()};
        ++used_;
        return s.node;
      }
      if (s.x == p.x && s.y == p.y && s.instance == instance) return s.node;
    }
  }
  // The node at the point; -1 when there is none. Many threads may look at once.
  int At(int instance, const SchPoint& p) const {
    if (slots_.empty()) return -1;
    for (size_t at = Hash(instance, p) & mask_;; at = (at + 1) & mask_) {
      const Slot& s = slots_[at];
      if (s.node < 0) return -1;
      if (s.x == p.x && s.y == p.y && s.instance == instance) return s.node;
    }
  }
  // Room for about this many points, so a large sheet's table is not grown step by step.
  void Reserve(size_t points) {
    if (2 * points > slots_.size()) Grow(2 * points);
  }
  static size_t Hash(int instance, const SchPoint& p) {
    uint64_t h = static_cast<uint64_t>(p.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(p.y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(instance) << 32;
    return static_cast<size_t>(h ^ (h >> 29));
  }

 private:
  struct Slot {
    int64_t x = 0, y = 0;
    int instance = 0;
    int node = -1;  // -1: empty
  };
  void Grow(size_t least) {
    size_t size = 64;
    while (size < least) size *= 2;
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot());
    mask_ = size - 1;
    for (const Slot& s : old) {
      if (s.node < 0) continue;
      size_t at = Hash(s.instance, {s.x, s.y}) & mask_;
      while (slots_[at].node >= 0) at = (at + 1) & mask_;
      slots_[at] = s;
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0, used_ = 0;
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
  // n new nodes, each a set of its own; the first's index.
  int Nodes(size_t n) {
    const int first = static_cast<int>(parent_.size());
    parent_.resize(parent_.size() + n);
    for (size_t k = 0; k < n; ++k) parent_[static_cast<size_t>(first) + k] = first + static_cast<int>(k);
    return first;
  }
  int Point(int instance, const SchPoint& p) {
    return points_.Find(instance, p, [this] { return Node(); });
  }
  const PointTable& Points() const { return points_; }
  // The node of a global name.
  int Global(std::string_view name) {
    const auto known = globals_.find(name);
    return known != globals_.end() ? known->second : globals_.emplace(name, Node()).first->second;
  }
  // The node of a name local to one sheet instance.
  int Local(int instance, std::string_view name) {
    const auto [it, added] = locals_.try_emplace(std::to_string(instance) + "/" + std::string(name), 0);
    if (added) it->second = Node();
    return it->second;
  }
  // Find and Join only change the entries of the sets they meet: threads may each join
  // nodes of a range of their own at once.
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
    points_.Reserve(points);
  }

 private:
  std::vector<int> parent_;
  PointTable points_;
  // Names looked up by view, without a string made for each.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> globals_, locals_;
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

// A name a stretch's power pins name, and the first of them.
struct PowerName {
  std::string_view name;
  bool local;
  int node;
};

// A pin's point that no wire or label has, the first in its stretch.
struct FreshPoint {
  size_t hash;
  SchPoint at;
  int node;
};

// What the pins of one stretch of units found beyond the stretch, to be joined once all
// stretches are done: a wire's or a label's node, each name once, the points first met
// here, and the drivers in order.
struct PinStretch {
  std::vector<std::pair<int, int>> joins;
  std::vector<PowerName> names;
  std::vector<FreshPoint> fresh;
  std::vector<Driver> drivers;
};

struct Builder {
  const Schematic& s;
  Workers* workers;  // for a large sheet, when given
  Graph g;
  std::vector<Driver> drivers;
  std::vector<std::vector<std::pair<std::string, int>>> hierLabels;  // per instance: name, node
  Connectivity out;
  std::vector<int> pinNodes;  // the node of each pin of every unit, in order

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
        g.Join(n, g.Global(l.name));
        drivers.push_back({n, kGlobalLabel, 0, NetText(l.name)});
      } else if (l.kind == LabelKind::Local) {
        g.Join(n, g.Local(at, l.name));
        drivers.push_back({n, kLocalLabel, inst.depth, inst.names + NetText(l.name)});
      } else {
        // Within its sheet a hierarchical label is also a local label of its name.
        g.Join(n, g.Local(at, l.name));
        hierLabels[static_cast<size_t>(at)].push_back({l.name, n});
        drivers.push_back({n, kHierLabel, inst.depth, inst.names + NetText(l.name)});
      }
    }
    for (const SheetSymbol& sheet : f.sheets)
      for (const SheetPin& p : sheet.pins)
        drivers.push_back({g.Point(at, p.at), kSheetPin, inst.depth + 1, inst.names + NetText(sheet.name) + "/" + NetText(p.name)});
    for (const auto& [p, n] : touching) wires.Touch(g, p, n);
    Units(at, inst, f);
  }

  // The units of an instance's placements and their pins, worked out side by side on a
  // large sheet in stretches: each pin gets a node of its own, a stretch's pins a range
  // of nodes that its thread alone joins. What reaches beyond its stretch (a wire's or
  // a label's point, a name, a point met in another stretch too) is joined after.
  void Units(int at, const SheetInstance& inst, const SheetFile& f) {
    const size_t first = out.units.size(), n = f.symbols.size();
    const size_t stretches = (n + kUnitsPerStretch - 1) / kUnitsPerStretch, threads = ThreadsFor(n, kLeastUnitsPerThread);
    out.units.resize(first + n);
    auto units = [&](size_t w) { return std::pair(first + w * kUnitsPerStretch, first + std::min(n, (w + 1) * kUnitsPerStretch)); };
    SideBySide(stretches, threads, [&](size_t w) {
      for (size_t k = units(w).first; k < units(w).second; ++k) Unit(at, inst, f, f.symbols[k - first], out.units[k]);
    }, workers);
    std::vector<int> from(stretches);
    size_t pins = 0;
    for (size_t w = 0; w < stretches; ++w) {
      from[w] = static_cast<int>(g.size() + pins);
      for (size_t k = units(w).first; k < units(w).second; ++k) pins += out.units[k].pins.size();
    }
    const int base = g.Nodes(pins);
    for (size_t k = 0; k < pins; ++k) pinNodes.push_back(base + static_cast<int>(k));
    std::vector<PinStretch> found(stretches);
    SideBySide(stretches, threads, [&](size_t w) { Pins(at, inst, f, units(w), from[w], found[w]); }, workers);
    Meet(at, found, threads);
    for (PinStretch& p : found) {
      for (const auto& [a, b] : p.joins) g.Join(a, b);
      for (const PowerName& name : p.names) g.Join(name.node, name.local ? g.Local(at, name.name) : g.Global(name.name));
      drivers.insert(drivers.end(), std::make_move_iterator(p.drivers.begin()), std::make_move_iterator(p.drivers.end()));
    }
  }

  // A placement's reference, library symbol and the pins it draws, with their places.
  void Unit(int at, const SheetInstance& inst, const SheetFile& f, const PlacedSymbol& sym, PlacedUnit& u) const {
    u.instance = at;
    u.symbol = &sym;
    u.id = InstanceOf(s, inst, sym);
    const auto lib = f.lib.find(sym.lib);
    if (lib == f.lib.end()) return;
    u.lib = &lib->second;
    u.pins.reserve(lib->second.pins.size());
    for (const LibPin& pin : lib->second.pins)
      if ((pin.unit == 0 || pin.unit == u.id.unit) && (pin.body == 0 || pin.body == sym.body))
        u.pins.push_back({&pin, 0, PinPlace(sym, pin.at)});
  }

  // The pins of a stretch of units [range), their nodes from `node` on, at their points;
  // a power symbol's and a hidden power input's joined to the net of their name.
  void Pins(int at, const SheetInstance& inst, const SheetFile& f, std::pair<size_t, size_t> range, int node,
            PinStretch& found) {
    PointTable here;  // the points of the stretch's pins that no wire or label has
    here.Reserve(2 * (range.second - range.first));
    std::unordered_map<std::string_view, int> named[2];  // global, local: a name's first pin here
    auto power = [&](int n, std::string_view name, bool local) {
      const auto [it, added] = named[local].try_emplace(name, n);
      if (added) found.names.push_back({name, local, n});
      else g.Join(n, it->second);
    };
    for (size_t k = range.first; k < range.second; ++k) {
      const PlacedUnit& u = out.units[k];
      for (const UnitPin& p : u.pins) {
        const int n = node++;
        const int drawn = g.Points().At(at, p.at);
        if (drawn >= 0) {
          found.joins.push_back({n, drawn});
        } else {
          const int met = here.Find(at, p.at, [n] { return n; });
          if (met != n) g.Join(n, met);
          else found.fresh.push_back({PointTable::Hash(at, p.at), p.at, n});
        }
        const LibPin& pin = *p.pin;
        if (pin.type == PinType::PowerIn && u.lib->power) {
          const bool local = u.lib->localPower;
          const std::string_view name = f.version >= kValueNamesPowerNet ? u.symbol->value : std::string_view(pin.name);
          power(n, name, local);
          found.drivers.push_back({n, kPowerPin, local ? inst.depth : 0, local ? inst.names + NetText(name) : NetText(name)});
        } else if (pin.type == PinType::PowerIn && pin.hidden) {
          power(n, pin.name, false);
          found.drivers.push_back({n, kPowerPin, 0, NetText(pin.name)});
        }
      }
    }
  }

  // Joins the pins of different stretches that meet at a point no wire or label has:
  // the points shared out by their hash, each share looked over by one thread.
  void Meet(int at, const std::vector<PinStretch>& found, size_t threads) {
    if (found.size() < 2) return;
    size_t points = 0;
    for (const PinStretch& p : found) points += p.fresh.size();
    std::vector<std::vector<std::pair<int, int>>> joins(threads);
    SideBySide(threads, threads, [&](size_t share) {
      PointTable seen;
      seen.Reserve(points / threads);
      for (const PinStretch& p : found)
        for (const FreshPoint& q : p.fresh) {
          if ((q.hash >> 32) % threads != share) continue;
          const int first = seen.Find(at, q.at, [&q] { return q.node; });
          if (first != q.node) joins[share].push_back({q.node, first});
        }
    }, workers);
    for (const auto& share : joins)
      for (const auto& [a, b] : share) g.Join(a, b);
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
    size_t pin = 0;
    for (size_t u = 0; u < out.units.size(); ++u)
      for (size_t k = 0; k < out.units[u].pins.size(); ++k) {
        const size_t root = static_cast<size_t>(g.Find(pinNodes[pin++]));
        if (id[root] < 0) {
          id[root] = static_cast<int>(out.nets.size());
          out.nets.push_back(best[root] < 0 ? std::string() : drivers[static_cast<size_t>(best[root])].name);
        }
        out.units[u].pins[k].net = id[root];
      }
  }
};

}  // namespace

Connectivity Connect(const Schematic& s, Workers* workers) {
  Builder b{s, workers, {}, {}, std::vector<std::vector<std::pair<std::string, int>>>(s.instances.size()), {}, {}};
  size_t points = 0, units = 0;
  for (const SheetInstance& inst : s.instances) {
    const SheetFile& f = s.files[static_cast<size_t>(inst.file)];
    points += 2 * f.wires.size() + f.junctions.size() + f.labels.size() + 2 * f.symbols.size();
    units += f.symbols.size();
  }
  b.g.Reserve(points);
  b.out.units.reserve(units);
  b.pinNodes.reserve(points);
  for (size_t at = 0; at < s.instances.size(); ++at) b.Instance(static_cast<int>(at));
  b.Hierarchy();
  b.Name();
  return std::move(b.out);
}

}  // namespace vlt
