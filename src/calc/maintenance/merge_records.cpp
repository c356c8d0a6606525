// The record loop of a merge on screen: the engine merges the Merger's records
// and tells the counts after each, which are written over the counters of the
// results window (once a record is merged, so the MATCH question still shows
// the counts of the records before it). In the semi-automatic mode each match
// shows the Mergee's and the Merger's record in the interactive window and
// asks in the " MATCH " box; 'A' switches to automatic for the rest.
#include "calc/common/record_columns.h"
#include "calc/maintenance/merge_internal.h"
#include "platform/number_format.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

using interactive::kHintRow, interactive::kMarkerColumn, interactive::kMergeeRow,
    interactive::kMergerRow;
constexpr int kMarkerEnd = 78;
constexpr int kSwitchColour = 12;  // light red

// Writes a counter's new value over the 0 of its row.
void ShowCounter(Toolkit& tk, int row, int64_t value) {
  if (row != 0) WriteAt(tk, kCounterColumn, row, FormatInt(value, 1));
}

// The counters after a record was merged; those that did not change stand as they are.
void ShowCounters(Toolkit& tk, CounterRows rows, const MergeCounts& before, const MergeCounts& n) {
  ShowCounter(tk, rows.attempted, n.attempted);
  if (n.unmatched != before.unmatched) ShowCounter(tk, rows.unmatched, n.unmatched);
  const int64_t third = n.matchedQuantities + n.matchedMerged;
  if (third != before.matchedQuantities + before.matchedMerged) ShowCounter(tk, rows.third, third);
}

// A record row of the interactive window: the record's cells, or blanks for item 0.
void ShowRecord(Toolkit& tk, int row, const RecordNode& rec) {
  WriteRecordRow(tk, DataFileColumns(), row, ItemNumber(rec) != 0 ? &rec : nullptr);
}

// Blanks the hint row, the two record rows and their markers.
void ClearInteractive(Toolkit& tk) {
  GotoXY(tk, 1, kHintRow);
  ClrEol(tk);
  WriteRecordRow(tk, DataFileColumns(), kMergeeRow, nullptr);
  WriteRecordRow(tk, DataFileColumns(), kMergerRow, nullptr);
  EraseLineAfterCursor(tk, kMarkerColumn, kMergeeRow, kMarkerEnd);
  EraseLineAfterCursor(tk, kMarkerColumn, kMergerRow, kMarkerEnd);
}

// The interactive window after 'A': cleared, and the switch told on the hint row.
void ShowSwitchToAutomatic(Toolkit& tk) {
  ClearInteractive(tk);
  const uint8_t keep = TextAttr(tk);
  SetTextColour(tk, kSwitchColour);
  WriteAt(tk, 1, kHintRow, " Mode switched to AUTOMATIC. ");
  SetTextAttr(tk, keep);
}

// The question at a match: both records shown, the key read in the " MATCH " box.
MatchAnswer AskAtMatch(Toolkit& tk, const RecordNode& mergee, const RecordNode& merger) {
  ShowRecord(tk, kMergeeRow, mergee);
  ShowRecord(tk, kMergerRow, merger);
  const uint8_t answer = AskMatch(tk, true);
  if (answer == 'A') {
    ShowSwitchToAutomatic(tk);
    return MatchAnswer::SwitchToAutomatic;
  }
  if (answer == 'N' || answer == key::kEnter) return MatchAnswer::Skip;
  return MatchAnswer::Append;
}

}  // namespace

// Merges every Merger record into the Mergee in the given mode, showing the counters.
MergeCounts MergeShowingCounters(Toolkit& tk, RecordList& mergee, const RecordList& merger,
                                 MergeMode mode, CounterRows rows, int pauseMs) {
  MergeHooks hooks;
  hooks.atMatch = [&](const RecordNode& m, const RecordNode& r) { return AskAtMatch(tk, m, r); };
  hooks.merged = [&](const MergeCounts& before, const MergeCounts& now, bool stopped) {
    ShowCounters(tk, rows, before, now);
    if (!stopped && pauseMs > 0) Pause(*tk.pf, pauseMs);
  };
  const MergeResult result = MergeRecords(mergee, merger, mode, hooks);
  if (mode == MergeMode::SemiAutomatic && !result.switched) ClearInteractive(tk);
  return result.counts;
}

}  // namespace vlt
