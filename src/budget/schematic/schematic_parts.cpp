#include "budget/schematic/schematic_parts.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>

namespace vlt {

const char* const kPartNumberFields[] = {"MPN", "Manufacturer Part Number", "Part Number", "PN", "Mfr. Part #", nullptr};
const char* const kManufacturerFields[] = {"Manufacturer", "MFR", "Mfr", nullptr};

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The first non-empty field of the names, in the names' order.
std::string FieldOf(const PlacedSymbol& sym, const char* const* names) {
  for (; *names != nullptr; ++names)
    for (const auto& [name, value] : sym.fields)
      if (SameName(name, *names) && value.find_first_not_of(" \t") != std::string::npos && value != "~") return value;
  return "";
}

// A reference cut for natural order: the letters, the number after them, the rest.
struct ReferenceKey {
  std::string_view letters, rest;
  unsigned long long number = 0;
  explicit ReferenceKey(std::string_view r) {
    size_t i = 0;
    while (i < r.size() && !std::isdigit(static_cast<unsigned char>(r[i]))) ++i;
    letters = r.substr(0, i);
    size_t j = i;
    while (j < r.size() && std::isdigit(static_cast<unsigned char>(r[j])) && j - i < 18) number = number * 10 + (r[j++] - '0');
    rest = r.substr(j);
  }
  bool operator<(const ReferenceKey& o) const {
    if (letters != o.letters) return letters < o.letters;
    if (number != o.number) return number < o.number;
    return rest < o.rest;
  }
};

}  // namespace

bool ReferenceBefore(const std::string& a, const std::string& b) { return ReferenceKey(a) < ReferenceKey(b); }

std::vector<SchPart> SchematicParts(const Connectivity& c, const std::string& field) {
  std::unordered_map<std::string, size_t> byRef;
  std::vector<SchPart> parts;
  for (const PlacedUnit& u : c.units) {
    const std::string& ref = u.id.reference;
    if (ref.empty() || ref[0] == '#' || (u.lib != nullptr && u.lib->power)) continue;
    const auto [it, added] = byRef.try_emplace(ref, parts.size());
    if (added) {
      SchPart p;
      p.reference = ref;
      p.value = u.symbol->value;
      p.lib = u.symbol->lib;
      const char* const chosen[] = {field.c_str(), nullptr};
      p.partNumber = FieldOf(*u.symbol, field.empty() ? kPartNumberFields : chosen);
      p.manufacturer = FieldOf(*u.symbol, kManufacturerFields);
      p.inBom = u.symbol->inBom;
      p.dnp = u.symbol->dnp;
      parts.push_back(std::move(p));
    }
    SchPart& p = parts[it->second];
    for (const UnitPin& pin : u.pins) {
      const bool seen = std::any_of(p.pins.begin(), p.pins.end(), [&](const PartPin& q) {
        return q.number == pin.pin->number && q.net == c.nets[static_cast<size_t>(pin.net)];
      });
      if (!seen) p.pins.push_back({pin.pin->number, pin.pin->name, pin.pin->type, c.nets[static_cast<size_t>(pin.net)]});
    }
  }
  // Each reference is cut once, and the parts are moved once, into their order.
  std::vector<std::pair<ReferenceKey, size_t>> order;
  order.reserve(parts.size());
  for (size_t k = 0; k < parts.size(); ++k) order.emplace_back(ReferenceKey(parts[k].reference), k);
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SchPart> sorted;
  sorted.reserve(parts.size());
  for (const auto& [key, k] : order) sorted.push_back(std::move(parts[k]));
  return sorted;
}

}  // namespace vlt
