// A KiCad schematic (version 6 to 9, the S-expression format) as the import
// needs it: per sheet file its library symbols (pins with their place, type
// and unit), the placed symbols with position, rotation, mirror, fields and
// per-instance references, wires, junctions, labels and sub-sheets; and the
// hierarchy, one instance per use of a sheet, each with its path of sheet
// uuids and its path of sheet names. Coordinates are integers in units of
// 100 nm, as KiCad keeps them, so points compare exactly.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace vlt {

class Workers;

struct SchPoint {
  int64_t x = 0, y = 0;
  bool operator==(const SchPoint& o) const { return x == o.x && y == o.y; }
  bool operator<(const SchPoint& o) const { return x != o.x ? x < o.x : y < o.y; }
};

enum class PinType { PowerIn, PowerOut, Input, Other };

struct LibPin {
  std::string number, name;
  PinType type = PinType::Other;
  bool hidden = false;
  SchPoint at;     // the connection end, library coordinates (y up)
  int unit = 0;    // 0: drawn on every unit
  int body = 0;    // the body style (De Morgan); 0: every style
};

struct LibSymbol {
  bool power = false;       // a power symbol: its power-input pin names a net by the symbol's value
  bool localPower = false;  // a power symbol whose net is the sheet's own (KiCad 9)
  std::vector<LibPin> pins;
};

// One placement of a symbol in one instance of its sheet. Its texts, and those of a
// placed symbol, are views of the bytes its SheetFile keeps.
struct SymbolInstance {
  std::string_view path;  // the sheet instance's path of uuids, as the file writes it
  std::string_view reference;
  int unit = 0;           // 0: the symbol's own unit
};

struct PlacedSymbol {
  // Its lists in the memory given, the default heap unless a reader gives its own.
  explicit PlacedSymbol(std::pmr::memory_resource* lists = std::pmr::get_default_resource())
      : fields(lists), instances(lists) {}

  std::string_view lib;  // the library symbol it is drawn from (lib_name, else lib_id)
  std::string_view uuid;
  SchPoint at;
  int angle = 0;    // 0, 90, 180 or 270
  bool mirrorX = false, mirrorY = false;
  int unit = 1, body = 1;
  bool inBom = true, dnp = false;
  std::string_view reference, value;
  std::pmr::vector<std::pair<std::string_view, std::string_view>> fields;  // every property: name, value
  std::pmr::vector<SymbolInstance> instances;
  int line = 0;
};

struct SchWire {
  SchPoint a, b;
};

enum class LabelKind { Local, Global, Hierarchical };

struct SchLabel {
  LabelKind kind = LabelKind::Local;
  std::string name;
  SchPoint at;
};

struct SheetPin {
  std::string name;
  SchPoint at;
};

// A sub-sheet drawn on a sheet: its name and file are its first two properties,
// whatever language names them.
struct SheetSymbol {
  std::string uuid, name, file;
  std::vector<SheetPin> pins;
  int line = 0;
};

// The memory of placements' lists of fields and instances: a large sheet's tens of
// thousands of them are made in a few blocks, freed together.
using PlacementLists = std::vector<std::unique_ptr<std::pmr::monotonic_buffer_resource>>;

// The bytes of a sheet file and the strings unescaped from them, which the views of its
// placements point into (a deque keeps its strings where they are as it grows and
// moves), and the memory of the placements' lists.
struct SheetBytes {
  std::string text;
  std::vector<std::deque<std::string>> unescaped;
  PlacementLists lists;
};

struct SheetFile {
  std::string path;  // the host path it was read from
  std::shared_ptr<SheetBytes> bytes;
  int version = 0;   // the file format's date, 20211123 for KiCad 6
  std::string uuid;
  std::map<std::string, LibSymbol, std::less<>> lib;
  std::vector<PlacedSymbol> symbols;
  std::vector<SchWire> wires;
  std::vector<SchPoint> junctions;
  std::vector<SchLabel> labels;
  std::vector<SheetSymbol> sheets;
  // KiCad 6 keeps the references of every sheet instance in the root: path of
  // uuids ending in the symbol's, to reference and unit.
  std::map<std::string, SymbolInstance, std::less<>> rootInstances;
};

// One use of a sheet file: the root, or a sub-sheet drawn on a parent instance.
struct SheetInstance {
  int file = 0;         // index into Schematic::files
  int parent = -1;
  int sheet = -1;       // the SheetSymbol on the parent's file that places it
  std::string uuids;    // "/uuid/uuid" of the sheets on the way ("" for the root in KiCad 6)
  std::string names;    // "/name/name/", "/" for the root: the prefix of its local nets
  int depth = 0;
};

struct Schematic {
  std::vector<SheetFile> files;
  std::vector<SheetInstance> instances;  // the root first, each parent before its children
};

// Where a schematic went wrong: the file, the line and why; line 0 when the file could
// not be read, its reason then naming the file.
struct SchematicError {
  std::string file;
  int line = 0;
  std::string reason;
};

// Reads a file's bytes (a host path); false with a reason.
using SchematicFileReader = std::function<bool(const std::string& path, std::string& text, std::string& reason)>;

// Reads the root sheet and every sheet it instantiates, each file relative to the
// sheet that names it. False with the error of the first fault: a file that is
// not a KiCad schematic, older than version 6, malformed or too large, a missing
// sub-sheet, a cycle of sheets.
bool ReadSchematic(const std::string& rootPath, const SchematicFileReader& read, Schematic& out, SchematicError& err,
                   Workers* workers = nullptr);

// The reference and unit of a placed symbol in a sheet instance (its path left empty).
SymbolInstance InstanceOf(const Schematic& s, const SheetInstance& inst, const PlacedSymbol& sym);

// The schematic place of a library pin of a placed symbol: its position turned by the
// symbol's rotation and mirror (library y up, schematic y down).
SchPoint PinPlace(const PlacedSymbol& sym, const SchPoint& pin);

}  // namespace vlt
