// The end of a merge: what was merged, told in a box over the DataFile results
// window or written into the DataBase results window, and the resequencing
// that the engine's FinishMerge says follows. A Mergee that held records is
// resequenced when the user says so; one that was empty is resequenced without
// asking, after a NOTICE when the Merger repeated part numbers (a DataBase
// only then: its merged records keep their item numbers otherwise).
#include <algorithm>
#include <string>
#include <vector>

#include "calc/maintenance/maintenance_windows.h"
#include "calc/maintenance/merge_internal.h"
#include "calc/maintenance/resequence.h"
#include "platform/number_format.h"
#include "toolkit/boxes.h"
#include "toolkit/input.h"

namespace vlt {

namespace {

constexpr int kIndent = 18;
constexpr int kNameColour = 14;  // yellow

std::string Count(int64_t n) { return FormatInt(n, 1); }

const char kSuccess[] = " MERGE OPERATION SUCCESSFULLY EXECUTED:";
const char kUnmatchedRest[] = "the above unmatched";

// " Out of n input records, " and the rest of the line.
std::string OutOf(int64_t attempted, const std::string& rest) {
  return " Out of " + Count(attempted) + " input records, " + rest;
}

// Opens a completion box, as wide as its widest line needs, and writes an empty line
// and the lines.
void OpenWithLines(Toolkit& tk, const WindowSpec& w, const std::vector<std::string>& lines) {
  size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  OpenWindow(tk, WidenedToFit(w, static_cast<int>(widest)));
  WriteLn(tk);
  for (const std::string& line : lines) WriteLn(tk, line);
}

// A blank, the name in yellow and a full stop, without ending the line.
void WriteMergeeName(Toolkit& tk, const std::string& name) {
  Write(tk, " ");
  const uint8_t keep = TextAttr(tk);
  SetTextColour(tk, kNameColour);
  Write(tk, name);
  SetTextAttr(tk, keep);
  Write(tk, ".");
}

// The lines that tell how many unmatched records went into the Mergee (its name follows).
std::vector<std::string> RecordsMergedLines(const MergeCounts& n) {
  return {kSuccess, OutOf(n.attempted, kUnmatchedRest), " records have been merged into the file"};
}

std::vector<std::string> NothingMergedLines(const MergeCounts& n) {
  return {OutOf(n.attempted, "no unmatched"), " records found, no MERGE executed."};
}

void ShowRedundantPartNumbers(Toolkit& tk) {
  ShowBox(tk, win::kMergeNotice,
          {"", " The Merger has redundant part numbers in it;",
           " only the first of each occurrence are merged",
           " into the Mergee.  Because of this, the item",
           " numbers in the Mergee are not in sequence.",
           " Since the Mergee is an empty file just filled,",
           " it is prudent to put them in sequence."},
          KeyWait(kIndent));
}

// Asks whether to resequence; Y and Enter say yes.
bool WantsResequence(Toolkit& tk) { return IsDefaultYes(AskResequence(tk)); }

// The resequencing the engine says follows the merge.
void ResequenceAfterMerge(Toolkit& tk, FileState& file, Resequencing r) {
  switch (r) {
    case Resequencing::None: return;
    case Resequencing::Ask:
      if (WantsResequence(tk)) ResequenceItemNumbers(tk, file);
      return;
    case Resequencing::AfterNotice: ShowRedundantPartNumbers(tk); break;
    case Resequencing::Always: break;
  }
  ResequenceItemNumbers(tk, file);
}

}  // namespace

int CompletionWidth(int64_t attempted) {
  return static_cast<int>(OutOf(attempted, kUnmatchedRest).size());
}

// The completion of a DataFile merge.
void CompleteDataFileMerge(Toolkit& tk, const MergeTarget& t, const MergeCounts& n,
                           bool wasEmpty) {
  HideCursor(tk);
  const MergeFollowUp f = FinishMerge(*t.file, n, wasEmpty);
  if (f.recordsMerged) {
    OpenWithLines(tk, win::kMergeCompletion, RecordsMergedLines(n));
    WriteMergeeName(tk, t.shownName);
    HitAnyKey(tk, kIndent);
    ResequenceAfterMerge(tk, *t.file, f.resequence);
  } else if (f.quantitiesCombined) {
    OpenWithLines(tk, win::kMergeCompletion,
                  {kSuccess, OutOf(n.attempted, Count(n.matchedQuantities) + " matched"),
                   " records' quantities have been merged into"});
    WriteMergeeName(tk, t.shownName);
    HitAnyKey(tk, kIndent);
  } else {
    OpenWithLines(tk, win::kNothingMerged, NothingMergedLines(n));
    HitAnyKey(tk, kIndent);
  }
}

// The completion of a DataBase merge, from row 6 of its results window (opened as wide
// as CompletionWidth asks).
void CompleteDataBaseMerge(Toolkit& tk, FileState& db, const MergeCounts& n, bool wasEmpty) {
  GotoXY(tk, 1, 6);
  const MergeFollowUp f = FinishMerge(db, n, wasEmpty);
  if (!f.recordsMerged) {
    for (const std::string& line : NothingMergedLines(n)) WriteLn(tk, line);
  } else {
    for (const std::string& line : RecordsMergedLines(n)) WriteLn(tk, line);
    WriteMergeeName(tk, "CHIP.BSE");
    ResequenceAfterMerge(tk, db, f.resequence);
  }
  HitAnyKey(tk, kIndent);
}

}  // namespace vlt
