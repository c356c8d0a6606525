// Reading one sheet file of a KiCad schematic: its library symbols, placed
// symbols, wires, junctions, labels and sub-sheets, without following them.
#pragma once
#include <string>

#include "budget/schematic/schematic_model.h"

namespace vlt {

// Parses text, the file at path; false with the error's file, line and reason: the
// legacy .sch format, a version older than KiCad 6, not a schematic, malformed.
bool ParseSheetFile(std::string text, const std::string& path, SheetFile& out, SchematicError& err);

}  // namespace vlt
