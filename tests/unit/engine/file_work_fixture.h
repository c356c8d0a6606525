// A scratch drive for the engine's file work: a temporary host directory as C:
// and the current directory, with files of records put there and read back,
// and a second program (a peer Dos) to hold locks and change files.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/engine/file_state.h"
#include "support/screen_test.h"

namespace vlt::test {

struct FileWork {
  TempDir dir;
  Dos dos;
  FileWork() {
    dos.env["VLT_DRIVE_C"] = std::filesystem::canonical(dir.path).string();
    dos.hostCwd = dos.env["VLT_DRIVE_C"];
  }
  // A list of `n` parts numbered from 1.
  static RecordList Parts(FileKind kind, int n) {
    RecordList list = CreateEmptyList(kind);
    for (int i = 1; i <= n; ++i) {
      RecordNode& r = *AppendRecord(list);
      SetItemNumber(r, static_cast<int16_t>(i));
      SetPartNumber(r, "74LS" + std::to_string(i));
    }
    return list;
  }
  // A file of `n` records of that kind (ASSIGNED Vcc 4.5 for a DataFile), and `extra`
  // bytes after them.
  void PutList(const std::string& name, FileKind kind, int n, const std::string& extra = "") {
    DosFile f;
    ASSERT_EQ(dos::kOk, DosCreate(dos, name, RecordSize(kind), f));
    ASSERT_EQ(dos::kOk, WriteList(f, Parts(kind, n), 4.5));
    if (!extra.empty()) std::ofstream(dir.File(name), std::ios::binary | std::ios::app) << extra;
  }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir.File(name), std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(dir.File(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir.File(name)); }
  // Whether another program could take the file's lock now (it lets it go again).
  bool FreeForOthers(const std::string& name) const {
    Dos other = dos.Peer();
    return DosLockFile(other, name) == dos::kOk;
  }
};

}  // namespace vlt::test
