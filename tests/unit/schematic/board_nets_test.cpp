// The table test against KiCad itself: for every power-input pin of every placed
// chip of a real project, the net our connectivity finds must be the net KiCad
// wrote on the same reference and pad of the project's board. The projects are
// KiCad's own demos (Debian's kicad-demos) and two open-hardware projects kept
// beside the repository in shared/fixtures/kicad.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>

#include "budget/budget_files.h"
#include "budget/schematic/connectivity.h"
#include "budget/schematic/sexpr.h"
#include "../budget/budget_run.h"
#include "schematic_files.h"

namespace vlt::test {
namespace {

using PadNets = std::map<std::string, std::map<std::string, std::string>>;  // reference, pad: net

// The net of every pad of every footprint of a .kicad_pcb.
PadNets ReadBoard(const std::string& path) {
  std::string text, reason;
  EXPECT_TRUE(ReadTextFile(path, text, reason)) << reason;
  SexprDoc doc;
  int line = 0;
  EXPECT_TRUE(doc.Parse(std::move(text), line, reason)) << path << ":" << line << ": " << reason;
  PadNets nets;
  for (int fp : Children(doc, doc.Root())) {
    const std::string_view head = SexprHead(doc, fp);
    if (head != "footprint" && head != "module") continue;
    std::string ref;
    for (int c : Children(doc, fp)) {
      const std::string_view h = SexprHead(doc, c);
      if ((h == "fp_text" && SexprArgText(doc, c, 0) == "reference") || (h == "property" && SexprArgText(doc, c, 0) == "Reference"))
        ref = std::string(SexprArgText(doc, c, 1));
    }
    for (int c : Children(doc, fp)) {
      if (SexprHead(doc, c) != "pad") continue;
      const int net = SexprFind(doc, c, "net");
      std::string name = net < 0 ? "" : std::string(SexprArgText(doc, net, 1));
      auto& pad = nets[ref][std::string(SexprArgText(doc, c, 0))];
      if (pad.empty()) pad = name;
    }
  }
  return nets;
}

struct Project {
  std::string schematic, board;
  size_t minPins;  // power-input pins compared, at least
};

// A case is shown by its schematic's path.
void PrintTo(const Project& p, std::ostream* os) { *os << p.schematic; }

class BoardNets : public ::testing::TestWithParam<Project> {};

TEST_P(BoardNets, EveryPowerPinIsOnTheBoardsNetOfItsPad) {
  const Project& p = GetParam();
  if (!FileThere(p.schematic)) GTEST_SKIP() << p.schematic << " is not there (" << MissingHint(p.schematic) << ")";
  Schematic s;
  SchematicError err;
  ASSERT_TRUE(ReadSchematic(p.schematic, ReadWholeFile, s, err)) << err.file << ":" << err.line << ": " << err.reason;
  const Connectivity c = Connect(s);
  const PadNets board = ReadBoard(p.board);
  size_t compared = 0, wrong = 0;
  for (const PlacedUnit& u : c.units) {
    if (u.lib == nullptr || u.lib->power || u.id.reference.empty() || u.id.reference[0] == '#') continue;
    const auto fp = board.find(std::string(u.id.reference));
    if (fp == board.end()) continue;
    for (const UnitPin& pin : u.pins) {
      if (pin.pin->type != PinType::PowerIn) continue;
      const auto pad = fp->second.find(pin.pin->number);
      if (pad == fp->second.end()) continue;
      const std::string& ours = c.nets[static_cast<size_t>(pin.net)];
      const std::string& kicad = pad->second;
      const bool unnamed = kicad.empty() || kicad.rfind("Net-(", 0) == 0 || kicad.rfind("unconnected-(", 0) == 0;
      ++compared;
      if (ours.empty() ? !unnamed : ours != kicad) {
        if (++wrong <= 20)
          ADD_FAILURE() << u.id.reference << " pad " << pin.pin->number << " (" << pin.pin->name << "): ours \"" << ours
                        << "\", the board's \"" << kicad << "\"";
      }
    }
  }
  EXPECT_EQ(wrong, 0u) << "of " << compared;
  EXPECT_GE(compared, p.minPins);
  std::printf("%s: %zu power pins compared\n", p.schematic.c_str(), compared);
}

// With --rail for the rails the names do not give, the import writes the DataFiles and
// a skeleton that vlt-budget tree runs (exit 0, or 1 for a check it finds).
TEST_P(BoardNets, ImportWritesDataFilesAndATreeThatRuns) {
  const Project& p = GetParam();
  if (!FileThere(p.schematic)) GTEST_SKIP() << p.schematic << " is not there (" << MissingHint(p.schematic) << ")";
  CalcHarness h;
  h.WriteDataBase("CHIP.BSE", {{1, "74LS245", "TI", 0, 5.25, 0, 38, 70, 20}, {2, "RP2040", "RPI", 0, 3.63, 0, 20, 50, 56}});
  std::vector<std::string> args = {"import", p.schematic, "--db", h.dir.File("CHIP.BSE"), "-o", h.dir.path, "--report", "json"};
  const BudgetResult dry = RunVltBudget([&] { auto a = args; a.push_back("--dry-run"); return a; }());
  ASSERT_TRUE(dry.code == 0 || dry.code == 3) << dry.err;
  const nlohmann::json plan = Json(dry);
  for (const auto& u : plan["unresolved"]) {
    args.push_back("--rail");
    args.push_back(u["net"].get<std::string>() + "=3.3");
  }
  args.insert(args.end(), {"--tree", h.dir.File("POWER.toml")});
  const BudgetResult r = RunVltBudget(args);
  ASSERT_TRUE(r.code == 0 || r.code == 3) << r.err;  // 3: chips the small DataBase lacks
  const auto j = Json(r);
  EXPECT_TRUE(j["unresolved"].empty());
  size_t written = 0;
  for (const auto& rail : j["rails"]) {
    if (rail["datafile"].is_null()) continue;
    ++written;
    EXPECT_TRUE(h.Exists(rail["datafile"])) << rail["datafile"];
  }
  EXPECT_GT(written, 0u);
  const BudgetResult tree = RunVltBudget({"tree", h.dir.File("POWER.toml")});
  EXPECT_TRUE(tree.code == 0 || tree.code == 1) << tree.err << h.ReadBytes("POWER.toml");
}

INSTANTIATE_TEST_SUITE_P(
    Projects, BoardNets,
    ::testing::Values(Project{KicadDemo("video/video.kicad_sch"), KicadDemo("video/video.kicad_pcb"), 100},
                      Project{KicadDemo("pic_programmer/pic_programmer.kicad_sch"), KicadDemo("pic_programmer/pic_programmer.kicad_pcb"), 10},
                      Project{KicadDemo("complex_hierarchy/complex_hierarchy.kicad_sch"), KicadDemo("complex_hierarchy/complex_hierarchy.kicad_pcb"), 1},
                      Project{KicadDemo("kit-dev-coldfire-xilinx_5213/kit-dev-coldfire-xilinx_5213.kicad_sch"),
                              KicadDemo("kit-dev-coldfire-xilinx_5213/kit-dev-coldfire-xilinx_5213.kicad_pcb"), 50},
                      Project{KicadDemo("stickhub/StickHub.kicad_sch"), KicadDemo("stickhub/StickHub.kicad_pcb"), 2},
                      Project{SharedFixture("glasgow/glasgow.kicad_sch"), SharedFixture("glasgow/glasgow.kicad_pcb"), 20},
                      Project{SharedFixture("pico-ice/pico-ice.kicad_sch"), SharedFixture("pico-ice/pico-ice.kicad_pcb"), 10}),
    // Each case is named by its schematic's file name, letters and digits only.
    [](const ::testing::TestParamInfo<Project>& info) {
      std::string name = std::filesystem::path(info.param.schematic).stem().string();
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace vlt::test
