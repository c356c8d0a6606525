// vlt-budget: the supply budget of vlt DataFiles for scripts and CI.
#include <cstdio>

#include "budget/budget_context.h"
#include "platform/dos.h"

int main(int argc, char** argv) {
  vlt::IgnoreFileSizeSignal();  // past ulimit -f a write fails and is reported
  vlt::BudgetContext c;
  const int code = vlt::RunBudget(c, std::vector<std::string>(argv + 1, argv + argc));
  bool written = true;
  c.out.ForEach([&](std::string_view p) { written = written && std::fwrite(p.data(), 1, p.size(), stdout) == p.size(); });
  written = written && std::fflush(stdout) == 0;
  c.err.ForEach([](std::string_view p) { std::fwrite(p.data(), 1, p.size(), stderr); });
  if (!written) {
    std::fputs("vlt-budget: standard output: write error\n", stderr);
    return vlt::budget_exit::kRefused;
  }
  return code;
}
