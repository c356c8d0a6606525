// Text fields in text files: a part number or manufacturer holding control
// codes (ESC, CR, LF, BEL, NUL, DEL) is written with blanks in their place, so
// a record stays one line of the table and the file sends nothing to a
// terminal that shows it; the DataFile itself keeps its bytes.
#include <gtest/gtest.h>

#include "calc/engine/record_table.h"
#include "calc/engine/text_file.h"
#include "support/calc_harness.h"

namespace vlt::test {
namespace {

TEST(TextFields, ControlCodesBecomeBlanksInTheRecordTable) {
  CalcHarness h;
  RecordList list = CreateEmptyList(FileKind::DataFile);
  RecordNode* n = list.head;
  SetItemNumber(*n, 1);
  const std::string part("\x1b[2J\r\nAB\x07", 9);
  SetPartNumber(*n, part + std::string(1, '\0') + "C\x7f");
  SetManufacturer(*n, "T\tI\x1b");
  const std::string partBefore = PartNumber(*n);
  std::string lines;
  AppendRecordLines(lines, list);
  ASSERT_TRUE(std::holds_alternative<Written>(WriteTextFile(h.c->pf.dos, "TABLE.TXT", lines)));
  const std::string text = h.ReadBytes("TABLE.TXT");
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ("\r\n", text.substr(text.size() - 2));
  const std::string line = text.substr(0, text.size() - 2);
  for (unsigned char ch : line) EXPECT_TRUE(ch >= 32 && ch != 127) << "byte " << int(ch);
  EXPECT_NE(std::string::npos, line.find(" [2J  AB  C    \xB3"));
  EXPECT_NE(std::string::npos, line.find("\xB3T I         \xB3"));
  EXPECT_EQ(partBefore, PartNumber(*n));  // the record is not changed
}

}  // namespace
}  // namespace vlt::test
