// One run of vlt-budget: its command line, the DataFiles it read, what it
// worked out, and what it has to say on standard output and standard error.
// The program's own main only prints out and err and returns the exit code,
// so a test runs the whole program in-process with a fresh context.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/records/processing_sums.h"
#include "calc/records/records.h"
#include "budget/text_pieces.h"

namespace vlt {

namespace budget_exit {
constexpr int kOk = 0;
constexpr int kOverBudget = 1;  // a limit exceeded, or a check with --strict
constexpr int kRefused = 2;     // bad usage, or a file that is missing, unreadable or of the wrong kind
constexpr int kUnmatched = 3;   // import: rows with no DataBase match were left out, or rails without a voltage
}  // namespace budget_exit

enum class OutputFormat { Text, Csv, Json, Svg, Html, Markdown };

struct BudgetOptions {
  std::string command;             // "" for the budget itself, "import", "export", "tree", "diff", "db import" or "db export"
  std::vector<std::string> files;  // the DataFiles (one or two), or the file to import, export or tree
  std::optional<double> vcc;
  OutputFormat format = OutputFormat::Text;
  std::string output;              // -o: a host path; empty for standard output
  bool rails = false;
  std::optional<double> supplyCurrent;  // A
  std::optional<double> vin;            // V
  std::vector<std::string> limitCurrent;  // A, or NAME=A for the rail of one file (--rails)
  std::optional<double> limitPower;     // W
  bool strict = false;
  bool totals = false;             // --totals: the totals and checks, no lines
  std::string dataBase;            // import: --db
  std::string field;               // import: --field; empty for MPN, else Value
  bool force = false;              // replace an existing output (import), a file of records (-o)
  std::optional<std::string> skipRefs;  // import: --skip-refs, the designator prefixes left out
  std::string mapFile;             // import: --map
  bool jsonReport = false;         // import: --report json
  bool verbose = false;            // import: -v
  bool dryRun = false;             // import: --dry-run
  std::optional<std::string> mode; // tree: --mode, the mode an svg draws
  std::optional<double> maxGrowth;  // diff: --max-growth, percent
  std::string figure = "required";  // diff: --figure, typical, maximum or required
  std::vector<std::string> railVolts;  // import of a schematic: --rail NET=VOLTS
  std::vector<std::string> splits;     // import of a schematic: --split REF=RAIL
  std::string treeOut;                 // import of a schematic: --tree POWER.toml
};

// A DataFile as read: its name as given, its ASSIGNED Vcc and its list.
struct BudgetFile {
  std::string name;
  double assignedVcc = 0;
  RecordList list;
  bool holdsData = false;  // false when the file holds only a header or the BlankRecord
  int64_t partialBytes = 0;  // the bytes of a partial last record, left out of the list
};

// A run of lines of one file, in list order: the budget's lines are cut into them so
// that they can be written side by side and never stand as figures of their own.
struct LineBlock {
  int file = 0;  // index into BudgetContext::files
  const RecordNode* first = nullptr;
  uint32_t count = 0;
  bool firstOfFile = false;
};

struct BudgetCheck {
  std::string file;         // the file's name, or the rail's
  std::optional<int> item;  // none for a check of a whole rail
  std::string part;         // code page 437, trailing blanks dropped
  std::string kind;
  std::string message;
};

// One supply rail: a file at its own ASSIGNED Vcc (--rails), or the whole design at the
// supply it runs at. Sums in mA and mW.
struct BudgetRail {
  std::string name;
  double vcc = 0;
  ProcessingSums sums;
  double calCurrent = 0, calWattage = 0;
  std::optional<double> headroomPct;
  std::optional<double> regulatorW;
};

struct LimitVerdict {
  std::string what;   // "calculated required current" or "... power"
  std::string rail;   // the rail it applies to; "" for the whole design
  std::string unit;   // "A" or "W"
  double value = 0, limit = 0;
  bool exceeded = false;
};

struct BudgetFigures {
  std::optional<double> vcc;  // the supply of every file; none with --rails
  ProcessingState proc;
  ProcessingSums totals;
  double requiredCurrent = 0, requiredPower = 0;  // mA, mW
  std::vector<BudgetRail> rails;
  std::vector<double> supply;       // each file's supply: the Vcc its lines run at
  std::vector<LineBlock> blocks;    // every line, file after file
  std::vector<BudgetCheck> railChecks;  // the rails --vin cannot feed; the lines' checks are found as written
  std::vector<LimitVerdict> limits;
};

struct BudgetContext {
  BudgetOptions opt;
  std::vector<BudgetFile> files;
  BudgetFigures fig;
  TextPieces out, err;  // standard output and standard error, as far as not yet written
  // Set by the program: writing to its standard output and error, false once a write
  // failed. A long result goes out through them piece by piece as it is finished (after
  // what out and err hold); unset, as in a test, its pieces are kept in out and err.
  std::function<bool(std::string_view)> writeOut, writeErr;
};

// The whole program: parses args (without the program name), does what they ask and
// leaves the texts in c.out and c.err; returns the exit code.
int RunBudget(BudgetContext& c, const std::vector<std::string>& args);

}  // namespace vlt
