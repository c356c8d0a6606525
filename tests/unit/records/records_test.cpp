// Record layouts to the byte, header recognition, and the list operations with
// their BlankRecord rule.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "calc/records/records.h"
#include "platform/real6.h"

namespace vlt {
namespace {

// Pins the byte image of a record by writing fields through the setters and comparing raw slices
// of the node, then drives the lists through append, delete, move and bulk reuse. Bytes and
// Real6Of supply the two sides of the layout checks; Items walks a list and tests its links while
// collecting item numbers. An empty list is still one node with item number 0, a state the list
// tests return to. Each test builds its own nodes and lists, so none depends on another having
// run.
std::vector<uint8_t> Bytes(const RecordNode& n, int from, int count) {
  return std::vector<uint8_t>(n.bytes + from, n.bytes + from + count);
}

// The expected bytes come from DoubleToReal6 itself, so the layout tests prove where a field sits,
// not that the encoding is right.
std::vector<uint8_t> Real6Of(double v) {
  Real6Bytes b{};
  DoubleToReal6(v, b.data());
  return std::vector<uint8_t>(b.begin(), b.end());
}

TEST(RecordLayout, DataFileFieldsSitAtTheirOffsets) {
  RecordNode n;
  SetItemNumber(n, 0x1234);
  SetPartNumber(n, "SN74LS00");
  SetManufacturer(n, "TEXAS INSTRUMENTS");  // cut to 12
  // In 16-bit two's complement -2 is 0xFFFE, stored low byte first as FE FF at offset 29.
  SetQuantity(n, -2);
  SetMaxVcc(n, FileKind::DataFile, 7);
  SetAssignedVcc(n, 5);
  SetTypIcc(n, FileKind::DataFile, 1.6);
  SetMaxIcc(n, FileKind::DataFile, 4.4);
  SetPins(n, FileKind::DataFile, 14);
  EXPECT_EQ(Bytes(n, 0, 2), (std::vector<uint8_t>{0x34, 0x12}));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(n.bytes + 2), 15), "SN74LS00       ");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(n.bytes + 17), 12), "TEXAS INSTRU");
  EXPECT_EQ(Bytes(n, 29, 2), (std::vector<uint8_t>{0xFE, 0xFF}));
  EXPECT_EQ(Bytes(n, 31, 6), Real6Of(7));
  EXPECT_EQ(Bytes(n, 37, 6), Real6Of(5));
  EXPECT_EQ(Bytes(n, 43, 6), Real6Of(1.6));
  EXPECT_EQ(Bytes(n, 49, 6), Real6Of(4.4));
  EXPECT_EQ(Bytes(n, 55, 2), (std::vector<uint8_t>{14, 0}));
  // No setter above writes bytes 57 to 64, so they must still be zero; 57 + 8 gives the DataFile
  // size of 65.
  EXPECT_EQ(Bytes(n, 57, 8), std::vector<uint8_t>(8, 0));
  EXPECT_EQ(Quantity(n), -2);
  EXPECT_EQ(PartNumber(n), "SN74LS00       ");
  // 1.6 has no exact binary form, so the value read back equals its Real6 rounding rather than the
  // double 1.6.
  EXPECT_EQ(TypIcc(n, FileKind::DataFile), RoundToReal6(1.6));
}

TEST(RecordLayout, DataBaseFieldsSitAtTheirOffsets) {
  RecordNode n;
  SetItemNumber(n, 7);
  SetPartNumber(n, "NE555");
  SetManufacturer(n, "TI");
  SetMaxVcc(n, FileKind::DataBase, 18);
  SetTypIcc(n, FileKind::DataBase, 3);
  SetMaxIcc(n, FileKind::DataBase, 6);
  SetPins(n, FileKind::DataBase, 8);
  // In a DataBase record the maximum Vcc starts at 29, where a DataFile record keeps its quantity.
  // That is why these accessors take the kind: the wrong one would reach other offsets.
  EXPECT_EQ(Bytes(n, 29, 6), Real6Of(18));
  EXPECT_EQ(Bytes(n, 35, 6), Real6Of(3));
  EXPECT_EQ(Bytes(n, 41, 6), Real6Of(6));
  EXPECT_EQ(Bytes(n, 47, 2), (std::vector<uint8_t>{8, 0}));
  EXPECT_EQ(MaxIcc(n, FileKind::DataBase), 6);
  EXPECT_EQ(Pins(n, FileKind::DataBase), 8);
  EXPECT_EQ(RecordSize(FileKind::DataBase), 57);
  EXPECT_EQ(RecordSize(FileKind::DataFile), 65);
}

TEST(Header, MadeAndRecognisedByAllFifteenSignatureBytes) {
  uint8_t df[kDataFileRecordSize], db[kDataBaseRecordSize];
  MakeHeader(FileKind::DataFile, 5, df);
  MakeHeader(FileKind::DataBase, 5, db);
  const uint8_t dfSig[] = {0xE4, 0xE1, 0xE3, 0xE8, 0xEA};
  const uint8_t dbSig[] = {0xEC, 0xE9, 0xED, 0xEF, 0xF0};
  EXPECT_EQ(std::memcmp(df + 2, dfSig, 5), 0);
  EXPECT_EQ(std::memcmp(db + 2, dbSig, 5), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(df + 7), 10), std::string(10, ' '));
  // The 5 given to MakeHeader lands as a Real6 at offset 37, the place of the assigned Vcc in a
  // DataFile record.
  EXPECT_EQ(Real6ToDouble(df + 37), 5.0);
  EXPECT_EQ(RecogniseHeader(df), FileKind::DataFile);
  EXPECT_EQ(RecogniseHeader(db), FileKind::DataBase);

  // Only bytes 2..16 count; any change there makes the header unrecognised.
  uint8_t other[kDataFileRecordSize];
  std::memcpy(other, df, sizeof other);
  other[0] = other[20] = 0xAA;
  EXPECT_EQ(RecogniseHeader(other), FileKind::DataFile);
  // Byte 16 is the last signature byte and held a space; bytes 0 and 20, changed before, lie on
  // either side of the signature.
  other[16] = 0;
  EXPECT_EQ(RecogniseHeader(other), FileKind::Unrecognized);
  uint8_t zeros[kDataFileRecordSize] = {};
  EXPECT_EQ(RecogniseHeader(zeros), FileKind::Unrecognized);
}

TEST(RecordList, EmptyListIsOneBlankRecord) {
  for (FileKind kind : {FileKind::DataFile, FileKind::DataBase}) {
    RecordList l = CreateEmptyList(kind);
    ASSERT_NE(l.head, nullptr);
    EXPECT_EQ(l.head, l.tail);
    EXPECT_EQ(l.head, l.current);
    EXPECT_EQ(l.head->next, nullptr);
    EXPECT_EQ(l.head->prev, nullptr);
    EXPECT_EQ(ItemNumber(*l.head), 0);
    EXPECT_EQ(PartNumber(*l.head), std::string(15, ' '));
    EXPECT_EQ(Manufacturer(*l.head), std::string(12, ' '));
    // Bytes 29 to 56 hold the numeric fields of both kinds and reach exactly to the end of a
    // DataBase record.
    EXPECT_EQ(Bytes(*l.head, 29, 28), std::vector<uint8_t>(28, 0));
    EXPECT_TRUE(IsBlank(l));
    FreeList(l);
    EXPECT_EQ(l.head, nullptr);
  }
}

// Item numbers of the list from Head to Tail, checking the back links on the way.
std::vector<int> Items(const RecordList& l) {
  std::vector<int> items;
  const RecordNode* prev = nullptr;
  for (const RecordNode* n = l.head; n != nullptr; prev = n, n = n->next) {
    EXPECT_EQ(n->prev, prev);
    items.push_back(ItemNumber(*n));
  }
  // After the walk prev is the last node visited, or null for a list without nodes, and tail must
  // agree in both cases.
  EXPECT_EQ(prev, l.tail);
  return items;
}

TEST(RecordList, AppendFillsTheBlankRecordFirstThenLinksAfterTail) {
  RecordList l = CreateEmptyList(FileKind::DataFile);
  RecordNode* blank = l.head;
  RecordNode* first = AppendRecord(l);
  EXPECT_EQ(first, blank);
  SetItemNumber(*first, 1);
  EXPECT_FALSE(IsBlank(l));
  RecordNode* second = AppendRecord(l);
  EXPECT_NE(second, first);
  EXPECT_EQ(l.current, second);
  EXPECT_EQ(ItemNumber(*second), 0);
  EXPECT_TRUE(IsBlank(l));  // the Tail's ItemNumber decides
  SetItemNumber(*second, 2);
  SetItemNumber(*AppendRecord(l), 3);
  EXPECT_EQ(Items(l), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(CountNodes(l), 3);
}

TEST(RecordList, MovingAListTakesItsNodesAlongAndAssigningOverReleasesTheOld) {
  RecordList a = CreateEmptyList(FileKind::DataBase);
  SetItemNumber(*AppendRecord(a), 1);
  SetItemNumber(*AppendRecord(a), 2);
  RecordNode* head = a.head;
  RecordList b = std::move(a);
  EXPECT_EQ(b.head, head);
  EXPECT_EQ(b.kind, FileKind::DataBase);
  EXPECT_EQ(Items(b), (std::vector<int>{1, 2}));
  // The moved-from list must let go of its nodes, otherwise two lists would own and release the
  // same ones.
  EXPECT_EQ(a.head, nullptr);
  EXPECT_EQ(a.tail, nullptr);
  EXPECT_EQ(CountNodes(a), 0);
  // The nodes of the list assigned over go back with it (the sanitizer build checks for
  // leaks); the list keeps working with its new nodes.
  b = CreateEmptyList(FileKind::DataFile);
  EXPECT_EQ(b.kind, FileKind::DataFile);
  SetItemNumber(*AppendRecord(b), 7);
  EXPECT_EQ(Items(b), (std::vector<int>{7}));
  DeleteRecord(b, b.head);
  EXPECT_TRUE(IsBlank(b));
}

TEST(RecordList, DeleteUnlinksAndTheLastOneBecomesBlank) {
  RecordList l = CreateEmptyList(FileKind::DataBase);
  RecordNode* n[4];
  for (int i = 0; i < 4; ++i) {
    n[i] = AppendRecord(l);
    SetItemNumber(*n[i], static_cast<int16_t>(i + 1));
    SetPartNumber(*n[i], "X");
    SetMaxIcc(*n[i], FileKind::DataBase, 2);
  }
  // The saved pointers stay usable because deleting one record neither moves nor replaces the
  // others. The order covers each unlinking case: both neighbours, only a next, only a prev, none.
  DeleteRecord(l, n[1]);  // middle
  EXPECT_EQ(Items(l), (std::vector<int>{1, 3, 4}));
  DeleteRecord(l, n[0]);  // head
  EXPECT_EQ(Items(l), (std::vector<int>{3, 4}));
  DeleteRecord(l, n[3]);  // tail
  EXPECT_EQ(Items(l), (std::vector<int>{3}));
  DeleteRecord(l, n[2]);  // the only one
  EXPECT_EQ(Items(l), (std::vector<int>{0}));
  // The last node is cleared in place instead of being released, so head never becomes null
  // through deletion.
  EXPECT_EQ(l.head, n[2]);
  EXPECT_EQ(PartNumber(*l.head), std::string(15, ' '));
  EXPECT_EQ(MaxIcc(*l.head, FileKind::DataBase), 0);
  EXPECT_TRUE(IsBlank(l));
}

TEST(RecordList, LargeListsReuseDeletedNodesAndKeepEveryRecord) {
  // Enough records to fill the pool's largest blocks.
  constexpr int kRecords = 60000;
  RecordList l = CreateEmptyList(FileKind::DataFile);
  std::vector<RecordNode*> nodes;
  for (int i = 0; i < kRecords; ++i) {
    RecordNode* n = AppendRecord(l);
    ASSERT_NE(n, nullptr);
    // The modulo keeps numbers within 1 to 30000: record 59999 gets 30000, while a plain count
    // would overflow int16_t. Zero is avoided because it marks a blank record.
    SetItemNumber(*n, static_cast<int16_t>(i % 30000 + 1));
    SetQuantity(*n, 1);
    nodes.push_back(n);
  }
  // Removes the even indexes, 30000 records in all. That includes the first head, so nodes[1]
  // takes its place, while the tail at index 59999 stays.
  for (int i = 0; i < kRecords; i += 2) DeleteRecord(l, nodes[i]);
  for (int i = 0; i < kRecords / 2; ++i) SetQuantity(*AppendRecord(l), 2);
  EXPECT_EQ(CountNodes(l), kRecords);
  EXPECT_EQ(l.head, nodes[1]);
  int64_t quantities = 0, changes = 0;
  for (const RecordNode* n = l.head; n != nullptr; n = n->next) {
    quantities += Quantity(*n);
    // Adds 1 wherever neighbours differ in quantity. A total of 1 means all the ones precede all
    // the twos, so a new record goes to the end even when its memory is reused.
    changes += n->next != nullptr && Quantity(*n) != Quantity(*n->next);
  }
  // 30000 records of quantity 1 and 30000 of quantity 2 make 90000, which is 30000 * 3.
  EXPECT_EQ(quantities, kRecords / 2 * 3);  // the kept ones, then the new ones
  EXPECT_EQ(changes, 1);
}

TEST(Progress, BarTurnsAfterEveryFifthRecord) {
  const uint8_t expected[] = {92, 92, 92, 92, 92, 179, 179, 179, 179, 179,
                              47, 47, 47, 47, 47, 196, 196, 196, 196, 196, 92};
  // Indexes 0 to 4 give the first character, 5 to 9 the second, and index 20 starts the cycle of
  // four again.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(ProgressChar(i), expected[i]) << i;
}

}  // namespace
}  // namespace vlt
