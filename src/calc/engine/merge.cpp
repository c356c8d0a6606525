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
// Mode 3 asks at every match, and a switch to automatic takes the same record
// again automatically, without counting it a second time.
#include "calc/engine/merge.h"

#include <cstring>

#include "calc/engine/part_number_index.h"

namespace vlt {

namespace {

constexpr int kQuantityMin = -32768, kQuantityMax = 32767;
constexpr int kAhead = 8;  // how far ahead the index is fetched, in records

// True for the single blank record of an empty list.
bool IsLoneBlank(const RecordList& list) {
  return list.head == list.tail && list.head != nullptr && ItemNumber(*list.head) == 0;
}

struct MergeRun {
  RecordList& mergee;
  const MergeHooks& hooks;
  bool automatic;
  bool combine;
  MergeResult result;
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

  // Appends a copy of r; false when memory ran out.
  bool Append(const RecordNode& r) {
    RecordNode* added = AppendRecord(mergee);  // fills the blank record of an empty list
    if (added == nullptr) return false;
    std::memcpy(added->bytes, r.bytes, RecordSize(mergee.kind));
    firstWithPart.Add(added);
    return true;
  }

  bool AppendCounted(const RecordNode& r, int64_t& counter) {
    if (!Append(r)) return false;
    ++counter;
    return true;
  }

  // Mode 2: the Merger quantity added to the match, or r appended when the sum would wrap.
  bool Combine(RecordNode& match, const RecordNode& r) {
    const int sum = Quantity(match) + Quantity(r);
    if (sum < kQuantityMin || sum > kQuantityMax) return AppendCounted(r, result.counts.unmatched);
    SetQuantity(match, static_cast<int16_t>(sum));
    ++result.counts.matchedQuantities;
    return true;
  }

  // Merges one Merger record; false when memory ran out.
  bool MergeOne(const RecordNode& r) {
    RecordNode* match = FindMatch(r);
    if (match == nullptr) return AppendCounted(r, result.counts.unmatched);
    if (automatic) return combine ? Combine(*match, r) : true;
    const MatchAnswer answer = hooks.atMatch ? hooks.atMatch(*match, r) : MatchAnswer::Skip;
    if (answer == MatchAnswer::SwitchToAutomatic) {
      automatic = result.switched = true;
      return MergeOne(r);
    }
    if (answer == MatchAnswer::Skip) return true;
    return AppendCounted(r, result.counts.matchedMerged);
  }
};

}  // namespace

// Merges every Merger record into the Mergee in the given mode.
MergeResult MergeRecords(RecordList& mergee, const RecordList& merger, MergeMode mode,
                         const MergeHooks& hooks) {
  MergeRun run{mergee, hooks, mode != MergeMode::SemiAutomatic, mode == MergeMode::Combine,
               MergeResult{},
               PartNumberIndex(static_cast<size_t>(CountNodes(mergee) + CountNodes(merger)))};
  run.BuildIndex();
  run.ForEachAhead(merger, [&](const RecordNode& r) {
    const MergeCounts before = run.result.counts;
    ++run.result.counts.attempted;
    const bool merged = run.MergeOne(r);
    run.result.outOfMemory = !merged;
    if (hooks.merged) hooks.merged(before, run.result.counts, !merged);
    return merged;
  });
  return run.result;
}

// Marks the Mergee and says what follows the merge.
MergeFollowUp FinishMerge(FileState& mergee, const MergeCounts& n, bool wasEmpty) {
  MergeFollowUp f;
  f.recordsMerged = n.unmatched > 0 || n.matchedMerged > 0;
  f.quantitiesCombined = !f.recordsMerged && n.matchedQuantities > 0;
  if (!f.recordsMerged) {
    mergee.isChanged = mergee.isChanged || f.quantitiesCombined;
    return f;
  }
  mergee.isChanged = true;
  mergee.isEmpty = false;
  // Fewer merged than tried into an empty Mergee: the Merger repeated part numbers, and
  // the item numbers are out of sequence. A DataBase merged into an empty one keeps the
  // Merger's item numbers otherwise.
  const bool repeated = n.unmatched < n.attempted;
  if (!wasEmpty) f.resequence = Resequencing::Ask;
  else if (repeated) f.resequence = Resequencing::AfterNotice;
  else if (mergee.list.kind == FileKind::DataFile) f.resequence = Resequencing::Always;
  return f;
}

}  // namespace vlt
