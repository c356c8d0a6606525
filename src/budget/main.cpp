// vlt-budget: the supply budget of vlt DataFiles for scripts and CI.
#include <cstdio>

#include "budget/budget_context.h"

int main(int argc, char** argv) {
  vlt::BudgetContext c;
  const int code = vlt::RunBudget(c, std::vector<std::string>(argv + 1, argv + argc));
  std::fwrite(c.out.data(), 1, c.out.size(), stdout);
  std::fflush(stdout);
  std::fwrite(c.err.data(), 1, c.err.size(), stderr);
  return code;
}
