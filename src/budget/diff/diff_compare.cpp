/*
 * Matches the rows of two documents by key and lists those that changed, were added or were
 * removed, counting the equal ones. CompareDocuments first evens out a lone mode and missing
 * lines, since both alter the rows to be keyed, then indexes the old rows and walks the new ones.
 * It takes both documents by value because it renames, drops and moves out their rows.
 */
#include "budget/diff/diff_compare.h"

#include <cmath>
#include <map>
#include <tuple>

namespace vlt {

namespace {

using RowKey = std::tuple<bool, std::string, std::string>;

// The summary flag is part of the key, so a part that is itself named TOTAL is not matched with a
// rail's total.
RowKey KeyOf(const DiffRow& r) { return {r.summary, r.name, r.group}; }

double Pick(const DiffFigures& f, DiffFigure figure) {
  return figure == DiffFigure::Typical ? f.typ : figure == DiffFigure::Maximum ? f.max : f.req;
}

// A tree of one mode against one with modes: its only mode is the other's first.
void NameOnlyMode(DiffDocument& one, const DiffDocument& other) {
  if (!one.modes.empty() || other.modes.empty()) return;
  for (DiffRow& r : one.rows)
    if (!r.summary) r.group = other.modes[0];
}

// A budget written with --totals has no lines: against one with lines, only the totals count.
void DropLines(DiffDocument& d) {
  std::vector<DiffRow> kept;
  for (DiffRow& r : d.rows)
    if (r.summary) kept.push_back(std::move(r));
  d.rows = std::move(kept);
}

const char* KindName(DiffKind k) { return k == DiffKind::Tree ? "a power tree" : "a DataFile budget"; }

}  // namespace

const char* DiffFigureName(DiffFigure f) {
  return f == DiffFigure::Typical ? "typical" : f == DiffFigure::Maximum ? "maximum" : "required";
}

bool CompareDocuments(DiffDocument old, DiffDocument now, DiffFigure figure, std::optional<double> maxGrowth,
                      DiffResult& result, std::string& reason) {
  if (old.kind != now.kind) {
    reason = std::string("the old file is ") + KindName(old.kind) + ", the new one " + KindName(now.kind) +
             ": two different kinds are not compared";
    return false;
  }
  result = DiffResult();
  result.kind = now.kind;
  result.figure = figure;
  result.maxGrowth = maxGrowth;
  NameOnlyMode(old, now);
  NameOnlyMode(now, old);
  if (old.lines != now.lines) {
    result.lines = false;
    DropLines(old);
    DropLines(now);
  }
  std::map<RowKey, size_t> oldAt;
  for (size_t k = 0; k < old.rows.size(); ++k) oldAt.emplace(KeyOf(old.rows[k]), k);
  std::vector<bool> matched(old.rows.size(), false);
  std::vector<DiffChange> added;
  for (DiffRow& r : now.rows) {
    const double v = Pick(r.fig, figure);
    const auto it = oldAt.find(KeyOf(r));
    // Marked before the NaN tests below, so that a row present in both files but without this
    // figure is not listed as removed.
    if (it != oldAt.end()) matched[it->second] = true;
    // A rail's total known only as required is left out of the other figures.
    if (std::isnan(v)) continue;
    if (it == oldAt.end()) {
      added.push_back({DiffStatus::Added, std::move(r), 0, v, std::nullopt, false});
      continue;
    }
    const double was = Pick(old.rows[it->second].fig, figure);
    if (std::isnan(was)) continue;
    if (was == v) {
      ++result.unchanged;
      continue;
    }
    DiffChange c{DiffStatus::Changed, std::move(r), was, v, std::nullopt, false};
    const double percent = (v - was) / was * 100;
    // A change from 0 has no percent, and neither has one that overflows; percent then stays
    // empty, and a rise counts as past any limit. From 2 to 2.5 is 25 percent: past a limit of 20,
    // not past one of 25.
    if (was != 0 && std::isfinite(percent)) c.percent = percent;
    c.pastLimit = maxGrowth && v > was && (!c.percent || *c.percent > *maxGrowth);
    result.pastLimit += c.pastLimit;
    result.changes.push_back(std::move(c));
  }
  // Held back until now so that the added rows follow all the changed ones.
  for (DiffChange& c : added) result.changes.push_back(std::move(c));
  for (size_t k = 0; k < old.rows.size(); ++k) {
    const double was = Pick(old.rows[k].fig, figure);
    if (!matched[k] && !std::isnan(was))
      result.changes.push_back({DiffStatus::Removed, std::move(old.rows[k]), was, 0, std::nullopt, false});
  }
  for (const DiffChange& c : result.changes) result.grouped = result.grouped || !c.row.group.empty();
  return true;
}

}  // namespace vlt
