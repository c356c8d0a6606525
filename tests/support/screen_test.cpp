// Screen assertions over the Screen cells, a readable dump for failure
// messages (box characters drawn in ASCII, attributes in hex), temporary
// directories, and the key-script guard of the headless console.
#include "support/screen_test.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace vlt::test {

// A printable stand-in for a code page 437 character in the dump.
static char DumpChar(uint8_t c) {
  if (c >= 32 && c < 127) return static_cast<char>(c);
  switch (c) {
    case 179: case 186: return '|';
    case 196: case 205: return '-';
    case 218: case 191: case 192: case 217:
    case 201: case 187: case 200: case 188: return '+';
    case 176: case 177: case 178: return '#';
    case 249: case 254: return '*';
    default: return '.';
  }
}

// A text as the dump shows it.
static std::string Printable(const std::string& text) {
  std::string out;
  for (unsigned char c : text) out += DumpChar(c);
  return out;
}

// The text of one screen row.
std::string RowText(const Screen& s, int row) { return TextAt(s, 1, row, kScreenCols); }

// len characters from (col, row).
std::string TextAt(const Screen& s, int col, int row, int len) {
  std::string out;
  for (int i = 0; i < len; ++i) out += static_cast<char>(GetCell(s, col + i, row).ch);
  return out;
}

// The attribute of one cell.
uint8_t AttrAt(const Screen& s, int col, int row) { return GetCell(s, col, row).attr; }

// Rows of text with their numbers, then the attribute map, then the cursor.
std::string DumpScreen(const Screen& s) {
  std::string out = "screen:\n";
  char buf[16];
  for (int r = 1; r <= kScreenRows; ++r) {
    std::snprintf(buf, sizeof buf, "%2d |", r);
    out += buf;
    for (int c = 1; c <= kScreenCols; ++c) out += DumpChar(GetCell(s, c, r).ch);
    out += "|\n";
  }
  out += "attributes:\n";
  for (int r = 1; r <= kScreenRows; ++r) {
    std::snprintf(buf, sizeof buf, "%2d ", r);
    out += buf;
    for (int c = 1; c <= kScreenCols; ++c) {
      std::snprintf(buf, sizeof buf, "%02x", GetCell(s, c, r).attr);
      out += buf;
    }
    out += "\n";
  }
  std::snprintf(buf, sizeof buf, "%d,%d", s.cursorCol, s.cursorRow);
  out += std::string("cursor at ") + buf + (CursorHidden(s) ? " (hidden)\n" : "\n");
  return out;
}

// Compare the text at a position.
::testing::AssertionResult ShowsAt(const Screen& s, int col, int row, const std::string& text) {
  std::string found = TextAt(s, col, row, static_cast<int>(text.size()));
  if (found == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected \"" << Printable(text) << "\" at column "
                                       << col << " row " << row << ", found \""
                                       << Printable(found) << "\"\n"
                                       << DumpScreen(s);
}

// Check the attribute of a run of cells.
::testing::AssertionResult AttrRun(const Screen& s, int col, int row, int len, uint8_t attr) {
  for (int i = 0; i < len; ++i) {
    uint8_t a = AttrAt(s, col + i, row);
    if (a != attr) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "attribute %02x expected, %02x at column %d row %d\n", attr,
                    a, col + i, row);
      return ::testing::AssertionFailure() << buf << DumpScreen(s);
    }
  }
  return ::testing::AssertionSuccess();
}

// The first position of text on the screen, row by row.
std::pair<int, int> Find(const Screen& s, const std::string& text) {
  if (text.empty()) return {0, 0};
  for (int r = 1; r <= kScreenRows; ++r) {
    size_t at = RowText(s, r).find(text);
    if (at != std::string::npos) return {static_cast<int>(at) + 1, r};
  }
  return {0, 0};
}

// Make a fresh directory under the system's temporary directory.
TempDir::TempDir() {
  std::string base = std::filesystem::temp_directory_path().string() + "/vlt-test-XXXXXX";
  std::vector<char> name(base.begin(), base.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a temporary directory";
    return;
  }
  path = name.data();
}

// Remove the directory and everything in it.
TempDir::TempDir(TempDir&& other) noexcept : path(std::exchange(other.path, std::string())) {}

TempDir& TempDir::operator=(TempDir&& other) noexcept {
  if (this != &other) {
    Remove();
    path = std::exchange(other.path, std::string());
  }
  return *this;
}

TempDir::~TempDir() { Remove(); }

void TempDir::Remove() noexcept {
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  path.clear();
}

// Fail the test with the screen as it was, then unwind the program.
void FailOnExhaustedKeys(HeadlessConsole& con) {
  con.onKeysExhausted = [&con] {
    ADD_FAILURE() << "key script exhausted\n"
                  << (con.lastScreen ? DumpScreen(*con.lastScreen) : std::string());
    throw KeyScriptExhausted{};
  };
}

}  // namespace vlt::test
