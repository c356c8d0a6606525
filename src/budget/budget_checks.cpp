// The checks of a parts list: a part run above its MAX Vcc, a MAX Icc below the
// TYP Icc, a line without quantity, a part that draws nothing (usually a part
// nobody looked up), and a rail above the regulator's input voltage.
#include <charconv>
#include <cmath>
#include <iterator>

#include "budget/budget_figures.h"
#include "budget/chunked_text.h"
#include "platform/number_format.h"

namespace vlt {

namespace {

// v as FormatFixed(v, 0, 2) writes it. A parts list of a million lines may earn as many
// checks, so the usual case is worked out here: rounding |v| * 100 half away from zero
// gives FormatFixed's digits unless the product lies near a half, where FormatFixed's
// first rounding to twelve digits could decide otherwise; that case, and large or odd
// values, go to FormatFixed itself.
std::string Num(double v) {
  const double x = std::fabs(v) * 100;
  const double whole = std::floor(x);
  if (!(x < 1e9) || std::fabs(x - whole - 0.5) < 1e-2) return FormatFixed(v, 0, 2);
  const int64_t cents = static_cast<int64_t>(whole) + (x - whole > 0.5 ? 1 : 0);
  char buf[32];
  char* p = buf;
  if (v < 0) *p++ = '-';
  p = std::to_chars(p, buf + sizeof buf, cents / 100).ptr;
  *p++ = '.';
  *p++ = static_cast<char>('0' + cents % 100 / 10);
  *p++ = static_cast<char>('0' + cents % 10);
  return std::string(buf, p);
}

}  // namespace

unsigned LineCheckFlags(const RecordNode& n, double supply) {
  return LineCheckFlags(MaxVcc(n, FileKind::DataFile), TypIcc(n, FileKind::DataFile), MaxIcc(n, FileKind::DataFile),
                        Quantity(n), supply);
}

BudgetCheck LineCheckOf(unsigned flag, const std::string& file, const RecordNode& n, double supply) {
  const double typ = TypIcc(n, FileKind::DataFile), max = MaxIcc(n, FileKind::DataFile);
  BudgetCheck k{file, ItemNumber(n), TrimmedPart(n), "", ""};
  switch (flag) {
    case kOverdriven:
      k.kind = "overdriven";
      k.message = "MAX Vcc " + Num(MaxVcc(n, FileKind::DataFile)) + " V is below the " + Num(supply) + " V supply it runs at";
      break;
    case kMaxBelowTyp:
      k.kind = "max_below_typ";
      k.message = "MAX Icc " + Num(max) + " mA is below TYP Icc " + Num(typ) + " mA";
      break;
    case kNoQuantity:
      k.kind = "no_quantity";
      k.message = "quantity " + std::to_string(Quantity(n));
      break;
    default:
      k.kind = "no_current";
      k.message = "TYP Icc and MAX Icc are both 0 (not looked up?)";
      break;
  }
  return k;
}

namespace {

// The checks of lines [begin, end) into found.
void CheckLines(const BudgetContext& c, size_t begin, size_t end, std::vector<BudgetCheck>& found) {
  const BudgetFigures& fig = c.fig;
  for (size_t k = begin; k < end; ++k) {
    const BudgetLine& line = fig.lines[k];
    const double supply = c.opt.rails ? c.files[line.file].assignedVcc : *fig.vcc;
    const unsigned flags = LineCheckFlags(*line.record, supply);
    for (unsigned flag : kLineChecks)
      if (flags & flag) found.push_back(LineCheckOf(flag, c.files[line.file].name, *line.record, supply));
  }
}

}  // namespace

void RunChecks(BudgetContext& c) {
  BudgetFigures& fig = c.fig;
  std::vector<std::vector<BudgetCheck>> found(ChunkRuns(fig.lines.size()));
  RunInChunks(fig.lines.size(), [&](size_t r, size_t begin, size_t end) { CheckLines(c, begin, end, found[r]); });
  size_t count = 0;
  for (const auto& f : found) count += f.size();
  fig.checks.reserve(count);
  for (auto& f : found) std::move(f.begin(), f.end(), std::back_inserter(fig.checks));
  if (!c.opt.vin) return;
  for (const BudgetRail& r : fig.rails) {
    if (*c.opt.vin < r.vcc)
      fig.checks.push_back(BudgetCheck{r.name, std::nullopt, "", "vin_below_vcc",
                                       "--vin " + Num(*c.opt.vin) + " V is below the " + Num(r.vcc) +
                                           " V of rail " + r.name + ": a linear regulator cannot feed it"});
  }
}

}  // namespace vlt
