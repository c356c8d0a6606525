// The text goes to the file in pieces of a few MiB, each well inside what one
// DOS write takes, so an output of any length is written whole; a piece that
// fails leaves the file unclosed, which drops its temporary file and keeps an
// old OUT as it was. The file is replaced as every file is (links followed, only
// a regular file, under its lock), and a file of records is never replaced by
// text unless --force says so.
#include "budget/budget_output.h"

#include <algorithm>

#include "budget/budget_files.h"
#include "calc/records/records.h"

namespace vlt {

bool WriteTextFile(const std::string& path, const TextPieces& text, size_t piece, std::string& reason) {
  DosFile f;
  std::string refusal;
  int rc = HostCreate(path, 1, f, {nullptr, &refusal});
  text.ForEach([&](std::string_view t) {
    for (size_t at = 0; rc == dos::kOk && at < t.size(); at += piece)
      rc = DosWrite(f, t.data() + at, static_cast<int>(std::min(piece, t.size() - at)));
  });
  // Only a file whose every piece went in is committed; f abandoned otherwise.
  if (rc == dos::kOk) rc = DosClose(f);
  if (rc != dos::kOk) reason = ReplaceErrorReason(path, rc, refusal);
  return rc == dos::kOk;
}

bool DeliverOutput(BudgetContext& c, TextPieces text, std::string& reason) {
  if (c.opt.output.empty() || c.opt.output == "-") {
    c.out.Add(std::move(text));
    return true;
  }
  for (const std::string& input : c.opt.files) {
    if (HostSameFile(c.opt.output, input)) {
      reason = c.opt.output + ": is an input, not written over";
      return false;
    }
  }
  const FileKind held = HostFileKind(c.opt.output);
  if (held != FileKind::Unrecognized && !c.opt.force) {
    reason = c.opt.output + ": holds a " + (held == FileKind::DataFile ? "DataFile" : "DataBase") +
             ", not written over (--force replaces it)";
    return false;
  }
  return WriteTextFile(c.opt.output, text, kOutputPiece, reason);
}

}  // namespace vlt
