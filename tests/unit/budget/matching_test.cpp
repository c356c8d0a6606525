// Importing real boards: the matching rules over a small DataBase, the same
// oscillator board exported by four EDA tools (passives, connectors and test
// points left out, a DNP row, logic parts by family name, a part by a longer
// MPN) giving one DataFile byte for byte, ambiguous rows, the map, the json
// summary and the dry run.
#include <fstream>

#include "budget/budget_files.h"
#include "budget/import/part_matching.h"
#include "budget_run.h"
#include "calc/records/data_base_lookup.h"

namespace vlt::test {
namespace {

const std::vector<ChipLine> kBoardParts = {
    {1, "SN74LVC2G17", "TI", 0, 6.5, 0, 0.001, 0.01, 6},  {2, "OPA2365AID", "TI", 0, 5.5, 0, 4.6, 5, 8},
    {3, "TL072", "TI", 0, 36, 0, 1.4, 2.5, 8},            {4, "CD4011BC", "FAIRCHILD", 0, 18, 0, 0.004, 0.25, 14},
    {5, "INA219", "TI", 0, 6, 0, 0.7, 1, 8},              {6, "NE555", "TI", 0, 18, 0, 3, 6, 8},
    {7, "HD74HCT245", "RENESAS", 0, 7, 0, 0.004, 0.04, 20}, {8, "BLM18", "MURATA", 0, 50, 0, 0, 0, 2},
    {9, "LM358", "TI", 0, 32, 0, 0.7, 1.2, 8},            {10, "LM3580", "NS", 0, 32, 0, 0.7, 1.2, 8},
    {11, "SN74HC00", "TI", 0, 6, 0, 0.001, 0.02, 14},     {12, "MC74HC00", "ON", 0, 6, 0, 0.001, 0.02, 14}};

TEST(Matching, EachRuleFindsOnlyWhatTheBomSpells) {
  CalcHarness h;
  h.WriteDataBase("CHIP.BSE", kBoardParts);
  RecordList db;
  std::string reason;
  ASSERT_TRUE(ReadDataBase(h.dir.File("CHIP.BSE"), db, reason)) << reason;
  const PartMap map = {{"MY-BUFFER", "SN74LVC2G17"}, {"NE555", "LM358"}};
  const struct { const char* part; bool passive; const char* rule; const char* found; std::vector<std::string> candidates; } cases[] = {
      {"  tl072 ", false, "exact", "TL072", {}},
      {"OPA2365", false, "begins_with", "OPA2365AID", {}},        // the record begins with it
      {"TL072CDR", false, "begins_with", "TL072", {}},            // it begins with the record
      {"74LVC2G17", false, "maker_prefix", "SN74LVC2G17", {}},
      {"74HCT245", false, "maker_prefix", "HD74HCT245", {}},
      {"4011", false, "maker_prefix", "CD4011BC", {}},
      {"74HC00", false, "maker_prefix", "", {"SN74HC00", "MC74HC00"}},  // two makers: never one picked
      {"LM358", false, "exact", "LM358", {}},                      // exact wins over LM3580
      {"LM35", false, "begins_with", "", {"LM358", "LM3580"}},
      {"my-buffer", false, "map", "SN74LVC2G17", {}},
      {"NE555", false, "map", "LM358", {}},                         // the map comes first
      {"BLM18", true, "exact", "BLM18", {}},                        // a ferrite with its current keyed
      {"In", true, "", "", {}},                                     // a connector never finds INA219
      {"In", false, "begins_with", "INA219", {}},
      {"XYZ", false, "", "", {}},
      {"", false, "", "", {}}};
  for (const auto& k : cases) {
    const PartMatch m = MatchPart(db, map, k.part, "", k.passive);
    EXPECT_STREQ(m.rule, k.rule) << k.part;
    EXPECT_EQ(m.record ? MatchKey(PartNumber(*m.record)) : "", k.found) << k.part;
    EXPECT_EQ(m.candidates, k.candidates) << k.part;
  }
}

struct Boards : BudgetTest {
  void SetUp() override { h.WriteDataBase("CHIP.BSE", kBoardParts); }
  BudgetResult Import(const std::string& bom, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"import", bom, "--db", File("CHIP.BSE"), "-o", File("BOARD.DAT"), "--vcc", "5", "--force"};
    args.insert(args.end(), more.begin(), more.end());
    return RunVltBudget(args);
  }
};

TEST_F(Boards, EveryExportOfTheBoardGivesTheSameDataFile) {
  // The DataBase's spelling of each part, its figures, the BOM's quantity and --vcc.
  h.WriteDataFile("WANT.DAT", 5.0,
                  {{1, "SN74LVC2G17", "TI", 1, 6.5, 5, 0.001, 0.01, 6},
                   {2, "OPA2365AID", "TI", 1, 5.5, 5, 4.6, 5, 8},
                   {3, "TL072", "TI", 1, 36, 5, 1.4, 2.5, 8},
                   {4, "CD4011BC", "FAIRCHILD", 2, 18, 5, 0.004, 0.25, 14}});
  for (const char* bom : {"kicad8_bom.csv", "kicad5_bom.csv", "altium_bom.txt", "eagle_bom.csv"}) {
    const BudgetResult r = Import(std::string(VLT_BUDGET_FIXTURES "/boards/") + bom);
    EXPECT_EQ(r.code, 0) << bom << ": " << r.err;
    EXPECT_EQ(r.err, "") << bom;
    EXPECT_EQ(r.out, File("BOARD.DAT") + ": lines written: 4, passive/mechanical, left out: 4, DNP rows left out: 1, "
                                          "rows without a DataBase match: 0\n") << bom;
    EXPECT_EQ(h.ReadBytes("BOARD.DAT"), h.ReadBytes("WANT.DAT")) << bom;
  }
}

TEST_F(Boards, TheJsonSummaryNamesEachLinesRule) {
  const BudgetResult r = Import(VLT_BUDGET_FIXTURES "/boards/kicad8_bom.csv", {"--report", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = Json(r);
  EXPECT_EQ(j["written"], 4);
  EXPECT_EQ(j["left_out_passive"], 4);
  EXPECT_EQ(j["dnp"], 1);
  ASSERT_EQ(j["lines"].size(), 4u);
  EXPECT_EQ(j["lines"][0], nlohmann::json({{"reference", "U1"}, {"value", "74LVC2G17"}, {"part", "SN74LVC2G17"},
                                           {"rule", "maker_prefix"}}));
  EXPECT_EQ(j["lines"][2]["rule"], "begins_with");
  EXPECT_TRUE(j["unmatched"].empty());
  EXPECT_TRUE(j["ambiguous"].empty());
  // With no skip set every row is looked up: the capacitors, resistors and test point are
  // unmatched, the connector's "In" finds INA219 by the begins-with rule.
  const BudgetResult all = Import(VLT_BUDGET_FIXTURES "/boards/kicad8_bom.csv", {"--report", "json", "--skip-refs", ""});
  EXPECT_EQ(all.code, 3);
  EXPECT_EQ(Json(all)["unmatched"].size(), 3u) << all.out;
  EXPECT_EQ(Json(all)["lines"][0]["part"], "INA219");
  // --skip-refs replaces the set: U is left out too.
  EXPECT_EQ(Json(Import(VLT_BUDGET_FIXTURES "/boards/kicad8_bom.csv", {"--report", "json", "--skip-refs", "r, c,J,tp,U"}))
                ["left_out_passive"], 8);
}

TEST_F(Boards, AnAmbiguousRowIsListedWithItsCandidatesAndNotImported) {
  WriteText("BOM.csv", "Reference,Value,Qty\nU1,74HC00,1\nU2,OPA2365,1\nU3,\"x\x1B[2J\",1\n");
  const BudgetResult r = Import(File("BOM.csv"));
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("vlt-budget: ambiguous, not imported: U1  value \"74HC00\"  part number \"74HC00\"  "
                       "candidates SN74HC00, MC74HC00\n"), std::string::npos) << r.err;
  // A cell's control characters reach the terminal escaped.
  EXPECT_NE(r.err.find("no DataBase match: U3  value \"x\\x1B[2J\""), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\x1B'), std::string::npos);
  EXPECT_NE(r.out.find("rows without a DataBase match: 2 (1 of them ambiguous)"), std::string::npos) << r.out;
  const auto j = Json(Import(File("BOM.csv"), {"--report", "json"}));
  EXPECT_EQ(j["ambiguous"][0]["candidates"], nlohmann::json({"SN74HC00", "MC74HC00"}));
  EXPECT_EQ(j["lines"].size(), 1u);
  // A map entry settles it.
  WriteText("MAP.csv", "bom,part\n74HC00,MC74HC00\n");
  const BudgetResult mapped = Import(File("BOM.csv"), {"--map", File("MAP.csv"), "--report", "json"});
  EXPECT_EQ(Json(mapped)["lines"][0]["part"], "MC74HC00");
  EXPECT_EQ(Json(mapped)["lines"][0]["rule"], "map");
}

TEST_F(Boards, ADryRunListsWhatWouldBeWrittenAndWritesNothing) {
  const BudgetResult r = RunVltBudget({"import", VLT_BUDGET_FIXTURES "/boards/eagle_bom.csv", "--db", File("CHIP.BSE"),
                                       "--vcc", "5", "--dry-run"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("dry run, nothing written: lines to write: 4, passive/mechanical, left out: 4", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("  U5, U6  value \"4011\"  part CD4011BC  (maker_prefix)\n"), std::string::npos) << r.out;
  EXPECT_FALSE(h.Exists("BOARD.DAT"));
  h.WriteDataFile("BOARD.DAT", 5.0, {});
  const std::string before = h.ReadBytes("BOARD.DAT");
  EXPECT_EQ(Import(VLT_BUDGET_FIXTURES "/boards/eagle_bom.csv", {"--dry-run"}).code, 0);
  EXPECT_EQ(h.ReadBytes("BOARD.DAT"), before);
}

}  // namespace
}  // namespace vlt::test
