// The end of a merge: what was merged, told in a box over the DataFile results
// window or written into the DataBase results window, and the resequencing
// that follows. A Mergee that held records is resequenced when the user says
// so; one that was empty is resequenced without asking, after a NOTICE when
// the Merger repeated part numbers (a DataBase only then: its merged records
// keep their item numbers otherwise).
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

// " Out of n input records, " and the rest of the line.
void WriteOutOf(Toolkit& tk, int64_t attempted, const std::string& rest) {
  WriteLn(tk, " Out of " + Count(attempted) + " input records, " + rest);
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

// The lines that tell how many unmatched records went into the Mergee.
void WriteRecordsMerged(Toolkit& tk, const MergeCounts& n, const std::string& name) {
  WriteLn(tk, " MERGE OPERATION SUCCESSFULLY EXECUTED:");
  WriteOutOf(tk, n.attempted, "the above unmatched");
  WriteLn(tk, " records have been merged into the file");
  WriteMergeeName(tk, name);
}

void ShowRedundantPartNumbers(Toolkit& tk) {
  HideCursor(tk);
  OpenWindow(tk, win::kMergeNotice);
  WriteLn(tk);
  WriteLn(tk, " The Merger has redundant part numbers in it;");
  WriteLn(tk, " only the first of each occurrence are merged");
  WriteLn(tk, " into the Mergee.  Because of this, the item");
  WriteLn(tk, " numbers in the Mergee are not in sequence.");
  WriteLn(tk, " Since the Mergee is an empty file just filled,");
  Write(tk, " it is prudent to put them in sequence.");
  HitAnyKey(tk, kIndent);
}

// Asks whether to resequence; Y and Enter say yes.
bool WantsResequence(Toolkit& tk) {
  AskResequence(tk);
  return tk.answerKey == 'Y' || tk.answerKey == key::kEnter;
}

// The resequencing after records were merged.
void ResequenceAfterMerge(CalcContext& c, FileState& file, bool wasEmpty, bool noticeFirst) {
  if (!wasEmpty) {
    if (WantsResequence(c.tk)) ResequenceItemNumbers(c, file);
    return;
  }
  if (noticeFirst) ShowRedundantPartNumbers(c.tk);
  ResequenceItemNumbers(c, file);
}

}  // namespace

// The completion of a DataFile merge.
void CompleteDataFileMerge(CalcContext& c, const MergeTarget& t, const MergeCounts& n,
                           bool wasEmpty) {
  Toolkit& tk = c.tk;
  FileState& file = *t.file;
  HideCursor(tk);
  if (n.unmatched > 0 || n.matchedMerged > 0) {
    file.isChanged = true;
    OpenWindow(tk, win::kMergeCompletion);
    WriteLn(tk);
    WriteRecordsMerged(tk, n, t.shownName);
    HitAnyKey(tk, kIndent);
    ResequenceAfterMerge(c, file, wasEmpty, n.unmatched < n.attempted);
    file.isEmpty = false;
  } else if (n.matchedQuantities > 0) {
    file.isChanged = true;
    OpenWindow(tk, win::kMergeCompletion);
    WriteLn(tk);
    WriteLn(tk, " MERGE OPERATION SUCCESSFULLY EXECUTED:");
    WriteOutOf(tk, n.attempted, Count(n.matchedQuantities) + " matched");
    WriteLn(tk, " records' quantities have been merged into");
    WriteMergeeName(tk, t.shownName);
    HitAnyKey(tk, kIndent);
  } else {
    OpenWindow(tk, win::kNothingMerged);
    WriteLn(tk);
    WriteOutOf(tk, n.attempted, "no unmatched");
    WriteLn(tk, " records found, no MERGE executed.");
    HitAnyKey(tk, kIndent);
  }
}

// The completion of a DataBase merge, from row 6 of its results window.
void CompleteDataBaseMerge(CalcContext& c, const MergeCounts& n, bool wasEmpty) {
  Toolkit& tk = c.tk;
  FileState& db = c.data.dataBase;
  GotoXY(tk, 1, 6);
  if (n.unmatched == 0) {
    WriteOutOf(tk, n.attempted, "no unmatched");
    WriteLn(tk, " records found, no MERGE executed.");
  } else {
    db.isChanged = true;
    WriteRecordsMerged(tk, n, "CHIP.BSE");
    const bool repeated = n.unmatched < n.attempted;
    if (!wasEmpty || repeated) ResequenceAfterMerge(c, db, wasEmpty, repeated);
    db.isEmpty = false;
  }
  HitAnyKey(tk, kIndent);
}

}  // namespace vlt
