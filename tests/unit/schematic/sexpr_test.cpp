// The S-expression reader: atoms, strings with escapes and lines, the helpers
// that find a list's head and arguments, and every fault it refuses, each
// named at its line.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "budget/schematic/sexpr.h"

namespace vlt::test {
namespace {

TEST(Sexpr, ListsAtomsAndStringsWithTheirLines) {
  SexprDoc doc;
  int line = 0;
  std::string reason;
  ASSERT_TRUE(doc.Parse("(kicad_sch (version 20231120)\n  (label \"A \\\"B\\\"\\\\n\" (at 1.27 -2))\n"
                        "  (property \"multi\nline\" x)\n  (empty \"\") ())\n",
                        line, reason))
      << reason;
  const int root = doc.Root();
  EXPECT_EQ(SexprHead(doc, root), "kicad_sch");
  const int version = SexprFind(doc, root, "version");
  EXPECT_EQ(SexprArgText(doc, version, 0), "20231120");
  const int label = SexprFind(doc, root, "label");
  EXPECT_EQ(SexprArgText(doc, label, 0), "A \"B\"\\n");
  EXPECT_EQ(doc[label].line, 2u);
  EXPECT_EQ(doc[SexprArg(doc, label, 0)].Kind(), SexprKind::String);
  const int at = SexprFind(doc, label, "at");
  EXPECT_EQ(SexprArgText(doc, at, 1), "-2");
  EXPECT_EQ(SexprArg(doc, at, 2), -1);
  const int property = SexprFind(doc, root, "property");
  EXPECT_EQ(SexprArgText(doc, property, 0), "multi\nline");
  EXPECT_EQ(doc[SexprArg(doc, property, 1)].line, 4u);  // after the line inside the string
  EXPECT_EQ(SexprArgText(doc, SexprFind(doc, root, "empty"), 0), "");
  EXPECT_EQ(SexprFind(doc, root, "missing"), -1);
  int lists = 0;
  for (int c : Children(doc, root)) lists += doc[c].Kind() == SexprKind::List;
  EXPECT_EQ(lists, 5);
}

// Texts are kept as places in the bytes, escaped strings as their unescaped copies, which
// stay right past a skipped list's own escaped strings and after the copies are taken.
TEST(Sexpr, TextsPointIntoTheBytesOrTheirUnescapedCopies) {
  const std::string bytes = "(sch (effects \"\\a\" (justify \"\\b\"))\n (p \"x\\\"y\" plain \"\") (q \"\\z\"))";
  SexprDoc doc;
  int line = 0;
  std::string reason;
  ASSERT_TRUE(doc.ParseInPlace(bytes, line, reason, {"effects"})) << reason;
  const std::deque<std::string> copies = doc.TakeUnescaped();
  const int root = doc.Root();
  EXPECT_EQ(SexprFind(doc, root, "effects"), -1);
  const int p = SexprFind(doc, root, "p");
  EXPECT_EQ(SexprArgText(doc, p, 0), "x\"y");
  EXPECT_EQ(SexprArgText(doc, p, 1), "plain");
  EXPECT_EQ(SexprArgText(doc, p, 1).data(), bytes.data() + bytes.find("plain"));
  EXPECT_EQ(SexprArgText(doc, p, 2), "");
  EXPECT_EQ(SexprArgText(doc, SexprFind(doc, root, "q"), 0), "z");
  EXPECT_EQ(doc[SexprFind(doc, root, "q")].line, 2u);
  EXPECT_EQ(doc.Text(p), "");  // a list has no text
}

TEST(Sexpr, FaultsAreRefusedAtTheirLine) {
  const struct {
    std::string text;
    int line;
    const char* says;
  } cases[] = {
      {"(a (b)\n(c\n", 2, "never closed"},
      {"(a\n (b \"open\n\n", 2, "string that is never closed"},
      {"(a) (b)", 1, "after the end"},
      {"(a))\n", 1, "after the end"},
      {"\n\n)", 3, "without its '('"},
      {"kicad_sch", 1, "does not begin with '('"},
      {"", 1, "empty"},
      {"  \n", 2, "empty"},
      {"(a\n\x01)", 2, "control character"},
      {std::string("(a \0 b)", 7), 1, "control character"},
      {std::string(kMaxSexprDepth + 1, '(') + std::string(kMaxSexprDepth + 1, ')'), 1, "nested more than 64"},
  };
  for (const auto& k : cases) {
    SexprDoc doc;
    int line = 0;
    std::string reason;
    EXPECT_FALSE(doc.Parse(k.text, line, reason)) << k.text;
    EXPECT_EQ(line, k.line) << k.text;
    EXPECT_NE(reason.find(k.says), std::string::npos) << k.text << ": " << reason;
  }
  SexprDoc doc;
  int line = 0;
  std::string reason;
  EXPECT_TRUE(doc.Parse(std::string(kMaxSexprDepth, '(') + std::string(kMaxSexprDepth, ')'), line, reason)) << reason;
}

}  // namespace
}  // namespace vlt::test
