/*
 * Renders a finished ImportPlan as a text report, as a JSON document and as a list of problem
 * lines, reading the plan without changing it. All three sort the lookups that found no record
 * through Unplaced, so they agree on which references are unmatched and which ambiguous. The two
 * plain-text forms escape what is unprintable, while the JSON takes the strings as they are and
 * leaves quoting to the library. Loads and converters hold pointers, so the parts and the DataBase
 * records must outlive the plan's use here.
 */
#include "budget/schematic/import_plan_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "budget/escape_unprintable.h"
#include "calc/records/records.h"
#include "platform/cp437.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

using Json = nlohmann::ordered_json;

// Appends text with what is unprintable escaped; most texts are plain ASCII and go in as they are.
void AppendEscaped(std::string& out, const std::string& text) {
  // A byte of 0x80 or more fails this test whether char is signed (it is negative) or unsigned (it
  // is above 0x7E), so non-ASCII text goes to EscapeUnprintable.
  if (std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; })) out += text;
  else out += EscapeUnprintable(text);
}

std::string List(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& s : items) {
    if (!text.empty()) text += ", ";
    AppendEscaped(text, s);
  }
  return text.empty() ? "none" : text;
}

// Trailing zeros go only while a point is left: "3.300" becomes "3.3", "10.000" loses its zeros
// and then the point, and the loop stops at "10" with its own zero kept.
std::string Volts(double v) {
  std::string s = FormatFixed(v, 0, 3);
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) s.pop_back();
  return s + " V";
}

// DataBase text is CP437 and may end in spaces: these are cut first, then the rest is converted to
// the UTF-8 the reports use.
std::string RecordPart(const RecordNode& r) {
  std::string p = PartNumber(r);
  while (!p.empty() && p.back() == ' ') p.pop_back();
  return Cp437ToUtf8(p);
}

// The references of the loads left unplaced, each list in natural order: no match, several, passive.
struct Unplaced {
  std::vector<std::string> unmatched, ambiguous, passive;
  // Passive is tested first because such a lookup has no record either and would otherwise count
  // as unmatched. A lookup with a record goes in no list, and a part on several rails appears
  // once, the lookups being keyed by reference.
  explicit Unplaced(const ImportPlan& plan) {
    for (const auto& [ref, l] : plan.lookups) {
      if (l.passive) passive.push_back(ref);
      else if (l.match.record == nullptr) (l.match.candidates.empty() ? unmatched : ambiguous).push_back(ref);
    }
    // The map gives plain string order, "U10" before "U9".
    for (auto* list : {&unmatched, &ambiguous, &passive}) std::sort(list->begin(), list->end(), ReferenceBefore);
  }
};

// The DataBase part numbers of the records, each made once: a board's loads are often one chip.
class RecordParts {
 public:
  // Keyed by the record's address, so the records must stay where they are while this lives. The
  // returned reference stays good when later records are added, as an unordered_map does not move
  // its elements.
  const std::string& Of(const RecordNode& r) {
    const auto [it, added] = known_.try_emplace(&r);
    if (added) it->second = RecordPart(r);
    return it->second;
  }

 private:
  std::unordered_map<const RecordNode*, std::string> known_;
};

// The tests run in Unplaced's order, a record first, then candidates, then unmatched. Passive
// needs no branch: BuildImportPlan makes no load of a passive part.
void AppendLoadLine(std::string& out, const RailLoad& load, RecordParts& parts) {
  const PartLookup& l = *load.lookup;
  out += "  ";
  AppendEscaped(out, load.part->reference);
  out += "  value \"";
  AppendEscaped(out, load.part->value);
  out += "\"  ";
  if (l.match.record != nullptr) {
    out += "part ";
    AppendEscaped(out, parts.Of(*l.match.record));
    out.append(" (").append(l.match.rule).append(")");
  } else if (!l.match.candidates.empty()) {
    out.append("ambiguous: ").append(List(l.match.candidates));
  } else {
    out += "unmatched (part number \"";
    AppendEscaped(out, l.looked);
    out += "\")";
  }
  out += "  pins ";
  for (size_t k = 0; k < load.pins.size(); ++k) {
    if (k > 0) out += ',';
    AppendEscaped(out, load.pins[k]);
  }
  out += '\n';
}

}  // namespace

std::string ImportPlanText(const ImportPlan& plan, const std::string& schematic, const std::string& dir, bool dryRun) {
  // The count covers only rails with a voltage. A dry run is tested first, so it says so even when
  // rails are unresolved; those are still listed further down.
  std::string out = EscapeUnprintable(schematic) + ": " + std::to_string(plan.rails.size()) + " rails" +
                    (dryRun                    ? ", dry run, nothing written\n"
                     : !plan.unresolved.empty() ? ", nothing written: rails without a voltage\n"
                                                : ", DataFiles in " + EscapeUnprintable(dir) + "\n");
  RecordParts parts;
  for (const Rail& r : plan.rails) {
    // A rail without loads, such as one only regulators touch, has no DataFile name but is still
    // listed.
    out += "RAIL " + EscapeUnprintable(r.net) + "  " + Volts(r.volts) + "  " + (r.datafile.empty() ? "no chip on it, no DataFile" : r.datafile) + "\n";
    for (const RailLoad& load : r.loads) AppendLoadLine(out, load, parts);
  }
  out += "GROUNDS " + List(plan.grounds) + "\n";
  out += "REGULATORS\n";
  // A regulator with two output rails has two converters, hence two lines.
  for (const Converter& c : plan.converters)
    out += "  " + EscapeUnprintable(c.part->reference) + "  " + EscapeUnprintable(c.from) + " -> " + EscapeUnprintable(c.to) + "  " +
           (c.switcher ? "switcher" : "ldo") + (c.alsoLoad ? "  (also a load: its converter left as a comment)" : "") + "\n";
  if (plan.converters.empty()) out += "  none\n";
  out += "COUNTED ON EACH OF ITS RAILS (its DataBase current is the whole chip's; --split REF=RAIL keeps it on one)\n";
  for (const auto& [ref, rails] : plan.doubleCounted) out += "  " + EscapeUnprintable(ref) + "  " + List(rails) + "\n";
  if (plan.doubleCounted.empty()) out += "  none\n";
  out += "UNRESOLVED RAILS\n";
  for (const auto& [net, refs] : plan.unresolved)
    out += "  " + EscapeUnprintable(net) + "  " + List(refs) + "  (--rail " + EscapeUnprintable(net) + "=VOLTS)\n";
  if (plan.unresolved.empty()) out += "  none\n";
  const Unplaced unplaced(plan);
  out += "UNMATCHED " + List(unplaced.unmatched) + "\n";
  out += "AMBIGUOUS " + List(unplaced.ambiguous) + "\n";
  out += "PASSIVE/MECHANICAL, LEFT OUT " + List(unplaced.passive) + "\n";
  out += "DNP " + List(plan.dnp) + "\n";
  // Unlike the headings above, this one is left out when there is nothing under it.
  if (!plan.offRail.empty()) out += "POWER INPUTS ON UNNAMED NETS, NOT COUNTED " + List(plan.offRail) + "\n";
  return out;
}

std::string ImportPlanJson(const ImportPlan& plan, const std::string& schematic) {
  // Started as an array because a default Json is null and, left empty, would be written as null
  // instead of [].
  Json rails = Json::array();
  for (const Rail& r : plan.rails) {
    Json parts = Json::array();
    for (const RailLoad& load : r.loads) {
      const PartLookup& l = *load.lookup;
      // Both arms are wrapped in Json since a string and nullptr share no type; null marks a load
      // without a record, whether unmatched or ambiguous.
      parts.push_back({{"reference", load.part->reference},
                       {"value", load.part->value},
                       {"part", l.match.record != nullptr ? Json(RecordPart(*l.match.record)) : Json(nullptr)},
                       {"pins", load.pins}});
    }
    rails.push_back({{"net", r.net}, {"volts", r.volts},
                     {"datafile", r.datafile.empty() ? Json(nullptr) : Json(r.datafile)}, {"parts", parts}});
  }
  Json unresolved = Json::array(), unmatched = Json::array(), ambiguous = Json::array(), twice = Json::array(),
       converters = Json::array();
  // The library turns a list of pairs that each begin with a string into an object, so each push
  // adds one object with named keys.
  for (const auto& [net, refs] : plan.unresolved) unresolved.push_back({{"net", net}, {"references", refs}});
  const Unplaced unplaced(plan);
  for (const std::string& ref : unplaced.unmatched) {
    // The reference came from this same map, so at() finds it.
    const PartLookup& l = plan.lookups.at(ref);
    unmatched.push_back({{"reference", ref}, {"value", l.value}, {"part", l.looked}});
  }
  for (const std::string& ref : unplaced.ambiguous)
    ambiguous.push_back({{"reference", ref}, {"value", plan.lookups.at(ref).value}, {"part", plan.lookups.at(ref).looked}, {"candidates", plan.lookups.at(ref).match.candidates}});
  for (const auto& [ref, rs] : plan.doubleCounted) twice.push_back({{"reference", ref}, {"rails", rs}});
  for (const Converter& c : plan.converters)
    converters.push_back({{"reference", c.part->reference}, {"from", c.from}, {"to", c.to},
                          {"kind", c.switcher ? "switcher" : "ldo"}, {"also_load", c.alsoLoad}});
  const Json j = {{"schematic", schematic}, {"rails", rails}, {"grounds", plan.grounds}, {"unresolved", unresolved},
                  {"unmatched", unmatched}, {"ambiguous", ambiguous}, {"left_out_passive", unplaced.passive},
                  {"dnp", plan.dnp}, {"double_counted", twice}, {"converters", converters}};
  // Non-ASCII text is written as UTF-8, and invalid bytes become the replacement character; the
  // default handler would throw on them.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Empty when each rail has a voltage and no part is unmatched or ambiguous. Passive and DNP parts
// and power inputs on unnamed nets are not reported here, only in the text report or the JSON.
std::string ImportPlanProblems(const ImportPlan& plan) {
  std::string err;
  for (const auto& [net, refs] : plan.unresolved)
    err += "vlt-budget: rail " + EscapeUnprintable(net) + " (" + List(refs) + "): its name gives no voltage: add --rail " +
           EscapeUnprintable(net) + "=VOLTS\n";
  const Unplaced unplaced(plan);
  for (const std::string& ref : unplaced.unmatched)
    err += "vlt-budget: no DataBase match: " + EscapeUnprintable(ref) + "  part number \"" + EscapeUnprintable(plan.lookups.at(ref).looked) + "\"\n";
  for (const std::string& ref : unplaced.ambiguous)
    err += "vlt-budget: ambiguous, not imported: " + EscapeUnprintable(ref) + "  candidates " + List(plan.lookups.at(ref).match.candidates) + "\n";
  return err;
}

}  // namespace vlt
