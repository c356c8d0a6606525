// A calculator run on the headless console inside a temporary directory that
// is drive C: and the current directory. Test files are written here byte by
// byte in the record layout (header with signature and ASSIGNED Vcc, then the
// records, links zero), independent of the program's own writer.
#include "support/calc_harness.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "calc/config/display_texts.h"
#include "calc/records/records.h"
#include "calc/shell/screen_profile.h"
#include "calc/shell/shell.h"
#include "platform/real6.h"

namespace vlt::test {

// The console is attached already; the program's attach step has nothing to do.
static bool KeepHeadlessConsole(Platform&) { return true; }

// The key guard is installed here and not in Setup because it lives in con, which Restart keeps
// while it replaces the context. It holds a reference to con, so the harness must stay where it
// was built.
CalcHarness::CalcHarness(const std::vector<std::pair<std::string, std::string>>& extraEnv)
    : c(std::make_unique<CalcContext>()) {
  Setup(extraEnv);
  FailOnExhaustedKeys(con);
}

void CalcHarness::Restart() {
  // Taken before the next line, because assigning a new context to c destroys the old one together
  // with its Dos.
  Dos keep = c->pf.dos.Peer();  // the ended program's locks end with it
  c = std::make_unique<CalcContext>();
  Setup({});
  // Replaces the whole Dos that Setup has just filled, so from here on the program works with the
  // one taken from the ended run.
  c->pf.dos = std::move(keep);
}

// Fills the platform first and starts the toolkit last, since InitToolkit is handed c->pf and
// TakeDisplayTexts needs the toolkit it has set up. Both the constructor and Restart come through
// here.
void CalcHarness::Setup(const std::vector<std::pair<std::string, std::string>>& extraEnv) {
  c->pf.console = &con;
  c->pf.attachConsole = KeepHeadlessConsole;
  c->pf.dos.env["VLT_DRIVE_C"] = dir.path;
  // Runs after VLT_DRIVE_C is set, so an extra entry with that name replaces the temporary
  // directory as drive C:.
  for (const auto& [name, value] : extraEnv) c->pf.dos.env[name] = value;
  c->pf.dos.hostCwd = dir.path;
  c->pf.dos.programHostPath = dir.path + "/vlt";
  c->pf.machine = MachineInfo{};
  InitToolkit(c->tk, c->pf, CalculatorProfile());
  TakeDisplayTexts(c->tk, c->config);
}

int CalcHarness::Run(const std::vector<std::string>& args) {
  std::vector<std::string> words{"vlt"};
  words.insert(words.end(), args.begin(), args.end());
  // The pointers lead into the strings of words, so words must not grow or change once this is
  // filled. The closing null is not counted: one argument gives argc 2 and three entries in argv.
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  try {
    return RunCalculator(*c, static_cast<int>(words.size()), argv.data());
  } catch (const KeyScriptExhausted&) {
    // The test has already been failed by the handler that threw, so the exception ends here and
    // the test body goes on.
    return -1;
  }
}

// Changes made to the context before the keys ran out stay in place, so a test can still look at
// the state reached when this returns false.
bool CalcHarness::Call(const std::function<void(CalcContext&)>& f) {
  try {
    f(*c);
    return true;
  } catch (const KeyScriptExhausted&) {
    return false;
  }
}

// Little-endian 16-bit integer at an offset.
static void PutInt16(std::string& rec, int at, int16_t v) {
  // Low byte first: 300 is 0x012C and is stored as 2C 01. The cast to unsigned makes a negative
  // value shift as its bit pattern, so -2 becomes FE FF.
  rec[at] = static_cast<char>(v & 0xFF);
  rec[at + 1] = static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}

// Blank-padded text field.
static void PutTextField(std::string& rec, int at, int width, const std::string& s) {
  // Text longer than the field is cut at width: in a field of 5, "TI" gets three blanks and
  // "ABCDEFG" becomes "ABCDE".
  for (int i = 0; i < width; ++i)
    rec[at + i] = i < static_cast<int>(s.size()) ? s[i] : ' ';
}

static void PutReal(std::string& rec, int at, double v) {
  uint8_t bytes[6];
  DoubleToReal6(v, bytes);
  std::memcpy(&rec[at], bytes, 6);
}

static void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

// Where the fields of one kind of record lie; -1 for a field the kind has not.
struct RecordLayout {
  // Also the length of the header, which takes up the space of one record.
  int size;
  const uint8_t* signature;
  // Byte offsets from the start of a record.
  int item, part, maker, qty, maxVcc, assignedVcc, typIcc, maxIcc, pins;
};
// The values are matched to the members by position, so their order must follow the declaration of
// RecordLayout.
static const RecordLayout kDataFileLayout{
    kDataFileRecordSize, kDataFileSignature, dfr::ItemNumber, dfr::PartNumber,
    dfr::Manufacturer,   dfr::Quantity,      dfr::MaxVcc,     dfr::AssignedVcc,
    dfr::TypIcc,         dfr::MaxIcc,        dfr::Pins};
// RecordFileBytes tests only quantity and ASSIGNED Vcc for -1; any other field must have a real
// offset in both layouts.
static const RecordLayout kDataBaseLayout{
    kDataBaseRecordSize, kDataBaseSignature, dbr::ItemNumber, dbr::PartNumber, dbr::Manufacturer,
    -1,                  dbr::MaxVcc,        -1,              dbr::TypIcc,     dbr::MaxIcc,
    dbr::Pins};

// Header with the signature (and ASSIGNED Vcc), then one record per line, links zero.
static std::string RecordFileBytes(const RecordLayout& k, double assignedVcc,
                                   const std::vector<ChipLine>& lines) {
  std::string header(k.size, '\0');
  // The signature's 15 bytes go where a record holds its part number.
  std::memcpy(&header[k.part], k.signature, 15);
  if (k.assignedVcc >= 0) PutReal(header, k.assignedVcc, assignedVcc);
  std::string bytes = header;
  for (const ChipLine& l : lines) {
    // Starts as zeros, so bytes that no call below writes, the links among them, stay zero. A file
    // of two lines is three blocks of k.size bytes; one of no lines is the header alone.
    std::string rec(k.size, '\0');
    PutInt16(rec, k.item, l.item);
    PutTextField(rec, k.part, kPartNumberWidth, l.part);
    PutTextField(rec, k.maker, kManufacturerWidth, l.maker);
    if (k.qty >= 0) PutInt16(rec, k.qty, l.qty);
    PutReal(rec, k.maxVcc, l.maxVcc);
    if (k.assignedVcc >= 0) PutReal(rec, k.assignedVcc, l.assignedVcc);
    PutReal(rec, k.typIcc, l.typIcc);
    PutReal(rec, k.maxIcc, l.maxIcc);
    PutInt16(rec, k.pins, l.pins);
    bytes += rec;
  }
  return bytes;
}

void CalcHarness::WriteDataFile(const std::string& name, double assignedVcc,
                                const std::vector<ChipLine>& lines) {
  WriteAll(dir.File(name), RecordFileBytes(kDataFileLayout, assignedVcc, lines));
}

void CalcHarness::WriteDataBase(const std::string& name, const std::vector<ChipLine>& lines) {
  // The 0 is never written, because this layout has no ASSIGNED Vcc.
  WriteAll(dir.File(name), RecordFileBytes(kDataBaseLayout, 0, lines));
}

RecordList ListOf(FileKind kind, const std::vector<ChipLine>& lines) {
  RecordList list = CreateEmptyList(kind);
  for (const ChipLine& l : lines) {
    RecordNode& n = *AppendRecord(list);
    SetItemNumber(n, l.item);
    SetPartNumber(n, l.part);
    SetManufacturer(n, l.maker);
    SetMaxVcc(n, kind, l.maxVcc);
    SetTypIcc(n, kind, l.typIcc);
    SetMaxIcc(n, kind, l.maxIcc);
    SetPins(n, kind, l.pins);
    // For a DataBase the qty and assignedVcc of a line are ignored.
    if (kind == FileKind::DataFile) {
      SetQuantity(n, l.qty);
      SetAssignedVcc(n, l.assignedVcc);
    }
  }
  return list;
}

// The file and the list are built separately from the same lines, so they agree without the
// program's loader having run. The vcc goes to the file header and the slot, while each record
// keeps its line's own assignedVcc.
void CalcHarness::LoadSlot(int k, const std::string& file, double vcc,
                           const std::vector<ChipLine>& lines) {
  WriteDataFile(file, vcc, lines);
  FileState& s = c->data.File(InputSlot(k));
  s.name = s.displayName = "C:\\" + file;
  s.assignedVcc = vcc;
  s.list = ListOf(FileKind::DataFile, lines);
  s.isEmpty = IsBlank(s.list);
  // The count only rises: loading slot 2 alone makes it 2, and loading slot 1 afterwards leaves it
  // at 2.
  if (k > c->data.loadedFileCount) c->data.loadedFileCount = k;
  c->data.secondSlotUnused = c->data.loadedFileCount < 2;
}

void CalcHarness::LoadDataBase(const std::string& file, const std::vector<ChipLine>& lines) {
  WriteDataBase(file, lines);
  FileState& db = c->data.dataBase;
  db.name = "C:\\" + file;
  db.list = ListOf(FileKind::DataBase, lines);
  db.isEmpty = IsBlank(db.list);
}

// An empty file gives "" just as a missing one does; Exists tells them apart.
std::string CalcHarness::ReadBytes(const std::string& name) const {
  std::ifstream in(dir.File(name), std::ios::binary);
  if (!in) return "";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool CalcHarness::Exists(const std::string& name) const {
  std::ifstream in(dir.File(name), std::ios::binary);
  return static_cast<bool>(in);
}

}  // namespace vlt::test
