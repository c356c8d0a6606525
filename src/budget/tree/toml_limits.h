// Limits a TOML text is held to before it is parsed: the parser descends once per
// part of a dotted key, header or nested value, so a key of fifty thousand parts
// would exhaust the stack. A cheap scan of the text counts the keys and the
// depth of every key and value first.
#pragma once
#include <string>

#include "budget/tree/power_tree.h"

namespace vlt {

constexpr int kTomlMaxDepth = 64;         // parts of a key plus nested arrays and inline tables
constexpr long kTomlMaxKeys = 500000;     // keys and table headers

// True when the text keeps both limits; else false with the place where one is passed
// and what it is.
bool WithinTomlLimits(const std::string& text, TomlPlace& at, std::string& what);

}  // namespace vlt
