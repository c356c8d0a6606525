// The plan of a board large enough that what each part's pins say is worked out
// side by side: the parts are still taken in order, across the stretches, as
// one pass would take them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "budget/schematic/import_plan.h"
#include "budget/schematic/side_by_side.h"

namespace vlt::test {
namespace {

SchPart Chip(const std::string& ref, std::vector<PartPin> pins) {
  SchPart p;
  p.reference = ref;
  p.value = "74HC00";
  p.pins = std::move(pins);
  return p;
}

// n chips on +5V and +3V3 in turn, with, far from the first stretch: a regulator, a chip
// on both rails, a DNP one, a resistor, one with a power input on an unnamed net, and
// U3000 named twice (its last is looked up).
std::vector<SchPart> LargeBoard(int n) {
  std::vector<SchPart> parts;
  for (int k = 1; k <= n; ++k) {
    const std::string ref = "U" + std::to_string(k), rail = k % 2 ? "+5V" : "+3V3";
    if (k == 2001) parts.push_back(Chip(ref, {{"1", "VIN", PinType::PowerIn, "+12V"}, {"2", "VOUT", PinType::PowerOut, "+5V"}}));
    else if (k == 2002) parts.push_back(Chip(ref, {{"9", "VCCB", PinType::PowerIn, "+3V3"}, {"1", "VCCA", PinType::PowerIn, "+5V"}}));
    else if (k == 2003) {
      parts.push_back(Chip(ref, {{"1", "VCC", PinType::PowerIn, rail}}));
      parts.back().dnp = true;
    }
    else if (k == 2004) parts.push_back(Chip("R" + std::to_string(k), {{"1", "VCC", PinType::PowerIn, rail}}));
    else if (k == 2005) parts.push_back(Chip(ref, {{"3", "VDDA", PinType::PowerIn, ""}, {"1", "VCC", PinType::PowerIn, rail}}));
    else parts.push_back(Chip(ref, {{"14", "VCC", PinType::PowerIn, rail}, {"7", "GND", PinType::PowerIn, "GND"}}));
  }
  parts.push_back(Chip("U3000", {{"5", "VCC", PinType::PowerIn, "+5V"}}));
  parts.back().value = "74HC04";
  return parts;
}

TEST(ImportPlan, ALargeBoardsPartsAreTakenInOrderAcrossTheStretches) {
  constexpr int kChips = 6000;
  const std::vector<SchPart> parts = LargeBoard(kChips);
  const RecordList dataBase = CreateEmptyList(FileKind::DataBase);
  PlanRules rules;
  rules.skip = DefaultSkipRefs();
  rules.splits["U2002"] = "+3V3";
  Workers workers;
  ImportPlan plan;
  std::string reason;
  ASSERT_TRUE(BuildImportPlan(parts, rules, dataBase, plan, reason, &workers)) << reason;
  EXPECT_EQ(plan.grounds, std::vector<std::string>{"GND"});
  EXPECT_EQ(plan.dnp, std::vector<std::string>{"U2003"});
  EXPECT_EQ(plan.offRail, std::vector<std::string>{"U2005 pin 3 (VDDA)"});
  ASSERT_EQ(plan.converters.size(), 1u);
  EXPECT_EQ(plan.converters[0].part->reference, "U2001");
  EXPECT_EQ(plan.converters[0].from + ">" + plan.converters[0].to, "+12V>+5V");
  EXPECT_TRUE(plan.doubleCounted.empty());  // U2002 is split onto +3V3
  ASSERT_EQ(plan.lookups.size(), kChips - 2u);  // not the regulator nor the DNP chip
  EXPECT_TRUE(plan.lookups.at("R2004").passive);
  EXPECT_EQ(plan.lookups.at("U3000").value, "74HC04");
  ASSERT_EQ(plan.unresolved.size(), 0u);
  ASSERT_EQ(plan.rails.size(), 3u);  // +12V (the regulator's input), +5V, +3V3
  for (const Rail& rail : plan.rails) {
    const SchPart* before = nullptr;
    for (const RailLoad& load : rail.loads) {
      ASSERT_TRUE(before == nullptr || before < load.part) << rail.net << " " << load.part->reference;
      before = load.part;
      ASSERT_EQ(load.lookup, &plan.lookups.at(load.part->reference)) << load.part->reference;
      for (const PartPin& pin : load.part->pins)
        if (pin.net == rail.net) {
          ASSERT_EQ(load.pins, std::vector<std::string>{pin.number}) << load.part->reference;
        }
    }
  }
  EXPECT_EQ(plan.rails[0].net, "+12V");
  EXPECT_TRUE(plan.rails[0].loads.empty());
  // +5V: the odd chips but the regulator, the DNP chip and the resistor, and U3000 again.
  EXPECT_EQ(plan.rails[1].loads.size(), kChips / 2 - 2 + 1u);
  EXPECT_EQ(plan.rails[1].loads.back().part->reference, "U3000");
  EXPECT_EQ(plan.rails[1].loads.back().lookup->value, "74HC04");
  EXPECT_EQ(plan.rails[2].loads.size(), kChips / 2 - 1u);  // the even chips but the resistor, U2002 among them

  // A --split that names a rail the chip is not on is refused, far from the first stretch too.
  rules.splits["U5999"] = "+3V3";
  ImportPlan refused;
  EXPECT_FALSE(BuildImportPlan(parts, rules, dataBase, refused, reason, &workers));
  EXPECT_EQ(reason, "--split U5999=+3V3: U5999 has no power input on that rail");
}

}  // namespace
}  // namespace vlt::test
