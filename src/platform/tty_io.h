// Byte input and output on the terminal's file descriptor, robust against
// interrupted calls and partial writes.
#pragma once
#include <string_view>

namespace vlt {

// Opens /dev/tty for reading and writing; -1 when the process has no terminal.
int OpenTty();
// Writes all of data, retrying after signals and partial writes; false on an error.
bool WriteAll(int fd, std::string_view data);

}  // namespace vlt
