// Where vlt-budget's result goes: standard output, or with -o a file written
// through the DOS layer's atomic write (so a failed write leaves no half file
// and an old file whole). A long result is handed over in pieces as they are
// finished, so it never stands in memory whole.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "budget/budget_context.h"

namespace vlt {

// The size of one write of a text file: far below the 2 GiB a single write can take.
constexpr size_t kOutputPiece = size_t{4} << 20;

// An output being written: pieces in order, then Finish.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // Puts piece after what is written; false once a write failed (what follows is dropped).
  virtual bool Write(std::string_view piece) = 0;
  // Ends the output (a file is put in place only now); false with a reason when a write
  // failed. Without Finish a file is dropped and an old one kept.
  virtual bool Finish(std::string& reason) = 0;
};

// Standard error: c.writeErr when the program set it, else c.err.
std::unique_ptr<OutputSink> StandardError(BudgetContext& c);
// Where c's result goes: c.opt.output (-o), created now and put in place by Finish, or
// standard output (c.writeOut, else c.out) for none or "-"; nullptr with a reason when
// that cannot be (an input named as the output, a file not created).
std::unique_ptr<OutputSink> OpenOutput(BudgetContext& c, std::string& reason);

// Writes text to a host file in writes of at most piece bytes, through the atomic write:
// the file is replaced only when every write succeeded. False with a reason.
bool WriteTextFile(const std::string& path, const TextPieces& text, size_t piece, std::string& reason);
// Puts text where c's result goes; false with a reason.
bool DeliverOutput(BudgetContext& c, TextPieces text, std::string& reason);
// Says on standard error why the run is refused ("vlt-budget: REASON", its control
// characters and stray bytes as \xNN) and gives the refusal's exit code.
int Refuse(BudgetContext& c, const std::string& reason);

}  // namespace vlt
