// Writing a text file whole: created, written in pieces (a DOS write counts its
// bytes in an int), closed; the first failure ends it.
#include "calc/engine/text_file.h"

#include <algorithm>

namespace vlt {

namespace {

constexpr size_t kPiece = size_t{1} << 20;

// The outcome of a failed write or close.
TextFileOutcome Failed(const DosStatus& s, size_t bytes) {
  if (s.code() == dos::kDiskFull) return DiskFull{static_cast<int64_t>(bytes)};
  return s.error();
}

}  // namespace

// Creates the file and writes the text into it.
TextFileOutcome WriteTextFile(Dos& d, const std::string& name, const std::string& text,
                              const std::function<void()>& created) {
  DosFile f;
  const DosStatus made = DosCreate(d, name, 1, f);
  if (!made.ok()) return NotCreated{made.error()};
  if (created) created();
  for (size_t at = 0; at < text.size(); at += kPiece) {
    const size_t n = std::min(kPiece, text.size() - at);
    const DosStatus wrote = DosWrite(f, text.data() + at, static_cast<int>(n));
    if (!wrote.ok()) {
      f.Discard();
      return Failed(wrote, text.size());
    }
  }
  const DosStatus closed = DosClose(f);
  if (!closed.ok()) return Failed(closed, text.size());
  return Written{};
}

// The DOS code of an outcome.
int OutcomeCode(const TextFileOutcome& o) {
  if (const auto* n = std::get_if<NotCreated>(&o)) return n->error.code;
  if (std::holds_alternative<DiskFull>(o)) return dos::kDiskFull;
  if (const auto* e = std::get_if<DosError>(&o)) return e->code;
  return dos::kOk;
}

}  // namespace vlt
