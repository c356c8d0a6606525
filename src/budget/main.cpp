// vlt-budget: the supply budget of vlt DataFiles for scripts and CI.
#include <cstdio>

#include "budget/budget_context.h"
#include "platform/dos.h"

int main(int argc, char** argv) {
  vlt::IgnoreFileSizeSignal();  // past ulimit -f a write fails and is reported
  vlt::BudgetContext c;
  bool written = true;
  c.writeOut = [&written](std::string_view p) {
    written = written && std::fwrite(p.data(), 1, p.size(), stdout) == p.size();
    return written;
  };
  // What standard output holds goes first, so the two stay in order on one terminal or file.
  c.writeErr = [](std::string_view p) {
    std::fflush(stdout);
    return std::fwrite(p.data(), 1, p.size(), stderr) == p.size();
  };
  const int code = vlt::RunBudget(c, std::vector<std::string>(argv + 1, argv + argc));
  c.out.ForEach([&](std::string_view p) { c.writeOut(p); });
  written = written && std::fflush(stdout) == 0;
  c.err.ForEach([&](std::string_view p) { c.writeErr(p); });
  if (!written) {
    std::fputs("vlt-budget: standard output: write error\n", stderr);
    return vlt::budget_exit::kRefused;
  }
  return code;
}
