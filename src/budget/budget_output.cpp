#include "budget/budget_output.h"

#include "budget/budget_files.h"

namespace vlt {

bool DeliverOutput(BudgetContext& c, const std::string& text, std::string& reason) {
  if (c.opt.output.empty() || c.opt.output == "-") {
    c.out += text;
    return true;
  }
  for (const std::string& input : c.opt.files) {
    if (HostSameFile(c.opt.output, input)) {
      reason = c.opt.output + ": is an input, not written over";
      return false;
    }
  }
  DosFile f;
  int rc = HostCreate(c.opt.output, 1, f);
  if (rc == dos::kOk && !text.empty()) rc = DosWrite(f, text.data(), static_cast<int>(text.size()));
  const int closeRc = DosClose(f);
  if (rc == dos::kOk) rc = closeRc;
  if (rc != dos::kOk) reason = FileErrorReason(c.opt.output, rc, true);
  return rc == dos::kOk;
}

}  // namespace vlt
