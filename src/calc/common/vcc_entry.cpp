// The Vcc entry: the numeric parser, then the width of the Vcc cells.
#include "calc/common/vcc_entry.h"

#include "calc/common/record_columns.h"
#include "platform/number_format.h"
#include "toolkit/input.h"
#include "toolkit/sound.h"

namespace vlt {

std::optional<double> AcceptedVcc(Toolkit& tk, std::string_view text) {
  const Parsed<double> vcc = ParseReal(text);
  if (!EntryAccepted(tk, vcc)) return std::nullopt;
  if (FitsColumn(vcc.value, kVccCellWidth)) return vcc.value;
  RefuseBeep(tk);
  return std::nullopt;
}

}  // namespace vlt
