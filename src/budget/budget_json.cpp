// The json budget: one object with the supply, the files and their lines (none
// with --totals), the totals, the checks, the rails and the limits, keys in a
// fixed order, written as a stream; the lines in chunks side by side.
#include <cstring>

#include "budget/budget_figures.h"
#include "budget/budget_report.h"
#include "budget/chunked_text.h"
#include "budget/json_writer.h"
#include "calc/records/display_units.h"
#include "platform/cp437.h"

namespace vlt {

namespace {

// mA to A and mA squared to A squared, as ToUnits and ToSquaredUnits give them.
const double kToA = ToUnits(1.0), kToA2 = ToSquaredUnits(1.0);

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
void AppendLine(std::string& out, std::string_view before, const BudgetLine& line) {
  const RecordNode& n = *line.record;
  const ProcessingSums sums = LineSums(line);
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

// The files with their lines; the lines of a budget are in file order.
void Files(JsonWriter& w, TextPieces& out, const BudgetContext& c) {
  w.Key("files");
  w.OpenArray();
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
      while (end < c.fig.lines.size() && c.fig.lines[end].file == static_cast<int>(k)) ++end;
      const std::string first = w.ElementStart(true), later = w.ElementStart(false);
      AppendChunked(out, end - next, [&](std::string& piece, size_t from, size_t to) {
        piece.reserve((to - from) * 170);
        for (size_t i = from; i < to; ++i) {
          AppendLine(piece, i == 0 ? first : later, c.fig.lines[next + i]);
        }
      });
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

// One check's object on one line of text, as the lines are.
void AppendCheck(std::string& out, const BudgetCheck& k) {
  out += "{\"file\":";
  AppendJsonString(out, k.file);
  out += ",\"item\":";
  if (k.item) AppendInteger(out, *k.item);
  else out += "null";
  out += ",\"part\":";
  AppendJsonString(out, Cp437ToUtf8(k.part));
  out += ",\"kind\":";
  AppendJsonString(out, k.kind);
  out += ",\"message\":";
  AppendJsonString(out, k.message);
  out += '}';
}

void Checks(JsonWriter& w, TextPieces& out, const BudgetFigures& fig) {
  w.Key("checks");
  w.OpenArray();
  const std::string first = w.ElementStart(true), later = w.ElementStart(false);
  AppendChunked(out, fig.checks.size(), [&](std::string& piece, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      piece += i == 0 ? first : later;
      AppendCheck(piece, fig.checks[i]);
    }
  });
  if (!fig.checks.empty()) w.ElementsWritten();
  w.CloseArray();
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

TextPieces BudgetJson(const BudgetContext& c) {
  TextPieces out;
  JsonWriter w(out.tail);
  w.OpenObject();
  w.Key("vcc");
  Optional(w, c.fig.vcc);
  Files(w, out, c);
  Totals(w, c.fig);
  Checks(w, out, c.fig);
  Rails(w, c.fig);
  Limits(w, c.fig);
  w.CloseObject();
  w.End();
  return out;
}

}  // namespace vlt
