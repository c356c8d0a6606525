// Fuzz target: arbitrary bytes as a DataFile, as CHIP.BSE, as both, or as the
// Merger of a DataFile merge or of a DataBase merge. The first byte chooses
// the role, the rest is the file. Each input is read
// through the DOS layer in both record sizes, written back and read again
// (the records must come back byte for byte), summed and formatted as the
// screens and the report format them; then the whole calculator runs over it
// with a fixed key script (open, process, view, export, leave). A crash, a
// sanitizer report, a hang, a write outside the screen or a file left on disk
// that no longer reads back as its kind is a finding.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "calc/common/record_columns.h"
#include "calc/engine/record_table.h"
#include "calc/engine/text_file.h"
#include "calc/records/calculations.h"
#include "fuzz_program.h"

using namespace vlt;
using vlt::fuzz::Finding;

namespace {

void WriteHostFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string HostBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads NAME as a list of `kind`; kind Unrecognized when the header is not of that kind.
FileKind ReadAs(Dos& d, const std::string& name, FileKind kind, RecordList& list) {
  DosFile f;
  if (DosOpenRead(d, name, RecordSize(kind), f) != dos::kOk) return FileKind::Unrecognized;
  uint8_t header[kDataFileRecordSize] = {};
  FileKind found = FileKind::Unrecognized;
  if (DosRead(f, header) == dos::kOk) found = RecogniseHeader(header);
  if (found == kind && ReadList(f, list) != dos::kOk) found = FileKind::Unrecognized;
  DosClose(f);
  return found;
}

// Every record as its bytes without the links, Head to Tail.
std::string ListBytes(const RecordList& list) {
  const int size = RecordSize(list.kind);
  const int links = list.kind == FileKind::DataBase ? dbr::NextLink : dfr::NextLink;
  std::string out;
  for (const RecordNode* n = list.head; n != nullptr; n = n->next) {
    out.append(reinterpret_cast<const char*>(n->bytes), links);
    out.append(size - links, '\0');
    if (n == list.tail) break;
  }
  return out;
}

// Read, format, sum, write back and read again.
void CheckPureReading(Dos& d, FileKind kind) {
  RecordList list = CreateEmptyList(kind);
  if (ReadAs(d, "C:\\IN.DAT", kind, list) != kind) return;
  const RecordColumns& cols = kind == FileKind::DataFile ? DataFileColumns() : DataBaseColumns();
  size_t textLength = 0;
  for (const RecordNode* n = list.head; n != nullptr; n = n->next) {
    for (int i = 0; i < cols.count; ++i) textLength += CellText(cols, cols.columns[i], *n).size();
    if (n == list.tail) break;
  }
  if (textLength == 0) Finding("a record formatted as nothing");
  if (kind == FileKind::DataFile) {
    ProcessingState p;
    ClearProcessingSums(p);
    AddFileSums(p, Slot::First, list, 5.0);
    ComputeSingleResults(p, Slot::First, 5.0);
    WriteTextFile(d, "C:\\REPORT.TXT", RecordTable(list) + TotalsSection(p));
  }
  DosFile out;
  if (DosCreate(d, "C:\\COPY.DAT", RecordSize(kind), out) != dos::kOk) Finding("cannot create");
  if (WriteList(out, list, 5.0) != dos::kOk) Finding("write back failed");
  RecordList again = CreateEmptyList(kind);
  if (ReadAs(d, "C:\\COPY.DAT", kind, again) != kind) Finding("written file does not read back");
  if (ListBytes(again) != ListBytes(list)) Finding("records changed on the way back");
}

// True for a DataFile of a header alone, or a header and a BlankRecord.
bool HoldsNoData(const std::string& bytes) {
  const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
  if (bytes.size() != kDataFileRecordSize && bytes.size() != 2 * kDataFileRecordSize) return false;
  if (RecogniseHeader(b) != FileKind::DataFile) return false;
  if (bytes.size() == kDataFileRecordSize) return true;
  const std::string blankText(kPartNumberWidth + kManufacturerWidth, ' ');
  for (int i = kDataFileRecordSize; i < kDataFileRecordSize + dfr::NextLink; ++i) {
    const int at = i - kDataFileRecordSize;
    const bool text = at >= dfr::PartNumber && at < dfr::Quantity;
    if (b[i] != 0 && !(text && b[i] == ' ')) return false;
  }
  return true;
}

// Whatever the program left on disk under this name must still be a file of its kind,
// and only a DataFile without data may have gone.
void CheckLeftOnDisk(const std::string& path, FileKind kind, const std::string& before) {
  const std::string now = HostBytes(path);
  if (now.empty() && !before.empty() && !std::filesystem::exists(path) &&
      !(kind == FileKind::DataFile && HoldsNoData(before)))
    Finding("a file with data deleted");
  if (now.empty() || now == before) return;  // deleted, or untouched
  if (now.size() < static_cast<size_t>(RecordSize(kind))) Finding("file cut below a header");
  if (RecogniseHeader(reinterpret_cast<const uint8_t*>(now.data())) != kind)
    Finding("file rewritten with a wrong header");
}

enum Role { kDataFile, kDataBase, kBoth, kMerger, kDataBaseMerger, kRoles };

void RunProgram(const std::string& dir, Role role) {
  const std::string dat = dir + "/IN.DAT", bse = dir + "/CHIP.BSE", merger = dir + "/M.DAT";
  const std::string datBefore = HostBytes(dat), bseBefore = HostBytes(bse);
  const std::string mergerBefore = HostBytes(merger);
  fuzz::ProgramRun run(dir);
  auto& k = run.con;
  k.Type("IN.DAT\r\r");      // one DataFile (an empty one asks for its ASSIGNED Vcc: 5)
  if (role == kMerger) k.Type("5\rM\r2\r n\r \r");          // merge M.DAT into it, mode 2
  if (role == kDataBaseMerger) k.Type("9\r2\rM\ry  \r0\r");  // merge M.DAT into the DataBase
  k.Type("5\r");
  k.Type("6\r1\rN");         // process it, no report
  k.Type("0\r");
  k.Type("2\r");             // view it and page through
  for (int i = 0; i < 6; ++i) k.Ext(key::kPgDn);
  k.Ext(key::kEnd);
  k.Key(key::kEsc);
  k.Type("3\rOUT.TXT\r");    // save as text
  k.Type("0\r");
  if (run.Run() < 0) Finding("the program did not end");
  if (run.c->pf.screen.refusedWrites != 0) Finding("a write outside the screen");
  CheckLeftOnDisk(dat, FileKind::DataFile, datBefore);
  CheckLeftOnDisk(bse, FileKind::DataBase, bseBefore);
  if (HostBytes(merger) != mergerBefore) Finding("the Merger file was changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = fuzz::MakeScratchDir();
  if (size < 1) return 0;
  const Role role = static_cast<Role>(data[0] % kRoles);
  ++data;
  --size;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  WriteHostFile(dir + "/IN.DAT", data, size);
  Dos d;
  d.env["VLT_DRIVE_C"] = dir;
  d.hostCwd = dir;
  CheckPureReading(d, FileKind::DataFile);
  CheckPureReading(d, FileKind::DataBase);
  std::filesystem::remove(dir + "/COPY.DAT");
  std::filesystem::remove(dir + "/REPORT.TXT");
  if (role == kDataBase || role == kBoth) WriteHostFile(dir + "/CHIP.BSE", data, size);
  if (role == kDataBase) std::filesystem::remove(dir + "/IN.DAT");
  if (role == kMerger || role == kDataBaseMerger) {
    std::filesystem::rename(dir + "/IN.DAT", dir + "/M.DAT");
    std::filesystem::copy_file(std::string(VLT_DEMO_DIR) + "/SAMPLE.DAT", dir + "/IN.DAT");
    std::filesystem::copy_file(std::string(VLT_DEMO_DIR) + "/CHIP.BSE", dir + "/CHIP.BSE");
  }
  RunProgram(dir, role);
  return 0;
}
