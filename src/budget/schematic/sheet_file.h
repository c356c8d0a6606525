// Reading one sheet file of a KiCad schematic: its library symbols, placed
// symbols, wires, junctions, labels and sub-sheets, without following them.
#pragma once
#include <string>

#include "budget/schematic/schematic_model.h"
#include "budget/schematic/side_by_side.h"

namespace vlt {

// Parses text, the file at path; false with the error's file, line and reason: the
// legacy .sch format, a version older than KiCad 6, not a schematic, malformed. A large
// sheet is read on the threads of workers when given.
bool ParseSheetFile(std::string text, const std::string& path, SheetFile& out, SchematicError& err,
                    Workers* workers = nullptr);

}  // namespace vlt
