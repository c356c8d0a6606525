// Reading and writing files of records through the DOS layer: whole records
// survive a round trip to the byte (only the link bytes change, to zero), a
// partial tail is ignored, and a failed write leaves the old file whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "calc/records/records.h"
#include "platform/real6.h"
#include "support/screen_test.h"

namespace vlt {
namespace {

using Buffer = std::vector<uint8_t>;

struct DiskFixture {
  test::TempDir dir;
  Dos dos;
  explicit DiskFixture(const std::string& freeBytes = "") {
    dos.env["VLT_DRIVE_C"] = dir.path;
    if (!freeBytes.empty()) dos.env["VLT_DRIVE_C_FREE"] = freeBytes;
    dos.hostCwd = dir.path;
  }
  Buffer Load(const std::string& name) const {
    std::ifstream in(dir.File(name), std::ios::binary);
    return Buffer(std::istreambuf_iterator<char>(in), {});
  }
  void Store(const std::string& name, const Buffer& bytes) const {
    std::ofstream(dir.File(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // Opens name, consumes the header and reads the list; returns the DOS code.
  int Read(const std::string& name, RecordList& list, uint8_t* header = nullptr) {
    DosFile f;
    int rc = DosOpenRead(dos, name, RecordSize(list.kind), f);
    if (rc != dos::kOk) return rc;
    uint8_t h[kDataFileRecordSize];
    rc = DosRead(f, h);
    if (rc == dos::kOk) rc = ReadList(f, list);
    DosClose(f);
    if (header != nullptr) std::memcpy(header, h, RecordSize(list.kind));
    return rc;
  }
  int Write(const std::string& name, const RecordList& list, double vcc) {
    DosFile f;
    int rc = DosCreate(dos, name, RecordSize(list.kind), f);
    return rc != dos::kOk ? rc : WriteList(f, list, vcc).code();
  }
  size_t FilesInDir() const {
    return std::distance(std::filesystem::directory_iterator(dir.path), {});
  }
};

// A file image: the kind's header and then `count` records of patterned bytes
// whose link bytes hold garbage; item numbers run 1, 2, ...
Buffer FileImage(FileKind kind, int count, double vcc) {
  const int size = RecordSize(kind);
  Buffer b(size * (count + 1));
  MakeHeader(kind, vcc, b.data());
  for (int r = 1; r <= count; ++r) {
    uint8_t* rec = b.data() + r * size;
    for (int i = 0; i < size; ++i) rec[i] = static_cast<uint8_t>(r * 31 + i * 7);
    rec[0] = static_cast<uint8_t>(r);
    rec[1] = static_cast<uint8_t>(r >> 8);
  }
  return b;
}

// The same image as a writer puts it: link bytes zero, header bytes as MakeHeader makes them.
Buffer AsWritten(FileKind kind, Buffer b) {
  const int size = RecordSize(kind);
  const int link = kind == FileKind::DataBase ? dbr::NextLink : dfr::NextLink;
  for (size_t at = size; at < b.size(); at += size) std::memset(&b[at + link], 0, 8);
  return b;
}

TEST(ListIo, WholeRecordsSurviveReadingAndWritingBack) {
  for (FileKind kind : {FileKind::DataFile, FileKind::DataBase}) {
    DiskFixture disk;
    // More than two of the DOS layer's buffers, so records are cut at a buffer's end.
    const Buffer image = FileImage(kind, 9000, 5);
    disk.Store("IN.DAT", image);
    RecordList list = CreateEmptyList(kind);
    ASSERT_EQ(disk.Read("IN.DAT", list), dos::kOk);
    EXPECT_EQ(CountNodes(list), 9000);
    EXPECT_EQ(ItemNumber(*list.tail), 9000);
    for (int i = RecordSize(kind) - 8; i < kDataFileRecordSize; ++i)
      EXPECT_EQ(list.tail->bytes[i], 0) << "byte " << i << " after the record's data";
    EXPECT_EQ(list.current, list.tail);
    EXPECT_EQ(list.head->prev, nullptr);
    EXPECT_EQ(list.tail->next, nullptr);
    EXPECT_EQ(list.tail->prev->next, list.tail);
    const int link = kind == FileKind::DataBase ? dbr::NextLink : dfr::NextLink;
    std::memset(list.tail->bytes + link, 0xAB, 8);  // links in the bytes never reach the disk
    ASSERT_EQ(disk.Write("OUT.DAT", list, 5), dos::kOk);
    EXPECT_EQ(disk.Load("OUT.DAT"), AsWritten(kind, image));
  }
}

TEST(ListIo, HeaderOnlyFileKeepsTheBlankRecordAndGivesItsVcc) {
  DiskFixture disk;
  disk.Store("NEW.DAT", FileImage(FileKind::DataFile, 0, 3.3));
  RecordList list = CreateEmptyList(FileKind::DataFile);
  RecordNode* blank = list.head;
  uint8_t header[kDataFileRecordSize];
  ASSERT_EQ(disk.Read("NEW.DAT", list, header), dos::kOk);
  EXPECT_EQ(list.head, blank);
  EXPECT_TRUE(IsBlank(list));
  EXPECT_EQ(RecogniseHeader(header), FileKind::DataFile);
  EXPECT_EQ(Real6ToDouble(header + dfr::AssignedVcc), RoundToReal6(3.3));
}

TEST(ListIo, EmptyListIsWrittenAsHeaderAndBlankRecordAndReadsBackEmpty) {
  DiskFixture disk;
  RecordList list = CreateEmptyList(FileKind::DataFile);
  ASSERT_EQ(disk.Write("E.DAT", list, 5), dos::kOk);
  EXPECT_EQ(disk.Load("E.DAT").size(), 130u);
  RecordList back = CreateEmptyList(FileKind::DataFile);
  ASSERT_EQ(disk.Read("E.DAT", back), dos::kOk);
  EXPECT_EQ(CountNodes(back), 1);
  EXPECT_TRUE(IsBlank(back));
}

TEST(ListIo, PartialTailIsIgnored) {
  DiskFixture disk;
  Buffer image = FileImage(FileKind::DataFile, 2, 5);
  const Buffer whole = image;
  image.insert(image.end(), 40, 0x77);
  disk.Store("CUT.DAT", image);
  RecordList list = CreateEmptyList(FileKind::DataFile);
  ASSERT_EQ(disk.Read("CUT.DAT", list), dos::kOk);
  EXPECT_EQ(CountNodes(list), 2);
  ASSERT_EQ(disk.Write("CUT.DAT", list, 5), dos::kOk);
  EXPECT_EQ(disk.Load("CUT.DAT"), AsWritten(FileKind::DataFile, whole));
}

TEST(ListIo, RecordsAfterABlankHeadAreStillWritten) {
  DiskFixture disk;
  RecordList list = CreateEmptyList(FileKind::DataFile);
  for (int16_t item : {3, 4, 5}) SetItemNumber(*AppendRecord(list), item);
  SetItemNumber(*list.head, 0);  // as a loaded file may have it
  ASSERT_EQ(disk.Write("Z.DAT", list, 5), dos::kOk);
  RecordList back = CreateEmptyList(FileKind::DataFile);
  ASSERT_EQ(disk.Read("Z.DAT", back), dos::kOk);
  EXPECT_EQ(CountNodes(back), 3);
  EXPECT_EQ(ItemNumber(*back.tail), 5);
}

TEST(ListIo, FailedWriteKeepsTheOldFileAndReportsTheError) {
  DiskFixture disk("300");
  const Buffer old = FileImage(FileKind::DataFile, 2, 5);
  disk.Store("KEEP.DAT", old);
  RecordList list = CreateEmptyList(FileKind::DataFile);
  for (int i = 1; i <= 10; ++i) SetItemNumber(*AppendRecord(list), static_cast<int16_t>(i));
  EXPECT_EQ(disk.Write("KEEP.DAT", list, 5), dos::kDiskFull);
  EXPECT_EQ(disk.Load("KEEP.DAT"), old);
  EXPECT_EQ(disk.FilesInDir(), 1u);  // no temporary file left behind
}

TEST(ListIo, ProgressHookSeesEveryRecordInOrder) {
  DiskFixture disk;
  disk.Store("P.DAT", FileImage(FileKind::DataBase, 7, 0));
  std::vector<int64_t> seen;
  auto hook = [](void* user, int64_t i) { static_cast<std::vector<int64_t>*>(user)->push_back(i); };
  RecordList list = CreateEmptyList(FileKind::DataBase);
  DosFile f;
  ASSERT_EQ(DosOpenRead(disk.dos, "P.DAT", kDataBaseRecordSize, f), dos::kOk);
  uint8_t header[kDataBaseRecordSize];
  ASSERT_EQ(DosRead(f, header), dos::kOk);
  ASSERT_EQ(ReadList(f, list, hook, &seen), dos::kOk);
  DosClose(f);
  EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6}));
  seen.clear();
  ASSERT_EQ(DosCreate(disk.dos, "P.DAT", kDataBaseRecordSize, f), dos::kOk);
  ASSERT_EQ(WriteList(f, list, 0, hook, &seen), dos::kOk);
  EXPECT_EQ(seen.size(), 7u);
}

}  // namespace
}  // namespace vlt
