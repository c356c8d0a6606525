// A large sheet read on several threads, in either of two ways, each stretch
// into a SheetFile of its own and the stretches joined in file order.
//
// From the bytes: the text is cut at lines that begin an element of the
// outermost list (the indent of its first element, then '('), a few pieces a
// thread, and each piece is parsed and read by one thread. A cut is a guess
// that the parse checks: each piece but the last must end with only the
// outermost list open, as the next one begins, and the last must close it. At
// any fault the pieces are dropped and the sheet is read in one pass, which
// names the fault as ever.
//
// From the nodes of a sheet parsed in one pass: its elements in stretches; the
// first fault is that of the earliest stretch that has one, as one pass would
// have met it.
#include <algorithm>

#include "budget/schematic/sheet_reading.h"
#include "budget/schematic/side_by_side.h"

namespace vlt {

namespace {

// A sheet of this many bytes per processor and more is parsed in pieces, a few a thread.
constexpr size_t kLeastPieceBytes = size_t{256} << 10;
constexpr size_t kPiecesPerThread = 4;
// A parsed sheet of this many top-level elements per processor and more is read in stretches.
constexpr size_t kLeastPerReader = 2048;

struct Stretch {
  // The memory of its placements' lists, given to the file's bytes when the stretch is
  // kept; before its file, which is freed into it.
  PlacementLists lists;
  SheetFile file;
  SchematicError err;
  bool ok = false;
  int lines = 1;     // a piece: the line after its last, counted from its own first
  size_t nodes = 0;  // a piece: the nodes it kept
  std::deque<std::string> unescaped;  // a piece: its strings with escapes, unescaped
};

// Appends one list of every stretch to the file's, in order.
template <typename List>
void Append(std::vector<Stretch>& parts, List SheetFile::*list, SheetFile& file) {
  size_t total = (file.*list).size();
  for (Stretch& p : parts) total += (p.file.*list).size();
  (file.*list).reserve(total);
  for (Stretch& p : parts)
    for (auto& item : p.file.*list) (file.*list).push_back(std::move(item));
}

// The stretches' models after what the file holds; a piece's lines are moved on by
// the lines of the pieces before it. A later library symbol or root instance of a
// name replaces an earlier one, as in one pass.
void Join(std::vector<Stretch>& parts, SheetFile& file) {
  int before = 0;
  for (Stretch& p : parts) {
    for (PlacedSymbol& s : p.file.symbols) s.line += before;
    for (SheetSymbol& s : p.file.sheets) s.line += before;
    before += p.lines - 1;
  }
  for (Stretch& p : parts)
    for (auto& lists : p.lists) file.bytes->lists.push_back(std::move(lists));
  Append(parts, &SheetFile::symbols, file);
  Append(parts, &SheetFile::wires, file);
  Append(parts, &SheetFile::junctions, file);
  Append(parts, &SheetFile::labels, file);
  Append(parts, &SheetFile::sheets, file);
  for (Stretch& p : parts) {
    for (auto& [name, sym] : p.file.lib) file.lib[name] = std::move(sym);
    for (auto& [path, si] : p.file.rootInstances) file.rootInstances[path] = std::move(si);
  }
}

// Where to cut text into about `pieces` pieces: at the '(' of lines that hold only the
// indent of the outermost list's first element before it. None for a text without
// such lines (a sheet written on one line).
std::vector<size_t> Cuts(std::string_view text, size_t pieces) {
  const size_t eol = text.find('\n');
  if (eol == std::string_view::npos) return {};
  size_t i = eol + 1;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i == eol + 1 || i >= text.size() || text[i] != '(') return {};
  std::string mark = "\n";
  mark.append(text.substr(eol + 1, i - eol - 1)).push_back('(');
  std::vector<size_t> cuts;
  for (size_t k = 1; k < pieces; ++k) {
    const size_t at = text.find(mark, std::max(text.size() * k / pieces, cuts.empty() ? i : cuts.back()));
    if (at == std::string_view::npos) break;
    cuts.push_back(at + mark.size() - 1);
  }
  return cuts;
}

}  // namespace

bool ReadSheetInPieces(std::string_view text, SheetFile& file, Workers* workers) {
  if (text.size() > kMaxSexprBytes) return false;
  const size_t threads = ThreadsFor(text.size(), kLeastPieceBytes);
  if (threads < 2) return false;
  // A few pieces a thread, so one held back by a busy machine leaves its share to the others.
  const std::vector<size_t> cuts = Cuts(text, std::min(kPiecesPerThread * threads, text.size() / kLeastPieceBytes));
  if (cuts.empty()) return false;
  std::vector<Stretch> parts(cuts.size() + 1);
  SideBySide(parts.size(), threads, [&](size_t w) {
    Stretch& p = parts[w];
    const size_t from = w == 0 ? 0 : cuts[w - 1], to = w == cuts.size() ? text.size() : cuts[w];
    const SexprPiece kind = w == 0 ? SexprPiece::Head : w == cuts.size() ? SexprPiece::Tail : SexprPiece::Middle;
    SexprDoc doc;
    if (!doc.ParsePiece(text.substr(from, to - from), kind, p.lines, kSheetNotRead)) return;
    p.nodes = doc.size() - (w > 0);
    p.file.path = file.path;
    const int list = doc.Root();  // the outermost list, or the list of a later piece's elements
    // The first piece must hold the version and uuid, as the first of each in the file.
    if (w == 0 && (SexprFind(doc, list, "version") < 0 || SexprFind(doc, list, "uuid") < 0 ||
                   !ReadSheetHeader(doc, p.file, p.err)))
      return;
    std::vector<int> elements;
    for (int c : Children(doc, list)) elements.push_back(c);
    p.ok = ReadSheetElements(doc, elements, 0, elements.size(), p.file, NewPlacementLists(p.lists), p.err);
    p.unescaped = doc.TakeUnescaped();
  }, workers);
  size_t nodes = 0;
  for (const Stretch& p : parts) {
    if (!p.ok) return false;
    nodes += p.nodes;
  }
  // Near the limit on nodes the one pass decides, as it counts them.
  if (nodes + 2 > kMaxSexprNodes) return false;
  file.version = parts[0].file.version;
  file.uuid = std::move(parts[0].file.uuid);
  for (Stretch& p : parts) file.bytes->unescaped.push_back(std::move(p.unescaped));
  Join(parts, file);
  return true;
}

bool ReadSheetStretches(const SexprDoc& doc, const std::vector<int>& elements, SheetFile& file, SchematicError& err,
                        Workers* workers) {
  const size_t readers = ThreadsFor(elements.size(), kLeastPerReader);
  if (readers < 2)
    return ReadSheetElements(doc, elements, 0, elements.size(), file, NewPlacementLists(file.bytes->lists), err);
  std::vector<Stretch> parts(readers);
  SideBySide(readers, readers, [&](size_t w) {
    Stretch& p = parts[w];
    p.file.path = file.path;
    p.ok = ReadSheetElements(doc, elements, elements.size() * w / readers, elements.size() * (w + 1) / readers, p.file,
                             NewPlacementLists(p.lists), p.err);
  }, workers);
  for (const Stretch& p : parts)
    if (!p.ok) {
      err = p.err;
      return false;
    }
  Join(parts, file);
  return true;
}

}  // namespace vlt
