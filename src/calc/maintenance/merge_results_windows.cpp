// The windows a merge runs in: the results window of an automatic DataFile
// merge or of the DataBase merge, with its counters, and the interactive
// window of the semi-automatic mode, which shows a matching Mergee record and
// Merger record in a DataFile grid above its counters.
#include <algorithm>
#include <vector>

#include "calc/records/box_lines.h"
#include "calc/common/record_columns.h"
#include "calc/maintenance/maintenance_windows.h"
#include "calc/maintenance/merge_internal.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

constexpr int kGridColour = 11;     // light cyan
constexpr int kUnitColour = 6;      // brown
constexpr int kCounterColour = 15;  // white
constexpr int kHintColour = 14;     // yellow
constexpr int kSecondSeparatorRow = 7;

const char kAttempted[] = " Attempted        merge count = 0";
const char kUnmatched[] = " Unmatched record merge count = 0";

// The cell widths of the DataFile grid.
std::vector<int> GridCells() {
  const RecordColumns& t = DataFileColumns();
  std::vector<int> widths;
  for (int i = 0; i < t.count; ++i) widths.push_back(t.columns[i].width);
  return widths;
}

}  // namespace

// The results window of an automatic merge with its counters at 0.
CounterRows OpenMergeResults(Toolkit& tk, FileKind kind, MergeMode mode, int64_t mergerRecords) {
  HideCursor(tk);
  const bool dataFile = kind == FileKind::DataFile;
  int width = kCounterColumn - 1 + static_cast<int>(FormatInt(mergerRecords, 1).size());
  if (!dataFile) width = std::max(width, CompletionWidth(mergerRecords));
  OpenWindow(tk, WidenedToFit(dataFile ? win::kDataFileMergeResults : win::kDataBaseMergeResults, width));
  WriteAt(tk, 1, 2, kAttempted);
  WriteAt(tk, 1, 3, kUnmatched);
  if (mode != MergeMode::Combine) return CounterRows{2, 3, 0};
  WriteAt(tk, 1, 4, " Matched records' quantities  = 0");
  return CounterRows{2, 3, 4};
}

// The interactive window of the semi-automatic mode.
CounterRows OpenInteractiveResults(Toolkit& tk) {
  OpenWindow(tk, win::kMergeInteractive);
  const uint8_t keep = TextAttr(tk);
  // The DataFile table with three data rows, the middle one turned into a second separator.
  DrawColumnTable(tk, DataFileColumns(), 1, 3, kUnitColour);
  SetTextColour(tk, kGridColour);
  WriteAt(tk, 1, kSecondSeparatorRow, " " + RuleLine(GridCells(), RuleKind::Middle));
  SetTextColour(tk, kUnitColour);
  WriteAt(tk, interactive::kMarkerColumn, interactive::kMergeeRow, "< MERGEE");
  WriteAt(tk, interactive::kMarkerColumn, interactive::kMergerRow, "< MERGER");
  SetTextColour(tk, kCounterColour);
  WriteAt(tk, 1, 11, kAttempted);
  WriteAt(tk, 1, 12, kUnmatched);
  WriteAt(tk, 1, 13, " Matched   record merge count = 0");
  SetTextColour(tk, kHintColour);
  WriteAt(tk, 1, interactive::kHintRow, " To shift to Automatic mode, enter 'A' at the prompt. ");
  SetTextAttr(tk, keep);
  return CounterRows{11, 12, 13};
}

}  // namespace vlt
