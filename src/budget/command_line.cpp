// The options and their checks: numbers must be numbers and not negative, two
// DataFiles need a common --vcc unless they are rails, --rails takes each
// file's own ASSIGNED Vcc and so refuses --vcc.
#include "budget/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace vlt {

namespace {

constexpr const char* kVersion = "vlt-budget 1.0";

const std::map<std::string, OutputFormat> kFormats = {
    {"text", OutputFormat::Text}, {"csv", OutputFormat::Csv}, {"json", OutputFormat::Json},
    {"svg", OutputFormat::Svg},   {"html", OutputFormat::Html}};

// The names --format takes, as given: its value is one of them, in any case.
struct FormatNames {
  std::string budget, exported, tree;
};

// A number of volts, amperes or watts: finite, not negative (or above 0), and within what
// a Real6 holds, since a Vcc may be stored in a DataFile.
CLI::Validator Quantity(bool positive) {
  return CLI::Validator(
      [positive](std::string& text) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0 || (positive && v == 0) || v > 1e38)
          return "\"" + text + "\" is not a number " + (positive ? "above 0" : "of 0 or more") + " (up to 1e38)";
        return "";
      },
      "");
}

void BudgetOptionsOf(CLI::App& app, BudgetOptions& o, FormatNames& formats) {
  app.add_option("files", o.files, "one DataFile, or two processed together")->expected(0, 2)->type_name("FILE.DAT");
  auto* vcc = app.add_option("--vcc", o.vcc, "supply voltage (V): the common Vcc of two files")
                  ->check(Quantity(false))
                  ->type_name("V");
  app.add_option("--format", formats.budget, "text (default), csv, json or svg (the Pareto chart of the lines)")
      ->transform(CLI::IsMember({"text", "csv", "json", "svg"}, CLI::ignore_case))
      ->type_name("FORMAT");
  app.add_option("-o,--output", o.output, "write to this file instead of standard output")->type_name("OUT");
  app.add_flag("--rails", o.rails, "each file is a supply rail at its own ASSIGNED Vcc")->excludes(vcc);
  app.add_option("--supply-current", o.supplyCurrent, "a supply's current rating (A): headroom in percent")
      ->check(Quantity(true))
      ->type_name("A");
  app.add_option("--vin", o.vin, "input voltage of a linear regulator (V): its dissipation per rail")
      ->check(Quantity(false))
      ->type_name("V");
  app.add_option("--limit-current", o.limitCurrent, "exit 1 when the calculated required current (A) exceeds it")
      ->check(Quantity(false))
      ->type_name("A");
  app.add_option("--limit-power", o.limitPower, "exit 1 when the calculated required power (W) exceeds it")
      ->check(Quantity(false))
      ->type_name("W");
  app.add_flag("--strict", o.strict, "exit 1 also when any check finds something");
}

void ImportOptionsOf(CLI::App& sub, BudgetOptions& o) {
  sub.add_option("bom", o.files, "the BOM as KiCad exports it (CSV)")->required()->expected(1)->type_name("BOM.csv");
  sub.add_option("--db", o.dataBase, "the DataBase (CHIP.BSE) the parts are looked up in")->required()->type_name("CHIP.BSE");
  sub.add_option("-o,--output", o.output, "the DataFile to write")->required()->type_name("DESIGN.DAT");
  sub.add_option("--vcc", o.vcc, "the DataFile's ASSIGNED Vcc (V)")->required()->check(Quantity(false))->type_name("V");
  sub.add_option("--field", o.field, "the BOM column holding part numbers (default MPN, else Value)")->type_name("COLUMN");
  sub.add_flag("--force", o.force, "replace an existing output file");
}

void ExportOptionsOf(CLI::App& sub, BudgetOptions& o, FormatNames& formats) {
  sub.add_option("file", o.files, "a DataFile (or a DataBase)")->required()->expected(1)->type_name("FILE.DAT");
  sub.add_option("--format", formats.exported, "csv or json (default json)")
      ->transform(CLI::IsMember({"csv", "json"}, CLI::ignore_case))
      ->type_name("FORMAT");
  sub.add_option("-o,--output", o.output, "write to this file instead of standard output")->type_name("OUT");
}

void TreeOptionsOf(CLI::App& sub, BudgetOptions& o, FormatNames& formats) {
  sub.add_option("file", o.files, "the power tree: sources, converters and loads")->required()->expected(1)->type_name("POWER.toml");
  sub.add_option("--format", formats.tree, "text (default), json, svg (the tree's picture) or html (one page)")
      ->transform(CLI::IsMember({"text", "json", "svg", "html"}, CLI::ignore_case))
      ->type_name("FORMAT");
  sub.add_option("-o,--output", o.output, "write to this file instead of standard output")->type_name("OUT");
  sub.add_flag("--strict", o.strict, "exit 1 also when a warning is listed");
}

// The checks CLI11 cannot express; an empty text when the options go together.
std::string UsageProblem(const BudgetOptions& o) {
  if (!o.command.empty()) return "";
  if (o.files.empty()) return "no DataFile given (vlt-budget --help tells the usage)";
  if (o.files.size() == 2 && !o.vcc && !o.rails)
    return "two DataFiles need their common Vcc: give --vcc V (or --rails for one rail per file)";
  return "";
}

}  // namespace

int ParseCommandLine(BudgetContext& c, const std::vector<std::string>& args) {
  BudgetOptions& o = c.opt;
  CLI::App app{"The supply budget of vlt DataFiles: typical and maximum current and power and the "
               "calculated required current (typical plus root-sum-square of the spreads).",
               "vlt-budget"};
  app.set_version_flag("--version", kVersion);
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return std::string("vlt-budget: ") + e.what() + " (vlt-budget --help tells the usage)\n";
  });
  FormatNames formats;
  BudgetOptionsOf(app, o, formats);
  CLI::App* import = app.add_subcommand("import", "build a DataFile from a KiCad BOM (CSV)");
  ImportOptionsOf(*import, o);
  CLI::App* exportCmd = app.add_subcommand("export", "write the records of a DataFile as csv or json");
  ExportOptionsOf(*exportCmd, o, formats);
  CLI::App* tree = app.add_subcommand("tree", "the figures and picture of a power tree (TOML)");
  TreeOptionsOf(*tree, o, formats);
  app.require_subcommand(0, 1);

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  std::ostringstream out, err;
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, out, err);
    c.out += out.str();
    c.err += err.str();
    return code == 0 ? budget_exit::kOk : budget_exit::kRefused;
  }
  if (import->parsed()) o.command = "import";
  if (exportCmd->parsed()) o.command = "export";
  if (tree->parsed()) o.command = "tree";
  const std::string& name = exportCmd->parsed() ? formats.exported : tree->parsed() ? formats.tree : formats.budget;
  o.format = name.empty() ? (exportCmd->parsed() ? OutputFormat::Json : OutputFormat::Text) : kFormats.at(name);
  const std::string problem = UsageProblem(o);
  if (!problem.empty()) {
    c.err += "vlt-budget: " + problem + "\n";
    return budget_exit::kRefused;
  }
  return -1;
}

}  // namespace vlt
