// Where vlt-budget's result goes: standard output, or with -o a file written
// whole through the DOS layer's atomic write (so a failed write leaves no half
// file and an old file whole).
#pragma once
#include <string>

#include "budget/budget_context.h"

namespace vlt {

// The size of one write of a text file: far below the 2 GiB a single write can take.
constexpr size_t kOutputPiece = size_t{4} << 20;

// Writes text to a host file in writes of at most piece bytes, through the atomic write:
// the file is replaced only when every write succeeded. False with a reason.
bool WriteTextFile(const std::string& path, const TextPieces& text, size_t piece, std::string& reason);
// Appends text to c.out, or writes it to c.opt.output; false with a reason.
bool DeliverOutput(BudgetContext& c, TextPieces text, std::string& reason);

}  // namespace vlt
