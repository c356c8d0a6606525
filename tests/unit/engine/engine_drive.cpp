/*
 * Builds the scratch drive the engine tests run on and moves records and raw bytes in and out of
 * it. The constructor points drive C: and the current directory at the same host folder, so a file
 * written through the Dos calls can be read back directly from the host. Load fills an input slot
 * in memory alone, while PutList and Put create real files.
 */
#include "engine_drive.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vlt::test {

namespace {

// A file that cannot be opened yields an empty string, the same as a file of no bytes.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

EngineDrive::EngineDrive(const EngineEnv& env) {
  const std::string root = std::filesystem::canonical(dir.path).string();
  dos.env["VLT_DRIVE_C"] = root;
  // Applied after the default, so a caller's entry can replace VLT_DRIVE_C; hostCwd stays at the
  // scratch folder.
  for (const auto& [name, value] : env) dos.env[name] = value;
  dos.hostCwd = root;
}

RecordList EngineDrive::Parts(FileKind kind, int n) {
  RecordList list = CreateEmptyList(kind);
  for (int i = 1; i <= n; ++i) {
    RecordNode& r = *AppendRecord(list);
    SetItemNumber(r, static_cast<int16_t>(i));
    SetPartNumber(r, "74LS" + std::to_string(i));
  }
  return list;
}

void EngineDrive::Load(Slot s, const std::string& name, double vcc,
                       const std::vector<ChipLine>& lines) {
  FileState& f = data.File(s);
  f.name = f.displayName = "C:\\" + name;
  f.assignedVcc = vcc;
  f.list = ListOf(FileKind::DataFile, lines);
  f.isEmpty = IsBlank(f.list);
}

void EngineDrive::PutList(const std::string& name, FileKind kind, int n, const std::string& extra) {
  DosFile f;
  // A failed ASSERT leaves this method but not the calling test, which runs on without the file.
  ASSERT_EQ(dos::kOk, DosCreate(dos, name, RecordSize(kind), f));
  ASSERT_EQ(dos::kOk, WriteList(f, Parts(kind, n), 4.5));
  if (!extra.empty()) std::ofstream(dir.File(name), std::ios::binary | std::ios::app) << extra;
}

std::string EngineDrive::Read(const std::string& file) const { return ReadWhole(dir.File(file)); }

void EngineDrive::Put(const std::string& file, const std::string& bytes) const {
  std::ofstream(dir.File(file), std::ios::binary) << bytes;
}

bool EngineDrive::Exists(const std::string& file) const {
  return std::filesystem::exists(dir.File(file));
}

bool EngineDrive::FreeForOthers(const std::string& file) const {
  Dos other = dos.Peer();
  return DosLockFile(other, file) == dos::kOk;
}

std::string ScreenFixture(const std::string& folder, const std::string& name) {
  // Resolved from this source file's path, so the source tree must be present when the tests run.
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "../../screen" / folder / "fixtures" / name;
  EXPECT_TRUE(std::filesystem::exists(path)) << "missing fixture " << path;
  return ReadWhole(path);
}

}  // namespace vlt::test
