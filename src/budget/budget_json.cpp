// The json budget: one object with the supply, the files and their lines (none
// with --totals), the totals, the checks, the rails and the limits, keys in a
// fixed order, written as a stream; the lines and checks block by block side by
// side, each block handed on as it is done.
#include <cstring>

#include "budget/budget_figures.h"
#include "budget/budget_report.h"
#include "budget/check_text.h"
#include "budget/chunked_text.h"
#include "budget/json_writer.h"
#include "calc/records/calculations.h"
#include "calc/records/display_units.h"

namespace vlt {

namespace {

// mA to A and mA squared to A squared, as ToUnits and ToSquaredUnits give them.
const double kToA = ToUnits(1.0), kToA2 = ToSquaredUnits(1.0);
// A line's object takes about this much.
constexpr size_t kLineBytes = 170;

void Optional(JsonWriter& w, const std::optional<double>& v) {
  if (v) w.Number(*v);
  else w.Null();
}

void Member(JsonWriter& w, const char* key, double v) {
  w.Key(key);
  w.Number(v);
}

// One line's object on one line of text, without blanks, so that the lines of a large
// design stay readable and the document less than a third of the size the nested
// layout takes.
void AppendLine(std::string& out, std::string_view before, const RecordNode& n, double supply) {
  const ProcessingSums sums = RecordSums(n, FileKind::DataFile, supply);
  char buf[12 * kPutRoom];
  char* p = buf;
  auto put = [&p](std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    p += text.size();
  };
  put(before);
  put("{\"item\":");
  p = PutInteger(p, ItemNumber(n));
  put(",\"part\":\"");
  p = PutCp437(p, n.bytes + dfr::PartNumber, kPartNumberWidth, true);
  put("\",\"manufacturer\":\"");
  p = PutCp437(p, n.bytes + dfr::Manufacturer, kManufacturerWidth, true);
  put("\",\"quantity\":");
  p = PutInteger(p, Quantity(n));
  put(",\"typ_current_a\":");
  p = PutNumber(p, sums.typCurrent * kToA);
  put(",\"max_current_a\":");
  p = PutNumber(p, sums.maxCurrent * kToA);
  put(",\"delta_squared_a2\":");
  p = PutNumber(p, sums.deltaSquared * kToA2);
  *p++ = '}';
  out.append(buf, p);
}

// The files with their lines; the lines of a budget are in file order, so the blocks of
// each file follow one another.
void Files(JsonWriter& w, std::string& head, OutputSink& out, const BudgetContext& c) {
  w.Key("files");
  w.OpenArray();
  const std::vector<LineBlock>& blocks = c.fig.blocks;
  size_t next = 0;
  for (size_t k = 0; k < c.files.size(); ++k) {
    w.Element();
    w.OpenObject();
    w.Key("name");
    w.String(c.files[k].name);
    Member(w, "assigned_vcc", c.files[k].assignedVcc);
    if (!c.opt.totals) {
      w.Key("lines");
      w.OpenArray();
      size_t end = next;
      while (end < blocks.size() && blocks[end].file == static_cast<int>(k)) ++end;
      const std::string first = w.ElementStart(true), later = w.ElementStart(false);
      const double supply = c.fig.supply[k];
      out.Write(head);
      head.clear();
      FormatInOrder(
          end - next, kLinesPerBlock * kLineBytes,
          [&](size_t b, BlockText& t) {
            const LineBlock& block = blocks[next + b];
            t.text.reserve(block.count * kLineBytes);
            bool firstLine = block.firstOfFile;
            ForEachLine(block, [&](const RecordNode& n) {
              AppendLine(t.text, firstLine ? first : later, n, supply);
              firstLine = false;
            });
          },
          [&](size_t, BlockText& t) { return out.Write(t.text); });
      if (end > next) w.ElementsWritten();
      next = end;
      w.CloseArray();
    }
    w.CloseObject();
  }
  w.CloseArray();
}

void Totals(JsonWriter& w, const BudgetFigures& fig) {
  const ProcessingSums& t = fig.totals;
  w.Key("totals");
  w.OpenObject();
  Member(w, "typ_current_a", ToUnits(t.typCurrent));
  Member(w, "max_current_a", ToUnits(t.maxCurrent));
  Member(w, "typ_power_w", ToUnits(t.typWattage));
  Member(w, "max_power_w", ToUnits(t.maxWattage));
  Member(w, "delta_squared_a2", ToSquaredUnits(t.deltaSquared));
  Member(w, "required_current_a", ToUnits(fig.requiredCurrent));
  Member(w, "required_power_w", ToUnits(fig.requiredPower));
  w.Key("chips");
  w.Integer(t.chips);
  w.CloseObject();
}

size_t Checks(JsonWriter& w, std::string& head, OutputSink& out, const BudgetContext& c) {
  w.Key("checks");
  w.OpenArray();
  out.Write(head);
  head.clear();
  const size_t listed = WriteChecks(c, CheckForm::Json, out, w.ElementStart(false));
  if (listed > 0) w.ElementsWritten();
  w.CloseArray();
  return listed;
}

void Rails(JsonWriter& w, const BudgetFigures& fig) {
  w.Key("rails");
  w.OpenArray();
  for (const BudgetRail& r : fig.rails) {
    w.Element();
    w.OpenObject();
    w.Key("name");
    w.String(r.name);
    Member(w, "vcc", r.vcc);
    Member(w, "required_current_a", ToUnits(r.calCurrent));
    Member(w, "required_power_w", ToUnits(r.calWattage));
    w.Key("headroom_pct");
    Optional(w, r.headroomPct);
    w.Key("regulator_w");
    Optional(w, r.regulatorW);
    w.CloseObject();
  }
  w.CloseArray();
}

void Limits(JsonWriter& w, const BudgetFigures& fig) {
  w.Key("limits");
  w.OpenArray();
  for (const LimitVerdict& v : fig.limits) {
    w.Element();
    w.OpenObject();
    w.Key("what");
    w.String(v.what);
    w.Key("rail");
    if (v.rail.empty()) w.Null();
    else w.String(v.rail);
    Member(w, "value", v.value);
    Member(w, "limit", v.limit);
    w.Key("exceeded");
    w.Bool(v.exceeded);
    w.CloseObject();
  }
  w.CloseArray();
}

}  // namespace

size_t WriteBudgetJson(const BudgetContext& c, OutputSink& out) {
  std::string head;
  JsonWriter w(head);
  w.OpenObject();
  w.Key("vcc");
  Optional(w, c.fig.vcc);
  Files(w, head, out, c);
  Totals(w, c.fig);
  const size_t listed = Checks(w, head, out, c);
  Rails(w, c.fig);
  Limits(w, c.fig);
  w.CloseObject();
  w.End();
  out.Write(head);
  return listed;
}

}  // namespace vlt
