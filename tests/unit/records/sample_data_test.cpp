// The shipped sample files read as a DataBase and a DataFile whose lines carry
// the DataBase's figures for their parts.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>

#include "calc/records/records.h"
#include "platform/real6.h"

namespace vlt {
namespace {

// Loads two demo files through the DOS file layer and checks one against the other. The DataBase
// records are indexed by part number, then each DataFile line is looked up there and its figures
// compared. The index points into the nodes of the first list, so that list must stay unchanged
// while the lines are checked.
const std::string kDemoDir =
    (std::filesystem::path(__FILE__).parent_path() / "../../../demo").lexically_normal().string();

// Reads a demo file of the kind into list; gives its header bytes.
void ReadDemo(const std::string& name, RecordList& list, uint8_t* header) {
  Dos dos;
  dos.env["VLT_DRIVE_C"] = kDemoDir;
  dos.hostCwd = kDemoDir;
  DosFile f;
  // The list's kind sets the record size, so it must be right before the call. A failed ASSERT
  // leaves only this function; the calling test goes on.
  ASSERT_EQ(DosOpenRead(dos, name, RecordSize(list.kind), f), dos::kOk) << kDemoDir;
  // The header is the first record and must be read before ReadList takes the rest.
  ASSERT_EQ(DosRead(f, header), dos::kOk);
  ASSERT_EQ(ReadList(f, list), dos::kOk);
  DosClose(f);
}

TEST(SampleData, DataFileLinesUseTheDataBaseFigures) {
  RecordList base = CreateEmptyList(FileKind::DataBase);
  RecordList design = CreateEmptyList(FileKind::DataFile);
  // Sized for the larger kind, 65 bytes against 57, so one buffer serves both files.
  uint8_t header[kDataFileRecordSize];
  ReadDemo("CHIP.BSE", base, header);
  EXPECT_EQ(RecogniseHeader(header), FileKind::DataBase);
  ReadDemo("SAMPLE.DAT", design, header);
  EXPECT_EQ(RecogniseHeader(header), FileKind::DataFile);
  EXPECT_EQ(Real6ToDouble(header + dfr::AssignedVcc), 5.0);

  std::map<std::string, const RecordNode*> parts;
  int16_t item = 0;
  for (const RecordNode* n = base.head; n != nullptr; n = n->next) {
    EXPECT_EQ(ItemNumber(*n), ++item);
    std::string part = PartNumber(*n);
    // The cast matters because islower is undefined for negative char values.
    for (char ch : part) EXPECT_FALSE(std::islower(static_cast<unsigned char>(ch))) << part;
    EXPECT_GT(MaxVcc(*n, FileKind::DataBase), 0) << part;
    EXPECT_GT(TypIcc(*n, FileKind::DataBase), 0) << part;
    EXPECT_GE(MaxIcc(*n, FileKind::DataBase), TypIcc(*n, FileKind::DataBase)) << part;
    EXPECT_TRUE(parts.emplace(part, n).second) << "twice: " << part;
  }
  EXPECT_GE(item, 8);

  item = 0;
  for (const RecordNode* n = design.head; n != nullptr; n = n->next) {
    EXPECT_EQ(ItemNumber(*n), ++item);
    auto it = parts.find(PartNumber(*n));
    // Stops the test before a missing part would dereference the end iterator.
    ASSERT_NE(it, parts.end()) << PartNumber(*n);
    const RecordNode& p = *it->second;
    EXPECT_EQ(Manufacturer(*n), Manufacturer(p));
    EXPECT_EQ(MaxVcc(*n, FileKind::DataFile), MaxVcc(p, FileKind::DataBase));
    EXPECT_EQ(TypIcc(*n, FileKind::DataFile), TypIcc(p, FileKind::DataBase));
    EXPECT_EQ(MaxIcc(*n, FileKind::DataFile), MaxIcc(p, FileKind::DataBase));
    EXPECT_EQ(Pins(*n, FileKind::DataFile), Pins(p, FileKind::DataBase));
    EXPECT_EQ(AssignedVcc(*n), 5.0);
    EXPECT_GT(Quantity(*n), 0);
  }
  EXPECT_GE(item, 3);
}

}  // namespace
}  // namespace vlt
