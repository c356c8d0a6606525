// vlt-budget import of a KiCad schematic: every sheet read, the nets found,
// one DataFile per supply rail (its chips found in the DataBase by the BOM
// import's rules, the rail's voltage its ASSIGNED Vcc), the report, and with
// --tree the power tree's skeleton. Everything is read and worked out first:
// a refusal (exit 2) or a rail without a voltage (exit 3) writes nothing.
#pragma once
#include <string>

#include "budget/budget_context.h"

namespace vlt {

// Whether import reads path as a schematic: a name ending in .kicad_sch (or .sch, the
// legacy format it refuses with advice), in any case.
bool IsSchematicPath(const std::string& path);

int RunSchematicImport(BudgetContext& c);

}  // namespace vlt
