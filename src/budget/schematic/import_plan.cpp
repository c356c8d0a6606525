// Each part is sorted once (what its own pins say worked out side by side on a large
// board, then the parts taken in order): a DNP part is listed, a part whose power output is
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
#include "budget/schematic/side_by_side.h"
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

// The rails of a part's pins of one type, in pin order, each once (views of its nets).
void RailsOf(const SchPart& p, PinType type, GroundNets& g, std::vector<const std::string*>& rails) {
  for (const PartPin& pin : p.pins)
    if (pin.type == type && g.IsRail(pin.net) &&
        std::none_of(rails.begin(), rails.end(), [&](const std::string* r) { return *r == pin.net; }))
      rails.push_back(&pin.net);
}

bool Holds(const std::vector<const std::string*>& rails, const std::string& net) {
  return std::any_of(rails.begin(), rails.end(), [&](const std::string* r) { return *r == net; });
}

// What a part's own pins say, worked out for each part apart from the others (side by side
// on a large board): the rails of its power inputs, and for a part with a power output on
// a rail, that output's rails and its supply rails. Views of the part's nets.
struct PartRails {
  std::vector<const std::string*> in, out, supply;
  std::vector<std::vector<std::string>> pinsOn;  // per rail of in: its power-input pin numbers, sorted
  bool offRail = false;                          // a power input on an unnamed net
  bool passive = false;                          // its reference is of a passive or mechanical part
  bool converter = false;
  // A chip fed from two rails, or fed from its own output too (an MCU's core from its
  // internal regulator), is a load beside the regulator it holds.
  bool alsoLoad = false;
  bool looksUp = false;  // a load to look up in the DataBase
};

PartRails RailsOfPart(const SchPart& p, const SkipRefs& skip, GroundNets& ground, std::set<std::string>& grounds) {
  PartRails r;
  RailsOf(p, PinType::PowerIn, ground, r.in);
  for (const PartPin& pin : p.pins) {
    if (pin.type != PinType::PowerIn) continue;
    if (pin.net.empty()) r.offRail = true;
    else if (ground.Of(pin.net)) grounds.insert(pin.net);
  }
  if (!p.inBom || p.dnp) return r;
  RailsOf(p, PinType::PowerOut, ground, r.out);
  if (!r.out.empty()) {
    for (const std::string* n : r.in)
      if (!Holds(r.out, *n)) r.supply.push_back(n);
    if (r.supply.empty())
      for (const PartPin& pin : p.pins)
        if (pin.type == PinType::Input && IsSupplyInputName(pin.name) && ground.IsRail(pin.net) &&
            !Holds(r.out, pin.net) && !Holds(r.supply, pin.net))
          r.supply.push_back(&pin.net);
  }
  r.converter = !r.out.empty() && !r.supply.empty();
  r.alsoLoad = r.converter && (r.supply.size() > 1 || r.supply.size() < r.in.size());
  r.looksUp = (!r.converter || r.alsoLoad) && !r.in.empty();
  if (!r.looksUp) return r;
  r.passive = RowIsPassive(p.reference, skip);
  r.pinsOn.resize(r.in.size());
  for (size_t k = 0; k < r.in.size(); ++k) {
    for (const PartPin& pin : p.pins)
      if (pin.type == PinType::PowerIn && pin.net == *r.in[k]) r.pinsOn[k].push_back(pin.number);
    std::sort(r.pinsOn[k].begin(), r.pinsOn[k].end(), ReferenceBefore);
  }
  return r;
}

// The parts' rails, in stretches side by side on a large board; the ground nets into grounds.
constexpr size_t kPartsPerStretch = 256;
constexpr size_t kLeastPartsPerThread = 1024;

std::vector<PartRails> RailsOfParts(const std::vector<SchPart>& parts, const SkipRefs& skip,
                                    std::set<std::string>& grounds, Workers* workers) {
  const size_t n = parts.size(), stretches = (n + kPartsPerStretch - 1) / kPartsPerStretch;
  std::vector<PartRails> rails(n);
  std::vector<std::set<std::string>> groundsOf(stretches);
  SideBySide(stretches, ThreadsFor(n, kLeastPartsPerThread), [&](size_t w) {
    GroundNets ground;
    for (size_t k = w * kPartsPerStretch; k < std::min(n, (w + 1) * kPartsPerStretch); ++k)
      rails[k] = RailsOfPart(parts[k], skip, ground, groundsOf[w]);
  }, workers);
  for (const std::set<std::string>& g : groundsOf) grounds.insert(g.begin(), g.end());
  return rails;
}

// The DataBase's answers, each part number, value and passiveness looked up once: a
// board holds hundreds of one chip, and each look-up reads the whole DataBase.
class LookUps {
 public:
  LookUps(const PlanRules& rules, const RecordList& dataBase) : rules_(rules), dataBase_(dataBase) {}
  // The parts outlive this: the keys are views of their texts.
  PartLookup Of(const SchPart& p, bool passive) {
    const std::string& looked = p.partNumber.empty() ? p.value : p.partNumber;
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

// The plan's lookups, one for each reference of a part to look up (parts in natural order:
// U9, U10, U11, so after the last one is where the next usually goes), and where each
// such part's is.
std::vector<PartLookup*> LookupsOfParts(const std::vector<SchPart>& parts, const std::vector<PartRails>& railsOf,
                                        std::map<std::string, PartLookup>& lookups) {
  std::vector<PartLookup*> at(parts.size(), nullptr);
  auto last = lookups.end();
  for (size_t k = 0; k < parts.size(); ++k) {
    if (!railsOf[k].looksUp) continue;
    last = lookups.emplace_hint(last == lookups.end() ? last : std::next(last), parts[k].reference, PartLookup());
    at[k] = &last->second;
  }
  return at;
}

}  // namespace

bool NamesNet(const std::string& given, const std::string& net) {
  return Lower(given) == Lower(net) || Lower(given) == Lower(RailBaseName(net));
}

bool BuildImportPlan(const std::vector<SchPart>& parts, const PlanRules& rules, const RecordList& dataBase,
                     ImportPlan& plan, std::string& reason, Workers* workers) {
  RailNets railNets;
  std::set<std::string> grounds;
  LookUps lookUps(rules, dataBase);
  auto touch = [&](const std::string& net, const std::string& ref) -> Rail& {
    RailNet& r = railNets.Of(net);
    if (r.on.empty() || r.on.back() != ref) r.on.push_back(ref);
    return r.rail;
  };
  std::vector<PartRails> railsOf = RailsOfParts(parts, rules.skip, grounds, workers);
  // The lookups' places are made beside the parts' sorting, which keeps each part's
  // look-up in part order (the loads point at them there) until both are done.
  std::vector<PartLookup*> lookupAt;
  std::vector<size_t> lookedUp;    // the parts looked up, in order
  std::vector<PartLookup> looked;  // their look-ups
  looked.reserve(parts.size());    // never moved while the loads point into it
  bool refused = false;
  auto sortParts = [&] {
    for (size_t k = 0; k < parts.size(); ++k) {
      const SchPart& p = parts[k];
      PartRails& r = railsOf[k];
      std::vector<const std::string*>& in = r.in;
      if (r.offRail)
        for (const PartPin& pin : p.pins)
          if (pin.type == PinType::PowerIn && pin.net.empty())
            plan.offRail.push_back(p.reference + " pin " + pin.number + " (" + pin.name + ")");
      if (!p.inBom) continue;
      if (p.dnp) {
        if (!in.empty()) plan.dnp.push_back(p.reference);
        continue;
      }
      if (r.converter)
        for (const std::string* o : r.out) {
          plan.converters.push_back({&p, *r.supply[0], *o, SaysSwitcher(p), r.alsoLoad});
          touch(*o, p.reference);
          touch(*r.supply[0], p.reference);
        }
      if (!r.looksUp) continue;
      const auto split = std::find_if(rules.splits.begin(), rules.splits.end(),
                                      [&](const auto& sp) { return Lower(sp.first) == Lower(p.reference); });
      if (split != rules.splits.end()) {
        const auto named = std::find_if(in.begin(), in.end(), [&](const std::string* n) { return NamesNet(split->second, *n); });
        if (named == in.end()) {
          reason = "--split " + p.reference + "=" + split->second + ": " + p.reference + " has no power input on that rail";
          refused = true;
          return;
        }
        const size_t at = static_cast<size_t>(named - in.begin());
        in = {*named};
        r.pinsOn = {std::move(r.pinsOn[at])};
      }
      lookedUp.push_back(k);
      const PartLookup& lookup = looked.emplace_back(lookUps.Of(p, r.passive));
      // A passive or mechanical part is listed and puts no rail in need of a voltage.
      if (lookup.passive) continue;
      if (in.size() > 1) {
        std::vector<std::string>& rails = plan.doubleCounted[p.reference];
        for (const std::string* n : in) rails.push_back(*n);
      }
      for (size_t j = 0; j < in.size(); ++j)
        touch(*in[j], p.reference).loads.push_back({&p, &lookup, std::move(r.pinsOn[j])});
    }
  };
  SideBySide(2, ThreadsFor(parts.size(), kLeastPartsPerThread) > 1 ? 2 : 1, [&](size_t w) {
    if (w == 0) sortParts();
    else lookupAt = LookupsOfParts(parts, railsOf, plan.lookups);
  }, workers);
  if (refused) return false;
  // A reference said twice keeps its last look-up, as the loads of both do.
  for (size_t i = 0; i < looked.size(); ++i) *lookupAt[lookedUp[i]] = std::move(looked[i]);
  for (auto& [net, r] : railNets.All())
    for (RailLoad& load : r.rail.loads) load.lookup = lookupAt[lookedUp[static_cast<size_t>(load.lookup - looked.data())]];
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
