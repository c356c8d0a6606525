// The S-expressions of KiCad's files: lists in parentheses of symbols (bare
// words and numbers) and quoted strings. A document, or one of the pieces a
// large file is cut into, is parsed into one flat vector of nodes, each list
// linked to its first child and each node to its next sibling; the text of a
// bare atom and of a string without escapes points into the file's bytes (the
// document's own copy, or bytes its reader keeps), an unescaped string into a
// store beside them. Nesting, the size of one atom, the number of nodes and the
// size of the file are bounded, so a hostile file is refused before it takes
// memory or stack; the error names the line. A reader may name lists it has no
// use for, which are then passed over without nodes.
#pragma once
#include <cstdint>
#include <deque>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory_blocks.h"

namespace vlt {

constexpr int kMaxSexprDepth = 64;
constexpr size_t kMaxSexprAtom = size_t{16} << 20;
constexpr size_t kMaxSexprNodes = size_t{1} << 23;
constexpr size_t kMaxSexprBytes = size_t{256} << 20;

enum class SexprKind : uint8_t { List, Symbol, String };

// Sixteen bytes, so a large file's nodes take half the memory they would as views:
// an atom's text is an offset and a size into the bytes parsed (or, for a string with
// escapes, the number of its unescaped copy), a list keeps its first child there instead.
struct SexprNode {
  uint32_t line = 0;   // where it begins, 1-based
  int32_t next = -1;   // the next sibling
  int32_t ref = -1;    // a list's first child; an atom's offset, or its unescaped copy
  uint32_t sizeKind = 0;  // an atom's size, shifted past its kind (2 bits) and whether it was escaped
  SexprKind Kind() const { return static_cast<SexprKind>(sizeKind & 3); }
  int First() const { return Kind() == SexprKind::List ? ref : -1; }
};
static_assert(sizeof(SexprNode) == 16);

// The nodes' memory: a large file's nodes take tens of MiB, which come as huge
// pages (a few dozen page faults instead of thousands) and are kept for the next file.
template <typename T>
struct SexprBlocks {
  using value_type = T;
  SexprBlocks() = default;
  template <typename U>
  SexprBlocks(const SexprBlocks<U>&) {}
  T* allocate(size_t n) {
    void* p = AllocateBlock(n * sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t n) { FreeBlock(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const SexprBlocks<U>&) const { return true; }
};

// A stretch of a document parsed on its own: the whole of it; its head, from
// the start to a cut between two elements of the outermost list, which stays open;
// a middle, the elements between two such cuts; or the tail, from a cut to the end,
// where the outermost list closes. A middle or a tail is parsed as though inside
// the outermost list, under a list node of its own at 0 that holds its elements.
enum class SexprPiece : uint8_t { Whole, Head, Middle, Tail };

class SexprDoc {
 public:
  SexprDoc() = default;
  SexprDoc(const SexprDoc&) = delete;  // the nodes point into the text
  SexprDoc& operator=(const SexprDoc&) = delete;
  // Parses text; false with the line and reason of the first fault. Lists whose head is
  // one of skip (a reader's "effects", "stroke") are checked but not kept.
  bool Parse(std::string text, int& line, std::string& reason, const std::vector<std::string_view>& skip = {});
  // The same for bytes that outlive the document, which then keeps no copy.
  bool ParseInPlace(std::string_view text, int& line, std::string& reason, const std::vector<std::string_view>& skip = {});
  // Parses a piece of text, bytes that outlive the document, its lines counted from 1
  // (line ends with the line after the piece's last). False at any fault, or when the
  // piece does not end as its kind must (a head or middle with only the outermost list
  // open, a tail with it closed): the reason is then the one-pass parse's to tell.
  bool ParsePiece(std::string_view text, SexprPiece piece, int& line, const std::vector<std::string_view>& skip = {});
  // The outermost list (the first node); only after a successful Parse.
  int Root() const { return 0; }
  const SexprNode& operator[](int i) const { return nodes_[static_cast<size_t>(i)]; }
  // An atom's text (a string unescaped); empty for a list.
  std::string_view Text(int i) const {
    const SexprNode& node = nodes_[static_cast<size_t>(i)];
    if (node.Kind() == SexprKind::List) return {};
    if (node.sizeKind & 4) return plain_[static_cast<size_t>(node.ref)];
    return {base_ + node.ref, node.sizeKind >> 3};
  }
  size_t size() const { return nodes_.size(); }
  // The strings unescaped from the text, which the nodes' texts of strings with escapes
  // point into, handed to a reader that keeps views of them past the document.
  std::deque<std::string> TakeUnescaped() { return std::move(unescaped_); }

 private:
  bool Scan(std::string_view text, SexprPiece piece, int& line, std::string& reason, const std::vector<std::string_view>& skip);

  std::string text_;
  const char* base_ = nullptr;  // the bytes parsed, which atoms' offsets count from
  std::vector<SexprNode, SexprBlocks<SexprNode>> nodes_;
  std::deque<std::string> unescaped_;
  std::vector<std::string_view> plain_;  // views of unescaped_, which stay put when it is taken
};

// A list's children, in order: for (int c : Children(doc, list)).
class SexprChildren {
 public:
  struct It {
    const SexprDoc* doc;
    int at;
    int operator*() const { return at; }
    It& operator++() {
      at = (*doc)[at].next;
      return *this;
    }
    bool operator!=(const It& o) const { return at != o.at; }
  };
  SexprChildren(const SexprDoc& doc, int list) : doc_(doc), first_(doc[list].First()) {}
  It begin() const { return {&doc_, first_}; }
  It end() const { return {&doc_, -1}; }

 private:
  const SexprDoc& doc_;
  int first_;
};
inline SexprChildren Children(const SexprDoc& doc, int list) { return {doc, list}; }

// The head word of a list ("symbol" of (symbol ...)); "" for an atom or a list that
// does not begin with one.
std::string_view SexprHead(const SexprDoc& doc, int node);
// The n-th element after the head (0 is the first argument); -1 when there is none.
int SexprArg(const SexprDoc& doc, int list, int n);
// The text of the n-th argument when it is an atom; "" otherwise.
std::string_view SexprArgText(const SexprDoc& doc, int list, int n);
// The first child list with this head; -1 when there is none.
int SexprFind(const SexprDoc& doc, int list, std::string_view head);

}  // namespace vlt
