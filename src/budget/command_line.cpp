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

#include "budget/schematic/schematic_import.h"
#include "calc/records/records.h"
#include "platform/number_format.h"
#include "platform/real6.h"

namespace vlt {

namespace {

constexpr const char* kVersion = "vlt-budget 1.0";

// Each name that a --format option admits needs an entry here: ParseCommandLine looks the chosen
// one up with at(), which throws on a missing key.
const std::map<std::string, OutputFormat> kFormats = {
    {"text", OutputFormat::Text}, {"csv", OutputFormat::Csv}, {"json", OutputFormat::Json},
    {"svg", OutputFormat::Svg},   {"html", OutputFormat::Html}, {"markdown", OutputFormat::Markdown}};

// The names --format takes, as given: its value is one of them, in any case.
struct FormatNames {
  // One string per set of formats, left empty when --format is not given, so that ParseCommandLine
  // can choose the default by command. The export and db export commands share exported.
  std::string budget, exported, tree, diff;
};

// Picks the rules in QuantityProblem: an Amount is bounded by 1e38 and judged as typed, while
// Volts are bounded by the width of a Vcc cell and tested for 0 after rounding to a Real6.
enum class Kind { Amount, Volts };

// A number of volts, amperes or watts: finite, not negative (or above 0), and within what
// a Real6 holds; a voltage also within what the Vcc cells of the calculator's record
// tables show, as its Vcc prompts take it. A voltage that must be above 0 is judged as
// a Real6 holds it, so one too small for a Real6 counts as 0. "" when it is one.
std::string QuantityProblem(const std::string& text, bool positive, Kind kind) {
  char* end = nullptr;
  // strtod reads the longest number at the start and leaves end behind it, so "5V" gives 5 with
  // end on the V, and the test for the closing null refuses it.
  const double v = std::strtod(text.c_str(), &end);
  const int vccWidth = kVccCellWidth;
  const bool shown = kind == Kind::Amount ? v <= 1e38 : FitsColumn(v, vccWidth);
  // Only volts are rounded; an Amount keeps v, so a tiny one above 0 still counts as above 0.
  const double held = kind == Kind::Volts ? RoundToReal6(v) : v;
  // The empty text needs its own test: strtod gives 0 for it with end already on the closing null,
  // so it would pass where 0 is allowed. A NaN is caught by isfinite, since v < 0 is false for it.
  if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0 || (positive && held == 0) || !shown) {
    const std::string limit = kind == Kind::Amount ? "1e38" : std::string(vccWidth, '9');
    const std::string zero = v > 0 && held == 0 ? ", and it is stored as 0" : "";
    return "\"" + text + "\" is not a number " + (positive ? "above 0" : "of 0 or more") + " (up to " + limit + ")" +
           zero;
  }
  return "";
}

// CLI11 takes an empty text from a validator as a pass and any other as the reason to refuse. The
// lambda captures by value because the option keeps it after this call has returned.
CLI::Validator Quantity(bool positive, Kind kind = Kind::Amount) {
  return CLI::Validator([=](std::string& text) { return QuantityProblem(text, positive, kind); }, "");
}

// A current limit: amperes, or NAME=amperes for the rail of the file named NAME.
CLI::Validator RailLimit() {
  return CLI::Validator(
      [](std::string& text) {
        // Splitting at the last = lets a file name hold one: of "a=b.dat=2" only the 2 is judged.
        // A limit of 0 is accepted.
        const size_t eq = text.rfind('=');
        return QuantityProblem(eq == std::string::npos ? text : text.substr(eq + 1), false, Kind::Amount);
      },
      "");
}

// NAME=VALUE with neither side empty.
CLI::Validator Pair(const std::string& form) {
  return CLI::Validator(
      [form](std::string& text) {
        // The first = ends the name here, so "U1=A=B" passes, while "=A" and "U1=" are refused.
        // Only the form is tested, not whether such a part or rail exists.
        const size_t eq = text.find('=');
        return eq == std::string::npos || eq == 0 || eq + 1 == text.size() ? "\"" + text + "\" is not " + form : std::string();
      },
      "");
}

// NET=VOLTS: a voltage other than 0, negative for a negative rail.
CLI::Validator RailVolts() {
  return CLI::Validator(
      [](std::string& text) {
        const size_t eq = text.rfind('=');
        if (eq == std::string::npos || eq == 0) return "\"" + text + "\" is not --rail NET=VOLTS";
        std::string volts = text.substr(eq + 1);
        // QuantityProblem refuses what is below 0, so one minus sign is taken off and the size
        // alone is judged: "VEE=-12" is tested as 12, "VEE=0" is refused, and "VEE=--12" still
        // fails on its second sign.
        if (!volts.empty() && volts[0] == '-') volts.erase(0, 1);
        return QuantityProblem(volts, true, Kind::Volts);
      },
      "");
}

// -o OUT and --force, which lets a text output replace a file of records.
void OutputOptionsOf(CLI::App& app, BudgetOptions& o) {
  app.add_option("-o,--output", o.output, "write to this file instead of standard output")->type_name("OUT");
  app.add_flag("--force", o.force, "replace a DataFile or DataBase that OUT names with this output");
}

void BudgetOptionsOf(CLI::App& app, BudgetOptions& o, FormatNames& formats) {
  // No file at all must pass here, since a subcommand brings its own file argument; UsageProblem
  // refuses a plain budget without one.
  app.add_option("files", o.files, "one DataFile, or two processed together")->expected(0, 2)->type_name("FILE.DAT");
  auto* vcc = app.add_option("--vcc", o.vcc, "supply voltage (V): the common Vcc of two files")
                  ->check(Quantity(false, Kind::Volts))
                  ->type_name("V");
  // This is a transform and not a check: the value is replaced by the spelling in the list, so
  // "JSON" arrives as "json", the form that the kFormats lookup needs.
  app.add_option("--format", formats.budget, "text (default), csv, json or svg (the Pareto chart of the lines)")
      ->transform(CLI::IsMember({"text", "csv", "json", "svg"}, CLI::ignore_case))
      ->type_name("FORMAT");
  OutputOptionsOf(app, o);
  // CLI11 refuses --rails and --vcc together because of excludes, so UsageProblem need only look
  // for two files that come with neither.
  app.add_flag("--rails", o.rails, "each file is a supply rail at its own ASSIGNED Vcc")->excludes(vcc);
  app.add_option("--supply-current", o.supplyCurrent, "a supply's current rating (A): headroom in percent")
      ->check(Quantity(true))
      ->type_name("A");
  app.add_option("--vin", o.vin, "input voltage of a linear regulator (V): its dissipation per rail")
      ->check(Quantity(false, Kind::Volts))
      ->type_name("V");
  app.add_option("--limit-current", o.limitCurrent,
                 "exit 1 when the calculated required current (A) exceeds it; with --rails each rail's, or "
                 "FILE=A that file's rail")
      ->check(RailLimit())
      ->type_name("A");
  app.add_option("--limit-power", o.limitPower, "exit 1 when the calculated required power (W) exceeds it")
      ->check(Quantity(false))
      ->type_name("W");
  app.add_flag("--strict", o.strict, "exit 1 also when any check finds something");
  app.add_flag("--totals", o.totals, "only the totals, the checks and the limits, no lines");
}

void ImportOptionsOf(CLI::App& sub, BudgetOptions& o) {
  // Being required with expected(1) guarantees that o.files[0] exists when UsageProblem reads it
  // for an import.
  sub.add_option("bom", o.files, "the BOM as KiCad, Altium or Eagle exports it (CSV), or a KiCad schematic (.kicad_sch)")
      ->required()->expected(1)->type_name("BOM.csv|BOARD.kicad_sch");
  sub.add_option("--db", o.dataBase, "the DataBase (CHIP.BSE) the parts are looked up in")->required()->type_name("CHIP.BSE");
  // Not marked required, because the need for it depends on the other arguments: UsageProblem asks
  // for it only for a BOM that is not a dry run.
  sub.add_option("-o,--output", o.output, "the DataFile to write; of a schematic, the folder of its DataFiles")->type_name("DESIGN.DAT|DIR");
  // The calculator refuses an ASSIGNED Vcc of 0 for a DataFile, and so does the import.
  sub.add_option("--vcc", o.vcc, "the DataFile's ASSIGNED Vcc (V), above 0; a BOM needs it")
      ->check(Quantity(true, Kind::Volts))
      ->type_name("V");
  sub.add_option("--field", o.field, "the BOM column or schematic field holding part numbers (default MPN, else Value)")->type_name("COLUMN");
  sub.add_option("--rail", o.railVolts, "schematic: the voltage of a rail its name does not give (NET=VOLTS)")
      ->check(RailVolts())
      ->type_name("NET=V");
  sub.add_option("--split", o.splits, "schematic: count a chip with power inputs on several rails on this one only")
      ->check(Pair("--split REF=RAIL"))
      ->type_name("REF=RAIL");
  sub.add_option("--tree", o.treeOut, "schematic: write the power tree's skeleton here (TOML)")->type_name("POWER.toml");
  sub.add_flag("--force", o.force, "replace an existing output file");
  sub.add_option("--skip-refs", o.skipRefs, "designator prefixes of parts that draw no current (default "
                 "R,RN,C,L,FB,J,P,CN,X,Y,TP,H,MH,SW,JP,F,BT,FID,NT,LOGO; '' looks every row up)")->type_name("R,C,...");
  sub.add_option("--map", o.mapFile, "a CSV of two columns: BOM value or MPN, DataBase part number")->type_name("MAP.csv");
  // The callback runs after the transform, so the comparison with "json" also holds for "JSON".
  // Only a flag is kept, and text sets it to false.
  sub.add_option_function<std::string>(
         "--report", [&o](const std::string& v) { o.jsonReport = v == "json"; },
         "json: the import's summary as json on standard output (default text)")
      ->transform(CLI::IsMember({"text", "json"}, CLI::ignore_case))
      ->type_name("FORMAT");
  sub.add_flag("-v,--verbose", o.verbose, "list every line written, unmatched and ambiguous row");
  sub.add_flag("--dry-run", o.dryRun, "show what would be written, write nothing");
}

void DataBaseOptionsOf(CLI::App& import, CLI::App& exportCmd, BudgetOptions& o, FormatNames& formats) {
  import.add_option("parts", o.files, "a parts list (CSV: part, manufacturer, max_vcc, typ_icc_ma, max_icc_ma, pins)")
      ->required()->expected(1)->type_name("PARTS.csv");
  import.add_option("--db", o.dataBase, "the DataBase the parts are added to (created when missing)")
      ->required()->type_name("CHIP.BSE");
  exportCmd.add_option("db", o.files, "the DataBase")->required()->expected(1)->type_name("CHIP.BSE");
  // Fills the same string as the export command's --format without a clash, since one run takes at
  // most one subcommand. The differing default, csv here and json there, is chosen in
  // ParseCommandLine.
  exportCmd.add_option("--format", formats.exported, "csv or json (default csv)")
      ->transform(CLI::IsMember({"csv", "json"}, CLI::ignore_case))
      ->type_name("FORMAT");
  OutputOptionsOf(exportCmd, o);
}

void ExportOptionsOf(CLI::App& sub, BudgetOptions& o, FormatNames& formats) {
  sub.add_option("file", o.files, "a DataFile (or a DataBase)")->required()->expected(1)->type_name("FILE.DAT");
  sub.add_option("--format", formats.exported, "csv or json (default json)")
      ->transform(CLI::IsMember({"csv", "json"}, CLI::ignore_case))
      ->type_name("FORMAT");
  OutputOptionsOf(sub, o);
}

void TreeOptionsOf(CLI::App& sub, BudgetOptions& o, FormatNames& formats) {
  sub.add_option("file", o.files, "the power tree: sources, converters and loads")->required()->expected(1)->type_name("POWER.toml");
  sub.add_option("--format", formats.tree, "text (default), json, svg (the tree's picture) or html (one page)")
      ->transform(CLI::IsMember({"text", "json", "svg", "html"}, CLI::ignore_case))
      ->type_name("FORMAT");
  OutputOptionsOf(sub, o);
  sub.add_flag("--strict", o.strict, "exit 1 also when a warning is listed");
  sub.add_option("--mode", o.mode, "svg: the operating mode drawn (default: the first)")->type_name("NAME");
}

void DiffOptionsOf(CLI::App& sub, BudgetOptions& o, FormatNames& formats) {
  sub.add_option("files", o.files, "two json outputs of vlt-budget tree, or of a DataFile budget: the old, then the new")
      ->required()
      ->expected(2)
      ->type_name("JSON");
  sub.add_option("--max-growth", o.maxGrowth, "exit 1 when a figure grows by more than PCT percent")
      ->check(Quantity(false))
      ->type_name("PCT");
  sub.add_option("--figure", o.figure, "the case compared: required (default), typical or maximum")
      ->transform(CLI::IsMember({"required", "typical", "maximum"}, CLI::ignore_case))
      ->type_name("FIGURE");
  sub.add_option("--format", formats.diff, "text (default), json or markdown (a table for a pull-request comment)")
      ->transform(CLI::IsMember({"text", "json", "markdown"}, CLI::ignore_case))
      ->type_name("FORMAT");
  OutputOptionsOf(sub, o);
}

// The checks CLI11 cannot express; an empty text when the options go together.
std::string UsageProblem(const BudgetOptions& o) {
  if (o.command == "import" && !IsSchematicPath(o.files[0])) {
    if (!o.railVolts.empty() || !o.splits.empty() || !o.treeOut.empty())
      return "import: --rail, --split and --tree are for a KiCad schematic (.kicad_sch)";
    if (!o.vcc) return "import: give the DataFile's ASSIGNED Vcc, --vcc V";
    if (o.output.empty() && !o.dryRun) return "import: give the DataFile to write, -o DESIGN.DAT";
  }
  if (o.command == "import" && IsSchematicPath(o.files[0]) && o.vcc)
    return "import: a schematic's rails take their voltages from their names or --rail NET=VOLTS, not --vcc";
  // The other subcommands need nothing beyond what CLI11 has checked. An empty command is the
  // plain budget, which the tests below are for.
  if (!o.command.empty()) return "";
  if (o.files.empty()) return "no DataFile given (vlt-budget --help tells the usage)";
  if (o.files.size() == 2 && !o.vcc && !o.rails)
    return "two DataFiles need their common Vcc: give --vcc V (or --rails for one rail per file)";
  for (const std::string& limit : o.limitCurrent)
    if (limit.find('=') != std::string::npos && !o.rails)
      return "--limit-current " + limit + ": a limit for one file's rail needs --rails";
  return "";
}

}  // namespace

int ParseCommandLine(BudgetContext& c, const std::vector<std::string>& args) {
  // The options are bound to c.opt itself, so parsing writes into it directly and a refused
  // command line may leave it partly filled.
  BudgetOptions& o = c.opt;
  CLI::App app{"The supply budget of vlt DataFiles: typical and maximum current and power and the "
               "calculated required current (typical plus root-sum-square of the spreads).",
               "vlt-budget"};
  app.set_version_flag("--version", kVersion);
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return std::string("vlt-budget: ") + e.what() + " (vlt-budget --help tells the usage)\n";
  });
  // CLI11 keeps references to these strings and fills them during parse, so formats must live
  // until then and be read only afterwards.
  FormatNames formats;
  BudgetOptionsOf(app, o, formats);
  CLI::App* import = app.add_subcommand("import", "build a DataFile from a BOM (CSV) of KiCad, Altium or Eagle");
  ImportOptionsOf(*import, o);
  CLI::App* exportCmd = app.add_subcommand("export", "write the records of a DataFile as csv or json");
  ExportOptionsOf(*exportCmd, o, formats);
  CLI::App* tree = app.add_subcommand("tree", "the figures and picture of a power tree (TOML)");
  TreeOptionsOf(*tree, o, formats);
  CLI::App* diff = app.add_subcommand("diff", "compare two json outputs: what was added, removed and changed");
  DiffOptionsOf(*diff, o, formats);
  CLI::App* db = app.add_subcommand("db", "keep a DataBase's chip figures in a parts list (CSV)");
  CLI::App* dbImport = db->add_subcommand("import", "add the parts of a CSV to a DataBase");
  CLI::App* dbExport = db->add_subcommand("export", "write the records of a DataBase as csv or json");
  DataBaseOptionsOf(*dbImport, *dbExport, o, formats);
  // A db without a further word is refused, since exactly one of its two subcommands must follow,
  // while the program itself may go without one: that is the plain budget.
  db->require_subcommand(1);
  app.require_subcommand(0, 1);

  // This overload of parse takes its arguments last first, as it consumes them from the back; in
  // the given order, "export A.DAT" would be read as A.DAT and then export.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  std::ostringstream out, err;
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // Both --help and --version also arrive here as a ParseError, with code 0 and their text in
    // out. CLI11 has its own codes for the kinds of error, and they are all folded into kRefused.
    const int code = app.exit(e, out, err);
    c.out += out.str();
    c.err += err.str();
    return code == 0 ? budget_exit::kOk : budget_exit::kRefused;
  }
  if (import->parsed()) o.command = "import";
  if (exportCmd->parsed()) o.command = "export";
  if (tree->parsed()) o.command = "tree";
  if (diff->parsed()) o.command = "diff";
  // The two db commands get names of their own, so a db import does not set off the checks that
  // UsageProblem makes for import.
  if (dbImport->parsed()) o.command = "db import";
  if (dbExport->parsed()) o.command = "db export";
  const bool exporting = exportCmd->parsed() || dbExport->parsed();
  const std::string& name = exporting         ? formats.exported
                            : tree->parsed() ? formats.tree
                            : diff->parsed() ? formats.diff
                                             : formats.budget;
  const OutputFormat exportDefault = dbExport->parsed() ? OutputFormat::Csv : OutputFormat::Json;
  // An empty name means that no --format was given: export then gets Json, db export Csv and the
  // others Text. Otherwise at() finds the name, because the transforms admit only listed ones.
  o.format = name.empty() ? (exporting ? exportDefault : OutputFormat::Text) : kFormats.at(name);
  const std::string problem = UsageProblem(o);
  if (!problem.empty()) {
    c.err += "vlt-budget: " + problem + "\n";
    return budget_exit::kRefused;
  }
  // No exit code of this function is -1, so the caller can tell going on from a finished 0.
  return -1;
}

}  // namespace vlt
