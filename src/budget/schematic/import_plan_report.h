// What a schematic import did, as text for the user and as json for a job:
// per rail its voltage, DataFile and chips with the DataBase part each became,
// then grounds, regulators, chips counted on two rails, rails without a
// voltage, and the chips not written (unmatched, ambiguous, passive, DNP).
#pragma once
#include <string>

#include "budget/schematic/import_plan.h"

namespace vlt {

// The text; its first line says where the DataFiles went, or why nothing was written.
std::string ImportPlanText(const ImportPlan& plan, const std::string& schematic, const std::string& dir, bool dryRun);
std::string ImportPlanJson(const ImportPlan& plan, const std::string& schematic);
// The lines of standard error: chips without a DataBase match, ambiguous ones, and each
// rail without a voltage with the --rail option that gives it one.
std::string ImportPlanProblems(const ImportPlan& plan);

}  // namespace vlt
