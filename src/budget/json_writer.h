// A json document written as a stream, laid out as nlohmann's dump(2) lays it
// out (two blanks per level, "key": value, an empty array as []), so that a
// million lines never stand in memory as a tree. A caller may write a small
// value of its own on one line (Raw).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "budget/text_append.h"

namespace vlt {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}
  void OpenObject() { Open('{'); }
  void CloseObject() { Close('}'); }
  void OpenArray() { Open('['); }
  void CloseArray() { Close(']'); }
  // The next member's key; its value follows.
  void Key(std::string_view key) {
    Next();
    AppendJsonString(out_, key);
    out_ += ": ";
  }
  // The next element of an array; its value follows.
  void Element() { Next(); }
  void Number(double v) { AppendNumber(out_, v); }
  void Integer(int64_t v) { AppendInteger(out_, v); }
  void String(std::string_view s) { AppendJsonString(out_, s); }
  void Bool(bool b) { out_ += b ? "true" : "false"; }
  void Null() { out_ += "null"; }
  // A value already written as json text.
  void Raw(std::string_view json) { out_ += json; }
  // For elements a caller appends to the document itself into the open, empty array:
  // the text before each (the first one's without its comma), and, once some are
  // written, ElementsWritten.
  std::string ElementStart(bool first) const { return (first ? "\n" : ",\n") + std::string(2 * empty_.size(), ' '); }
  void ElementsWritten() { empty_.back() = false; }
  // The document's end: a line feed.
  void End() { out_ += '\n'; }

 private:
  void Open(char ch) {
    out_ += ch;
    empty_.push_back(true);
  }
  void Close(char ch) {
    const bool empty = empty_.back();
    empty_.pop_back();
    if (!empty) NewLine();
    out_ += ch;
  }
  void Next() {
    if (!empty_.back()) out_ += ',';
    empty_.back() = false;
    NewLine();
  }
  void NewLine() {
    out_ += '\n';
    out_.append(2 * empty_.size(), ' ');
  }
  std::string& out_;
  std::vector<bool> empty_;  // per open level: nothing written in it yet
};

}  // namespace vlt
