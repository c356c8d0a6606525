// The nets of a schematic read from memory, for what the real projects show
// only on signal nets: a hierarchical label is also a local label of its sheet,
// the name nearest the root wins, and a slash in a name is written {slash}.
#include <gtest/gtest.h>

#include <map>

#include "budget/schematic/connectivity.h"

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

}  // namespace
}  // namespace vlt::test
