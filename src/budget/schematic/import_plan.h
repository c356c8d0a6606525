// What an import of a schematic will write, worked out before anything is:
// the rails (every named net that is not a ground and that a chip's power
// input, or a regulator's input or output, is on), each with its voltage, its
// DataFile and the chips on it, found in the DataBase by the BOM import's
// rules; the regulators between rails; and what could not be placed.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "budget/import/part_matching.h"
#include "budget/import/passive_parts.h"
#include "budget/schematic/schematic_parts.h"
#include "calc/records/records.h"

namespace vlt {

struct PartLookup;

struct RailLoad {
  const SchPart* part = nullptr;
  const PartLookup* lookup = nullptr;  // its entry in the plan's lookups
  std::vector<std::string> pins;       // its power-input pin numbers on the rail
};

struct Rail {
  std::string net;
  double volts = 0;
  std::string datafile;  // its DataFile's name (8.3, .DAT); "" when no chip is a load on it
  std::vector<RailLoad> loads;
};

// A regulator: a part whose power output is on one rail and whose supply input is on another.
struct Converter {
  const SchPart* part = nullptr;
  std::string from, to;  // the nets
  bool switcher = false;
  bool alsoLoad = false;  // its power inputs are on other rails too: kept as a load, its converter for review
};

// The DataBase's answer for one part.
struct PartLookup {
  std::string looked;  // the part number looked up (UTF-8)
  std::string value;
  PartMatch match;
  bool passive = false;  // left out as passive or mechanical
};

// Moved, never copied: the rails' loads point into its lookups.
struct ImportPlan {
  ImportPlan() = default;
  ImportPlan(const ImportPlan&) = delete;
  ImportPlan& operator=(const ImportPlan&) = delete;
  ImportPlan(ImportPlan&&) = default;
  ImportPlan& operator=(ImportPlan&&) = default;

  std::vector<Rail> rails;  // by voltage, highest first
  std::vector<std::string> grounds;
  std::map<std::string, std::vector<std::string>> unresolved;  // net: references on it
  std::vector<Converter> converters;
  std::map<std::string, PartLookup> lookups;                  // by reference, for every load
  std::map<std::string, std::vector<std::string>> doubleCounted;  // reference: its rails
  std::vector<std::string> dnp;
  std::vector<std::string> offRail;  // "U5 pin 3 (VDDA)": a power input on an unnamed net
};

struct PlanRules {
  std::map<std::string, double> railVolts;     // --rail: net (as written) to volts
  std::map<std::string, std::string> splits;   // --split: reference to the one rail it is counted on
  SkipRefs skip;
  PartMap map;
};

// Works the plan out; false with a reason when a --rail or --split names nothing there.
bool BuildImportPlan(const std::vector<SchPart>& parts, const PlanRules& rules, const RecordList& dataBase,
                     ImportPlan& plan, std::string& reason);

// Whether the part number of a --rail or --split names this net: exactly, or its name
// without the sheet path, in any case.
bool NamesNet(const std::string& given, const std::string& net);

}  // namespace vlt
