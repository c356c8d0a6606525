// The processing session of action 6: cycles of choosing DataFiles, adding
// up their records, showing the results and offering a report, until the
// user exits the selection. With one DataFile open there is one cycle and no
// selection. Each cycle has the engine compute the results of the selected
// slots, shows them and offers the report, which holds each selected slot's
// records in the same order. Files are processed in the order their numbers
// stand in the command; the walk over the command stops at its first blank
// or 0 and skips every other character but 1 and 2. Nothing here changes a
// record list.
#include <optional>
#include <vector>

#include "calc/engine/processing_cycle.h"
#include "calc/records/calculations.h"
#include "calc/processing/processing.h"
#include "calc/processing/processing_windows.h"
#include "calc/processing/results.h"
#include "calc/processing/selection.h"

namespace vlt {

namespace {

struct SessionFlags {
  bool exit = false;           // leave the processing session
  bool singleFile = false;     // only slot 1 is open: one cycle, nothing asked
  bool selectionOpen = false;  // the " Input Selection " window stays open between cycles
};

// The slots of the command in its order: each 1 or 2 up to the first blank or 0.
std::vector<Slot> SelectedSlots(const std::string& selection) {
  std::vector<Slot> slots;
  for (char ch : selection) {
    if (ch == ' ' || ch == '0') break;
    if (ch == '1' || ch == '2') slots.push_back(InputSlot(ch - '0'));
  }
  return slots;
}

// Shows the results: each slot alone, or the slots processed together.
void ShowCycleResults(Toolkit& tk, const ProcessingResults& r, const std::vector<Slot>& slots,
                      bool commonVcc) {
  if (!commonVcc) {
    for (Slot k : slots) ShowResults(tk, r, k);
  } else {
    ShowResults(tk, r, Slot::Combined);
  }
}

// Chooses the slots of a cycle; an empty command (or 0) ends the session.
std::string ChooseSelection(Toolkit& tk, const DataState& data, SessionFlags& s, bool& commonVcc) {
  std::string selection(kSelectionLength, ' ');
  commonVcc = false;
  if (data.secondSlotUnused) {
    selection[0] = '1';
    s.singleFile = true;
    return selection;
  }
  if (!s.selectionOpen) OpenWindow(tk, win::kInputSelection);
  s.selectionOpen = true;
  ParseSelection(tk, data, selection, commonVcc);
  if (selection[0] == ' ' || selection[0] == '0') {
    s.exit = true;
    CloseWindow(tk);  // " Input Selection "
  }
  return selection;
}

// One cycle: choose, calculate and show, offer the report and write it.
void RunCycle(Toolkit& tk, const DataState& data, ProcessingState& proc, SessionFlags& s,
              std::optional<Slot> roomFor) {
  ClearProcessingSums(proc);
  bool commonVcc;
  const std::string selection = ChooseSelection(tk, data, s, commonVcc);
  if (s.exit) return;
  if (commonVcc) proc.commonVcc = AskCommonVcc(tk);

  OpenWindow(tk, win::kResults);
  const std::vector<Slot> slots = SelectedSlots(selection);
  ProcessingResults& results = proc;
  results = ComputeCycle(data, slots, commonVcc ? std::optional<double>(proc.commonVcc) : std::nullopt);
  ShowCycleResults(tk, results, slots, commonVcc);
  OfferReport(tk, data, proc, slots, roomFor);
  CloseWindow(tk);  // " Output Text File "
  CloseWindow(tk);  // " Calculation Results "
}

}  // namespace

// Runs the whole processing session.
void ProcessDataFiles(Toolkit& tk, const DataState& data, ProcessingState& proc,
                      std::optional<Slot> roomFor) {
  SessionFlags s;
  proc.commonVcc = 0;
  do {
    RunCycle(tk, data, proc, s, roomFor);
  } while (!s.exit && !s.singleFile);
}

}  // namespace vlt
