// The two merge actions. Each is a loop of Merger cycles: the Merger prompt,
// for a DataFile the mode menu (mode 1 without asking when the Mergee is
// empty), the record loop in its results window and the completion, until the
// user leaves the prompt or the menu with an empty answer. A Merger list read
// from disk lives for one cycle. Merges already completed stay; the Mergee
// reaches the disk when the main loop saves the changed file.
#include "calc/maintenance/merge.h"

#include "calc/maintenance/merge_internal.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr int kDataFileHelpTopic = 5;
constexpr int kDataBaseHelpTopic = 12;
constexpr int kDataBasePauseMs = 10;

// One DataFile Merger merged into the slot, in its window, with its completion.
void MergeOneDataFile(Toolkit& tk, const MergeTarget& t, const RecordList& merger,
                      MergeMode mode, bool wasEmpty) {
  const CounterRows rows = mode == MergeMode::SemiAutomatic
                               ? OpenInteractiveResults(tk)
                               : OpenMergeResults(tk, FileKind::DataFile, mode, CountNodes(merger));
  const MergeCounts n = MergeShowingCounters(tk, t.file->list, merger, mode, rows, 0);
  CompleteDataFileMerge(tk, t, n, wasEmpty);
  CloseWindow(tk);
}

}  // namespace

// Merges DataFiles into slot `slot` until the user leaves.
void MergeDataFiles(Toolkit& tk, DataState& data, Slot slot) {
  FileState& file = data.File(slot);
  const FileState& other = data.File(slot == Slot::First ? Slot::Second : Slot::First);
  const MergeTarget t{FileKind::DataFile, &file, file.displayName, &other, kDataFileHelpTopic, slot};
  for (;;) {
    RecordList fromDisk;
    const RecordList* merger = AskForMerger(tk, data, t, fromDisk);
    if (merger == nullptr) return;
    const bool wasEmpty = file.isEmpty;
    MergeMode mode = MergeMode::Automatic;
    if (!wasEmpty && !AskMergeMode(tk, mode)) return;
    MergeOneDataFile(tk, t, *merger, mode, wasEmpty);
  }
}

// Merges DataBase files into the DataBase in memory until the user leaves.
void MergeDataBase(Toolkit& tk, DataState& data) {
  FileState& db = data.dataBase;
  const MergeTarget t{FileKind::DataBase, &db, db.name, nullptr, kDataBaseHelpTopic};
  for (;;) {
    RecordList fromDisk;
    const RecordList* merger = AskForMerger(tk, data, t, fromDisk);
    if (merger == nullptr) return;
    const bool wasEmpty = db.isEmpty;
    const CounterRows rows =
        OpenMergeResults(tk, FileKind::DataBase, MergeMode::Automatic, CountNodes(*merger));
    const MergeCounts n =
        MergeShowingCounters(tk, db.list, *merger, MergeMode::Automatic, rows, kDataBasePauseMs);
    CompleteDataBaseMerge(tk, db, n, wasEmpty);
  }
}

}  // namespace vlt
