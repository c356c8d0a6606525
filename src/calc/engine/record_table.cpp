// The record table of text files and the totals section of the report.
// Record table: nine cells (4, 15, 12, 5, 5, 6, 6, 2 and 3 wide) behind a
// margin of six blanks, with three heading rows and an empty row at either
// end of the records. Totals: eight cells (seven of 9 and one of 7) without
// margin, four heading rows and the row of the grand sums and calculated
// values. Lines end with CR LF; each piece is returned as text.
#include "calc/engine/record_table.h"

#include <vector>

#include "calc/records/box_lines.h"
#include "calc/records/display_units.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

const std::vector<int> kRecordCells = {4, 15, 12, 5, 5, 6, 6, 2, 3};
const std::vector<int> kTotalsCells = {9, 9, 9, 9, 9, 9, 9, 7};
const std::string kMargin(6, ' ');

// The lines in order, each ended by CR LF.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A text field as a text file may hold it: control codes (0-31 and 127) become blanks,
// so no field can end a line early or send a terminal escape to whoever shows the file.
std::string BlankControlCodes(std::string s) {
  for (char& ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 32 || b == 127) ch = ' ';
  }
  return s;
}

// One record as a line of the table.
std::string RecordLine(const RecordNode& n) {
  constexpr FileKind k = FileKind::DataFile;
  return kMargin + CellLine({FormatInt(ItemNumber(n), 4), BlankControlCodes(PartNumber(n)),
                             BlankControlCodes(Manufacturer(n)),
                             FormatFixed(AssignedVcc(n), 5, 2), FormatFixed(MaxVcc(n, k), 5, 2),
                             FormatFixed(TypIcc(n, k), 6, 2), FormatFixed(MaxIcc(n, k), 6, 2),
                             FormatInt(Pins(n, k), 2), FormatInt(Quantity(n), 3)});
}

}  // namespace

// The six head lines: top rule, three heading rows, separator, empty row.
std::string RecordTableHead() {
  const std::string b4(4, ' '), b12(12, ' '), b15(15, ' ');
  return Lines(
      {kMargin + RuleLine(kRecordCells, RuleKind::Top),
          kMargin + CellLine({b4, b15, b12, "ASSGN", " MAX ", " TYP  ", " MAX  ", "  ", "   "}),
          kMargin + CellLine({b4, b15, b12, " Vcc ", " Vcc ", " Icc  ", " Icc  ", "PN", "   "}),
          kMargin + CellLine({"ITEM", "  PART NUMBER  ", "MANUFACTURER", " (V) ", " (V) ", " (mA) ",
                              " (mA) ", "# ", "QTY"}),
          kMargin + RuleLine(kRecordCells, RuleKind::Middle),
          kMargin + BlankCellLine(kRecordCells)});
}

// One line per record of the list, Head to Tail.
void AppendRecordLines(std::string& text, const RecordList& list) {
  for (const RecordNode* n = list.head; n != nullptr; n = n->next) {
    text += RecordLine(*n);
    text += "\r\n";
    if (n == list.tail) break;
  }
}

// The empty row and the bottom rule.
std::string RecordTableEnd() {
  return Lines({kMargin + BlankCellLine(kRecordCells),
                        kMargin + RuleLine(kRecordCells, RuleKind::Bottom)});
}

// The totals section: the grand sums and the shown calculated values.
std::string TotalsSection(const ProcessingResults& p) {
  const ProcessingSums& g = p.grand;
  return Lines(
      {"", "", "", "TOTALS AND CALCULATED TOTALS ARE AS FOLLOWS:", "",
          RuleLine(kTotalsCells, RuleKind::Top),
          CellLine({"  TOTAL  ", "  TOTAL  ", "  TOTAL  ", "  TOTAL  ", "   SUM   ", "   CAL   ",
                    "   CAL   ", " TOTAL "}),
          CellLine({" TYPICAL ", " MAXIMUM ", " TYPICAL ", " MAXIMUM ", "  DELTA  ", "  REQ'D  ",
                    "  REQ'D  ", "  QTY  "}),
          CellLine({" CURRENT ", " CURRENT ", "  POWER  ", "  POWER  ", " SQUARED ", " CURRENT ",
                    "  POWER  ", " CHIPS "}),
          CellLine({"   (A)   ", "   (A)   ", "   (W)   ", "   (W)   ", "   (A)   ", "   (A)   ",
                    "   (W)   ", "       "}),
          RuleLine(kTotalsCells, RuleKind::Middle),
          CellLine({FitFixed(ToUnits(g.typCurrent), 9, 3), FitFixed(ToUnits(g.maxCurrent), 9, 3),
                    FitFixed(ToUnits(g.typWattage), 9, 3), FitFixed(ToUnits(g.maxWattage), 9, 3),
                    FitFixed(ToSquaredUnits(g.deltaSquared), 9, 7),
                    FitFixed(ToUnits(p.shownCalCurrent), 9, 3),
                    FitFixed(ToUnits(p.shownCalWattage), 9, 3), FitInt(g.chips, 7)}),
          RuleLine(kTotalsCells, RuleKind::Bottom), ""});
}

// The record table of one list: head, record lines, end.
std::string RecordTable(const RecordList& list) {
  std::string text = RecordTableHead();
  AppendRecordLines(text, list);
  return text + RecordTableEnd();
}

}  // namespace vlt
