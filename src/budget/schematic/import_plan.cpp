// Each part is sorted once: a DNP part is listed, a part whose power output is
// on a rail and whose supply input is on another is a regulator, and every other
// part with power inputs on rails is a load on each of them (or, with --split,
// on the one named). Each part number and value is looked up in the DataBase once.
#include "budget/schematic/import_plan.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "budget/schematic/rail_names.h"
#include "platform/cp437.h"

namespace vlt {

namespace {

std::string Lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// Which nets are grounds, each worked out once: a board's thousands of pins are on a few nets.
class GroundNets {
 public:
  bool Of(const std::string& net) {
    const auto [it, added] = known_.try_emplace(net, false);
    if (added) it->second = IsGroundNet(net);
    return it->second;
  }
  bool IsRail(const std::string& net) { return !net.empty() && !Of(net); }

 private:
  std::unordered_map<std::string, bool> known_;
};

// Per net that is a rail: the rail, and the references of the parts on it in order (the
// views are the parts'), a reference said again at once left out.
struct RailNet {
  Rail rail;
  std::vector<std::string_view> on;
};

// The references, each once where it is first.
std::vector<std::string> Once(const std::vector<std::string_view>& refs) {
  std::unordered_set<std::string_view> seen;
  std::vector<std::string> out;
  for (const std::string_view r : refs)
    if (seen.insert(r).second) out.emplace_back(r);
  return out;
}

class RailNets {
 public:
  RailNet& Of(const std::string& net) {
    if (last_ == nullptr || last_->rail.net != net) {
      last_ = &nets_[net];
      if (last_->rail.net.empty()) last_->rail.net = net;
    }
    return *last_;
  }
  std::map<std::string, RailNet>& All() { return nets_; }

 private:
  std::map<std::string, RailNet> nets_;
  RailNet* last_ = nullptr;
};

void AddOnce(std::vector<std::string>& list, const std::string& s) {
  if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

bool IsSupplyInputName(const std::string& name) {
  const std::string n = Lower(name);
  return n == "vin" || n == "vi" || n == "in" || n == "vbus";
}

bool SaysSwitcher(const SchPart& p) {
  const std::string text = Lower(p.lib + " " + p.value);
  for (const char* word : {"switch", "buck", "boost"})
    if (text.find(word) != std::string::npos) return true;
  return false;
}

// The rails of a part's pins of one type, in pin order, into rails.
void RailsOf(const SchPart& p, PinType type, GroundNets& g, std::vector<std::string>& rails) {
  rails.clear();
  for (const PartPin& pin : p.pins)
    if (pin.type == type && g.IsRail(pin.net)) AddOnce(rails, pin.net);
}

// The DataBase's answers, each part number, value and passiveness looked up once: a
// board holds hundreds of one chip, and each look-up reads the whole DataBase.
class LookUps {
 public:
  LookUps(const PlanRules& rules, const RecordList& dataBase) : rules_(rules), dataBase_(dataBase) {}
  // The parts outlive this: the keys are views of their texts.
  PartLookup Of(const SchPart& p) {
    const std::string& looked = p.partNumber.empty() ? p.value : p.partNumber;
    const bool passive = RowIsPassive(p.reference, rules_.skip);
    const auto [it, added] = known_.try_emplace(Key{looked, p.value, passive});
    if (added) {
      PartLookup& l = it->second;
      l.looked = looked;
      l.value = p.value;
      std::string part, value;
      if (Utf8ToCp437(l.looked, part) && Utf8ToCp437(p.value, value)) l.match = MatchPart(dataBase_, rules_.map, part, value, passive);
      for (std::string& c : l.match.candidates) c = Cp437ToUtf8(c);
      l.passive = passive && l.match.record == nullptr;
    }
    return it->second;
  }

 private:
  struct Key {
    std::string_view looked, value;
    bool passive;
    bool operator==(const Key& o) const { return looked == o.looked && value == o.value && passive == o.passive; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      const std::hash<std::string_view> h;
      return h(k.looked) * 31 + h(k.value) * 2 + k.passive;
    }
  };
  const PlanRules& rules_;
  const RecordList& dataBase_;
  std::unordered_map<Key, PartLookup, KeyHash> known_;
};

// The 8.3 names of the rails' DataFiles, each once: a stem said twice ends in ~2, ~3 ...
void NameDataFiles(std::vector<Rail>& rails) {
  std::set<std::string> taken;
  for (Rail& r : rails) {
    if (r.loads.empty()) continue;
    std::string stem = RailFileStem(r.net);
    for (int k = 2; taken.count(stem) != 0; ++k) {
      const std::string tail = "~" + std::to_string(k);
      stem = RailFileStem(r.net).substr(0, 8 - tail.size()) + tail;
    }
    taken.insert(stem);
    r.datafile = stem + ".DAT";
  }
}

}  // namespace

bool NamesNet(const std::string& given, const std::string& net) {
  return Lower(given) == Lower(net) || Lower(given) == Lower(RailBaseName(net));
}

bool BuildImportPlan(const std::vector<SchPart>& parts, const PlanRules& rules, const RecordList& dataBase,
                     ImportPlan& plan, std::string& reason) {
  RailNets railNets;
  std::set<std::string> grounds;
  GroundNets ground;
  LookUps lookUps(rules, dataBase);
  auto lastLookup = plan.lookups.end();
  auto touch = [&](const std::string& net, const std::string& ref) -> Rail& {
    RailNet& r = railNets.Of(net);
    if (r.on.empty() || r.on.back() != ref) r.on.push_back(ref);
    return r.rail;
  };
  std::vector<std::string> in, out, supply;  // a part's rails, their room kept from part to part
  for (const SchPart& p : parts) {
    RailsOf(p, PinType::PowerIn, ground, in);
    for (const PartPin& pin : p.pins) {
      if (pin.type != PinType::PowerIn) continue;
      if (pin.net.empty()) plan.offRail.push_back(p.reference + " pin " + pin.number + " (" + pin.name + ")");
      else if (ground.Of(pin.net)) grounds.insert(pin.net);
    }
    if (!p.inBom) continue;
    if (p.dnp) {
      if (!in.empty()) plan.dnp.push_back(p.reference);
      continue;
    }
    RailsOf(p, PinType::PowerOut, ground, out);
    supply.clear();
    for (const std::string& r : in)
      if (std::find(out.begin(), out.end(), r) == out.end()) supply.push_back(r);
    if (supply.empty())
      for (const PartPin& pin : p.pins)
        if (pin.type == PinType::Input && IsSupplyInputName(pin.name) && ground.IsRail(pin.net) &&
            std::find(out.begin(), out.end(), pin.net) == out.end())
          AddOnce(supply, pin.net);
    const bool converter = !out.empty() && !supply.empty();
    // A chip fed from two rails, or fed from its own output too (an MCU's core from its
    // internal regulator), is a load beside the regulator it holds.
    const bool alsoLoad = converter && (supply.size() > 1 || supply.size() < in.size());
    if (converter) {
      for (const std::string& o : out) {
        plan.converters.push_back({&p, supply[0], o, SaysSwitcher(p), alsoLoad});
        touch(o, p.reference);
        touch(supply[0], p.reference);
      }
      if (!alsoLoad) continue;
    }
    if (in.empty()) continue;
    const auto split = std::find_if(rules.splits.begin(), rules.splits.end(),
                                    [&](const auto& sp) { return Lower(sp.first) == Lower(p.reference); });
    if (split != rules.splits.end()) {
      const auto named = std::find_if(in.begin(), in.end(), [&](const std::string& r) { return NamesNet(split->second, r); });
      if (named == in.end()) {
        reason = "--split " + p.reference + "=" + split->second + ": " + p.reference + " has no power input on that rail";
        return false;
      }
      in = {*named};
    }
    // Parts come in natural order (U9, U10, U11): after the last one is where the next
    // usually goes in the lookups' order too.
    const auto at = plan.lookups.emplace_hint(lastLookup == plan.lookups.end() ? lastLookup : std::next(lastLookup),
                                              p.reference, PartLookup());
    lastLookup = at;
    PartLookup& lookup = at->second;
    lookup = lookUps.Of(p);
    // A passive or mechanical part is listed and puts no rail in need of a voltage.
    if (lookup.passive) continue;
    if (in.size() > 1) plan.doubleCounted[p.reference] = in;
    for (const std::string& r : in) {
      Rail& rail = touch(r, p.reference);
      RailLoad load{&p, &lookup, {}};
      for (const PartPin& pin : p.pins)
        if (pin.type == PinType::PowerIn && pin.net == r) load.pins.push_back(pin.number);
      std::sort(load.pins.begin(), load.pins.end(), ReferenceBefore);
      rail.loads.push_back(std::move(load));
    }
  }
  for (const auto& split : rules.splits)
    if (std::none_of(parts.begin(), parts.end(), [&](const SchPart& p) { return Lower(p.reference) == Lower(split.first); })) {
      reason = "--split " + split.first + "=" + split.second + ": no part " + split.first + " in the schematic";
      return false;
    }
  for (const auto& given : rules.railVolts)
    if (std::none_of(railNets.All().begin(), railNets.All().end(), [&](const auto& r) { return NamesNet(given.first, r.first); })) {
      reason = "--rail " + given.first + "=...: no rail of that name in the schematic";
      return false;
    }
  for (auto& [net, r] : railNets.All()) {
    Rail& rail = r.rail;
    std::optional<double> v = RailVoltsFromName(net);
    for (const auto& [given, volts] : rules.railVolts)
      if (NamesNet(given, net)) v = volts;
    if (!v) plan.unresolved[net] = Once(r.on);
    else {
      rail.volts = *v;
      plan.rails.push_back(std::move(rail));
    }
  }
  std::stable_sort(plan.rails.begin(), plan.rails.end(), [](const Rail& a, const Rail& b) { return a.volts > b.volts; });
  NameDataFiles(plan.rails);
  plan.grounds.assign(grounds.begin(), grounds.end());
  return true;
}

}  // namespace vlt
