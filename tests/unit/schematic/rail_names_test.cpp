// What a net's name says: its voltage, whether it is a ground, and its
// DataFile's 8.3 name.
#include <gtest/gtest.h>

#include "budget/schematic/rail_names.h"

namespace vlt::test {
namespace {

TEST(RailNames, VoltsFromTheWaysBoardsSpellThem) {
  // A digit alone is not a voltage: D0, LED1 and V5 must give none, while 1V8 and +2,5V read as
  // 1.8 and 2.5.
  const struct {
    const char* net;
    double volts;  // 0: none
  } cases[] = {{"+5V", 5},        {"5V", 5},          {"+3V3", 3.3},     {"3v3", 3.3},     {"+3.3V", 3.3},
               {"VCC_1V8", 1.8},  {"1V8", 1.8},       {"-12V", -12},     {"+12VA", 12},    {"VDD_3V3", 3.3},
               {"P3V3", 3.3},     {"/power/+5V", 5},  {"+5V_USB", 5},    {"+2,5V", 2.5},   {"VCC", 0},
               {"VDD", 0},        {"VBUS", 0},        {"D0", 0},         {"LED1", 0},      {"+3V3_2", 3.3},
               {"V5", 0},         {"0V0", 0}};
  for (const auto& k : cases) {
    const auto v = RailVoltsFromName(k.net);
    // Zero in the table stands for no value at all, so even 0V0 must come back empty rather than
    // as 0 volts.
    if (k.volts == 0) EXPECT_FALSE(v.has_value()) << k.net << " gave " << v.value_or(0);
    else EXPECT_DOUBLE_EQ(v.value_or(0), k.volts) << k.net;
  }
}

TEST(RailNames, GroundsAndFileNames) {
  for (const char* g : {"GND", "gnd", "AGND", "GNDA", "/sub/GND_ISO", "VSS", "VSSA", "0V", "PGND"})
    EXPECT_TRUE(IsGroundNet(g)) << g;
  // The expected answer is worked out per name: only GNDX_5V_RAIL_ starts with GND, so it must
  // count as a ground despite its 5V.
  for (const char* r : {"+5V", "VCC", "GNDX_5V_RAIL_"}) EXPECT_EQ(IsGroundNet(r), std::string(r).rfind("GND", 0) == 0) << r;
  // Stems hold at most eight characters: +1.2V_CORE becomes P1V2_CORE, then P1V2_COR. Different
  // nets can share one, as +3V3 and +3.3V do.
  const struct {
    const char* net;
    const char* stem;
  } stems[] = {{"+5V", "P5V"},     {"+3V3", "P3V3"},         {"-12V", "N12V"},        {"VCC", "VCC"},
               {"+3.3V", "P3V3"},  {"/sub/VCC_1V8", "VCC_1V8"}, {"+1.2V_CORE", "P1V2_COR"}, {"V+ (5)", "VP__5_"},
               {"/", "_"}};
  for (const auto& k : stems) EXPECT_EQ(RailFileStem(k.net), k.stem) << k.net;
}

}  // namespace
}  // namespace vlt::test
