// The chart is drawn by hand: a plot area with a percentage axis, one bar per
// line (narrower as there are more), the cumulative polyline over them and a
// part label under each bar while they are few enough to read.
#include "budget/tree/pareto_chart.h"

#include <algorithm>
#include <cmath>

#include "budget/budget_figures.h"
#include "budget/tree/markup.h"
#include "calc/records/display_units.h"
#include "calc/records/calculations.h"
#include "platform/cp437.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

// The margins leave a plot of 760 - 56 - 56 = 648 by 360 - 36 - 110 = 214; the deep bottom margin
// gives the slanted part labels their room.
constexpr double kWidth = 760, kHeight = 360, kLeft = 56, kRight = 56, kTop = 36, kBottom = 110;

std::string N(double v) { return FormatFixed(v, 0, 2); }

}  // namespace

void AddParetoBars(const BudgetFile& f, double railSpread, std::vector<ParetoBar>& bars) {
  // An empty DataFile's list still holds a blank record, which must not become a bar.
  if (!f.holdsData) return;
  const RecordList& list = f.list;
  // The walk ends at list.tail and does not follow the tail's own next.
  for (const RecordNode* r = list.head; r != nullptr; r = r == list.tail ? nullptr : r->next) {
    const ProcessingSums line = RecordSums(*r, list.kind, f.assignedVcc);  // the currents do not depend on the Vcc
    // With line spreads of 3 A and 4 A the rail's spread is 5 A, and the parts are 9 / 5 = 1.8 A
    // and 16 / 5 = 3.2 A, together 5 A again. A rail without spread adds nothing, which also
    // avoids a division by zero.
    const double squared = ToSquaredUnits(line.deltaSquared);
    bars.push_back({Cp437ToUtf8(TrimmedPart(*r)) + " (item " + std::to_string(ItemNumber(*r)) + ")",
                    ToUnits(line.typCurrent) + (railSpread > 0 ? squared / railSpread : 0)});
  }
}

std::string ParetoSvg(const std::string& title, std::vector<ParetoBar> bars, double requiredCurrent) {
  // Stable, so bars of equal current keep the order in which they were appended.
  std::stable_sort(bars.begin(), bars.end(), [](const ParetoBar& a, const ParetoBar& b) { return a.current > b.current; });
  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  const double base = kTop + plotH;
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"pareto\" width=\"" + N(kWidth) + "\" height=\"" +
                  N(kHeight) + "\" viewBox=\"0 0 " + N(kWidth) + " " + N(kHeight) + "\" font-family=\"Helvetica,sans-serif\" font-size=\"11\">\n";
  s += "<title>" + XmlEscape(title) + "</title>\n";
  s += "<text x=\"" + N(kLeft) + "\" y=\"20\" font-size=\"14\">" + XmlEscape(title) + "</text>\n";
  for (int pct = 0; pct <= 100; pct += 25) {
    // SVG's y grows downwards, so heights are taken off the base at 36 + 214 = 250: the 25 % line
    // is at 250 - 53.5 = 196.5.
    const double y = base - plotH * pct / 100.0;
    s += "<line x1=\"" + N(kLeft) + "\" y1=\"" + N(y) + "\" x2=\"" + N(kLeft + plotW) + "\" y2=\"" + N(y) +
         "\" stroke=\"#dddddd\"/>\n";
    s += "<text x=\"" + N(kLeft - 6) + "\" y=\"" + N(y + 4) + "\" text-anchor=\"end\">" + std::to_string(pct) + " %</text>\n";
  }
  s += "<text x=\"14\" y=\"" + N(kTop + plotH / 2) + "\" transform=\"rotate(-90 14 " + N(kTop + plotH / 2) +
       ")\" text-anchor=\"middle\">share of the required current</text>\n";
  // Without bars the division is skipped and the chart is just its axis and titles.
  const double step = bars.empty() ? plotW : plotW / static_cast<double>(bars.size());
  // At 40 bars each has a step of 648 / 40 = 16.2, about the least that keeps the 11-unit labels
  // apart.
  const bool labelled = bars.size() <= 40;
  std::string cumulative;
  double sum = 0;
  for (size_t k = 0; k < bars.size(); ++k) {
    const double share = requiredCurrent > 0 ? bars[k].current / requiredCurrent : 0;
    sum += share;
    const double x = kLeft + step * static_cast<double>(k);
    // Clamped so that a bar stays inside the plot; its tooltip still gives the unclamped share.
    const double h = plotH * std::clamp(share, 0.0, 1.0);
    s += "<rect class=\"bar\" x=\"" + N(x + step * 0.1) + "\" y=\"" + N(base - h) + "\" width=\"" + N(step * 0.8) +
         "\" height=\"" + N(h) + "\" fill=\"#4e79a7\"><title>" + XmlEscape(bars[k].label) + ": " + N(share * 100) +
         " % (" + FormatFixed(bars[k].current, 0, 4) + " A)</title></rect>\n";
    // The running sum itself stays unclamped; just the drawn point is held to the plot. Each point
    // sits at the middle of its bar's step.
    cumulative += N(x + step / 2) + "," + N(base - plotH * std::clamp(sum, 0.0, 1.0)) + " ";
    if (labelled)
      s += "<text x=\"" + N(x + step / 2) + "\" y=\"" + N(base + 8) + "\" transform=\"rotate(60 " + N(x + step / 2) +
           " " + N(base + 8) + ")\">" + XmlEscape(bars[k].label) + "</text>\n";
  }
  // Drops the space after the last point; with no bars there is no line to draw.
  if (!cumulative.empty())
    s += "<polyline class=\"cumulative\" points=\"" + cumulative.substr(0, cumulative.size() - 1) +
         "\" fill=\"none\" stroke=\"#e15759\" stroke-width=\"2\"/>\n";
  s += "<line x1=\"" + N(kLeft) + "\" y1=\"" + N(base) + "\" x2=\"" + N(kLeft + plotW) + "\" y2=\"" + N(base) +
       "\" stroke=\"#333333\"/>\n";
  s += "<text x=\"" + N(kWidth - kRight) + "\" y=\"20\" text-anchor=\"end\" fill=\"#e15759\">cumulative</text>\n";
  return s + "</svg>\n";
}

std::string BudgetParetoSvg(const BudgetContext& c) {
  std::vector<ParetoBar> bars;
  std::string title;
  for (size_t k = 0; k < c.files.size(); ++k) {
    // Each line's part of the spread is taken from the spread of the rail it is on.
    const ProcessingSums& rail = c.opt.rails ? c.fig.rails[k].sums : c.fig.totals;
    // The root comes before the conversion, because ToUnits converts a current while
    // ToSquaredUnits converts a squared one.
    AddParetoBars(c.files[k], ToUnits(std::sqrt(rail.deltaSquared)), bars);
    title += (title.empty() ? "" : " + ") + c.files[k].name;
  }
  // The prolog is added here and not in ParetoSvg, whose result also goes straight into the html
  // page.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
         ParetoSvg(title + ": lines by share of the required current", std::move(bars), ToUnits(c.fig.requiredCurrent));
}

}  // namespace vlt
