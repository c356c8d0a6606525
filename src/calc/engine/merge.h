// Merging the records of a Merger list into a Mergee list (a DataFile's or the
// DataBase's), and what follows once a Merger is merged. Nothing here draws or
// reads a key: the semi-automatic mode asks its question at each match through
// a hook, and the counts after each record go to another, so a screen shows
// them as they change.
#pragma once
#include <cstdint>
#include <functional>

#include "calc/engine/file_state.h"

namespace vlt {

enum class MergeMode { Automatic, Combine, SemiAutomatic };

// Counted for each Merger from zero. Held wide: a merge of more than 32767 records
// still counts right.
struct MergeCounts {
  int64_t attempted = 0;          // Merger records taken in turn
  int64_t unmatched = 0;          // merged as lines: not found, or a mode-2 sum that would wrap
  int64_t matchedMerged = 0;      // merged in mode 3 although the part number was found
  int64_t matchedQuantities = 0;  // quantities combined in mode 2
};

// The answer to a match in the semi-automatic mode.
enum class MatchAnswer {
  Skip,               // the Merger record is not merged
  Append,             // appended all the same: the Mergee then holds the part number twice
  SwitchToAutomatic,  // this record and the rest are merged automatically
};

struct MergeHooks {
  // Semi-automatic mode, until it is switched: the answer at a match of the Mergee's
  // record and the Merger's. Without it every match is skipped.
  std::function<MatchAnswer(const RecordNode& mergee, const RecordNode& merger)> atMatch;
  // After each Merger record: the counts before it and now; `stopped` when memory ran
  // out while it was merged, and the merge ends there.
  std::function<void(const MergeCounts& before, const MergeCounts& now, bool stopped)> merged;
};

struct MergeResult {
  MergeCounts counts;
  bool switched = false;     // the semi-automatic mode was switched to automatic
  bool outOfMemory = false;  // the merge ended early: no memory for another record
};

// Merges every Merger record, first to last, into the Mergee in the given mode (the
// DataBase merge: automatic). A record whose part number (all 15 stored characters)
// the Mergee does not hold yet, records merged before included, is appended as a copy;
// at a match mode 1 leaves it out, mode 2 adds its quantity to the match, mode 3 asks.
MergeResult MergeRecords(RecordList& mergee, const RecordList& merger, MergeMode mode,
                         const MergeHooks& hooks = {});

// What follows a merge into a file that was empty (wasEmpty) or not.
enum class Resequencing {
  None,         // the item numbers stay as merged
  Ask,          // the user is asked (the Mergee held records before)
  AfterNotice,  // without asking, after the notice that the Merger repeated part numbers
  Always,       // without asking (a DataFile that was empty)
};
struct MergeFollowUp {
  bool recordsMerged = false;        // records were appended
  bool quantitiesCombined = false;   // nothing appended, but quantities were combined
  Resequencing resequence = Resequencing::None;
};

// Marks the Mergee changed when records were merged or quantities combined, and no
// longer empty once records were merged; says what follows.
MergeFollowUp FinishMerge(FileState& mergee, const MergeCounts& n, bool wasEmpty);

}  // namespace vlt
