// The record loop of a merge. Each Merger record in turn is looked up in the
// Mergee by its part number, all 15 stored characters compared as they are,
// and the first match in list order is used, records appended earlier in the
// same merge included. An index from part number to the first Mergee record
// holding it stands in for a walk of the Mergee per record; it is built once
// per Merger and kept up to date as records are appended. A merged record is a
// copy of the whole Merger record, appended at the end of the Mergee (taking
// the place of the blank record of an empty list).
//
// Mode 2 adds a matched record's quantity to the matching Mergee record; when
// the sum would not fit in the 16-bit quantity, the Merger record is appended
// as its own line instead (counted with the unmatched records, which are the
// ones merged as lines in automatic mode), so the totals stay right.
// Mode 3 asks at every match, and 'A' switches to automatic for the rest.
// The counters on screen are written once a record is merged, so the MATCH
// question still shows the counts of the records before it.
#include <cstring>

#include "calc/common/record_columns.h"
#include "calc/maintenance/merge_internal.h"
#include "calc/maintenance/part_number_index.h"
#include "platform/number_format.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

using interactive::kHintRow, interactive::kMarkerColumn, interactive::kMergeeRow,
    interactive::kMergerRow;
constexpr int kMarkerEnd = 78;
constexpr int kSwitchColour = 12;  // light red
constexpr int kQuantityMin = -32768, kQuantityMax = 32767;
constexpr int kAhead = 8;  // how far ahead the index is fetched, in records

// True for the single blank record of an empty list.
bool IsLoneBlank(const RecordList& list) {
  return list.head == list.tail && list.head != nullptr && ItemNumber(*list.head) == 0;
}

struct MergeRun {
  Toolkit& tk;
  RecordList& mergee;
  CounterRows rows;
  bool automatic;
  bool combine;
  bool switched = false;
  MergeCounts n;
  PartNumberIndex firstWithPart;  // with room for the Mergee and every Merger record appended

  // The index of the Mergee as it stands.
  void BuildIndex() {
    if (IsLoneBlank(mergee)) return;
    ForEachAhead(mergee, [&](RecordNode& m) {
      firstWithPart.Add(&m);
      return true;
    });
  }

  // Calls f for every record of list in order, until it returns false. Meanwhile the
  // index slot of the record 2 * kAhead further on is fetched, and the record that the
  // one kAhead further on finds, so a large index waits little on memory.
  template <class F>
  void ForEachAhead(const RecordList& list, F f) {
    const RecordNode* slotAhead = list.head;
    const RecordNode* recordAhead = list.head;
    for (int k = 0; k < 2 * kAhead && slotAhead != list.tail; ++k) slotAhead = slotAhead->next;
    for (int k = 0; k < kAhead && recordAhead != list.tail; ++k) recordAhead = recordAhead->next;
    for (RecordNode* r = list.head; r != nullptr; r = r->next) {
      if (slotAhead != list.tail) slotAhead = slotAhead->next;
      if (recordAhead != list.tail) recordAhead = recordAhead->next;
      firstWithPart.PrefetchSlot(slotAhead->bytes + dfr::PartNumber);
      firstWithPart.PrefetchRecord(recordAhead->bytes + dfr::PartNumber);
      if (!f(*r) || r == list.tail) break;
    }
  }

  RecordNode* FindMatch(const RecordNode& r) {
    if (IsLoneBlank(mergee)) return nullptr;
    return firstWithPart.Find(r.bytes + dfr::PartNumber);
  }

  // Writes a counter's new value over the 0 of its row.
  void ShowCounter(int row, int64_t value) {
    if (row != 0) WriteAt(tk, kCounterColumn, row, FormatInt(value, 1));
  }

  // Appends a copy of r; false when memory ran out.
  bool Append(const RecordNode& r) {
    RecordNode* added = AppendRecord(mergee);  // fills the blank record of an empty list
    if (added == nullptr) return false;
    std::memcpy(added->bytes, r.bytes, RecordSize(mergee.kind));
    firstWithPart.Add(added);
    return true;
  }

  bool AppendUnmatched(const RecordNode& r) {
    if (!Append(r)) return false;
    ++n.unmatched;
    return true;
  }

  // Mode 2: the Merger quantity added to the match, or r appended when the sum would wrap.
  bool Combine(RecordNode& match, const RecordNode& r) {
    const int sum = Quantity(match) + Quantity(r);
    if (sum < kQuantityMin || sum > kQuantityMax) return AppendUnmatched(r);
    SetQuantity(match, static_cast<int16_t>(sum));
    ++n.matchedQuantities;
    return true;
  }

  // A record row of the interactive window: the record's cells, or blanks for item 0.
  void ShowRecord(int row, const RecordNode& rec) {
    WriteRecordRow(tk, DataFileColumns(), row, ItemNumber(rec) != 0 ? &rec : nullptr);
  }

  // Blanks the hint row, the two record rows and their markers.
  void ClearInteractive() {
    GotoXY(tk, 1, kHintRow);
    ClrEol(tk);
    WriteRecordRow(tk, DataFileColumns(), kMergeeRow, nullptr);
    WriteRecordRow(tk, DataFileColumns(), kMergerRow, nullptr);
    EraseLineAfterCursor(tk, kMarkerColumn, kMergeeRow, kMarkerEnd);
    EraseLineAfterCursor(tk, kMarkerColumn, kMergerRow, kMarkerEnd);
  }

  void SwitchToAutomatic() {
    automatic = switched = true;
    ClearInteractive();
    const uint8_t keep = TextAttr(tk);
    SetTextColour(tk, kSwitchColour);
    WriteAt(tk, 1, kHintRow, " Mode switched to AUTOMATIC. ");
    SetTextAttr(tk, keep);
  }

  // Merges one Merger record; false when memory ran out.
  bool MergeOne(const RecordNode& r) {
    RecordNode* match = FindMatch(r);
    if (match == nullptr) return AppendUnmatched(r);
    if (automatic) return combine ? Combine(*match, r) : true;
    ShowRecord(kMergeeRow, *match);
    ShowRecord(kMergerRow, r);
    const uint8_t answer = AskMatch(tk, true);
    if (answer == 'A') {
      SwitchToAutomatic();
      return MergeOne(r);
    }
    if (answer == 'N' || answer == key::kEnter) return true;
    if (!Append(r)) return false;
    ++n.matchedMerged;
    return true;
  }

  // The counters after a record was merged; those that did not change stand as they are.
  void ShowCounters(const MergeCounts& before) {
    ShowCounter(rows.attempted, n.attempted);
    if (n.unmatched != before.unmatched) ShowCounter(rows.unmatched, n.unmatched);
    const int64_t third = n.matchedQuantities + n.matchedMerged;
    if (third != before.matchedQuantities + before.matchedMerged) ShowCounter(rows.third, third);
  }
};

}  // namespace

// Merges every Merger record into the Mergee in the given mode.
MergeCounts MergeRecords(Toolkit& tk, RecordList& mergee, const RecordList& merger, MergeMode mode,
                         CounterRows rows, int pauseMs) {
  MergeRun run{tk,    mergee, rows, mode != MergeMode::SemiAutomatic, mode == MergeMode::Combine,
               false, MergeCounts{},
               PartNumberIndex(static_cast<size_t>(CountNodes(mergee) + CountNodes(merger)))};
  run.BuildIndex();
  run.ForEachAhead(merger, [&](const RecordNode& r) {
    const MergeCounts before = run.n;
    ++run.n.attempted;
    const bool merged = run.MergeOne(r);
    run.ShowCounters(before);
    if (merged && pauseMs > 0) Pause(*tk.pf, pauseMs);
    return merged;
  });
  if (mode == MergeMode::SemiAutomatic && !run.switched) run.ClearInteractive();
  return run.n;
}

}  // namespace vlt
