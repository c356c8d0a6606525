// The checks of a parts list: a part run above its MAX Vcc, a MAX Icc below the
// TYP Icc, a line without quantity, a part that draws nothing (usually a part
// nobody looked up), and a rail above the regulator's input voltage.
#include <cstring>
#include <string_view>

#include "budget/budget_figures.h"
#include "budget/text_append.h"

namespace vlt {

namespace {

// v as FormatFixed(v, 0, 2) writes it.
std::string Num(double v) {
  char buf[kPutRoom];
  return std::string(buf, PutFixed2(buf, v));
}

}  // namespace

unsigned LineCheckFlags(const RecordNode& n, double supply) {
  return LineCheckFlags(MaxVcc(n, FileKind::DataFile), TypIcc(n, FileKind::DataFile), MaxIcc(n, FileKind::DataFile),
                        Quantity(n), supply);
}

const char* CheckKind(unsigned flag) {
  return flag == kOverdriven ? "overdriven" : flag == kMaxBelowTyp ? "max_below_typ" : flag == kNoQuantity ? "no_quantity" : "no_current";
}

char* PutCheckMessage(char* p, unsigned flag, const RecordNode& n, double supply) {
  auto put = [&p](std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    p += text.size();
  };
  switch (flag) {
    case kOverdriven:
      put("MAX Vcc ");
      p = PutFixed2(p, MaxVcc(n, FileKind::DataFile));
      put(" V is below the ");
      p = PutFixed2(p, supply);
      put(" V supply it runs at");
      break;
    case kMaxBelowTyp:
      put("MAX Icc ");
      p = PutFixed2(p, MaxIcc(n, FileKind::DataFile));
      put(" mA is below TYP Icc ");
      p = PutFixed2(p, TypIcc(n, FileKind::DataFile));
      put(" mA");
      break;
    case kNoQuantity:
      put("quantity ");
      p = PutInteger(p, Quantity(n));
      break;
    default:
      put("TYP Icc and MAX Icc are both 0 (not looked up?)");
      break;
  }
  return p;
}

BudgetCheck LineCheckOf(unsigned flag, const std::string& file, const RecordNode& n, double supply) {
  char buf[kCheckMessageRoom];
  return BudgetCheck{file, ItemNumber(n), TrimmedPart(n), CheckKind(flag),
                     std::string(buf, PutCheckMessage(buf, flag, n, supply))};
}

void RunChecks(BudgetContext& c) {
  BudgetFigures& fig = c.fig;
  if (!c.opt.vin) return;
  for (const BudgetRail& r : fig.rails) {
    if (*c.opt.vin < r.vcc)
      fig.railChecks.push_back(BudgetCheck{r.name, std::nullopt, "", "vin_below_vcc",
                                           "--vin " + Num(*c.opt.vin) + " V is below the " + Num(r.vcc) +
                                               " V of rail " + r.name + ": a linear regulator cannot feed it"});
  }
}

}  // namespace vlt
