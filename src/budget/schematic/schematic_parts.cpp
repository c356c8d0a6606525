#include "budget/schematic/schematic_parts.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "budget/schematic/side_by_side.h"

namespace vlt {

const char* const kPartNumberFields[] = {"MPN", "Manufacturer Part Number", "Part Number", "PN", "Mfr. Part #", nullptr};
const char* const kManufacturerFields[] = {"Manufacturer", "MFR", "Mfr", nullptr};

namespace {

// A sheet of this many parts per processor and more has its parts made side by side,
// in stretches of kPartsPerStretch.
constexpr size_t kLeastPartsPerThread = 1024;
constexpr size_t kPartsPerStretch = 256;

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + ('a' - 'A')) : ch; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::vector<std::string_view> Names(const char* const* names) {
  std::vector<std::string_view> out;
  for (; *names != nullptr; ++names) out.emplace_back(*names);
  return out;
}

// The first non-empty field of the names, in the names' order.
std::string FieldOf(const PlacedSymbol& sym, const std::vector<std::string_view>& names) {
  for (const std::string_view n : names)
    for (const auto& [name, value] : sym.fields)
      if (SameName(name, n) && value.find_first_not_of(" \t") != std::string_view::npos && value != "~")
        return std::string(value);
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

// Sorts items by before, a strict order: in as many pieces side by side as threads, then
// merged.
template <typename Before>
void SortSideBySide(std::vector<size_t>& items, const Before& before, size_t threads, Workers* workers) {
  const size_t n = items.size();
  auto at = [&](size_t piece) { return items.begin() + static_cast<std::ptrdiff_t>(n * piece / threads); };
  SideBySide(threads, threads, [&](size_t piece) { std::sort(at(piece), at(piece + 1), before); }, workers);
  for (size_t width = 1; width < threads; width *= 2)
    for (size_t piece = 0; piece + width < threads; piece += 2 * width)
      std::inplace_merge(at(piece), at(piece + width), at(std::min(threads, piece + 2 * width)), before);
}

// A pin on its net added to the part, unless the part has that pin number on that net already.
void AddPin(SchPart& p, PartPin pin) {
  const bool seen = std::any_of(p.pins.begin(), p.pins.end(),
                                [&](const PartPin& q) { return q.number == pin.number && q.net == pin.net; });
  if (!seen) p.pins.push_back(std::move(pin));
}

// The part a unit is of, as its first unit found gives it: fields, flags and each pin
// once.
SchPart PartOf(const PlacedUnit& u, const Connectivity& c, const std::vector<std::string_view>& partNumbers,
               const std::vector<std::string_view>& manufacturers) {
  SchPart p;
  p.reference = u.id.reference;
  p.value = u.symbol->value;
  p.lib = u.symbol->lib;
  p.partNumber = FieldOf(*u.symbol, partNumbers);
  p.manufacturer = FieldOf(*u.symbol, manufacturers);
  p.inBom = u.symbol->inBom;
  p.dnp = u.symbol->dnp;
  p.pins.reserve(u.pins.size());
  for (const UnitPin& pin : u.pins) AddPin(p, {pin.pin->number, pin.pin->name, pin.pin->type, c.nets[static_cast<size_t>(pin.net)]});
  return p;
}

}  // namespace

bool ReferenceBefore(const std::string& a, const std::string& b) { return ReferenceKey(a) < ReferenceKey(b); }

std::vector<SchPart> SchematicParts(const Connectivity& c, const std::string& field, Workers* workers) {
  const std::vector<std::string_view> partNumbers = field.empty() ? Names(kPartNumberFields) : std::vector<std::string_view>{field};
  const std::vector<std::string_view> manufacturers = Names(kManufacturerFields);
  std::vector<const PlacedUnit*> units;
  for (const PlacedUnit& u : c.units) {
    const std::string_view ref = u.id.reference;
    if (!ref.empty() && ref[0] != '#' && !(u.lib != nullptr && u.lib->power)) units.push_back(&u);
  }
  // Each unit's part is made side by side on a large sheet; the units are then sorted
  // (side by side too) and those of one reference joined in order, the first giving the
  // fields.
  std::vector<SchPart> made(units.size());
  std::vector<ReferenceKey> keys(units.size(), ReferenceKey(""));  // each part's reference, cut once
  const size_t n = units.size();
  SideBySide((n + kPartsPerStretch - 1) / kPartsPerStretch, ThreadsFor(n, kLeastPartsPerThread), [&](size_t w) {
    for (size_t k = w * kPartsPerStretch; k < std::min(n, (w + 1) * kPartsPerStretch); ++k) {
      made[k] = PartOf(*units[k], c, partNumbers, manufacturers);
      keys[k] = ReferenceKey(made[k].reference);
    }
  }, workers);
  // The units in natural order of references, those of one reference together in file
  // order: the first gives the part, the others add their pins.
  auto before = [&](size_t a, size_t b) {
    if (keys[a] < keys[b] || keys[b] < keys[a]) return keys[a] < keys[b];
    const int text = made[a].reference.compare(made[b].reference);
    return text != 0 ? text < 0 : a < b;
  };
  std::vector<size_t> byOrder(n);
  for (size_t k = 0; k < n; ++k) byOrder[k] = k;
  SortSideBySide(byOrder, before, ThreadsFor(n, kLeastPartsPerThread), workers);
  std::vector<size_t> firsts;
  bool tie = false;  // two references alike in natural order (U01 and U1)
  for (size_t i = 0; i < n; ++i) {
    const size_t k = byOrder[i];
    if (!firsts.empty() && made[firsts.back()].reference == made[k].reference) {
      for (PartPin& pin : made[k].pins) AddPin(made[firsts.back()], std::move(pin));
      continue;
    }
    tie = tie || (!firsts.empty() && !(keys[firsts.back()] < keys[k]));
    firsts.push_back(k);
  }
  if (tie) {
    // Their order is the one sorting the first units, in file order, by natural order gives.
    std::sort(firsts.begin(), firsts.end());
    std::vector<std::pair<ReferenceKey, size_t>> order;
    order.reserve(firsts.size());
    for (const size_t k : firsts) order.emplace_back(keys[k], k);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < order.size(); ++i) firsts[i] = order[i].second;
  }
  // The parts are moved once, into their order.
  std::vector<SchPart> sorted;
  sorted.reserve(firsts.size());
  for (const size_t k : firsts) sorted.push_back(std::move(made[k]));
  return sorted;
}

}  // namespace vlt
