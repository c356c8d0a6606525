// Resequencing without a screen: the k-th record gets item number k, nothing
// else in the records or their order changes, the file is marked changed even
// when it was in sequence, and item numbers stop at 32767.
#include <gtest/gtest.h>

#include "calc/engine/resequence.h"
#include "engine_drive.h"

namespace vlt::test {
namespace {

// A list of n records of the kind whose item numbers run down from `first`, part
// numbers P0, P1, ...
RecordList Numbered(FileKind kind, int n, int first) {
  RecordList list = CreateEmptyList(kind);
  for (int i = 0; i < n; ++i) {
    RecordNode& r = *AppendRecord(list);
    SetItemNumber(r, static_cast<int16_t>(first - i));
    SetPartNumber(r, "P" + std::to_string(i));
  }
  return list;
}

// A part number as a record holds it: blank padded to 15 characters.
std::string Stored(std::string part) {
  part.resize(kPartNumberWidth, ' ');
  return part;
}

TEST(ResequenceList, NumbersEveryRecordInListOrderAndReturnsTheLast) {
  struct Case {
    FileKind kind;
    int records, firstItem;
  };
  const Case cases[] = {{FileKind::DataFile, 1, 9},
                        {FileKind::DataFile, 3, 1},  // already in sequence: still changed
                        {FileKind::DataBase, 150, 900}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.records);
    FileState file;
    file.list = Numbered(t.kind, t.records, t.firstItem);
    file.isEmpty = false;
    EXPECT_EQ(Resequence(file), t.records);
    EXPECT_TRUE(file.isChanged);
    int k = 0;
    for (const RecordNode* n = file.list.head; n != nullptr; n = n->next) {
      EXPECT_EQ(ItemNumber(*n), k + 1);
      EXPECT_EQ(PartNumber(*n), Stored("P" + std::to_string(k)));
      ++k;
      if (n == file.list.tail) break;
    }
    EXPECT_EQ(k, t.records);
  }
}

TEST(ResequenceList, ItemNumbersStopAt32767SoTheListNeverLooksEmpty) {
  FileState db;
  db.list = Numbered(FileKind::DataBase, 32770, 1);
  EXPECT_EQ(Resequence(db), 32767);
  EXPECT_EQ(ItemNumber(*db.list.tail), 32767);
  EXPECT_EQ(ItemNumber(*db.list.tail->prev->prev->prev), 32767);
  EXPECT_EQ(ItemNumber(*db.list.tail->prev->prev->prev->prev), 32766);
  EXPECT_FALSE(IsBlank(db.list));
}

}  // namespace
}  // namespace vlt::test
