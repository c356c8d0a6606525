// Resequencing from the screen: the engine renumbers the list and marks the
// file changed, and a box tells the last item number given.
#include "calc/maintenance/resequence.h"

#include "calc/engine/resequence.h"
#include "calc/maintenance/maintenance_windows.h"
#include "platform/number_format.h"
#include "toolkit/boxes.h"

namespace vlt {

// Renumbers the list, marks the file changed and shows the confirmation box.
void ResequenceItemNumbers(Toolkit& tk, FileState& file) {
  const int16_t last = Resequence(file);
  ShowBox(tk, win::kResequenced,
          {"", " *** Item numbers resequenced ***",
           "      Last Item number = " + FormatInt(last, 2), ""},
          KeyWait(9));
}

}  // namespace vlt
