// The installer's headless runs. The installer's own file is a small stand-in
// holding the package block between other bytes, so the block search and
// the patch-by-rename work on it as on the real executable.
#include "support/install_harness.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "install/installer.h"

namespace vlt::test {

static bool KeepHeadlessConsole(Platform&) { return true; }

// Fields not set here keep the defaults of Package. Change the returned package before building
// the harness, whose constructor turns it into block bytes at once.
ins::Package TestPackage(const std::vector<std::string>& files, bool master) {
  ins::Package p;
  p.name = "Test Package";
  p.subtitle = "A package for the tests";
  p.directory = "TESTPKG";
  p.fileNames = files;
  p.master = master;
  p.windowSound = false;
  p.errorSound = false;
  p.colourSetting = 3;
  p.checkFiles = true;
  p.offerDeletion = false;
  return p;
}

InstallHarness::InstallHarness(const ins::Package& p,
                               const std::vector<std::pair<std::string, std::string>>& extraEnv)
    : ic(std::make_unique<ins::InstallerContext>()) {
  // The directories come first, because WriteHost does not create missing parents.
  std::filesystem::create_directories(SourceDir());
  std::filesystem::create_directories(TargetDrive());
  const ins::PackageBlockBytes block = ins::PackageBlockOf(p, ins::LoadedPackageBlock());
  const std::string own = SourceDir() + (p.master ? "/instal" : "/install");
  // The block starts at offset 5000, and 3000 bytes follow it.
  WriteHost(own, std::string(5000, 'x') + std::string(block.begin(), block.end()) +
                     std::string(3000, 'y'));
  // A file made through ofstream gets no execute permission, so it is added here.
  chmod(own.c_str(), 0755);
  ic->pf.console = &con;
  ic->pf.attachConsole = KeepHeadlessConsole;
  ic->pf.dos.env["VLT_DRIVE_C"] = dir.path + "/c";
  ic->pf.dos.env["VLT_DRIVE_D"] = TargetDrive();
  for (const auto& [name, value] : extraEnv) ic->pf.dos.env[name] = value;
  ic->pf.dos.hostCwd = SourceDir();
  ic->pf.dos.programHostPath = own;
  ic->pf.machine = MachineInfo{};
  // Comes after the platform is filled in, and gets the same block bytes as the host file, so
  // memory and file agree at the start.
  ins::InitInstaller(*ic, block);
  // Captures this, so the harness must not be moved while the installer can still print.
  ic->plain.out = [this](const std::string& line, bool) { plain.push_back(line); };
  FailOnExhaustedKeys(con);
}

int InstallHarness::Run(const std::vector<std::string>& args) {
  try {
    return ins::RunInstaller(*ic, args);
  } catch (const KeyScriptExhausted&) {
    return -1;
  }
}

std::string InstallHarness::Contents(const std::string& name, size_t size) {
  // Each line carries its own offset, so misplaced or lost pieces show up in a comparison.
  // Contents("A", 10) grows through "A-0", "A-4" and "A-8", each with a newline, to 12 bytes and
  // is then cut to 10.
  std::string s;
  while (s.size() < size) s += name + "-" + std::to_string(s.size()) + "\n";
  s.resize(size);
  return s;
}

// Only queues the keys, so call it before Run and queue the answers to later questions after it.
void InstallHarness::StartOn(const std::string& drive, const std::string& directory) {
  constexpr uint8_t kCtrlY = 25, kEnter = 13;
  con.Key(' ');
  con.Type(drive);
  con.Key(kEnter);
  con.Key(kCtrlY);
  con.Type(directory);
  con.Key(kEnter);
}

void InstallHarness::WriteSource(const std::string& name, size_t size) {
  // A test can check an installed copy by comparing ReadHost of the target with Contents for the
  // same name and size.
  WriteHost(SourceDir() + "/" + name, Contents(name, size));
}

std::string InstallHarness::ReadHost(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True for a directory as well as for a file.
bool InstallHarness::HostExists(const std::string& path) { return std::filesystem::exists(path); }

void InstallHarness::WriteHost(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The failure is not fatal: the test is marked as failed but runs on.
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

}  // namespace vlt::test
