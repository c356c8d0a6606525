// The pieces of one merge: the Merger prompt, the mode menu, the record loop
// with its results windows, and the completion boxes. A merge action is a loop
// of Merger cycles; each cycle reads one Merger, merges it and reports.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "calc/context.h"
#include "calc/engine/merge.h"

namespace vlt {

// The Mergee of a merge action and what its prompt shows.
struct MergeTarget {
  FileKind kind;
  FileState* file;        // the slot or the DataBase
  std::string shownName;  // DisplayName of the slot, or DataBaseName
  const FileState* other; // DataFile merge: the other input slot; nullptr for the DataBase
  int helpTopic;          // of the Merger prompt
  // DataFile merge: the Mergee's input slot, whose records the room estimate of the
  // Merger name's check counts.
  std::optional<Slot> slot = std::nullopt;
};

// Rows of the interactive window: the Mergee's and the Merger's record, the hint
// line, and the column of the markers after the records.
namespace interactive {
constexpr int kMergeeRow = 6, kMergerRow = 8, kHintRow = 10, kMarkerColumn = 70;
}

// The window column where the counters' values stand.
constexpr int kCounterColumn = 33;

// Window rows of the counters shown at kCounterColumn; 0 for a counter not shown.
struct CounterRows {
  int attempted, unmatched, third;  // third: matched quantities (mode 2) or matched merged (mode 3)
};

// The Merger prompt: reads names until a usable Merger is found or the user leaves.
// Returns the Merger's records (read into `fromDisk`, or the other slot's list), or
// nullptr when the prompt was left with an empty name.
const RecordList* AskForMerger(Toolkit& tk, const DataState& data, const MergeTarget& t,
                               RecordList& fromDisk);
// The mode menu; false when it was left with an empty answer.
bool AskMergeMode(Toolkit& tk, MergeMode& mode);

// The results window of an automatic DataFile merge or of the DataBase merge, with its
// counters at 0; the rows where they stand. The window is widened when the counters of
// a Merger of `mergerRecords` (or the DataBase's completion lines) would not fit.
CounterRows OpenMergeResults(Toolkit& tk, FileKind kind, MergeMode mode, int64_t mergerRecords);
// The interactive window of mode 3: grid, headings, markers, counters and hint.
CounterRows OpenInteractiveResults(Toolkit& tk);

// Merges every Merger record into the Mergee list in the given mode (the engine's
// MergeRecords), showing the counters as they change and asking at each match in
// mode 3; pauseMs after each record.
MergeCounts MergeShowingCounters(Toolkit& tk, RecordList& mergee, const RecordList& merger,
                                 MergeMode mode, CounterRows rows, int pauseMs);

// The inner width the widest completion line needs when `attempted` records were tried.
int CompletionWidth(int64_t attempted);
// The completion of a DataFile merge (boxes over the results window, resequencing).
void CompleteDataFileMerge(Toolkit& tk, const MergeTarget& t, const MergeCounts& n,
                           bool wasEmpty);
// The completion of a DataBase merge, written into its results window, which the
// key that ends it closes.
void CompleteDataBaseMerge(Toolkit& tk, FileState& db, const MergeCounts& n, bool wasEmpty);

}  // namespace vlt
