// The chart is drawn by hand: a plot area with a percentage axis, one bar per
// part (narrower as there are more), the cumulative polyline over them, and
// while they are few enough to read, each bar's current over it and its part
// under it, slanted. A text's width is worked out from Helvetica's advance
// widths (which Arial and Liberation Sans share) with room for a wider
// fallback font, so a label always lies inside the picture, which grows to
// hold the longest.
#include "budget/tree/pareto_chart.h"

#include <algorithm>
#include <cmath>

#include "budget/budget_figures.h"
#include "budget/text_append.h"
#include "budget/tree/markup.h"
#include "calc/records/display_units.h"
#include "calc/records/calculations.h"
#include "platform/cp437.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

constexpr double kWidth = 760, kPlotHeight = 214, kLeft = 56, kRight = 56, kTitleBand = 36;
constexpr double kTitlePx = 14, kLabelPx = 11, kCurrentPx = 10;
constexpr size_t kMostLabelled = 40;
// The part labels are slanted by 60 degrees.
const double kCos60 = 0.5, kSin60 = std::sqrt(3.0) / 2;

std::string N(double v) { return FormatFixed(v, 0, 2); }

// Helvetica's advance widths of the printable ASCII characters, in thousandths of the font size.
constexpr short kHelvetica[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ to O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P to _
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // ` to o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p to ~

// The width of a UTF-8 text at this font size, in px: any other character as wide as
// the font size, and 15 % more for a fallback font wider than Helvetica.
double TextWidth(const std::string& s, double px) {
  double em = 0;
  for (unsigned char ch : s) {
    if ((ch & 0xC0) == 0x80) continue;
    em += ch >= 0x20 && ch < 0x7F ? kHelvetica[ch - 0x20] / 1000.0 : 1.0;
  }
  return em * px * 1.15;
}

}  // namespace

void AddLineShares(const BudgetFile& f, std::vector<RailShare>& shares) {
  if (!f.holdsData) return;
  const RecordList& list = f.list;
  for (const RecordNode* r = list.head; r != nullptr; r = r == list.tail ? nullptr : r->next) {
    const ProcessingSums line = RecordSums(*r, list.kind, f.assignedVcc);  // the currents do not depend on the Vcc
    shares.push_back({Cp437ToUtf8(TrimmedPart(*r)) + " (item " + std::to_string(ItemNumber(*r)) + ")",
                      ToUnits(line.typCurrent), ToSquaredUnits(line.deltaSquared)});
  }
}

std::vector<ParetoBar> SharedBars(const std::vector<RailShare>& shares, double spread) {
  double squares = 0;
  for (const RailShare& s : shares) squares += s.squared;
  std::vector<ParetoBar> bars;
  bars.reserve(shares.size());
  for (const RailShare& s : shares) bars.push_back({s.label, s.typ + (squares > 0 ? s.squared / squares * spread : 0)});
  return bars;
}

std::string ParetoSvg(const std::string& title, std::vector<ParetoBar> bars, double requiredCurrent) {
  std::stable_sort(bars.begin(), bars.end(), [](const ParetoBar& a, const ParetoBar& b) { return a.current > b.current; });
  const double plotW = kWidth - kLeft - kRight, plotH = kPlotHeight;
  const double step = bars.empty() ? plotW : plotW / static_cast<double>(bars.size());
  const bool labelled = bars.size() <= kMostLabelled;
  std::vector<std::string> currents;
  double longestPart = 0, longestCurrent = 0, right = kWidth;
  for (size_t k = 0; k < bars.size() && labelled; ++k) {
    currents.push_back(EngineeringText(bars[k].current, "A"));
    const double part = TextWidth(bars[k].label, kLabelPx);
    longestPart = std::max(longestPart, part);
    longestCurrent = std::max(longestCurrent, TextWidth(currents[k], kCurrentPx));
    // A slanted part label reaches right of its bar's middle by its length times cos 60.
    right = std::max(right, kLeft + step * (static_cast<double>(k) + 0.5) + part * kCos60 + 16);
  }
  // A current wider than its bar stands upright over it.
  const bool upright = longestCurrent > step * 0.95;
  const double currentBand = labelled && !bars.empty() ? (upright ? longestCurrent : 11) + 8 : 0;
  const double top = kTitleBand + currentBand, base = top + plotH;
  // The title and, clear of it, the "cumulative" at the right.
  const double width = std::max(right, kLeft + TextWidth(title, kTitlePx) + 20 + TextWidth("cumulative", kLabelPx) + kRight);
  const double height = base + 8 + longestPart * kSin60 + 16;
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"pareto\" width=\"" + N(width) + "\" height=\"" +
                  N(height) + "\" viewBox=\"0 0 " + N(width) + " " + N(height) +
                  "\" font-family=\"Helvetica,sans-serif\" font-size=\"11\">\n";
  s += "<title>" + XmlEscape(title) + "</title>\n";
  s += "<text x=\"" + N(kLeft) + "\" y=\"20\" font-size=\"14\">" + XmlEscape(title) + "</text>\n";
  for (int pct = 0; pct <= 100; pct += 25) {
    const double y = base - plotH * pct / 100.0;
    s += "<line x1=\"" + N(kLeft) + "\" y1=\"" + N(y) + "\" x2=\"" + N(kLeft + plotW) + "\" y2=\"" + N(y) +
         "\" stroke=\"#dddddd\"/>\n";
    s += "<text x=\"" + N(kLeft - 6) + "\" y=\"" + N(y + 4) + "\" text-anchor=\"end\">" + std::to_string(pct) + " %</text>\n";
  }
  s += "<text x=\"14\" y=\"" + N(top + plotH / 2) + "\" transform=\"rotate(-90 14 " + N(top + plotH / 2) +
       ")\" text-anchor=\"middle\">share of the required current</text>\n";
  std::string cumulative;
  double sum = 0;
  for (size_t k = 0; k < bars.size(); ++k) {
    const double share = requiredCurrent > 0 ? bars[k].current / requiredCurrent : 0;
    sum += share;
    const double x = kLeft + step * static_cast<double>(k), middle = x + step / 2;
    const double h = plotH * std::clamp(share, 0.0, 1.0);
    s += "<rect class=\"bar\" x=\"" + N(x + step * 0.1) + "\" y=\"" + N(base - h) + "\" width=\"" + N(step * 0.8) +
         "\" height=\"" + N(h) + "\" fill=\"#4e79a7\"><title>" + XmlEscape(bars[k].label) + ": " + N(share * 100) +
         " % (" + FormatFixed(bars[k].current, 0, 4) + " A)</title></rect>\n";
    cumulative += N(middle) + "," + N(base - plotH * std::clamp(sum, 0.0, 1.0)) + " ";
    if (!labelled) continue;
    const double above = base - h - 4;
    s += upright ? "<text class=\"current\" x=\"" + N(middle + 3.5) + "\" y=\"" + N(above) + "\" font-size=\"10\" transform=\"rotate(-90 " +
                       N(middle + 3.5) + " " + N(above) + ")\">" + currents[k] + "</text>\n"
                 : "<text class=\"current\" x=\"" + N(middle) + "\" y=\"" + N(above) +
                       "\" font-size=\"10\" text-anchor=\"middle\">" + currents[k] + "</text>\n";
    s += "<text x=\"" + N(middle) + "\" y=\"" + N(base + 8) + "\" transform=\"rotate(60 " + N(middle) + " " +
         N(base + 8) + ")\">" + XmlEscape(bars[k].label) + "</text>\n";
  }
  if (!cumulative.empty())
    s += "<polyline class=\"cumulative\" points=\"" + cumulative.substr(0, cumulative.size() - 1) +
         "\" fill=\"none\" stroke=\"#e15759\" stroke-width=\"2\"/>\n";
  s += "<line x1=\"" + N(kLeft) + "\" y1=\"" + N(base) + "\" x2=\"" + N(kLeft + plotW) + "\" y2=\"" + N(base) +
       "\" stroke=\"#333333\"/>\n";
  s += "<text x=\"" + N(width - kRight) + "\" y=\"20\" text-anchor=\"end\" fill=\"#e15759\">cumulative</text>\n";
  return s + "</svg>\n";
}

std::string BudgetParetoSvg(const BudgetContext& c) {
  std::vector<ParetoBar> bars;
  std::vector<RailShare> shares;
  std::string title;
  for (size_t k = 0; k < c.files.size(); ++k) {
    AddLineShares(c.files[k], shares);
    title += (title.empty() ? "" : " + ") + c.files[k].name;
    // Each line's part of the spread is taken from the spread of the rail it is on.
    if (c.opt.rails || k + 1 == c.files.size()) {
      const ProcessingSums& rail = c.opt.rails ? c.fig.rails[k].sums : c.fig.totals;
      for (ParetoBar& b : SharedBars(shares, ToUnits(std::sqrt(rail.deltaSquared)))) bars.push_back(std::move(b));
      shares.clear();
    }
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
         ParetoSvg(title + ": lines by share of the required current", std::move(bars), ToUnits(c.fig.requiredCurrent));
}

}  // namespace vlt
