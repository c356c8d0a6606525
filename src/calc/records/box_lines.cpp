// Rules and cell lines of the single-line box tables.
#include "calc/records/box_lines.h"

namespace vlt {

// The rule of a table with these cell widths.
std::string RuleLine(const std::vector<int>& widths, RuleKind kind) {
  static const uint8_t kChars[3][3] = {
      {cp437::kTopLeft, cp437::kTopJoin, cp437::kTopRight},
      {cp437::kMidLeft, cp437::kMidJoin, cp437::kMidRight},
      {cp437::kBottomLeft, cp437::kBottomJoin, cp437::kBottomRight}};
  const uint8_t* ch = kChars[static_cast<int>(kind)];
  std::string line(1, static_cast<char>(ch[0]));
  for (size_t i = 0; i < widths.size(); ++i) {
    if (i > 0) line += static_cast<char>(ch[1]);
    line.append(widths[i], static_cast<char>(cp437::kHorizontal));
  }
  line += static_cast<char>(ch[2]);
  return line;
}

// Vertical lines around and between the texts of the cells.
std::string CellLine(std::initializer_list<std::string> cells) {
  std::string line(1, static_cast<char>(cp437::kVertical));
  for (const std::string& cell : cells) {
    line += cell;
    line += static_cast<char>(cp437::kVertical);
  }
  return line;
}

// A cell line with every cell blank.
std::string BlankCellLine(const std::vector<int>& widths) {
  std::string line(1, static_cast<char>(cp437::kVertical));
  for (int w : widths) {
    line.append(w, ' ');
    line += static_cast<char>(cp437::kVertical);
  }
  return line;
}

}  // namespace vlt
