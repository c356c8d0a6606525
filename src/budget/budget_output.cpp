// The pieces go to a file in writes of a few MiB at most, each well inside
// what one DOS write takes, so an output of any length is written whole; a
// piece that fails leaves the file unclosed, which drops its temporary file
// and keeps an old OUT as it was. The file is replaced as every file is (links
// followed, only a regular file, under its lock), and a file of records is never
// replaced by text unless --force says so. Standard output and error are the
// program's when it handed them over; in a test run in-process the pieces are
// kept in the context, in order after what it already holds.
#include "budget/budget_output.h"

#include <algorithm>

#include "budget/budget_files.h"
#include "budget/escape_unprintable.h"
#include "calc/engine/host_files.h"
#include "calc/records/records.h"

namespace vlt {

namespace {

class StreamSink : public OutputSink {
 public:
  StreamSink(const std::function<bool(std::string_view)>& write, TextPieces& kept) : write_(write), kept_(kept) {}
  bool Write(std::string_view piece) override {
    if (!write_) {
      kept_.Add(std::string(piece));
      return true;
    }
    // What the context holds goes first, so the order stays; after a failed write
    // nothing more is tried.
    kept_.ForEach([&](std::string_view p) { ok_ = ok_ && write_(p); });
    kept_.clear();
    ok_ = ok_ && write_(piece);
    return ok_;
  }
  // A failed write to standard output is told by the program itself.
  bool Finish(std::string&) override { return true; }

 private:
  const std::function<bool(std::string_view)>& write_;
  TextPieces& kept_;
  bool ok_ = true;
};

class FileSink : public OutputSink {
 public:
  explicit FileSink(std::string path) : path_(std::move(path)) {}
  DosStatus Create() { return rc_ = HostCreate(path_, 1, file_, {nullptr, &refusal_}); }
  bool Write(std::string_view piece) override {
    for (size_t at = 0; rc_ == dos::kOk && at < piece.size(); at += kOutputPiece)
      rc_ = DosWrite(file_, piece.data() + at, static_cast<int>(std::min(kOutputPiece, piece.size() - at)));
    return rc_ == dos::kOk;
  }
  bool Finish(std::string& reason) override {
    // Only a file whose every piece went in is committed; file_ is abandoned otherwise.
    if (rc_ == dos::kOk) rc_ = DosClose(file_);
    if (rc_ != dos::kOk) reason = ReplaceErrorReason(path_, rc_, refusal_);
    return rc_ == dos::kOk;
  }
  std::string Refusal() const { return refusal_; }

 private:
  std::string path_, refusal_;
  DosFile file_;
  DosStatus rc_;
};

std::unique_ptr<OutputSink> CreateOutputFile(const std::string& path, std::string& reason) {
  auto f = std::make_unique<FileSink>(path);
  const DosStatus rc = f->Create();
  if (rc == dos::kOk) return f;
  reason = ReplaceErrorReason(path, rc, f->Refusal());
  return nullptr;
}

}  // namespace

std::unique_ptr<OutputSink> StandardError(BudgetContext& c) { return std::make_unique<StreamSink>(c.writeErr, c.err); }

std::unique_ptr<OutputSink> OpenOutput(BudgetContext& c, std::string& reason) {
  if (c.opt.output.empty() || c.opt.output == "-") return std::make_unique<StreamSink>(c.writeOut, c.out);
  for (const std::string& input : c.opt.files) {
    if (HostSameFile(c.opt.output, input)) {
      reason = c.opt.output + ": is an input, not written over";
      return nullptr;
    }
  }
  const FileKind held = HostFileKind(c.opt.output);
  if (held != FileKind::Unrecognized && !c.opt.force) {
    reason = c.opt.output + ": holds a " + (held == FileKind::DataFile ? "DataFile" : "DataBase") +
             ", not written over (--force replaces it)";
    return nullptr;
  }
  return CreateOutputFile(c.opt.output, reason);
}

bool WriteTextFile(const std::string& path, const TextPieces& text, size_t piece, std::string& reason) {
  FileSink f(path);
  bool ok = f.Create() == dos::kOk;
  text.ForEach([&](std::string_view t) {
    for (size_t at = 0; ok && at < t.size(); at += piece) ok = f.Write(t.substr(at, std::min(piece, t.size() - at)));
  });
  return f.Finish(reason);
}

int Refuse(BudgetContext& c, const std::string& reason) {
  c.err += "vlt-budget: " + EscapeUnprintable(reason) + "\n";
  return budget_exit::kRefused;
}

bool DeliverOutput(BudgetContext& c, TextPieces text, std::string& reason) {
  if (c.opt.output.empty() || c.opt.output == "-") {
    c.out.Add(std::move(text));
    return true;
  }
  std::unique_ptr<OutputSink> out = OpenOutput(c, reason);
  if (out == nullptr) return false;
  text.ForEach([&](std::string_view t) { out->Write(t); });
  return out->Finish(reason);
}

}  // namespace vlt
