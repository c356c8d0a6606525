// The power tree's skeleton of an imported schematic, as POWER.toml: a source
// per rail no part produces, a converter per regulator between rails (an LDO
// unless its library name or value says switcher, buck or boost), and a load
// per rail's DataFile. What only a datasheet gives is a placeholder the tree
// accepts with a # TODO beside it; a regulator that is also a load elsewhere
// (an MCU with an internal regulator), a second regulator of one rail and one
// that would close a loop are written as comments to review.
#pragma once
#include <string>

#include "budget/schematic/import_plan.h"

namespace vlt {

// datafileDir: the folder of the DataFiles as the TOML file's loads name it ("" when
// they stand beside it).
std::string TreeSkeleton(const ImportPlan& plan, const std::string& schematic, const std::string& datafileDir);

}  // namespace vlt
