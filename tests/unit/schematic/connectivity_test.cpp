// The nets of a schematic read from memory, for what the real projects show
// only on signal nets: a hierarchical label is also a local label of its sheet,
// the name nearest the root wins, and a slash in a name is written {slash}; a
// large sheet's nets and parts, worked out side by side, as in one pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "budget/schematic/connectivity.h"
#include "budget/schematic/schematic_parts.h"

namespace vlt::test {
namespace {

const std::map<std::string, std::string> kFiles = {
    {"root.kicad_sch",
     "(kicad_sch (version 20231120) (uuid r)\n"
     "  (sheet (at 10 0) (size 10 20) (uuid s) (property \"Name\" \"sub/1\") (property \"File\" \"sub.kicad_sch\")\n"
     "    (pin \"X\" input (at 10 10 180)))\n"
     "  (wire (pts (xy 0 10) (xy 10 10)))\n"
     "  (label \"ROOT/X\" (at 4 10 0)))\n"},
    {"sub.kicad_sch",
     "(kicad_sch (version 20231120) (uuid u)\n"
     "  (lib_symbols (symbol \"c:C\" (symbol \"C_1_1\" (pin power_in line (at 0 0 0) (name \"V\") (number \"1\"))\n"
     "    (pin power_in line (at 0 -5 0) (name \"W\") (number \"2\")))))\n"
     "  (hierarchical_label \"X\" (at 0 0 0))\n"
     "  (wire (pts (xy 50 50) (xy 60 50)))\n"
     "  (label \"X\" (at 50 50 0))\n"
     "  (label \"Y/Z\" (at 60 55 0))\n"
     "  (symbol (lib_id \"c:C\") (at 60 50 0) (unit 1) (uuid k) (property \"Reference\" \"U1\") (property \"Value\" \"C\")))\n"},
};

TEST(Connectivity, HierarchicalLabelsJoinLocalOnesAndTheRootsNameWins) {
  Schematic s;
  SchematicError err;
  const auto read = [](const std::string& path, std::string& text, std::string& reason) {
    const auto f = kFiles.find(path);
    if (f == kFiles.end()) reason = path + ": no such file";
    else text = f->second;
    return f != kFiles.end();
  };
  ASSERT_TRUE(ReadSchematic("root.kicad_sch", read, s, err)) << err.file << ":" << err.line << ": " << err.reason;
  const Connectivity c = Connect(s);
  ASSERT_EQ(c.units.size(), 1u);
  ASSERT_EQ(c.units[0].pins.size(), 2u);
  EXPECT_EQ(c.nets[static_cast<size_t>(c.units[0].pins[0].net)], "/ROOT{slash}X");
  EXPECT_EQ(c.nets[static_cast<size_t>(c.units[0].pins[1].net)], "/sub{slash}1/Y{slash}Z");
  EXPECT_EQ(c.units[0].id.reference, "U1");
}

// A sheet of n chips, each with its power pin on a power symbol (+5V and +3V3 in
// turn); a wire of one point (a fault) after each chip numbered in `faults`.
std::string LargeSheet(int n, const std::vector<int>& faults = {}) {
  std::string s =
      "(kicad_sch (version 20231120) (uuid r)\n"
      "  (lib_symbols (symbol \"c:C\" (symbol \"C_1_1\" (pin power_in line (at 0 0 0) (name \"V\") (number \"1\"))))\n"
      "    (symbol \"p:P\" (power) (symbol \"P_1_1\" (pin power_in line (at 0 0 0) (name \"P\") (number \"1\")))))\n";
  for (int k = 1; k <= n; ++k) {
    const std::string at = "(at " + std::to_string(k * 10) + " 0 0)";
    s += "  (symbol (lib_id \"c:C\") " + at + " (unit 1) (uuid c" + std::to_string(k) + ") (property \"Reference\" \"U" +
         std::to_string(k) + "\") (property \"Value\" \"C\"))\n";
    s += "  (symbol (lib_id \"p:P\") " + at + " (unit 1) (uuid p" + std::to_string(k) + ") (property \"Reference\" \"#PWR" +
         std::to_string(k) + "\") (property \"Value\" \"" + (k % 2 ? "+5V" : "+3V3") + "\"))\n";
    if (std::find(faults.begin(), faults.end(), k) != faults.end()) s += "  (wire (pts (xy 0 0)))\n";
  }
  return s + ")\n";
}

bool ReadOne(const std::string& text, Schematic& s, SchematicError& err) {
  return ReadSchematic("big.kicad_sch", [&](const std::string&, std::string& t, std::string&) { t = text; return true; }, s, err);
}

// A sheet large enough to be read in stretches side by side reads as one pass
// would: every chip in file order on its own rail, and the first fault reported.
TEST(Connectivity, ALargeSheetReadInStretchesKeepsItsOrderAndItsFirstFault) {
  constexpr int kChips = 9000;
  Schematic s;
  SchematicError err;
  ASSERT_TRUE(ReadOne(LargeSheet(kChips), s, err)) << err.line << ": " << err.reason;
  const Connectivity c = Connect(s);
  ASSERT_EQ(c.units.size(), 2u * kChips);
  for (int k = 1; k <= kChips; ++k) {
    const PlacedUnit& chip = c.units[static_cast<size_t>(2 * (k - 1))];
    ASSERT_EQ(chip.id.reference, "U" + std::to_string(k));
    ASSERT_EQ(chip.pins.size(), 1u);
    ASSERT_EQ(c.nets[static_cast<size_t>(chip.pins[0].net)], k % 2 ? "+5V" : "+3V3") << chip.id.reference;
  }
  // The fault lines: three lines of libraries, then two per chip and one per fault before.
  const struct {
    std::vector<int> faults;
    int line;
  } cases[] = {{{10, kChips - 10}, 3 + 2 * 10 + 1}, {{kChips - 10}, 3 + 2 * (kChips - 10) + 1}};
  for (const auto& k : cases) {
    Schematic bad;
    ASSERT_FALSE(ReadOne(LargeSheet(kChips, k.faults), bad, err));
    EXPECT_EQ(err.line, k.line);
    EXPECT_EQ(err.reason, "a wire without its two points");
  }
}

// The parts of a large sheet, sorted side by side, come in natural order with each
// reference once: the units of one reference joined (U8 placed three times, on both
// rails) and references alike in natural order (U7 and U07) both kept, side by side.
TEST(Connectivity, ALargeSheetsPartsComeInNaturalOrderEachReferenceOnce) {
  constexpr int kChips = 9000;
  std::string text = LargeSheet(kChips);
  const auto rename = [&text](const std::string& from, const std::string& to) {
    text.replace(text.find("\"" + from + "\""), from.size() + 2, "\"" + to + "\"");
  };
  rename("U17", "U07");
  rename("U19", "U8");
  rename("U4000", "U8");
  Schematic s;
  SchematicError err;
  ASSERT_TRUE(ReadOne(text, s, err)) << err.line << ": " << err.reason;
  Workers workers;  // kept for both steps, as the import keeps them
  const std::vector<SchPart> parts = SchematicParts(Connect(s, &workers), "", &workers);
  ASSERT_EQ(parts.size(), kChips - 2u);
  for (size_t k = 1; k < parts.size(); ++k) {
    ASSERT_FALSE(ReferenceBefore(parts[k].reference, parts[k - 1].reference)) << parts[k].reference;
    ASSERT_NE(parts[k].reference, parts[k - 1].reference);
  }
  const auto at = [&](const std::string& ref) {
    return std::find_if(parts.begin(), parts.end(), [&](const SchPart& p) { return p.reference == ref; });
  };
  ASSERT_NE(at("U8"), parts.end());
  ASSERT_EQ(at("U8")->pins.size(), 2u);
  EXPECT_EQ(at("U8")->pins[0].net, "+3V3");
  EXPECT_EQ(at("U8")->pins[1].net, "+5V");
  ASSERT_NE(at("U07"), parts.end());
  EXPECT_EQ(std::abs(at("U07") - at("U7")), 1);
}

}  // namespace
}  // namespace vlt::test
