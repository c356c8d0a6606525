// Screen-test support: run toolkit code or a whole program on the headless
// console with a key script, then assert texts and attributes at screen rows
// and columns. A failing assertion prints the whole screen: its text and a map
// of its attributes.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/headless_console.h"
#include "platform/screen.h"

namespace vlt::test {

// The text of screen row `row` (1-based), 80 characters, code page 437 bytes.
std::string RowText(const Screen& s, int row);
// `len` characters of a row starting at column `col`.
std::string TextAt(const Screen& s, int col, int row, int len);
uint8_t AttrAt(const Screen& s, int col, int row);
// The whole screen as text plus an attribute map in hex, for failure messages.
std::string DumpScreen(const Screen& s);
// True when `text` stands at (col, row); on failure the message holds the dump.
::testing::AssertionResult ShowsAt(const Screen& s, int col, int row, const std::string& text);
// True when every cell of `len` from (col, row) has attribute attr.
::testing::AssertionResult AttrRun(const Screen& s, int col, int row, int len, uint8_t attr);
// Searches the screen for text; returns {col,row} or {0,0}.
std::pair<int, int> Find(const Screen& s, const std::string& text);
// True when text stands anywhere on the screen.
inline bool Shows(const Screen& s, const std::string& text) { return Find(s, text).first != 0; }

// A fresh temporary directory, removed at the end of the test. It owns the directory:
// it moves (the one moved from owns nothing) but is never copied.
struct TempDir {
  std::string path;
  TempDir();
  TempDir(TempDir&& other) noexcept;
  TempDir& operator=(TempDir&& other) noexcept;
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();
  std::string File(const std::string& name) const { return path + "/" + name; }

 private:
  void Remove() noexcept;
};

// Makes running past the end of a key script fail the current test at once (the
// program is unwound by a KeyScriptExhausted exception that Run... helpers catch).
struct KeyScriptExhausted {};
void FailOnExhaustedKeys(HeadlessConsole& con);

}  // namespace vlt::test
