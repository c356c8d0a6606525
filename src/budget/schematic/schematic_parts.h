// The parts of a schematic as a bill of materials sees them: one per
// reference (the units of a multi-unit part together), with its fields and
// every pin it draws on its net. Power symbols, PWR_FLAGs and other virtual
// symbols (references beginning with #) are not parts.
#pragma once
#include <string>
#include <vector>

#include "budget/schematic/connectivity.h"

namespace vlt {

struct PartPin {
  std::string number, name;
  PinType type = PinType::Other;
  std::string net;  // "" on an unnamed net
};

struct SchPart {
  std::string reference, value, lib, partNumber, manufacturer;
  bool inBom = true, dnp = false;
  std::vector<PartPin> pins;  // each pin number once, in the library's order
};

// The part-number fields looked for when --field names none, in this order, in any case.
extern const char* const kPartNumberFields[];
extern const char* const kManufacturerFields[];

// Every part, in natural order of references (U2 before U10). field: the name of
// the part-number field, "" for the usual ones; a part without one takes its value. A
// large sheet's parts are made on the threads of workers when given.
std::vector<SchPart> SchematicParts(const Connectivity& c, const std::string& field, Workers* workers = nullptr);

// Natural order: the letters, then the number, then the rest.
bool ReferenceBefore(const std::string& a, const std::string& b);

}  // namespace vlt
