// The steps of reading one sheet file, for the reader that runs them side by
// side on a large sheet: the S-expression's header (kicad_sch, its version and
// uuid) and its top-level elements into a SheetFile.
#pragma once
#include <memory_resource>
#include <string_view>
#include <vector>

#include "budget/schematic/schematic_model.h"
#include "budget/schematic/sexpr.h"
#include "budget/schematic/side_by_side.h"

namespace vlt {

// Lists the import has no use for: how things are drawn, never what they connect.
inline const std::vector<std::string_view> kSheetNotRead = {
    "effects", "stroke",    "fill",      "polyline",    "rectangle",      "circle",        "arc",
    "bezier",  "text",      "text_box",  "image",       "title_block",    "pin_names",     "pin_numbers",
    "embedded_files", "embedded_fonts"};

// The outermost list's head, version and uuid; false when it is no KiCad schematic of
// version 6 or later.
bool ReadSheetHeader(const SexprDoc& doc, SheetFile& file, SchematicError& err);
// The top-level elements [from, to) of elements (nodes of doc) appended to file, in
// order, the placements' lists made in `lists`; false at the first fault.
bool ReadSheetElements(const SexprDoc& doc, const std::vector<int>& elements, size_t from, size_t to, SheetFile& file,
                       std::pmr::memory_resource& lists, SchematicError& err);
// New memory for the lists of placements, kept in lists.
std::pmr::memory_resource& NewPlacementLists(PlacementLists& lists);

// A large sheet whole, parsed and read in pieces side by side (sheet_side_by_side.cpp):
// text is the bytes file keeps, which the placements' views point into. False, with
// nothing said, when it is small or any piece meets a fault: the one-pass reading then
// tells the fault as it always does.
bool ReadSheetInPieces(std::string_view text, SheetFile& file, Workers* workers = nullptr);
// The elements of a parsed sheet, a large one's in stretches side by side; false with
// the error of the first fault.
bool ReadSheetStretches(const SexprDoc& doc, const std::vector<int>& elements, SheetFile& file, SchematicError& err,
                        Workers* workers = nullptr);

}  // namespace vlt
