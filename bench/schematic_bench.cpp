// vlt-budget import of KiCad schematics: KiCad's video demo (eight sheets) as
// it stands, and a generated sheet of 10,000 chips on four rails against
// reading its bytes alone, as interleaved pairs. Each run writes its DataFiles
// into the scratch directory again (--force).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bench_files.h"
#include "budget/budget_context.h"
#include "budget/budget_files.h"
#include "figures.h"

namespace vlt::bench {
namespace {

const char* const kVideo = "/usr/share/kicad/demos/video/video.kicad_sch";

// One import; a refusal (exit 2) stops the benchmark. Unmatched chips (exit 3) are expected.
void Import(const std::string& schematic, const std::string& db, const std::string& dir) {
  BudgetContext c;
  if (RunBudget(c, {"import", schematic, "--db", db, "-o", dir, "--force"}) == 2) {
    std::fprintf(stderr, "vlt-budget import failed: %s", c.err.Joined().c_str());
    std::exit(1);
  }
}

// A schematic of n two-pin chips, each with a power symbol on its VCC pin (+5V, +3V3,
// +1V8 and +12V in turn) and one on its GND pin, laid out as KiCad 8 writes them.
std::string GeneratedSchematic(int n) {
  const char* rails[] = {"+5V", "+3V3", "+1V8", "+12V", "GND"};
  std::ostringstream s;
  s << "(kicad_sch (version 20231120) (generator eeschema)\n  (uuid 10000000-0000-4000-8000-000000000000)\n"
       "  (paper \"A0\")\n  (lib_symbols\n";
  for (const char* r : rails)
    s << "    (symbol \"power:" << r << "\" (power) (in_bom yes) (on_board yes)\n      (property \"Value\" \"" << r
      << "\" (at 0 0 0))\n      (symbol \"" << r << "_1_1\"\n        (pin power_in line (at 0 0 90) (length 0) hide\n"
      << "          (name \"" << r << "\" (effects (font (size 1.27 1.27))))\n"
      << "          (number \"1\" (effects (font (size 1.27 1.27))))\n        )\n      )\n    )\n";
  s << "    (symbol \"Logic:74HC1G00\" (in_bom yes) (on_board yes)\n      (symbol \"74HC1G00_1_1\"\n"
       "        (pin power_in line (at 0 5.08 270) (length 2.54) (name \"VCC\" (effects (font (size 1.27 1.27)))) "
       "(number \"5\" (effects (font (size 1.27 1.27)))))\n"
       "        (pin power_in line (at 0 -5.08 90) (length 2.54) (name \"GND\" (effects (font (size 1.27 1.27)))) "
       "(number \"3\" (effects (font (size 1.27 1.27)))))\n      )\n    )\n  )\n";
  auto symbol = [&](const std::string& lib, const std::string& ref, const std::string& value, double x, double y, int id) {
    char uuid[64];
    std::snprintf(uuid, sizeof uuid, "20000000-0000-4000-8000-%012d", id);
    s << "  (symbol (lib_id \"" << lib << "\") (at " << x << " " << y << " 0) (unit 1)\n"
      << "    (in_bom yes) (on_board yes) (dnp no)\n    (uuid " << uuid << ")\n"
      << "    (property \"Reference\" \"" << ref << "\" (at " << x << " " << y << " 0)\n"
      << "      (effects (font (size 1.27 1.27)))\n    )\n"
      << "    (property \"Value\" \"" << value << "\" (at " << x << " " << y << " 0)\n"
      << "      (effects (font (size 1.27 1.27)))\n    )\n"
      << "    (instances\n      (project \"big\"\n        (path \"/10000000-0000-4000-8000-000000000000\"\n"
      << "          (reference \"" << ref << "\") (unit 1)\n        )\n      )\n    )\n  )\n";
  };
  for (int i = 0; i < n; ++i) {
    const double x = (i % 100) * 20.32, y = (i / 100) * 15.24 + 10.16;
    symbol("Logic:74HC1G00", "U" + std::to_string(i + 1), "74HC1G00", x, y, 3 * i);
    symbol(std::string("power:") + rails[i % 4], "#PWR" + std::to_string(2 * i + 1), rails[i % 4], x, y - 5.08, 3 * i + 1);
    symbol("power:GND", "#PWR" + std::to_string(2 * i + 2), "GND", x, y + 5.08, 3 * i + 2);
  }
  s << "  (sheet_instances\n    (path \"/\" (page \"1\"))\n  )\n)\n";
  return s.str();
}

BENCH_FIGURES(SchematicFigures) {
  const std::string dir = TheScratch().dir;
  const std::string db = dir + "/SCH.BSE";
  // The generated chips are in the DataBase; the video's are not (its DataFiles stay empty).
  std::ofstream(dir + "/SCH.csv") << "part,manufacturer,max_vcc,typ_icc_ma,max_icc_ma,pins\n74HC1G00,TI,6,0.001,0.01,5\n";
  BudgetContext add;
  if (RunBudget(add, {"db", "import", dir + "/SCH.csv", "--db", db}) != 0) std::exit(1);
  const RunCount few{5, 1};
  if (HostPathExists(kVideo)) {
    PrintFigure("import_video_sch", TimeRuns({[&] { Import(kVideo, db, dir); }}, few), "s");
  } else {
    std::fprintf(stderr, "import_video_sch left out: %s is not there (Debian's kicad-demos)\n", kVideo);
  }
  const std::string big = dir + "/BIG.kicad_sch";
  std::ofstream(big, std::ios::binary) << GeneratedSchematic(10000);
  // More pairs than the video's runs: a median of 21 moves little with the machine's load.
  const PairResult r = RunPairs({[&] {
                                   std::string text, reason;
                                   ReadTextFile(big, text, reason);
                                 }},
                                {[&] { Import(big, db, dir); }}, RunCount{21, 2});
  PrintFigure("import_10k_sch_over_read", r.ratio, "ratio");
}

}  // namespace
}  // namespace vlt::bench
