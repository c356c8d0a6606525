// vlt-budget on a million-record DataFile: the whole run in-process (reading,
// the sums, the checks and the csv or json of every line), timed simply as the
// fastest of a few runs.
#pragma once

namespace vlt::bench {

void PrintBudgetFigures();

}  // namespace vlt::bench
