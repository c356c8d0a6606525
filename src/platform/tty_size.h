// The size of the terminal window in character cells.
#pragma once

namespace vlt {

// Reads the terminal's columns and rows; false when it does not tell.
bool ReadTtySize(int fd, int& cols, int& rows);
// True when a terminal of cols x rows holds the whole 80x25 screen.
bool SizeHoldsScreen(int cols, int rows);

}  // namespace vlt
