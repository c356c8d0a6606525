// The match box of data entry's DataBase look-up.
#include "calc/entry/part_lookup.h"

#include "platform/number_format.h"
#include "toolkit/box_endings.h"
#include "toolkit/boxes.h"
#include "toolkit/windows.h"

namespace vlt {

namespace {

constexpr FileKind kDb = FileKind::DataBase;

// A label and the record's text (as glyphs), then the end of the line.
void WriteFieldLine(Toolkit& tk, const std::string& label, const std::string& text) {
  Write(tk, label);
  WriteGlyphs(tk, text);
  WriteLn(tk);
}

}  // namespace

bool AskTransfer(Toolkit& tk, const Settings& settings, const RecordNode& found) {
  if (!settings.transferConfirm) return true;
  OpenPartNumberMatch(tk);
  WriteFieldLine(tk, " Part Number    : ", PartNumber(found));
  WriteFieldLine(tk, " Manufacturer   : ", Manufacturer(found));
  WriteLn(tk, " MAX Vcc        : " + FormatFixed(MaxVcc(found, kDb), 6, 2));
  WriteLn(tk, " TYP Icc        : " + FormatFixed(TypIcc(found, kDb), 6, 2));
  WriteLn(tk, " MAX Icc        : " + FormatFixed(MaxIcc(found, kDb), 6, 2));
  WriteLn(tk, " Number of Pins : " + FormatInt(Pins(found, kDb), 3));
  WriteLn(tk, " Parameters Okay for Transfer?");
  Write(tk, "  [DEFAULT = Y]: ");
  return IsDefaultYes(AskQuestionKey(tk));
}

}  // namespace vlt
