// What the editor stores from a cell: texts in capitals, numbers through the
// parsers with blanks removed, 0 kept as 0; IsChanged set by every typed
// change, even to the same value, and by nothing else; a refused number keeps
// the field's value.
#include <gtest/gtest.h>

#include "viewer_fixture.h"

namespace vlt::test {
namespace {

// The bar starts on record 7 of 30; record 7 has part P7, maker MAKER, ASSIGNED Vcc 5,
// MAX Vcc 5.25, TYP Icc 7, MAX Icc 14, 14 pins, quantity 7.
struct StoreCase {
  bool dataBase;
  std::string keys;  // after F2
  bool changed;
  std::string part, maker;
  double assignedVcc, maxVcc, typIcc, maxIcc;
  int pins, quantity;
};

void PrintTo(const StoreCase& t, std::ostream* os) {
  *os << (t.dataBase ? "DataBase, " : "DataFile, ") << "F2 " << t.keys;
}

// Typed decimals are held as the nearest Real6 (40-bit significand).
constexpr double kReal6Step = 1e-9;

class CellStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(CellStore, StoresWhatWasTyped) {
  const StoreCase& t = GetParam();
  ViewerRun r(30, t.dataBase);
  r.Keys("F2 " + t.keys + " Esc Esc");
  ASSERT_TRUE(r.View());
  const RecordNode* n = r.Record(7);
  ASSERT_NE(n, nullptr);
  const FileKind k = t.dataBase ? FileKind::DataBase : FileKind::DataFile;
  EXPECT_EQ(r.file().isChanged, t.changed);
  EXPECT_EQ(PartNumber(*n), t.part + std::string(15 - t.part.size(), ' '));
  EXPECT_EQ(Manufacturer(*n), t.maker + std::string(12 - t.maker.size(), ' '));
  if (!t.dataBase) {
    EXPECT_NEAR(AssignedVcc(*n), t.assignedVcc, kReal6Step);
    EXPECT_EQ(Quantity(*n), t.quantity);
  }
  EXPECT_NEAR(MaxVcc(*n, k), t.maxVcc, kReal6Step);
  EXPECT_NEAR(TypIcc(*n, k), t.typIcc, kReal6Step);
  EXPECT_NEAR(MaxIcc(*n, k), t.maxIcc, kReal6Step);
  EXPECT_EQ(Pins(*n, k), t.pins);
  EXPECT_EQ(ItemNumber(*n), 7);
}

// Each row differs from the untouched record only where the keys say.
StoreCase Untouched(bool dataBase = false) {
  return StoreCase{dataBase, "", false, "P7", "MAKER", 5, 5.25, 7, 14, 14, 7};
}
StoreCase With(StoreCase t, const std::string& keys, bool changed) {
  t.keys = keys;
  t.changed = changed;
  return t;
}
template <typename F>
StoreCase Edit(const std::string& keys, F change, bool dataBase = false) {
  StoreCase t = With(Untouched(dataBase), keys, true);
  change(t);
  return t;
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellStore,
    ::testing::Values(
        With(Untouched(), "Tab Tab Tab Tab Tab Down Up STab STab", false),
        With(Untouched(true), "Tab Tab Tab Tab Down Up STab", false),
        // The same value typed again, and the editing keys, count as changes.
        With(Untouched(), "CtrlY 'P7 Tab", true), With(Untouched(), "Ins Enter", true),
        With(Untouched(), "Del Enter", true),
        Edit("Bksp Enter", [](StoreCase& t) { t.part = "P"; }),
        Edit("CtrlY Enter", [](StoreCase& t) { t.part = ""; }),
        // Texts in capitals.
        Edit("CtrlY 'abc-7x Enter", [](StoreCase& t) { t.part = "ABC-7X"; }),
        Edit("Tab CtrlY 'ti Enter", [](StoreCase& t) { t.maker = "TI"; }),
        Edit("Tab CtrlY 'nxp Tab", [](StoreCase& t) { t.maker = "NXP"; }, true),
        // Numbers, each field of both kinds.
        Edit("Tab Tab CtrlY '3.3 Enter", [](StoreCase& t) { t.assignedVcc = 3.3; }),
        Edit("Tab Tab Tab CtrlY '6 Tab", [](StoreCase& t) { t.maxVcc = 6; }),
        Edit("Tab Tab Tab Tab CtrlY '.5 Tab", [](StoreCase& t) { t.typIcc = 0.5; }),
        Edit("STab STab STab CtrlY '20 STab", [](StoreCase& t) { t.maxIcc = 20; }),
        Edit("STab STab CtrlY '1 Space '6 Enter", [](StoreCase& t) { t.pins = 16; }),
        Edit("STab CtrlY '0 Enter", [](StoreCase& t) { t.quantity = 0; }),
        Edit("STab CtrlY Enter", [](StoreCase& t) { t.quantity = 0; }),
        Edit("Tab Tab CtrlY '4.5 Tab", [](StoreCase& t) { t.maxVcc = 4.5; }, true),
        Edit("STab STab CtrlY '9 Tab", [](StoreCase& t) { t.maxIcc = 9; }, true),
        Edit("STab CtrlY '28 Enter", [](StoreCase& t) { t.pins = 28; }, true),
        // A refused number keeps the value, after Enter (edited again) and after Tab.
        With(Untouched(), "Tab Tab CtrlY '1x Enter Esc", false),
        Edit("Tab Tab CtrlY '1x Enter CtrlY '2 Enter", [](StoreCase& t) { t.assignedVcc = 2; }),
        With(Untouched(), "Tab Tab CtrlY '-1 Tab", false),
        With(Untouched(), "STab CtrlY '1.5 Down", false)));

// Whatever key leaves the cell, the refused cell shows the value its field holds, and
// the bar goes where the key takes it.
TEST(CellStore, RefusedNumberShowsPromptErrorAndTheHeldValue) {
  const struct {
    const char* leave;
    std::pair<int, int> bar;
  } cases[] = {{"Tab", {43, 12}}, {"STab", {24, 12}}, {"Down", {37, 13}}, {"Up", {37, 11}},
               {"PgDn", {37, 12}}};
  for (const auto& t : cases) {
    ViewerRun r(30);
    r.Keys(std::string("F2 Tab Tab CtrlY '1x ") + t.leave);
    const size_t next = r.Mark();
    r.Keys("Esc Esc");
    ASSERT_TRUE(r.View());
    EXPECT_GT(r.PausesShowing(" PROMPT ERROR "), 0) << t.leave;
    const Screen& s = r.At(next);
    EXPECT_EQ(r.Bar(s), t.bar) << t.leave << DumpScreen(s);
    if (std::string(t.leave) == "PgDn") continue;  // the next page is drawn over it
    EXPECT_EQ(r.Text(s, 37, 12, 5), " 5.00") << t.leave << DumpScreen(s);
    EXPECT_EQ(r.Attr(s, 37, 12), 0x6F) << t.leave << ": the held value in the window's colours";
  }
}

TEST(CellStore, EnterAfterARefusedNumberEditsTheSameCellAgain) {
  ViewerRun r(30);
  r.Keys("F2 Tab Tab CtrlY '1x Enter");
  const size_t again = r.Mark();
  r.Keys("Esc Esc");
  ASSERT_TRUE(r.View());
  EXPECT_EQ(r.Bar(r.At(again)), std::make_pair(37, 12));
  EXPECT_EQ(r.Text(r.At(again), 37, 12, 5), " 5.00");
}

TEST(CellStore, ChangedCellIsYellowAndAnUnchangedOneKeepsItsColours) {
  ViewerRun r(30);
  r.Keys("F2 CtrlY 'abc Tab Tab");
  const size_t next = r.Mark();
  r.Keys("Esc Esc");
  ASSERT_TRUE(r.View());
  const Screen& s = r.At(next);
  EXPECT_EQ(r.Text(s, 8, 12, 15), "abc            ") << "shown as typed until the page is drawn";
  EXPECT_EQ(r.Attr(s, 8, 12), 0x6E);
  EXPECT_EQ(r.Attr(s, 24, 12), 0x6F);
}

TEST(CellStore, NumberWiderThanItsCellOpensCut) {
  ViewerRun r(30);
  SetAssignedVcc(*r.Record(7), 100);
  r.Keys("F2 Tab Tab");
  const size_t cell = r.Mark();
  r.Keys("Esc Esc");
  ASSERT_TRUE(r.View());
  EXPECT_EQ(r.Text(r.At(cell), 37, 12, 5), "100.0");
  EXPECT_FALSE(r.file().isChanged);
  EXPECT_DOUBLE_EQ(AssignedVcc(*r.Record(7)), 100);
}

}  // namespace
}  // namespace vlt::test
