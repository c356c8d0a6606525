// Saving on a hangup or termination: every changed list is written back whole
// through the atomic write, the record an entry session is still filling is
// left out, unchanged lists and a DataBase that could not be read are never
// written, and the console hook fires once.
#include <gtest/gtest.h>

#include <csignal>

#include "calc/data/ending_save.h"
#include "support/calc_harness.h"

namespace vlt::test {
namespace {

RecordNode* AddRecord(RecordList& list, int16_t item, const std::string& part) {
  RecordNode* n = AppendRecord(list);
  SetItemNumber(*n, item);
  SetPartNumber(*n, part);
  SetManufacturer(*n, "TI");
  return n;
}

std::vector<std::string> PartsOnDisk(CalcHarness& h, const std::string& name, FileKind kind) {
  const std::string bytes = h.ReadBytes(name);
  const int size = RecordSize(kind);
  std::vector<std::string> parts;
  for (size_t at = size; at + size <= bytes.size(); at += size) {
    std::string part = bytes.substr(at + 2, kPartNumberWidth);
    part.erase(part.find_last_not_of(' ') + 1);
    parts.push_back(part);
  }
  return parts;
}

struct EndingRun {
  CalcHarness h;
  EndingRun() {
    h.WriteDataBase("CHIP.BSE", {{1, "7400", "TI", 0, 5.25, 0, 12, 22, 14}});
    h.WriteDataFile("ONE.DAT", 5, {{1, "7400", "TI", 2, 5.25, 5, 12, 22, 14}});
    h.WriteDataFile("TWO.DAT", 5, {{1, "7404", "TI", 1, 5.25, 5, 12, 24, 14}});
    h.con.Type("ONE\rTWO\r");
  }
};

TEST(EndingSave, ChangedListsAreWrittenWithoutTheUnfinishedRecord) {
  EndingRun r;
  CalcHarness& h = r.h;
  h.con.onKeysExhausted = [&h] {
    CalcContext& c = *h.c;
    // An entry session in slot 1 has completed one record and is filling the next, and
    // has appended the new part to the DataBase; slot 2 is untouched.
    AddRecord(c.data.File(Slot::First).list, 2, "74LS00");
    c.data.File(Slot::First).unfinished = AddRecord(c.data.File(Slot::First).list, 3, "HALFTYPED");
    c.data.File(Slot::First).isChanged = true;
    AddRecord(c.data.dataBase.list, 2, "74LS00");
    c.data.dataBase.isChanged = true;
    h.con.EndingSignal(SIGTERM);
    h.con.EndingSignal(SIGTERM);  // a second signal does not save again
    throw KeyScriptExhausted{};
  };
  const std::string twoBefore = h.ReadBytes("TWO.DAT");
  EXPECT_EQ(-1, h.Run());
  EXPECT_EQ((std::vector<std::string>{"7400", "74LS00"}), PartsOnDisk(h, "ONE.DAT", FileKind::DataFile));
  EXPECT_EQ((std::vector<std::string>{"7400", "74LS00"}), PartsOnDisk(h, "CHIP.BSE", FileKind::DataBase));
  EXPECT_EQ(twoBefore, h.ReadBytes("TWO.DAT"));
  EXPECT_EQ(3, CountNodes(h.c->data.File(Slot::First).list));  // the list in memory is as it was
}

TEST(EndingSave, NothingCompletedAndAnUnreadableDataBaseAreNotWritten) {
  EndingRun r;
  CalcHarness& h = r.h;
  h.con.onKeysExhausted = [&h] {
    CalcContext& c = *h.c;
    // Slot 2 was empty and its BlankRecord is being filled: nothing completed yet.
    c.data.File(Slot::Second).list = CreateEmptyList(FileKind::DataFile);
    c.data.File(Slot::Second).unfinished = c.data.File(Slot::Second).list.head;
    SetItemNumber(*c.data.File(Slot::Second).list.head, 1);
    c.data.File(Slot::Second).isChanged = true;
    c.data.dataBase.isChanged = true;
    c.data.dataBase.unreadable = true;
    h.con.EndingSignal(SIGHUP);
    throw KeyScriptExhausted{};
  };
  const std::string twoBefore = h.ReadBytes("TWO.DAT"), dbBefore = h.ReadBytes("CHIP.BSE");
  EXPECT_EQ(-1, h.Run());
  EXPECT_EQ(twoBefore, h.ReadBytes("TWO.DAT"));
  EXPECT_EQ(dbBefore, h.ReadBytes("CHIP.BSE"));
}

}  // namespace
}  // namespace vlt::test
