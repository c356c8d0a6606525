// A long text kept as the pieces it was written in: a report of a million lines
// is written by several threads side by side, and its pieces go out in turn,
// never copied into one string.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlt {

struct TextPieces {
  std::vector<std::string> done;  // in order, before tail
  std::string tail;               // the piece written to now

  TextPieces() = default;
  TextPieces(std::string text) : tail(std::move(text)) {}  // NOLINT: a text is one piece

  TextPieces& operator+=(std::string_view text) {
    tail += text;
    return *this;
  }
  TextPieces& operator+=(char ch) {
    tail += ch;
    return *this;
  }
  // Puts piece after what is written, without copying it; what follows goes to a new tail.
  void Add(std::string piece) {
    if (piece.empty()) return;
    if (!tail.empty()) done.push_back(std::move(tail));
    tail.clear();
    done.push_back(std::move(piece));
  }
  // Puts the pieces of more after what is written, without copying them.
  void Add(TextPieces more) {
    for (std::string& p : more.done) Add(std::move(p));
    Add(std::move(more.tail));
  }
  bool empty() const { return done.empty() && tail.empty(); }
  void clear() { *this = TextPieces(); }
  // Calls f(piece) for each piece in order.
  template <class F>
  void ForEach(F f) const {
    for (const std::string& p : done) f(std::string_view(p));
    if (!tail.empty()) f(std::string_view(tail));
  }
  std::string Joined() const {
    std::string all;
    ForEach([&](std::string_view p) { all += p; });
    return all;
  }
};

}  // namespace vlt
