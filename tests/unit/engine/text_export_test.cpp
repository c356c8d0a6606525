// The DataFile text export without a screen: the record table of a list (a
// record with item number 0 in its middle included) as the bytes the export
// file holds, written whole over an older file, and a full disk that keeps the
// old file.
#include <gtest/gtest.h>

#include "calc/engine/record_table.h"
#include "calc/engine/text_file.h"
#include "engine_drive.h"

namespace vlt::test {
namespace {

const std::vector<ChipLine> kSample = {{3, "SN74LS00", "TI", 4, 7, 5, 1.6, 3, 14},
                                       {0, "NE555", "TI", 1, 18, 5, 3, 6, 8},
                                       {4, "LM7805", "FAIRCHILD", 100, 35, 5, 5, 1234.5, 3}};

TEST(TextExportTable, IsTheRecordTableOfTheListAndNothingElse) {
  const RecordList list = ListOf(FileKind::DataFile, kSample);
  EXPECT_EQ(RecordTable(list), ScreenFixture("maintenance", "export.txt"));
}

TEST(TextExportTable, IsWrittenWholeOrNotAtAll) {
  struct Case {
    const char* name;
    const char* free;  // the drive's free bytes, "" for no limit
    bool written;
  };
  const Case cases[] = {{"room", "", true}, {"full disk", "300", false}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EngineDrive f(t.free[0] == '\0' ? EngineEnv{} : EngineEnv{{"VLT_DRIVE_C_FREE", t.free}});
    f.Load(Slot::Second, "SAMPLE.DAT", 5, kSample);
    f.Put("LIST.DAT", std::string(5000, 'x'));
    const std::string table = RecordTable(f.data.File(Slot::Second).list);
    const TextFileOutcome o = WriteTextFile(f.dos, "LIST.DAT", table);
    if (t.written) {
      EXPECT_TRUE(std::holds_alternative<Written>(o));
      EXPECT_EQ(f.Read("LIST.DAT"), ScreenFixture("maintenance", "export.txt"));
    } else {
      ASSERT_TRUE(std::holds_alternative<DiskFull>(o));
      EXPECT_EQ(std::get<DiskFull>(o).needed, static_cast<int64_t>(table.size()));
      EXPECT_EQ(f.Read("LIST.DAT"), std::string(5000, 'x'));
    }
  }
}

}  // namespace
}  // namespace vlt::test
