// vlt-budget import of a schematic, run in-process on the small schematics in
// tests/budget/schematics (a KiCad 8 board with a sheet used twice, a rotated
// regulator, a mirrored buck converter, a level shifter on two rails, a
// two-unit gate with hidden power pins, labels of every kind; a KiCad 7 and a
// KiCad 9 file): the DataFiles byte for byte, the report, the tree skeleton
// through vlt-budget tree, and every refusal that writes nothing.
#include <filesystem>
#include <fstream>

#include "../budget/budget_run.h"
#include "schematic_files.h"

namespace vlt::test {
namespace {

const std::string kBoards = VLT_BUDGET_FIXTURES "/schematics/";

const ChipLine kShifter = {1, "TXB0104", "TI", 0, 5.5, 0, 0.005, 0.03, 14};
const ChipLine kGate = {2, "SN74HC00", "TI", 0, 6, 0, 0.002, 0.02, 14};
const ChipLine kSensor = {3, "TMP102", "TI", 0, 3.6, 0, 0.01, 0.015, 6};
const ChipLine kMcu = {4, "STM32F030", "ST", 0, 3.6, 0, 12, 22, 20};
const ChipLine kInverter = {5, "SN74HC04N", "TI", 0, 6, 0, 0.002, 0.02, 14};

// The line of a DataFile: the DataBase record with its item number, quantity and Vcc.
ChipLine Line(ChipLine part, int16_t item, int16_t qty, double vcc) {
  part.item = item;
  part.qty = qty;
  part.assignedVcc = vcc;
  return part;
}

struct SchematicImport : ::testing::Test {
  CalcHarness h;
  void SetUp() override { h.WriteDataBase("CHIP.BSE", {kShifter, kGate, kSensor, kMcu, kInverter}); }
  std::string File(const std::string& name) const { return h.dir.File(name); }
  BudgetResult Import(const std::string& schematic, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"import", schematic, "--db", File("CHIP.BSE"), "-o", h.dir.path};
    args.insert(args.end(), more.begin(), more.end());
    return RunVltBudget(args);
  }
  // The bytes the calculator's own writer gives for these lines.
  std::string Expected(double vcc, const std::vector<ChipLine>& lines) {
    h.WriteDataFile("EXPECTED.DAT", vcc, lines);
    return h.ReadBytes("EXPECTED.DAT");
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(h.dir.path)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SchematicImport, OneDataFilePerRailWithTheChipsOnIt) {
  const BudgetResult r = Import(kBoards + "board.kicad_sch", {"--rail", "VDDA=3.3", "--tree", File("POWER.toml")});
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "");
  // +12V feeds only the regulator: no DataFile. The sensor sheet's two instances are
  // U10 on +3V3 and U11 on +5V; U5's two units are one chip, on +5V through its hidden
  // VCC pins, as the VCC symbol is joined to +5V; U6's supply wire crosses +3V3 without
  // a junction and stays on +5V.
  EXPECT_EQ(Files(), (std::vector<std::string>{"CHIP.BSE", "P3V3.DAT", "P5V.DAT", "POWER.toml", "VDDA.DAT"}));
  EXPECT_EQ(h.ReadBytes("P5V.DAT"), Expected(5, {Line(kShifter, 1, 1, 5), Line(kGate, 2, 1, 5), Line(kSensor, 3, 2, 5)}));
  EXPECT_EQ(h.ReadBytes("P3V3.DAT"), Expected(3.3, {Line(kMcu, 1, 1, 3.3), Line(kShifter, 2, 1, 3.3), Line(kSensor, 3, 1, 3.3)}));
  EXPECT_EQ(h.ReadBytes("VDDA.DAT"), Expected(3.3, {Line(kMcu, 1, 1, 3.3)}));

  // The skeleton runs through the tree as written: the LDO from the 12 V input, the buck
  // (its library says switching) from the LDO, VDDA a source of its own.
  const BudgetResult tree = RunVltBudget({"tree", File("POWER.toml"), "--format", "json"});
  ASSERT_TRUE(tree.code == 0 || tree.code == 1) << tree.err;
  std::map<std::string, std::pair<std::string, std::string>> nodes;  // name: kind, parent
  const nlohmann::json treeJson = Json(tree);
  for (const auto& n : treeJson["nodes"])
    nodes[n["name"]] = {n["kind"], n["parent"].is_null() ? "" : n["parent"].get<std::string>()};
  const std::map<std::string, std::pair<std::string, std::string>> want = {
      {"in_p12v", {"source", ""}},      {"u1", {"ldo", "in_p12v"}},        {"u2", {"switcher", "u1"}},
      {"in_vdda", {"source", ""}},      {"chips_p5v", {"datafile", "u1"}}, {"chips_p3v3", {"datafile", "u2"}},
      {"chips_vdda", {"datafile", "in_vdda"}}};
  EXPECT_EQ(nodes, want);
  const std::string toml = h.ReadBytes("POWER.toml");
  EXPECT_NE(toml.find("dropout = 0.3  # TODO"), std::string::npos) << toml;
  EXPECT_NE(toml.find("efficiency = 0.85  # TODO"), std::string::npos) << toml;
}

TEST_F(SchematicImport, TheJsonReportNamesRailsPinsAndChipsCountedTwice) {
  const BudgetResult r = Import(kBoards + "board.kicad_sch", {"--rail", "/VDDA=3.3", "--report", "json", "--dry-run"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Files(), std::vector<std::string>{"CHIP.BSE"});
  const auto j = Json(r);
  EXPECT_EQ(j["schematic"], kBoards + "board.kicad_sch");
  std::vector<std::string> nets;
  for (const auto& rail : j["rails"]) nets.push_back(rail["net"]);
  EXPECT_EQ(nets, (std::vector<std::string>{"+12V", "+5V", "+3V3", "/VDDA"}));
  EXPECT_EQ(j["rails"][0]["datafile"], nullptr);
  EXPECT_EQ(j["rails"][1]["volts"], 5.0);
  EXPECT_EQ(j["rails"][1]["parts"][1], (nlohmann::json{{"reference", "U5"}, {"value", "74HC00"}, {"part", "SN74HC00"}, {"pins", {"14"}}}));
  EXPECT_EQ(j["rails"][2]["parts"][1]["pins"], nlohmann::json({"2"}));  // the shifter's VCCB
  EXPECT_EQ(j["grounds"], nlohmann::json({"GND"}));
  EXPECT_EQ(j["double_counted"], nlohmann::json::parse(R"([{"reference": "U3", "rails": ["+3V3", "/VDDA"]},
                                                          {"reference": "U4", "rails": ["+5V", "+3V3"]}])"));
  EXPECT_EQ(j["unresolved"], nlohmann::json::array());
  EXPECT_EQ(j["unmatched"], nlohmann::json::array());
  EXPECT_EQ(j["converters"][1]["kind"], "switcher");
}

TEST_F(SchematicImport, ARailWithoutAVoltageWritesNothing) {
  const BudgetResult r = Import(kBoards + "board.kicad_sch", {"--tree", File("POWER.toml")});
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.err, "vlt-budget: rail /VDDA (U3): its name gives no voltage: add --rail /VDDA=VOLTS\n");
  EXPECT_EQ(Files(), std::vector<std::string>{"CHIP.BSE"});
  const BudgetResult json = Import(kBoards + "board.kicad_sch", {"--report", "json", "--dry-run"});
  EXPECT_EQ(json.code, 3);
  EXPECT_EQ(Json(json)["unresolved"], nlohmann::json::parse(R"([{"net": "/VDDA", "references": ["U3"]}])"));
}

TEST_F(SchematicImport, SplitKeepsAChipOnOneRail) {
  const BudgetResult r = Import(kBoards + "board.kicad_sch", {"--rail", "VDDA=3.3", "--split", "U4=+5V", "--split", "u3=vdda"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(h.ReadBytes("P3V3.DAT"), Expected(3.3, {Line(kSensor, 1, 1, 3.3)}));
  EXPECT_EQ(h.ReadBytes("VDDA.DAT"), Expected(3.3, {Line(kMcu, 1, 1, 3.3)}));
  EXPECT_NE(r.out.find("COUNTED ON EACH OF ITS RAILS (its DataBase current is the whole chip's; --split REF=RAIL keeps it on one)\n  none\n"),
            std::string::npos) << r.out;
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--split", "U4=+12V"}, {"--split", "U99=+5V"},
                                               {"--rail", "NOSUCH=5"}}) {
    std::vector<std::string> more = {"--rail", "VDDA=3.3", "--force"};
    more.insert(more.end(), bad.begin(), bad.end());
    const BudgetResult b = Import(kBoards + "board.kicad_sch", more);
    EXPECT_EQ(b.code, 2) << bad[1];
    EXPECT_NE(b.err.find(bad[0] + " "), std::string::npos) << b.err;
  }
}

TEST_F(SchematicImport, AFileInTheWayIsKeptUnlessForced) {
  std::ofstream(File("P5V.DAT")) << "mine";
  std::ofstream(File("POWER.toml")) << "mine";
  for (const std::string& tree : {File("ELSE.toml"), File("POWER.toml")}) {
    const BudgetResult r = Import(kBoards + "board.kicad_sch", {"--rail", "VDDA=3.3", "--tree", tree});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "vlt-budget: " + File("P5V.DAT") + ": exists (--force replaces it)\n");
  }
  std::filesystem::remove(File("P5V.DAT"));
  const BudgetResult r = Import(kBoards + "board.kicad_sch", {"--rail", "VDDA=3.3", "--tree", File("POWER.toml")});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "vlt-budget: " + File("POWER.toml") + ": exists (--force replaces it)\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"CHIP.BSE", "POWER.toml"}));
  EXPECT_EQ(h.ReadBytes("POWER.toml"), "mine");
  EXPECT_EQ(Import(kBoards + "board.kicad_sch", {"--rail", "VDDA=3.3", "--tree", File("POWER.toml"), "--force"}).code, 0);
  EXPECT_NE(h.ReadBytes("POWER.toml"), "mine");
  // The DataBase is an input, never an output.
  const BudgetResult db = RunVltBudget({"import", kBoards + "v7.kicad_sch", "--db", File("CHIP.BSE"), "-o", h.dir.path,
                                        "--tree", File("CHIP.BSE"), "--force"});
  EXPECT_EQ(db.code, 2);
  EXPECT_NE(db.err.find("is an input of the import"), std::string::npos) << db.err;
}

TEST_F(SchematicImport, AHostileValueStaysInsideItsTomlComment) {
  // A quote, a line feed, a bracket and a byte that is not UTF-8 in the regulator's value.
  std::string board;
  std::ifstream in(kBoards + "board.kicad_sch", std::ios::binary);
  board.assign(std::istreambuf_iterator<char>(in), {});
  const std::string value = "(property \"Value\" \"LM7805\"";
  board.replace(board.find(value), value.size(), "(property \"Value\" \"LM\\\"78\xff\\n[x]\"");
  std::ofstream(File("board.kicad_sch"), std::ios::binary) << board;
  std::filesystem::copy_file(kBoards + "sensor.kicad_sch", File("sensor.kicad_sch"));
  const BudgetResult r = Import(File("board.kicad_sch"), {"--rail", "VDDA=3.3", "--tree", File("POWER.toml")});
  ASSERT_EQ(r.code, 0) << r.err;
  const BudgetResult tree = RunVltBudget({"tree", File("POWER.toml")});
  EXPECT_TRUE(tree.code == 0 || tree.code == 1) << tree.err << h.ReadBytes("POWER.toml");
}

TEST_F(SchematicImport, OlderAndNewerFormats) {
  // KiCad 7 named a power symbol's net by its pin: the "+3.3V" symbol drawn from "+3V3".
  const BudgetResult v7 = Import(kBoards + "v7.kicad_sch", {"--report", "json", "--dry-run"});
  ASSERT_EQ(v7.code, 0) << v7.err;
  EXPECT_EQ(Json(v7)["rails"][0]["net"], "+3V3");
  // KiCad 9 writes a hidden pin as (hide yes); the hidden VCC pins are the net VCC. U2's
  // MPN field is looked up, U1's value finds the same part by its maker's prefix.
  const BudgetResult v9 = Import(kBoards + "v9.kicad_sch", {"--rail", "VCC=5"});
  ASSERT_EQ(v9.code, 0) << v9.err;
  EXPECT_EQ(h.ReadBytes("VCC.DAT"), Expected(5, {Line(kInverter, 1, 2, 5)}));
  // --field picks another field: one no part has leaves each its value.
  const BudgetResult field = Import(kBoards + "v9.kicad_sch", {"--rail", "VCC=5", "--field", "Manufacturer Part", "--dry-run", "--report", "json"});
  EXPECT_EQ(Json(field)["rails"][0]["parts"][1]["part"], "SN74HC04N");
}

}  // namespace
}  // namespace vlt::test
