// What `vlt-budget diff` compares: the json a run of vlt-budget wrote, read as
// rows of one current each in three cases. A power tree (`vlt-budget tree
// --format json`) gives a row per node and mode, with the current the node
// draws from its parent (a source: what it gives) and an "average" row per node
// when it has modes. A DataFile budget (`vlt-budget FILE.DAT --format json`)
// gives a row per part number and rail (lines of one part added up; a rail is a
// file with --rails, else the whole design) and a TOTAL row per rail; a line's
// required current is its typical current plus its part of the rail's spread,
// as the Pareto chart counts it, so the lines of a rail add up to its total.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlt {

enum class DiffKind { Tree, Budget };

// The three cases of a row's current, in A.
struct DiffFigures {
  double typ = 0, max = 0, req = 0;
};

struct DiffRow {
  std::string name;   // a node, or a part number ("TOTAL" for a rail's total)
  std::string group;  // a node's mode, or a line's rail; "" for the only one
  bool summary = false;  // a node's average over its modes (group "average"), a rail's TOTAL
  DiffFigures fig;       // a rail's typical and maximum are NaN when its lines are not given
};

struct DiffDocument {
  DiffKind kind = DiffKind::Tree;
  std::vector<std::string> modes;  // a tree's modes in order; none for a tree of one mode
  bool lines = true;               // a budget with its lines (not written with --totals)
  std::vector<DiffRow> rows;
};

// What a file may hold before it is refused: its size, how deep its values nest, how
// many rows (nodes, lines, modes, rails) it gives and how many values one of them holds.
struct DiffLimits {
  int64_t maxBytes = int64_t{512} << 20;
  int maxDepth = 64;
  size_t maxRows = 2000000;
  size_t maxRowValues = 100000;
  double maxMagnitude = 1e100;  // a figure beyond it is no current of a board
};

// Reads the json text of one file (named path in reasons) into doc. False with a
// reason: text that is not json, not an output of vlt-budget tree or of a DataFile
// budget, or past a limit.
bool ReadDiffDocument(const std::string& path, const std::string& text, const DiffLimits& limits, DiffDocument& doc,
                      std::string& reason);

}  // namespace vlt
