// Fuzz target: the json reader of vlt-budget diff on arbitrary text. A text it
// reads is compared with itself and written in the three formats. Findings: a
// crash or sanitizer report, a refusal without a reason, a document that differs
// from itself, a json diff that is not json.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "budget/diff/diff_report.h"
#include "fuzz_program.h"

using namespace vlt;
using vlt::fuzz::Finding;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  DiffDocument doc;
  std::string reason;
  if (!ReadDiffDocument("fuzz.json", text, DiffLimits(), doc, reason)) {
    if (reason.empty()) Finding("a refusal without a reason");
    return 0;
  }
  for (DiffFigure figure : {DiffFigure::Typical, DiffFigure::Maximum, DiffFigure::Required}) {
    DiffResult r;
    if (!CompareDocuments(doc, doc, figure, 0.0, r, reason)) Finding("a document of another kind than itself");
    if (!r.changes.empty() || r.pastLimit != 0) Finding("a document that differs from itself");
    if (!nlohmann::json::accept(DiffJson(r, "a", "b"))) Finding("a json diff that is not json");
    DiffText(r, "a", "b");
    DiffMarkdown(r, "a", "b");
  }
  return 0;
}
