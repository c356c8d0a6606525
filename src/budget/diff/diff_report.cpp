/*
 * Turns a finished DiffResult into one string, as a terminal table, a markdown comment or json.
 * The text and markdown forms share the heading, the wording of the figures and the closing
 * summary, so both say the same of a row; the json form writes the raw figures and leaves absent
 * ones null. WordsOf gives all three their row words by the kind of document compared. An
 * ungrouped result loses its group column in the tables, while the json keeps that key.
 */
#include "budget/diff/diff_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "budget/budget_numbers.h"
#include "budget/json_writer.h"
#include "budget/escape_unprintable.h"
#include "budget/text_append.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

// The words of a kind's rows: its name and group columns, its summary row.
struct KindWords {
  const char* kind;      // as the json names it
  const char* title;     // as a heading says it
  // This and the two below are keys of each json row, so rewording one changes the json that
  // scripts read; the name and group also head the tables.
  const char* name;      // the name column
  const char* group;     // the group column
  const char* summary;   // the json key of a summary row
};

KindWords WordsOf(DiffKind k) {
  return k == DiffKind::Tree ? KindWords{"tree", "Power tree", "node", "mode", "average"}
                             : KindWords{"datafile", "DataFile budget", "part", "rail", "total"};
}

std::string Current(double a) { return EngineeringText(a, "A"); }

// The change column: the percent with its sign, "from 0", "added" or "removed".
std::string ChangeText(const DiffChange& c) {
  if (c.status == DiffStatus::Added) return "added";
  if (c.status == DiffStatus::Removed) return "removed";
  if (!c.percent) return "from 0";
  // Past a billion percent the digits say nothing more than the exponent.
  const std::string digits = std::fabs(*c.percent) < 1e9 ? FormatFixed(*c.percent, 0, 2) : NumberText(*c.percent);
  return (*c.percent > 0 ? "+" : "") + digits + " %";
}

// An added row has no old figure; the empty cell keeps it from reading as a current of 0, and
// NewText does the same for a removed row.
std::string OldText(const DiffChange& c) { return c.status == DiffStatus::Added ? "" : Current(c.oldValue); }
std::string NewText(const DiffChange& c) { return c.status == DiffStatus::Removed ? "" : Current(c.newValue); }

std::string Heading(const DiffResult& r) {
  std::string h = std::string(WordsOf(r.kind).title) + ", " + DiffFigureName(r.figure) + " current";
  if (r.maxGrowth) h += ", --max-growth " + NumberText(*r.maxGrowth) + " %";
  return h;
}

std::string Summary(const DiffResult& r) {
  size_t changed = 0, added = 0, removed = 0;
  // The conditional yields one of the three counters itself, not a copy, so the += lands on it; a
  // status other than Changed or Added counts as removed.
  for (const DiffChange& c : r.changes)
    (c.status == DiffStatus::Changed ? changed : c.status == DiffStatus::Added ? added : removed) += 1;
  std::string s = std::to_string(changed) + " changed";
  if (r.maxGrowth) s += " (" + std::to_string(r.pastLimit) + " grown by more than " + NumberText(*r.maxGrowth) + " %)";
  return s + ", " + std::to_string(added) + " added, " + std::to_string(removed) + " removed, " +
         std::to_string(r.unchanged) + " unchanged";
}

const char* const kLinesNote = "Lines: only one of the files holds them (the other was written with --totals); "
                               "the totals alone are compared.";

// A text in a markdown table cell: nothing in it reads as markup.
std::string MarkdownCell(const std::string& s) {
  // Control characters are escaped first because the backslash this adds must itself be escaped:
  // an ESC byte becomes \x1B, then \\x1B, which markdown shows as \x1B.
  std::string out;
  for (char ch : EscapeUnprintable(s)) {
    if (std::string_view("\\`*_[]<>|&~!@#").find(ch) != std::string_view::npos) out += '\\';
    out += ch;
  }
  return out;
}

}  // namespace

std::string DiffText(const DiffResult& r, const std::string& oldPath, const std::string& newPath) {
  const KindWords w = WordsOf(r.kind);
  std::string out = Heading(r) + ": " + EscapeUnprintable(oldPath) + " -> " + EscapeUnprintable(newPath) + "\n";
  if (!r.lines) out += std::string(kLinesNote) + "\n";
  if (r.changes.empty()) return out + "No change.\n" + Summary(r) + "\n";
  std::vector<std::vector<std::string>> table;
  std::string name = w.name, group = w.group;
  for (std::string* s : {&name, &group})
    for (char& ch : *s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // The headings go in as a row like the others, so the widths below cover them too; the last one
  // is blank, as its column only marks rows past the limit.
  table.push_back({name, group, "OLD", "NEW", "CHANGE", ""});
  for (const DiffChange& c : r.changes)
    table.push_back({EscapeUnprintable(c.row.name), EscapeUnprintable(c.row.group), OldText(c), NewText(c), ChangeText(c),
                     c.pastLimit ? "past --max-growth" : ""});
  std::vector<size_t> width(6, 0);
  for (const auto& row : table)
    for (size_t k = 0; k < row.size(); ++k) width[k] = std::max(width[k], CodePoints(row[k]));
  out += "\n";
  for (const auto& row : table) {
    std::string line;
    for (size_t k = 0; k < row.size(); ++k) {
      if (k == 1 && !r.grouped) continue;
      // Cannot wrap below zero, as the width is the largest count over these same rows. With PART
      // as the longest cell of its column, U1 gets two spaces of padding and then the two between
      // columns.
      const size_t pad = width[k] - CodePoints(row[k]);
      // Names to the left, figures to the right.
      line += k < 2 ? row[k] + std::string(pad, ' ') : std::string(pad, ' ') + row[k];
      line += "  ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out + "\n" + Summary(r) + "\n";
}

std::string DiffMarkdown(const DiffResult& r, const std::string& oldPath, const std::string& newPath) {
  const KindWords w = WordsOf(r.kind);
  std::string out = "**vlt-budget diff**: " + Heading(r) + " (" + MarkdownCell(oldPath) + " \u2192 " +
                    MarkdownCell(newPath) + ")\n\n";
  if (!r.lines) out += std::string(kLinesNote) + "\n\n";
  if (!r.changes.empty()) {
    out += std::string("| ") + w.name + (r.grouped ? std::string(" | ") + w.group : "") + " | old | new | change |\n";
    out += std::string("|:---") + (r.grouped ? "|:---" : "") + "|---:|---:|---:|\n";
    for (const DiffChange& c : r.changes) {
      // The change skips MarkdownCell: ChangeText yields only fixed words or a percent, and
      // escaping would spoil the bold marks.
      const std::string change = c.pastLimit ? "**" + ChangeText(c) + "** \u26A0\uFE0F" : ChangeText(c);
      out += "| " + MarkdownCell(c.row.name) + (r.grouped ? " | " + MarkdownCell(c.row.group) : "") + " | " +
             OldText(c) + " | " + NewText(c) + " | " + change + " |\n";
    }
    // The blank line ends the table; without it the summary would be read as one more row.
    out += "\n";
  }
  // RunDiff returns kOverBudget on this same count, so the comment and the exit code agree.
  return out + Summary(r) + (r.pastLimit > 0 ? ": **fails the gate**" : "") + ".\n";
}

std::string DiffJson(const DiffResult& r, const std::string& oldPath, const std::string& newPath) {
  const KindWords w = WordsOf(r.kind);
  std::string out;
  JsonWriter j(out);
  j.OpenObject();
  j.Key("kind");
  j.String(w.kind);
  j.Key("old");
  j.String(oldPath);
  j.Key("new");
  j.String(newPath);
  j.Key("figure");
  j.String(DiffFigureName(r.figure));
  j.Key("max_growth_pct");
  if (r.maxGrowth) j.Number(*r.maxGrowth);
  else j.Null();
  if (r.kind == DiffKind::Budget) {
    j.Key("lines_compared");
    j.Bool(r.lines);
  }
  size_t counts[3] = {0, 0, 0};
  // The status itself is the index, so the pairs below hold only while Changed, Added and Removed
  // number 0, 1 and 2 in that order.
  for (const DiffChange& c : r.changes) ++counts[static_cast<int>(c.status)];
  const std::pair<const char*, size_t> totals[] = {{"changed", counts[0]}, {"added", counts[1]}, {"removed", counts[2]},
                                                   {"unchanged", r.unchanged}, {"past_limit", r.pastLimit}};
  for (const auto& [key, n] : totals) {
    j.Key(key);
    j.Integer(static_cast<int64_t>(n));
  }
  j.Key("rows");
  j.OpenArray();
  for (const DiffChange& c : r.changes) {
    j.Element();
    j.OpenObject();
    j.Key("status");
    j.String(c.status == DiffStatus::Changed ? "changed" : c.status == DiffStatus::Added ? "added" : "removed");
    j.Key(w.name);
    j.String(c.row.name);
    j.Key(w.group);
    // An empty group means the row belongs to none, as the TOTAL of a budget without --rails.
    if (c.row.group.empty()) j.Null();
    else j.String(c.row.group);
    j.Key(w.summary);
    j.Bool(c.row.summary);
    // Null, not 0, for the side a row lacks, so an added row can be told from one that stood at 0.
    j.Key("old_a");
    if (c.status == DiffStatus::Added) j.Null();
    else j.Number(c.oldValue);
    j.Key("new_a");
    if (c.status == DiffStatus::Removed) j.Null();
    else j.Number(c.newValue);
    j.Key("change_pct");
    if (c.percent) j.Number(*c.percent);
    else j.Null();
    j.Key("past_limit");
    j.Bool(c.pastLimit);
    j.CloseObject();
  }
  j.CloseArray();
  j.CloseObject();
  j.End();
  return out;
}

}  // namespace vlt
