// Parts that draw no supply current: a BOM row whose every reference carries a
// designator prefix of the skip set is passive or mechanical and left out of the
// DataFile, unless the DataBase holds its value exactly.
#pragma once
#include <set>
#include <string>

namespace vlt {

using SkipRefs = std::set<std::string>;

// Resistors, capacitors, inductors, ferrites, connectors, crystals, test points, holes,
// switches, jumpers, fuses, batteries, fiducials, net ties and logos.
SkipRefs DefaultSkipRefs();
// A --skip-refs list, "R,C,..." (blanks around names ignored, any case); "" is the empty set.
SkipRefs ParseSkipRefs(const std::string& list);
// Whether the row's references are all of the set (false for a row without references).
bool RowIsPassive(const std::string& refs, const SkipRefs& skip);

}  // namespace vlt
