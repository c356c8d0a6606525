// Text put into SVG and HTML: the five characters XML reserves, escaped.
#pragma once
#include <string>

namespace vlt {

std::string XmlEscape(const std::string& s);

}  // namespace vlt
