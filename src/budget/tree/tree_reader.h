// Reading POWER.toml into a power tree: every node with its settings checked,
// linked to its parent and put in tree order. A failure comes back as one line
// naming the file, line and column: "POWER.toml:12:8: what is wrong".
#pragma once
#include <string>

#include "budget/tree/power_tree.h"

namespace vlt {

// Reads and links the tree of the TOML file at path. False with the reason.
bool ReadPowerTree(const std::string& path, PowerTree& tree, std::string& reason);
// The same from the file's text; DataFile paths are taken relative to path's folder.
bool ParsePowerTree(const std::string& text, const std::string& path, PowerTree& tree, std::string& reason);

}  // namespace vlt
