/*
 * Turns an ImportTally into what the user reads: a summary line, a text report, a json object and
 * a problem list. The text forms pass the BOM cells through EscapeUnprintable, and RowText words
 * an unplaced row alike for the report and the problem list. The json form takes the cells as they
 * are and leaves the escaping to the json library. The tally is only read here.
 */
#include "budget/import/import_report.h"

#include <nlohmann/json.hpp>

#include "budget/escape_unprintable.h"

namespace vlt {

namespace {

using Json = nlohmann::ordered_json;

std::string Quoted(const std::string& s) { return "\"" + EscapeUnprintable(s) + "\""; }

std::string Candidates(const std::vector<std::string>& c) {
  std::string text;
  for (const std::string& p : c) text += (text.empty() ? "" : ", ") + EscapeUnprintable(p);
  return text;
}

std::string RowText(const UnplacedRow& r, const std::string& mapFile) {
  std::string text = EscapeUnprintable(r.reference) + "  value " + Quoted(r.value) + "  part number " + Quoted(r.part);
  // Map rows count from 1, so 0 means no map entry sent the row nowhere and the note is left out.
  if (r.mapRow > 0)
    text += "  (" + EscapeUnprintable(mapFile) + " row " + std::to_string(r.mapRow) + " maps it to " +
            EscapeUnprintable(r.mapTarget) + ", which the DataBase does not hold)";
  return text;
}

}  // namespace

std::string ImportSummaryLine(const ImportTally& t, const std::string& output, bool dryRun) {
  // Ambiguous rows count as unplaced too: 3 unmatched and 2 ambiguous rows read "rows without a
  // DataBase match: 5 (2 of them ambiguous)".
  const size_t unplaced = t.unmatched.size() + t.ambiguous.size();
  std::string line = dryRun ? "dry run, nothing written: lines to write: " : output + ": lines written: ";
  line += std::to_string(t.written) + ", passive/mechanical, left out: " + std::to_string(t.passive) +
          ", DNP rows left out: " + std::to_string(t.dnp) + ", rows without a DataBase match: " + std::to_string(unplaced);
  if (!t.ambiguous.empty()) line += " (" + std::to_string(t.ambiguous.size()) + " of them ambiguous)";
  return line + "\n";
}

std::string ImportReportText(const ImportTally& t, const std::string& output, bool dryRun) {
  std::string out = ImportSummaryLine(t, output, dryRun);
  out += "LINES\n";
  for (const ImportedLine& l : t.lines)
    out += "  " + EscapeUnprintable(l.reference) + "  value " + Quoted(l.value) + "  part " + EscapeUnprintable(l.part) +
           "  (" + l.rule + ")\n";
  if (t.lines.empty()) out += "  none\n";
  out += "UNMATCHED\n";
  for (const UnplacedRow& r : t.unmatched) out += "  " + RowText(r, t.mapFile) + "\n";
  if (t.unmatched.empty()) out += "  none\n";
  out += "AMBIGUOUS\n";
  for (const UnplacedRow& r : t.ambiguous) out += "  " + RowText(r, t.mapFile) + "  candidates " + Candidates(r.candidates) + "\n";
  if (t.ambiguous.empty()) out += "  none\n";
  return out;
}

std::string ImportReportJson(const ImportTally& t) {
  // Made as arrays from the start, since a default json value is null and an empty list would be
  // written as null instead of [].
  Json lines = Json::array(), unmatched = Json::array(), ambiguous = Json::array();
  for (const ImportedLine& l : t.lines)
    lines.push_back({{"reference", l.reference}, {"value", l.value}, {"part", l.part}, {"rule", l.rule}});
  for (const UnplacedRow& r : t.unmatched) {
    Json row = {{"reference", r.reference}, {"value", r.value}};
    // The two map members are present only when a map entry decided, so a reader of the json must
    // treat them as optional.
    if (r.mapRow > 0) row.update({{"map_row", r.mapRow}, {"map_part", r.mapTarget}});
    unmatched.push_back(row);
  }
  for (const UnplacedRow& r : t.ambiguous)
    ambiguous.push_back({{"reference", r.reference}, {"value", r.value}, {"candidates", r.candidates}});
  const Json j = {{"written", t.written}, {"left_out_passive", t.passive}, {"dnp", t.dnp},
                  {"lines", lines}, {"unmatched", unmatched}, {"ambiguous", ambiguous}};
  // With the replace handler a cell that is not valid UTF-8 gets replacement characters; the
  // default handler would throw.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string ImportProblems(const ImportTally& t) {
  std::string err;
  for (const UnplacedRow& r : t.unmatched) err += "vlt-budget: no DataBase match: " + RowText(r, t.mapFile) + "\n";
  for (const UnplacedRow& r : t.ambiguous)
    err += "vlt-budget: ambiguous, not imported: " + RowText(r, t.mapFile) + "  candidates " + Candidates(r.candidates) + "\n";
  return err;
}

}  // namespace vlt
