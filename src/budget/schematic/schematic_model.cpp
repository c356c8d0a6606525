// Each sheet file is read once (sheet_file.cpp), however often it is used; the
// hierarchy is then walked from the root, one instance per sheet symbol, with the chain of
// files on the way kept to find a cycle. Placed symbols are turned as KiCad
// turns them: the matrix of the rotation, then the mirror applied in the
// symbol's own coordinates.
#include "budget/schematic/schematic_model.h"

#include "budget/schematic/sheet_file.h"

namespace vlt {

namespace {

// KiCad 6's format date: files of this version and older keep every reference in the root.
constexpr int kKicad6Version = 20211123;
constexpr int kMaxSheetDepth = 32;
constexpr size_t kMaxSheetInstances = 4096;
// The bytes of every sheet file together (one file may be used under many spellings).
constexpr size_t kMaxSchematicBytes = size_t{1} << 30;

// The folder part of a path, with its slash ("" for a bare name).
std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A sheet's file name as the parent writes it, as a path beside the parent.
std::string SheetPath(const std::string& parent, std::string name) {
  for (char& ch : name)
    if (ch == '\\') ch = '/';
  if (!name.empty() && name[0] == '/') return name;
  while (name.compare(0, 2, "./") == 0) name.erase(0, 2);
  return Folder(parent) + name;
}

// A sheet's name in the path of its nets: a slash in it as {slash}, as KiCad writes it.
std::string SheetNameText(const std::string& name) {
  std::string out;
  for (const char ch : name) out += ch == '/' ? std::string("{slash}") : std::string(1, ch);
  return out;
}

struct HierarchyReader {
  const SchematicFileReader& read;
  Schematic& out;
  SchematicError& err;
  Workers* workers;  // for a large sheet, when given
  std::map<std::string, int> byPath;
  size_t bytes = 0;  // read so far

  // The index of the file at path in out.files, read when it is new; -1 after an error.
  int File(const std::string& path, const std::string& from, int fromLine) {
    const auto known = byPath.find(path);
    if (known != byPath.end()) return known->second;
    std::string text, reason;
    if (!read(path, text, reason)) {
      err = {from.empty() ? path : from, fromLine, from.empty() ? reason : "its sheet " + reason};
      return -1;
    }
    bytes += text.size();
    if (bytes > kMaxSchematicBytes) {
      err = {from, fromLine, "the sheets hold more than " + std::to_string(kMaxSchematicBytes >> 20) + " MiB together"};
      return -1;
    }
    SheetFile f;
    if (!ParseSheetFile(std::move(text), path, f, err, workers)) return -1;
    out.files.push_back(std::move(f));
    byPath[path] = static_cast<int>(out.files.size()) - 1;
    return byPath[path];
  }

  // Adds the instances below instance `at`; chain holds the files on the way down.
  bool Below(int at, std::vector<int>& chain) {
    const SheetInstance parent = out.instances[static_cast<size_t>(at)];
    const SheetFile& pf = out.files[static_cast<size_t>(parent.file)];
    const std::vector<SheetSymbol> sheets = pf.sheets;
    const std::string parentPath = pf.path;
    for (size_t k = 0; k < sheets.size(); ++k) {
      const SheetSymbol& sheet = sheets[k];
      const std::string path = SheetPath(parentPath, sheet.file);
      const int file = File(path, parentPath, sheet.line);
      if (file < 0) return false;
      for (int f : chain)
        if (f == file) {
          err = {parentPath, sheet.line, "a cycle of sheets: " + sheet.file + " is a sheet of itself"};
          return false;
        }
      if (parent.depth + 1 > kMaxSheetDepth || out.instances.size() == kMaxSheetInstances) {
        err = {parentPath, sheet.line, "sheets nested more than " + std::to_string(kMaxSheetDepth) +
                                           " deep or more than " + std::to_string(kMaxSheetInstances) + " sheets"};
        return false;
      }
      SheetInstance inst;
      inst.file = file;
      inst.parent = at;
      inst.sheet = static_cast<int>(k);
      inst.uuids = parent.uuids + "/" + sheet.uuid;
      inst.names = parent.names + SheetNameText(sheet.name) + "/";
      inst.depth = parent.depth + 1;
      out.instances.push_back(inst);
      chain.push_back(file);
      if (!Below(static_cast<int>(out.instances.size()) - 1, chain)) return false;
      chain.pop_back();
    }
    return true;
  }
};

// KiCad's symbol transform: (x1 y1; x2 y2) maps library (x, y) to (x1 x + y1 y, x2 x + y2 y).
struct Transform {
  int x1 = 1, y1 = 0, x2 = 0, y2 = -1;
  // This transform applied after t, as KiCad composes an orientation step.
  void Then(const Transform& t) {
    const Transform m = *this;
    x1 = m.x1 * t.x1 + m.x2 * t.y1;
    y1 = m.y1 * t.x1 + m.y2 * t.y1;
    x2 = m.x1 * t.x2 + m.x2 * t.y2;
    y2 = m.y1 * t.x2 + m.y2 * t.y2;
  }
};

}  // namespace

bool ReadSchematic(const std::string& rootPath, const SchematicFileReader& read, Schematic& out, SchematicError& err,
                   Workers* workers) {
  out = Schematic();
  HierarchyReader h{read, out, err, workers, {}};
  const int root = h.File(rootPath, "", 0);
  if (root < 0) return false;
  SheetInstance inst;
  inst.file = root;
  inst.names = "/";
  const SheetFile& rf = out.files[static_cast<size_t>(root)];
  // From KiCad 7 on, instance paths begin with the root sheet's uuid.
  if (rf.version > kKicad6Version && rf.rootInstances.empty()) inst.uuids = "/" + rf.uuid;
  out.instances.push_back(inst);
  std::vector<int> chain = {root};
  return h.Below(0, chain);
}

SymbolInstance InstanceOf(const Schematic& s, const SheetInstance& inst, const PlacedSymbol& sym) {
  const SheetFile& root = s.files[static_cast<size_t>(s.instances[0].file)];
  SymbolInstance r;
  auto take = [&r](const SymbolInstance& si) {
    r.reference = si.reference;
    r.unit = si.unit;
  };
  // Only KiCad 6 keeps them in the root: the look-up's key is not built for later files.
  const auto old = root.rootInstances.empty() ? root.rootInstances.end() : root.rootInstances.find(inst.uuids + "/" + std::string(sym.uuid));
  if (old != root.rootInstances.end()) take(old->second);
  else
    for (const SymbolInstance& si : sym.instances)
      if (si.path == inst.uuids) take(si);
  if (r.reference.empty()) r.reference = sym.reference;
  if (r.unit <= 0) r.unit = sym.unit;
  return r;
}

SchPoint PinPlace(const PlacedSymbol& sym, const SchPoint& pin) {
  Transform t;
  const Transform ccw{0, 1, -1, 0}, cw{0, -1, 1, 0};
  if (sym.angle == 90) t.Then(ccw);
  if (sym.angle == 180) {
    t.Then(ccw);
    t.Then(ccw);
  }
  if (sym.angle == 270) t.Then(cw);
  if (sym.mirrorX) t.Then({1, 0, 0, -1});
  if (sym.mirrorY) t.Then({-1, 0, 0, 1});
  return {sym.at.x + t.x1 * pin.x + t.y1 * pin.y, sym.at.y + t.x2 * pin.x + t.y2 * pin.y};
}

}  // namespace vlt
