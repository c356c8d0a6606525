// vlt-budget's command line, read with CLI11:
//   vlt-budget FILE.DAT [FILE2.DAT] [--vcc V] [--format text|csv|json|svg] [-o OUT [--force]] [--rails]
//              [--supply-current A] [--vin V] [--limit-current [FILE=]A]... [--limit-power W]
//              [--strict] [--totals]
//   vlt-budget import BOM.csv --db CHIP.BSE (-o DESIGN.DAT | --dry-run) --vcc V [--field MPN]
//              [--force] [--skip-refs R,C,...] [--map MAP.csv] [--report text|json] [-v]
//   vlt-budget export FILE.DAT [--format csv|json] [-o OUT [--force]]
//   vlt-budget tree POWER.toml [--format text|json|svg|html] [-o OUT [--force]] [--strict]
//   vlt-budget diff OLD.json NEW.json [--max-growth PCT] [--figure required|typical|maximum]
//              [--format text|json|markdown] [-o OUT [--force]]
//   vlt-budget db import PARTS.csv --db CHIP.BSE
//   vlt-budget db export CHIP.BSE [--format csv|json] [-o OUT [--force]]
#pragma once
#include <string>
#include <vector>

#include "budget/budget_context.h"

namespace vlt {

// Fills c.opt from args (without the program name). Returns -1 when the program goes on,
// else the exit code: 0 after --help or --version (their text in c.out), 2 after a usage
// error (its text in c.err).
int ParseCommandLine(BudgetContext& c, const std::vector<std::string>& args);

}  // namespace vlt
