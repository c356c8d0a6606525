// The scrambler as the package block uses it: one batch of texts, keyed with
// the installer's own key text, scrambled or descrambled in order.
#pragma once
#include <string>
#include <vector>

namespace vlt::ins {

void ScrambleBatch(std::vector<std::string>& texts);
void DescrambleBatch(std::vector<std::string>& texts);

}  // namespace vlt::ins
