/*
 * Maps drive C: to a scratch directory, so Put and Read on the host side see the same files as
 * calls through dos; Load fills a slot in memory only.
 */
#include "slot_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vlt::test {

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

SlotFixture::SlotFixture(const EngineEnv& env) {
  const std::string root = std::filesystem::canonical(dir.path).string();
  dos.env["VLT_DRIVE_C"] = root;
  // Applied after the default, so a caller's own VLT_DRIVE_C wins, while hostCwd stays at the
  // scratch directory.
  for (const auto& [name, value] : env) dos.env[name] = value;
  dos.hostCwd = root;
}

void SlotFixture::Load(Slot s, const std::string& name, double vcc,
                       const std::vector<ChipLine>& lines) {
  FileState& f = data.File(s);
  f.name = f.displayName = "C:\\" + name;
  f.assignedVcc = vcc;
  f.list = ListOf(FileKind::DataFile, lines);
  f.isEmpty = IsBlank(f.list);
}

std::string SlotFixture::Read(const std::string& file) const { return ReadWhole(dir.File(file)); }

void SlotFixture::Put(const std::string& file, const std::string& bytes) const {
  // The temporary stream closes when the statement ends, so the bytes are flushed before the next
  // call; an older file is truncated.
  std::ofstream(dir.File(file), std::ios::binary) << bytes;
}

std::string ScreenFixture(const std::string& folder, const std::string& name) {
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "../../screen" / folder / "fixtures" / name;
  // ReadWhole gives "" for a missing file, which could match empty output.
  EXPECT_TRUE(std::filesystem::exists(path)) << "missing fixture " << path;
  return ReadWhole(path);
}

}  // namespace vlt::test
