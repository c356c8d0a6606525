// The nets of a schematic as KiCad decides them. Within a sheet instance, items
// meet at equal points: pin ends, wire ends, junctions, label anchors and sheet
// pins; a wire end, junction or label on the inside of a wire joins it too.
// Across the hierarchy a hierarchical label meets the pin of its name on the
// sheet symbol that placed its instance, a local or hierarchical label every
// such label of its name in the same instance, a global label, a power symbol and a hidden power-input
// pin (by its name) every net of that name. A power symbol names its net by its
// value in files of KiCad 8 and later, by its pin's name before (as KiCad 6 and
// 7 did: a "+3.3V" symbol drawn from the library's "+3V3" is on "+3V3"). Buses are not
// followed: no power rail runs through one.
//
// A net's name is its strongest driver's: a global label, then a power pin,
// then a local label, a hierarchical label, a sheet pin. Between local names
// the one nearest the root wins, then the first in code-point order; between
// global names the first in code-point order. Local names carry their
// instance's path of sheet names ("/sub/NAME").
#pragma once
#include <string>
#include <vector>

#include "budget/schematic/schematic_model.h"
#include "budget/schematic/side_by_side.h"

namespace vlt {

struct UnitPin {
  const LibPin* pin = nullptr;
  int net = 0;  // index into Connectivity::nets
  SchPoint at;  // its place on the sheet
};

// One placed unit of a symbol in one sheet instance, with the pins it draws.
struct PlacedUnit {
  int instance = 0;  // index into Schematic::instances
  const PlacedSymbol* symbol = nullptr;
  const LibSymbol* lib = nullptr;  // null when the file lacks the library symbol
  SymbolInstance id;               // its reference and unit in that instance
  std::vector<UnitPin> pins;
};

struct Connectivity {
  std::vector<std::string> nets;  // per net its name; "" for an unnamed net
  std::vector<PlacedUnit> units;  // in the order of the instances and their files
};

// A large sheet is worked out on the threads of workers when given.
Connectivity Connect(const Schematic& s, Workers* workers = nullptr);

}  // namespace vlt
