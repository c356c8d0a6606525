// Lines of the single-line box tables drawn on screen and written into the
// report: a rule (top, separator or bottom) is a corner, runs of the
// horizontal line joined by a crossing, and an end; a cell line is the
// vertical line around and between cell texts. Cells are given by their
// widths; every character is a code page 437 byte.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vlt {

namespace cp437 {
constexpr uint8_t kHorizontal = 196, kVertical = 179;
constexpr uint8_t kTopLeft = 218, kTopJoin = 194, kTopRight = 191;
constexpr uint8_t kMidLeft = 195, kMidJoin = 197, kMidRight = 180;
constexpr uint8_t kBottomLeft = 192, kBottomJoin = 193, kBottomRight = 217;
}  // namespace cp437

enum class RuleKind { Top, Middle, Bottom };

// The rule of a table with these cell widths.
std::string RuleLine(const std::vector<int>& widths, RuleKind kind);
// Vertical lines around and between the texts of the cells.
std::string CellLine(std::initializer_list<std::string> cells);
// A cell line with every cell blank.
std::string BlankCellLine(const std::vector<int>& widths);

}  // namespace vlt
