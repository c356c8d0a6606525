// A table of display texts as the build stores it (tools/scramble_texts.cpp):
// a run of length-prefixed texts scrambled as one batch with a key text.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace vlt {

// The texts of the table, descrambled in order.
std::vector<std::string> DescrambleTable(const char* keyText, const unsigned char* table,
                                         size_t size);

}  // namespace vlt
