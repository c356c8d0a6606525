// The scan knows only as much TOML as it needs: strings (basic, literal and their
// multi-line forms, which may hold any character), comments, table headers, the
// key before each '=', and the brackets and braces of values. Inside an inline
// table, each of its keys adds its parts to the depth of the braces around it.
#include "budget/tree/toml_limits.h"

#include <vector>

namespace vlt {

namespace {

struct Scan {
  const std::string& s;
  size_t i = 0;
  int line = 1, lineStart = 0;

  bool End() const { return i >= s.size(); }
  char At(size_t k = 0) const { return i + k < s.size() ? s[i + k] : '\0'; }
  TomlPlace Place() const { return TomlPlace{line, static_cast<int>(i) - lineStart + 1}; }
  void Next() {
    if (s[i] == '\n') {
      ++line;
      lineStart = static_cast<int>(i) + 1;
    }
    ++i;
  }
  // Skips a string starting at i (a quote); an unclosed one runs to the end, for the
  // parser to report.
  void SkipString() {
    const char q = At();
    const bool multi = At(1) == q && At(2) == q;
    for (int k = 0; k < (multi ? 3 : 1); ++k) Next();
    while (!End()) {
      if (q == '"' && At() == '\\') {
        Next();
        if (!End()) Next();
        continue;
      }
      if (At() == q && (!multi || (At(1) == q && At(2) == q))) {
        for (int k = 0; k < (multi ? 3 : 1); ++k) Next();
        while (multi && At() == q) Next();  // up to two quotes may close the content
        return;
      }
      if (!multi && At() == '\n') return;
      Next();
    }
  }
  void SkipComment() {
    while (!End() && At() != '\n') Next();
  }
};

}  // namespace

bool WithinTomlLimits(const std::string& text, TomlPlace& at, std::string& what) {
  Scan sc{text};
  long keys = 0;
  // The open levels: '=' a key's value, '[' an array, '{' an inline table, each with
  // its depth below the root.
  struct Level {
    char what;
    int depth;
  };
  std::vector<Level> open;
  bool inKey = true;  // reading a key: at the root or after '{' or ','
  int keyParts = 1;
  auto fail = [&](const std::string& w) {
    at = sc.Place();
    what = w;
    return false;
  };
  auto deeper = [&](int depth) { return depth > kTomlMaxDepth; };
  const std::string tooDeep = "keys or values nested deeper than " + std::to_string(kTomlMaxDepth) + " levels";
  const std::string tooMany = "more than " + std::to_string(kTomlMaxKeys) + " keys";
  auto top = [&]() { return open.empty() ? 0 : open.back().depth; };
  while (!sc.End()) {
    const char ch = sc.At();
    if (ch == '#') {
      sc.SkipComment();
      continue;
    }
    if (ch == '"' || ch == '\'') {
      sc.SkipString();
      continue;
    }
    if (ch == '\n') {
      sc.Next();
      if (open.size() == 1 && open.back().what == '=') open.pop_back();  // a root key's value ends
      if (open.empty()) {
        inKey = true;
        keyParts = 1;
      }
      continue;
    }
    if (ch == ' ' || ch == '\t' || ch == '\r') {
      sc.Next();
      continue;
    }
    if (open.empty() && inKey && keyParts == 1 && ch == '[') {  // a table header
      if (++keys > kTomlMaxKeys) return fail(tooMany);
      int parts = 1;
      while (!sc.End() && sc.At() != '\n' && sc.At() != '#') {
        if (sc.At() == '"' || sc.At() == '\'') {
          sc.SkipString();
          continue;
        }
        if (sc.At() == '.' && deeper(++parts)) return fail(tooDeep);
        sc.Next();
      }
      continue;
    }
    if (inKey) {
      if (ch == '.' && deeper(top() + ++keyParts)) return fail(tooDeep);
      if (ch == '=') {
        if (++keys > kTomlMaxKeys) return fail(tooMany);
        open.push_back({'=', top() + keyParts});
        inKey = false;
      } else if (ch == '}' && !open.empty() && open.back().what == '{') {  // {} or a trailing ,
        open.pop_back();
        inKey = false;
      }
      sc.Next();
      continue;
    }
    sc.Next();
    if (ch == '[' || ch == '{') {
      if (deeper(top() + 1)) return fail(tooDeep);
      open.push_back({ch, top() + 1});
      if (ch == '{') {
        inKey = true;
        keyParts = 1;
      }
    } else if (ch == ',' || ch == '}' || ch == ']') {
      if (!open.empty() && open.back().what == '=' && open.size() > 1) open.pop_back();  // a value in { } ends
      if (ch == ',' && !open.empty() && open.back().what == '{') {
        inKey = true;
        keyParts = 1;
      }
      if (ch != ',' && !open.empty() && open.back().what != '=') open.pop_back();
    }
  }
  return true;
}

}  // namespace vlt
