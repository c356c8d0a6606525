// vlt-budget: the supply budget of vlt DataFiles for scripts and CI.
#include <cstdio>

#include "budget/budget_context.h"
#include "platform/dos.h"

int main(int argc, char** argv) {
  vlt::IgnoreFileSizeSignal();  // past ulimit -f a write fails and is reported
  vlt::BudgetContext c;
  const int code = vlt::RunBudget(c, std::vector<std::string>(argv + 1, argv + argc));
  const bool written = std::fwrite(c.out.data(), 1, c.out.size(), stdout) == c.out.size() && std::fflush(stdout) == 0;
  std::fwrite(c.err.data(), 1, c.err.size(), stderr);
  if (!written) {
    std::fputs("vlt-budget: standard output: write error\n", stderr);
    return vlt::budget_exit::kRefused;
  }
  return code;
}
