// Two documents compared row by row: a row of the new one that the old one
// lacks is added, one the new one lacks is removed, and one whose figure moved
// is changed, with the change in percent of the old figure ((new - old) / old
// x 100). A change grows past the limit when the figure went up by more than
// that many percent, or up from 0; an added row never does.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "budget/diff/diff_document.h"

namespace vlt {

enum class DiffFigure { Typical, Maximum, Required };
enum class DiffStatus { Changed, Added, Removed };

struct DiffChange {
  DiffStatus status = DiffStatus::Changed;
  DiffRow row;                     // as the new file has it (the old one's when removed)
  double oldValue = 0, newValue = 0;  // A; 0 where the row is not in that file
  std::optional<double> percent;   // none for a change from 0 and for a row added or removed
  bool pastLimit = false;
};

struct DiffResult {
  DiffKind kind = DiffKind::Tree;
  DiffFigure figure = DiffFigure::Required;
  std::optional<double> maxGrowth;  // percent
  bool grouped = false;             // some row has a mode or rail of its own
  bool lines = true;                // a budget's lines were compared (both files hold them)
  std::vector<DiffChange> changes;  // changed, then added, each in the new file's order; then removed
  size_t unchanged = 0, pastLimit = 0;
};

// Compares old with now. False with a reason when they are of two different kinds.
bool CompareDocuments(DiffDocument old, DiffDocument now, DiffFigure figure, std::optional<double> maxGrowth,
                      DiffResult& result, std::string& reason);
// "typical", "maximum" or "required".
const char* DiffFigureName(DiffFigure f);

}  // namespace vlt
