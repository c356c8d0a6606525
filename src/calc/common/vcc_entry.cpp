// The Vcc entry: the numeric parser, then the width of the Vcc cells.
#include "calc/common/vcc_entry.h"

#include "calc/common/record_columns.h"
#include "platform/number_format.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"

namespace vlt {

bool ParseVcc(Toolkit& tk, double& value) {
  if (!ParseReal(tk, value)) return false;
  const int width = kVccCellWidth;
  if (FitsColumn(value, width)) return true;
  value = 0;
  RefuseBeep(tk);
  return false;
}

}  // namespace vlt
