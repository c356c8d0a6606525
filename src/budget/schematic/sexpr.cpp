// One pass over the bytes with an explicit stack of open lists, so nesting
// costs no recursion. Each new node is linked behind the last child of the
// list that is open; a list's end pops it. A piece inside the outermost list
// begins with a list of its own open, standing for it.
#include "budget/schematic/sexpr.h"

#include <algorithm>


namespace vlt {

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }
bool IsControl(char ch) { return static_cast<unsigned char>(ch) < 0x20 && !IsBlank(ch); }

// Per byte: whether it ends a bare atom (a blank, a parenthesis, a quote, a control
// character) and whether it stops the scan of a string (a quote, a backslash, a line end).
struct ByteClasses {
  bool blank[256] = {};
  bool endsAtom[256] = {};
  bool stopsString[256] = {};
  constexpr ByteClasses() {
    for (const char c : {' ', '\t', '\n', '\r'}) blank[static_cast<unsigned char>(c)] = true;
    for (int c = 0; c < 0x20; ++c) endsAtom[c] = true;
    endsAtom[static_cast<unsigned char>('(')] = endsAtom[static_cast<unsigned char>(')')] = true;
    endsAtom[static_cast<unsigned char>('"')] = endsAtom[static_cast<unsigned char>(' ')] = true;
    stopsString[static_cast<unsigned char>('"')] = stopsString[static_cast<unsigned char>('\\')] = true;
    stopsString[static_cast<unsigned char>('\n')] = true;
  }
};
constexpr ByteClasses kBytes;
bool EndsAtom(char ch) { return kBytes.endsAtom[static_cast<unsigned char>(ch)]; }
bool StopsString(char ch) { return kBytes.stopsString[static_cast<unsigned char>(ch)]; }

struct OpenList {
  int node;
  int last;        // its last child so far; -1 while it has none
  int parentLast;  // the parent's last child before this list
  bool skipped;    // a list passed over: its elements are not kept
};

// The character a backslash escape stands for; the escape's own letter when it is not one.
char Escaped(char ch) {
  switch (ch) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    default: return ch;
  }
}

// The words of a reader's skip list by their first letter, so the head of a list
// is compared only with the words that begin as it does.
class SkipWords {
 public:
  explicit SkipWords(const std::vector<std::string_view>& list) : list_(list) {
    for (size_t k = 0; k < list.size(); ++k) {
      if (list[k].empty()) continue;
      uint32_t& m = first_[static_cast<unsigned char>(list[k][0])];
      m |= k < 31 ? uint32_t{1} << k : uint32_t{1} << 31;  // bit 31: the words from the 32nd on
    }
  }
  bool Has(std::string_view word) const {
    if (word.empty()) return false;
    for (uint32_t m = first_[static_cast<unsigned char>(word[0])]; m != 0; m &= m - 1) {
      const size_t k = static_cast<size_t>(__builtin_ctz(m));
      if (k < 31 ? list_[k] == word : std::find(list_.begin() + 31, list_.end(), word) != list_.end()) return true;
    }
    return false;
  }

 private:
  const std::vector<std::string_view>& list_;
  uint32_t first_[256] = {};
};

}  // namespace

bool SexprDoc::Parse(std::string text, int& line, std::string& reason, const std::vector<std::string_view>& skip) {
  text_ = std::move(text);
  return Scan(text_, SexprPiece::Whole, line, reason, skip);
}

bool SexprDoc::ParseInPlace(std::string_view text, int& line, std::string& reason,
                            const std::vector<std::string_view>& skip) {
  text_.clear();
  return Scan(text, SexprPiece::Whole, line, reason, skip);
}

bool SexprDoc::ParsePiece(std::string_view text, SexprPiece piece, int& line, const std::vector<std::string_view>& skip) {
  text_.clear();
  std::string reason;
  return Scan(text, piece, line, reason, skip);
}

bool SexprDoc::Scan(std::string_view text, SexprPiece piece, int& line, std::string& reason,
                    const std::vector<std::string_view>& skip) {
  nodes_.clear();
  unescaped_.clear();
  plain_.clear();
  base_ = text.data();
  line = 1;
  if (text.size() > kMaxSexprBytes) {
    reason = "more than " + std::to_string(kMaxSexprBytes >> 20) + " MiB";
    return false;
  }
  std::vector<OpenList> open;
  // Most files hold an element per eight bytes or more: one allocation for all.
  nodes_.reserve(std::min(kMaxSexprNodes, text.size() / 8 + 16));
  const bool inside = piece == SexprPiece::Middle || piece == SexprPiece::Tail;
  if (inside) {
    nodes_.emplace_back();  // the list of the piece's elements, standing for the outermost one
    open.push_back({0, -1, -1, false});
  }
  const SkipWords skipWords(skip);
  int skipping = 0;  // lists open inside a skipped one
  const char* const begin = text.data();
  const size_t n = text.size();
  size_t i = 0;
  bool done = false;  // the outermost list has closed
  auto fail = [&](const std::string& why) {
    reason = why;
    nodes_.clear();
    return false;
  };
  // Links a new node into the open list; false when there is none or too many nodes.
  auto add = [&](SexprKind kind, int32_t ref, uint32_t sizeKind, uint32_t at) {
    if (skipping > 0) return true;
    if (nodes_.size() == kMaxSexprNodes) return false;
    SexprNode node;
    node.line = at;
    node.ref = ref;
    node.sizeKind = sizeKind | static_cast<uint32_t>(kind);
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
    if (!open.empty()) {
      OpenList& o = open.back();
      if (o.last < 0) nodes_[static_cast<size_t>(o.node)].ref = index;
      else nodes_[static_cast<size_t>(o.last)].next = index;
      o.last = index;
    }
    return true;
  };
  while (i < n) {
    const char ch = begin[i];
    if (IsBlank(ch)) {
      // KiCad indents every line: a run of blanks is passed in one go.
      do {
        line += begin[i] == '\n';
        ++i;
      } while (i < n && kBytes.blank[static_cast<unsigned char>(begin[i])]);
      continue;
    }
    if (IsControl(ch)) return fail("a control character (byte " + std::to_string(static_cast<unsigned char>(ch)) + "), not text");
    if (done) return fail("text after the end of the outermost list");
    if (ch == '(') {
      if (open.size() == static_cast<size_t>(kMaxSexprDepth)) return fail("lists nested more than " + std::to_string(kMaxSexprDepth) + " deep");
      const int parentLast = open.empty() ? -1 : open.back().last;
      if (!add(SexprKind::List, -1, 0, static_cast<uint32_t>(line))) return fail("more than " + std::to_string(kMaxSexprNodes) + " elements");
      open.push_back({static_cast<int>(nodes_.size()) - 1, -1, parentLast, skipping > 0});
      skipping += skipping > 0;
      ++i;
      continue;
    }
    if (open.empty()) return fail(ch == ')' ? "a ')' without its '('" : "not an S-expression: it does not begin with '('");
    if (ch == ')') {
      skipping -= open.back().skipped;
      open.pop_back();
      done = open.empty();
      ++i;
      continue;
    }
    const uint32_t at = static_cast<uint32_t>(line);
    std::string_view atom;
    SexprKind kind = SexprKind::Symbol;
    bool escapes = false;
    if (ch == '"') {
      kind = SexprKind::String;
      const size_t start = ++i;
      while (i < n && begin[i] != '"') {
        if (!StopsString(begin[i])) {
          ++i;
          continue;
        }
        if (begin[i] == '\\' && i + 1 < n) {
          escapes = true;
          ++i;
        }
        line += begin[i] == '\n';
        ++i;
      }
      if (i >= n) {
        line = static_cast<int>(at);
        return fail("a string that is never closed");
      }
      atom = std::string_view(begin + start, i - start);
      ++i;
      if (escapes) {
        std::string plain;
        plain.reserve(atom.size());
        for (size_t k = 0; k < atom.size(); ++k) plain += atom[k] == '\\' && k + 1 < atom.size() ? Escaped(atom[++k]) : atom[k];
        unescaped_.push_back(std::move(plain));
        plain_.push_back(unescaped_.back());
        atom = plain_.back();
      }
    } else {
      const size_t start = i;
      while (i < n && !EndsAtom(begin[i])) ++i;
      atom = std::string_view(begin + start, i - start);
    }
    if (atom.size() > kMaxSexprAtom) {
      line = static_cast<int>(at);
      return fail("an element of more than " + std::to_string(kMaxSexprAtom >> 20) + " MiB");
    }
    const int32_t ref = escapes ? static_cast<int32_t>(plain_.size() - 1) : static_cast<int32_t>(atom.data() - begin);
    const uint32_t sizeKind = static_cast<uint32_t>(escapes ? 0 : atom.size()) << 3 | (escapes ? 4u : 0u);
    if (!add(kind, ref, sizeKind, at)) return fail("more than " + std::to_string(kMaxSexprNodes) + " elements");
    // A list the reader passes over is taken back at its head: its node and the head's.
    OpenList& o = open.back();
    if (skipping == 0 && kind == SexprKind::Symbol && o.last == o.node + 1 && open.size() > 1 && skipWords.Has(atom)) {
      nodes_.resize(static_cast<size_t>(o.node));
      OpenList& parent = open[open.size() - 2];
      parent.last = o.parentLast;
      if (parent.last < 0) nodes_[static_cast<size_t>(parent.node)].ref = -1;
      else nodes_[static_cast<size_t>(parent.last)].next = -1;
      o.skipped = true;
      skipping = 1;
    }
  }
  if (piece == SexprPiece::Head || piece == SexprPiece::Middle) return open.size() == 1 || fail("not cut between elements");
  if (!open.empty()) {
    line = static_cast<int>(nodes_[static_cast<size_t>(open.back().node)].line);
    return fail("unbalanced parentheses: this '(' is never closed");
  }
  if (nodes_.empty()) return fail("empty: no S-expression");
  return true;
}

std::string_view SexprHead(const SexprDoc& doc, int node) {
  if (node < 0 || doc[node].First() < 0) return {};
  const int head = doc[node].First();
  return doc[head].Kind() == SexprKind::Symbol ? doc.Text(head) : std::string_view();
}

int SexprArg(const SexprDoc& doc, int list, int n) {
  if (list < 0 || doc[list].First() < 0) return -1;
  int at = doc[doc[list].First()].next;
  for (; at >= 0 && n > 0; --n) at = doc[at].next;
  return at;
}

std::string_view SexprArgText(const SexprDoc& doc, int list, int n) {
  const int at = SexprArg(doc, list, n);
  return at >= 0 ? doc.Text(at) : std::string_view();
}

int SexprFind(const SexprDoc& doc, int list, std::string_view head) {
  if (list < 0 || doc[list].Kind() != SexprKind::List) return -1;
  for (int c : Children(doc, list))
    if (SexprHead(doc, c) == head) return c;
  return -1;
}

}  // namespace vlt
