/*
 * Escapes in one pass over the input and copies other bytes unchanged, so the ampersands it writes
 * are not escaped again.
 */
#include "budget/tree/markup.h"

namespace vlt {

std::string XmlEscape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += ch;
    }
  }
  return out;
}

}  // namespace vlt
