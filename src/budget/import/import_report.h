// What an import did, as the user reads it: one summary line, the rows it could
// not place on stderr (each cell printable), and with -v or --dry-run the lines
// too; --report json gives the same as one json object. Cells are UTF-8 as
// the BOM holds them.
#pragma once
#include <string>
#include <vector>

namespace vlt {

struct ImportedLine {
  std::string reference, value, part, rule;
};
struct UnplacedRow {
  std::string reference, value, part;  // part: the part number looked up
  std::vector<std::string> candidates;  // an ambiguous row's part numbers; empty when unmatched
  int mapRow = 0;                       // the row of the --map entry that sent it nowhere, else 0
  std::string mapTarget;                // that entry's part number
};

struct ImportTally {
  std::string mapFile;  // the --map file, or ""
  int written = 0, passive = 0, dnp = 0;
  std::vector<ImportedLine> lines;
  std::vector<UnplacedRow> unmatched, ambiguous;
};

// "OUT: lines written: ..." (or what a dry run would write).
std::string ImportSummaryLine(const ImportTally& t, const std::string& output, bool dryRun);
// The summary line and the lines, unmatched and ambiguous rows.
std::string ImportReportText(const ImportTally& t, const std::string& output, bool dryRun);
std::string ImportReportJson(const ImportTally& t);
// The unmatched and ambiguous rows as stderr lists them.
std::string ImportProblems(const ImportTally& t);

}  // namespace vlt
