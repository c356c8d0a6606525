// One sheet file's elements into its SheetFile: a pass over the top-level
// lists, each placement's and library symbol's elements looked over once. A
// large sheet is read side by side (sheet_side_by_side.cpp).
#include "budget/schematic/sheet_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "budget/schematic/sheet_reading.h"

namespace vlt {

namespace {

// The oldest S-expression schematic KiCad 6 reads.
constexpr int kOldestVersion = 20200310;

// Makes an owned copy; std::string takes a string_view only by explicit conversion.
std::string Text(std::string_view v) { return std::string(v); }

// A coordinate in mm as 100 nm units; false when it is not a finite number.
bool Coordinate(std::string_view t, int64_t& out) {
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be the number, so "2.54mm" and an empty text are refused. The bound of 1e9
  // mm keeps the scaled value within 1e13, far inside int64_t, so llround cannot overflow.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v) || std::fabs(v) > 1e9) return false;
  // Rounds to the nearest unit, so a product a hair off a whole number still lands on it: 2.54
  // gives 25400, -1.27 gives -12700.
  out = std::llround(v * 10000.0);
  return true;
}

// Reads elements of one parsed document into one SheetFile. Where a method that reads an element
// returns false, err is already filled, so callers just pass the false on. It is built by
// aggregate initialisation, so the order of the fields is the order of the braces' arguments
// below.
struct SheetReader {
  const SexprDoc& doc;
  SheetFile& file;
  SchematicError& err;
  std::pmr::memory_resource* lists = std::pmr::get_default_resource();  // the placements' lists

  bool Fail(int node, const std::string& why) {
    err.file = file.path;
    err.line = node >= 0 ? static_cast<int>(doc[node].line) : 0;
    err.reason = why;
    return false;
  }
  // The point of (at x y ...) or (xy x y): the list's first two arguments.
  bool Point(int list, SchPoint& p) {
    // A missing list passes and leaves p as it was. Callers that need the point must test for it
    // themselves, as Symbol and Wire do.
    if (list < 0) return true;
    if (!Coordinate(SexprArgText(doc, list, 0), p.x) || !Coordinate(SexprArgText(doc, list, 1), p.y))
      return Fail(list, "(" + Text(SexprHead(doc, list)) + ") needs two numbers");
    return true;
  }
  bool At(int list, SchPoint& p) { return Point(SexprFind(doc, list, "at"), p); }
  // A yes/no flag: (name yes), (name no), or the bare word in older files.
  bool Flag(int list, std::string_view head, bool otherwise) {
    const int f = SexprFind(doc, list, head);
    // Three cases: no such list gives otherwise, a list without an argument such as (hide) counts
    // as yes, and an argument other than yes counts as no.
    if (f < 0) return otherwise;
    const std::string_view v = SexprArgText(doc, f, 0);
    return v.empty() || v == "yes";
  }
  // Looks at the list's direct children only, and at bare words only: a quoted "hide" does not
  // match.
  bool HasWord(int list, std::string_view word) {
    for (int c : Children(doc, list))
      if (doc[c].Kind() == SexprKind::Symbol && doc.Text(c) == word) return true;
    return false;
  }
  // All of t must be a number that fits an int; an empty text, "2a" or an overflow gives
  // otherwise.
  static int Integer(std::string_view t, int otherwise) {
    int v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() ? v : otherwise;
  }

  bool LibraryPin(int pin, int unit, int body, LibSymbol& sym) {
    LibPin p;
    const std::string_view type = SexprArgText(doc, pin, 0);
    // The electrical types not named here all become Other.
    p.type = type == "power_in" ? PinType::PowerIn : type == "power_out" ? PinType::PowerOut
             : type == "input"  ? PinType::Input   : PinType::Other;
    // The flag comes as a bare word in the pin's list or as a list of its own, so both forms are
    // tried.
    p.hidden = HasWord(pin, "hide") || Flag(pin, "hide", false);
    p.name = Text(SexprArgText(doc, SexprFind(doc, pin, "name"), 0));
    p.number = Text(SexprArgText(doc, SexprFind(doc, pin, "number"), 0));
    p.unit = unit;
    p.body = body;
    if (!At(pin, p.at)) return false;
    sym.pins.push_back(std::move(p));
    return true;
  }
  // The pins of a library symbol, of its own and of its units ("NAME_unit_body").
  bool LibraryUnit(int list, int unit, int body, LibSymbol& sym) {
    // Recurses into nested symbols, collecting the pins of all levels in the one sym. The parser's
    // bound on nesting bounds the recursion too.
    for (int c : Children(doc, list)) {
      const std::string_view head = SexprHead(doc, c);
      if (head == "pin" && !LibraryPin(c, unit, body, sym)) return false;
      if (head != "symbol") continue;
      const std::string_view name = SexprArgText(doc, c, 0);
      // The name is cut from its end, as the symbol's own name may hold underscores. For
      // "LM358_2_1", b is 7 and u is 5, giving unit 2 and body 1.
      const size_t b = name.rfind('_');
      // b == 0 is ruled out first: b - 1 would wrap around and the search would cover the whole
      // name again.
      const size_t u = b == std::string_view::npos || b == 0 ? std::string_view::npos : name.rfind('_', b - 1);
      // A part of the name that is missing or not a number counts as 0.
      const int subUnit = u == std::string_view::npos ? 0 : Integer(name.substr(u + 1, b - u - 1), 0);
      const int subBody = b == std::string_view::npos ? 0 : Integer(name.substr(b + 1), 0);
      if (!LibraryUnit(c, subUnit, subBody, sym)) return false;
    }
    return true;
  }
  bool Library(int list) {
    for (int c : Children(doc, list)) {
      if (SexprHead(doc, c) != "symbol") continue;
      LibSymbol sym;
      const int power = SexprFind(doc, c, "power");
      sym.power = power >= 0;
      sym.localPower = power >= 0 && SexprArgText(doc, power, 0) == "local";
      if (!LibraryUnit(c, 0, 0, sym)) return false;
      // Keyed by the full name as written; a later symbol of the same name replaces the earlier
      // one.
      file.lib[Text(SexprArgText(doc, c, 0))] = std::move(sym);
    }
    return true;
  }

  // (path "/uuid/uuid" (reference "U1") (unit 1))
  SymbolInstance InstancePath(int path) {
    SymbolInstance si;
    si.path = SexprArgText(doc, path, 0);
    si.reference = SexprArgText(doc, SexprFind(doc, path, "reference"), 0);
    // 0 stands for a path that gives no unit.
    si.unit = Integer(SexprArgText(doc, SexprFind(doc, path, "unit"), 0), 0);
    return si;
  }
  // (instances (project "name" (path ...) ...) ...)
  void Instances(int list, std::pmr::vector<SymbolInstance>& out) {
    for (int project : Children(doc, list)) {
      if (SexprHead(doc, project) != "project") continue;
      for (int path : Children(doc, project))
        if (SexprHead(doc, path) == "path") out.push_back(InstancePath(path));
    }
  }
  bool Symbol(int list) {
    // The placement's lists take their memory from the resource given to the reader, which must
    // therefore outlive the placement.
    PlacedSymbol s(lists);
    s.line = static_cast<int>(doc[list].line);
    std::string_view libName, libId;
    int at = -1;
    size_t properties = 0;
    // Counted first so that fields is allocated once. A monotonic resource does not reuse the
    // blocks a growing vector leaves behind.
    for (int c : Children(doc, list)) properties += SexprHead(doc, c) == "property";
    s.fields.reserve(properties);
    // One pass over the placement's elements: a board holds thousands of them.
    for (int c : Children(doc, list)) {
      const std::string_view head = SexprHead(doc, c);
      if (head.empty()) continue;
      const std::string_view arg = SexprArgText(doc, c, 0);
      if (head == "property") s.fields.emplace_back(arg, SexprArgText(doc, c, 1));
      else if (head == "at") at = c;
      else if (head == "lib_name") libName = arg;
      else if (head == "lib_id") libId = arg;
      else if (head == "mirror") {
        s.mirrorX = arg == "x";
        s.mirrorY = arg == "y";
      } else if (head == "unit") s.unit = Integer(arg, 1);
      else if (head == "body_style" || head == "convert") s.body = Integer(arg, 1);
      else if (head == "in_bom") s.inBom = arg != "no";
      else if (head == "dnp") s.dnp = arg.empty() || arg == "yes";
      else if (head == "uuid") s.uuid = arg;
      else if (head == "instances") Instances(c, s.instances);
    }
    // lib_name wins when both are given, in whichever order they came.
    s.lib = libName.empty() ? libId : libName;
    if (at < 0) return Fail(list, "a symbol without its place (at x y)");
    if (!Point(at, s.at)) return false;
    // Brings the angle into 0 to 359, since % keeps the sign of a negative number: -90 gives 270,
    // 450 gives 90.
    s.angle = ((Integer(SexprArgText(doc, at, 2), 0) % 360) + 360) % 360;
    // Only quarter turns are kept; another angle, such as 45, is read as 0.
    if (s.angle % 90 != 0) s.angle = 0;
    // Names are matched exactly here, case included, and the last of several fields of one name
    // wins.
    for (const auto& [name, value] : s.fields) {
      if (name == "Reference") s.reference = value;
      if (name == "Value") s.value = value;
    }
    file.symbols.push_back(std::move(s));
    return true;
  }
  bool Wire(int list) {
    const int pts = SexprFind(doc, list, "pts");
    SchWire w;
    // Point passes on a missing list, so the second point's presence is tested apart. A fault
    // inside a point is also reported as the wire's, since this Fail overwrites the first reason.
    if (pts < 0 || !Point(SexprArg(doc, pts, 0), w.a) || !Point(SexprArg(doc, pts, 1), w.b) || SexprArg(doc, pts, 1) < 0)
      return Fail(list, "a wire without its two points");
    file.wires.push_back(w);
    return true;
  }
  bool Label(int list, LabelKind kind) {
    SchLabel l;
    l.kind = kind;
    l.name = Text(SexprArgText(doc, list, 0));
    if (!At(list, l.at)) return false;
    file.labels.push_back(std::move(l));
    return true;
  }
  bool Sheet(int list) {
    SheetSymbol s;
    s.line = static_cast<int>(doc[list].line);
    s.uuid = Text(SexprArgText(doc, SexprFind(doc, list, "uuid"), 0));
    int property = 0;
    for (int c : Children(doc, list)) {
      const std::string_view head = SexprHead(doc, c);
      if (head == "property") {
        // The properties are told apart by position, not by name: the first holds the sheet's
        // name, the second its file.
        if (property == 0) s.name = Text(SexprArgText(doc, c, 1));
        if (property == 1) s.file = Text(SexprArgText(doc, c, 1));
        ++property;
      }
      if (head == "pin") {
        SheetPin p;
        p.name = Text(SexprArgText(doc, c, 0));
        if (!At(c, p.at)) return false;
        s.pins.push_back(std::move(p));
      }
    }
    // Also reached when the sheet has fewer than two properties.
    if (s.file.empty()) return Fail(list, "a sheet that names no file");
    file.sheets.push_back(std::move(s));
    return true;
  }
  void RootInstances(int list) {
    for (int path : Children(doc, list)) {
      if (SexprHead(doc, path) != "path") continue;
      SymbolInstance si = InstancePath(path);
      file.rootInstances[Text(si.path)] = si;
    }
  }

  bool Header() {
    const int root = doc.Root();
    if (SexprHead(doc, root) != "kicad_sch") return Fail(root, "not a KiCad schematic (it does not begin with (kicad_sch)");
    // A missing or unreadable version becomes 0 and is refused just below as too old.
    file.version = Integer(SexprArgText(doc, SexprFind(doc, root, "version"), 0), 0);
    if (file.version < kOldestVersion)
      return Fail(root, "a schematic of version " + std::to_string(file.version) +
                            ", older than KiCad 6: open it in KiCad 6 or later and save it again");
    file.uuid = Text(SexprArgText(doc, SexprFind(doc, root, "uuid"), 0));
    return true;
  }

  // The top-level elements [from, to) into file, in order; false at the first fault.
  bool Elements(const std::vector<int>& elements, size_t from, size_t to) {
    size_t symbols = 0;
    for (size_t k = from; k < to; ++k) symbols += SexprHead(doc, elements[k]) == "symbol";
    file.symbols.reserve(file.symbols.size() + symbols);
    for (size_t k = from; k < to; ++k) {
      const int c = elements[k];
      const std::string_view head = SexprHead(doc, c);
      // Stays true for a head with no branch below, so unknown elements, and the header's own, are
      // passed over without error.
      bool ok = true;
      if (head == "lib_symbols") ok = Library(c);
      else if (head == "symbol") ok = Symbol(c);
      else if (head == "wire") ok = Wire(c);
      else if (head == "junction") ok = At(c, file.junctions.emplace_back());
      else if (head == "label") ok = Label(c, LabelKind::Local);
      else if (head == "global_label") ok = Label(c, LabelKind::Global);
      else if (head == "hierarchical_label") ok = Label(c, LabelKind::Hierarchical);
      else if (head == "sheet") ok = Sheet(c);
      else if (head == "symbol_instances") RootInstances(c);
      // What was read before the fault stays in file.
      if (!ok) return false;
    }
    return true;
  }
};

}  // namespace

bool ReadSheetHeader(const SexprDoc& doc, SheetFile& file, SchematicError& err) { return SheetReader{doc, file, err}.Header(); }

bool ReadSheetElements(const SexprDoc& doc, const std::vector<int>& elements, size_t from, size_t to, SheetFile& file,
                       std::pmr::memory_resource& lists, SchematicError& err) {
  // The resource's address is kept in the placements' lists, so lists must live as long as file's
  // symbols.
  return SheetReader{doc, file, err, &lists}.Elements(elements, from, to);
}

std::pmr::memory_resource& NewPlacementLists(PlacementLists& lists) {
  // Each resource sits behind its own unique_ptr, so the reference returned stays good when lists
  // grows. A monotonic resource has no locking, so two threads must not allocate from one at the
  // same time.
  return *lists.emplace_back(std::make_unique<std::pmr::monotonic_buffer_resource>());
}

bool ParseSheetFile(std::string text, const std::string& path, SheetFile& out, SchematicError& err, Workers* workers) {
  out = SheetFile();
  out.path = path;
  // A text shorter than the 23 characters simply compares unequal.
  if (text.compare(0, 23, "EESchema Schematic File") == 0) {
    err = {path, 1, "a KiCad 5 schematic (the legacy .sch format): open it in KiCad 6 or later, which converts it, "
                    "and save it as .kicad_sch"};
    return false;
  }
  // The placements' texts are views of these bytes, kept as long as the sheet.
  out.bytes = std::make_shared<SheetBytes>();
  // Moved into its final place before a view is taken: moving a string can change where its
  // characters lie.
  out.bytes->text = std::move(text);
  const std::string_view bytes = out.bytes->text;
  // A false here is not yet an error: the whole text is then parsed in one pass, which finds the
  // line and reason to report.
  if (ReadSheetInPieces(bytes, out, workers)) return true;
  SexprDoc doc;
  int line = 0;
  std::string reason;
  if (!doc.ParseInPlace(bytes, line, reason, kSheetNotRead)) {
    err = {path, line, reason};
    return false;
  }
  // Strings with escapes are not in the bytes but in the document's store, which would die with
  // doc. Moving the deque leaves its strings in place, so doc can still be read below.
  out.bytes->unescaped.push_back(doc.TakeUnescaped());
  if (!ReadSheetHeader(doc, out, err)) return false;
  // The children are a linked list; a vector lets them be divided by index into stretches. It also
  // holds the head word, which Elements ignores.
  std::vector<int> elements;
  for (int c : Children(doc, doc.Root())) elements.push_back(c);
  return ReadSheetStretches(doc, elements, out, err, workers);
}

}  // namespace vlt
