// The data-entry session: how it ends, the part-number field and its prefix,
// the DataBase look-up and transfer, the fields of a new part, item numbers,
// and the state of both lists afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/engine/quiet_save.h"
#include "entry_run.h"
#include "platform/number_format.h"

namespace vlt::test {
namespace {

using namespace annex_at;
// Runs whole data-entry sessions from scripted keys and checks the screens on the way and both
// lists at the end. An EntryRun holds the DataFile slot and the DataBase; keys are queued first,
// then Annex plays them. Mark, called between two groups of keys, notes a place in the script, and
// At gives the screen as it was when the next key was read. Lines turns a list into plain records
// for comparison. The F-keys and arrows here are codes of extended keys, sent with Ext, while
// Ctrl-Y is an ordinary control character.
constexpr uint8_t kF1 = 59, kF2 = 60, kUp = 72, kDown = 80, kCtrlY = 25;

TEST(AnnexEnd, EnterOrEscAsFirstKeyOrF2ChangeNothing) {
  struct Case {
    const char* name;
    std::vector<ChipLine> dataFile, dataBase;
    // When set, F2 is sent and `key` is not used.
    bool f2;
    uint8_t key;
  };
  const std::vector<ChipLine> one = {{4, "NE555", "TI", 2, 18, 5, 3, 6, 8}};
  for (const Case& k : {Case{"Enter, data in both", one, kChips, false, 13},
                        Case{"Esc, data in both", one, kChips, false, 27},
                        Case{"F2, data in both", one, kChips, true, 0},
                        Case{"Enter, both empty", {}, {}, false, 13}}) {
    SCOPED_TRACE(k.name);
    EntryRun r(k.dataFile, k.dataBase);
    if (k.f2) r.Ext(kF2);
    else r.h.con.Key(k.key);
    ASSERT_TRUE(r.Annex());
    // A list without data still has one blank record, so the length expected is never below 1.
    EXPECT_EQ(EntryRun::Lines(r.slot).size(), std::max<size_t>(1, k.dataFile.size()));
    EXPECT_EQ(EntryRun::Lines(r.base).size(), std::max<size_t>(1, k.dataBase.size()));
    // The session shows a number for a record it has not got yet. A record left over from that
    // would show here as another last item number: 4 is the last in `one`, 2 the last in kChips
    // and 0 the number of a blank record.
    EXPECT_EQ(ItemNumber(*r.slot.list.tail), k.dataFile.empty() ? 0 : 4);
    EXPECT_EQ(ItemNumber(*r.base.list.tail), k.dataBase.empty() ? 0 : 2);
    EXPECT_FALSE(r.slot.isChanged);
    EXPECT_FALSE(r.base.isChanged);
    EXPECT_EQ(r.slot.isEmpty, k.dataFile.empty());
    EXPECT_EQ(r.base.isEmpty, k.dataBase.empty());
  }
}

TEST(AnnexEnd, F2DropsThePartNumberBeingTyped) {
  EntryRun r;
  r.Type("SN74");
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  EXPECT_TRUE(r.slot.isEmpty);
  EXPECT_FALSE(r.slot.isChanged);
  // The blank record keeps number 0, though the session had shown item 1 for it.
  EXPECT_EQ(ItemNumber(*r.slot.list.head), 0);
}

TEST(AnnexScreen, DrawsTheTableTheItemNumberAndTheKeyBar) {
  EntryRun r({{1, "NE555", "TI", 1, 18, 5, 3, 6, 8}});
  const size_t first = r.Mark();
  r.Enter();
  ASSERT_TRUE(r.Annex());
  const Screen& s = r.At(first);
  EXPECT_TRUE(ShowsAt(s, kLeft, Row(4), " \xB3ITEM\xB3  PART NUMBER  \xB3MANUFACTURER\xB3 (V) \xB3 (V) \xB3"));
  // One more than the last record's item number, which is 1.
  EXPECT_TRUE(ShowsAt(s, kItem, kDataRow, "   2"));
  EXPECT_TRUE(ShowsAt(s, kLeft, kBarRow,
                      "  F2-Exit F3-Assign F4-Clear F5-Show  Ctrl-Y  Ins  Del  Home  End \x1B\x12\x1A"));
  EXPECT_TRUE(AttrRun(s, kLeft, kBarRow, 1, 0x6F)) << "column 1 is in the window's colours";
  // The low digit of an attribute is the text colour: A light green for a key, F white for its
  // label, 7 light grey for a key with nothing to act on. The 5 is the bar's background, which
  // runs from column 2 to 69; columns 1 and 70 keep the window's colours.
  EXPECT_TRUE(AttrRun(s, Col(2), kBarRow, 1, 0x5A));
  EXPECT_TRUE(AttrRun(s, Col(3), kBarRow, 2, 0x5A)) << "F2";
  EXPECT_TRUE(AttrRun(s, Col(5), kBarRow, 5, 0x5F)) << "-Exit";
  EXPECT_TRUE(AttrRun(s, Col(21), kBarRow, 2, 0x57)) << "F4 light grey: no constant enabled";
  EXPECT_TRUE(AttrRun(s, Col(43), kBarRow, 1, 0x5F)) << "the hyphen of Ctrl-Y";
  EXPECT_TRUE(AttrRun(s, Col(67), kBarRow, 1, 0x5A));
  EXPECT_TRUE(AttrRun(s, Col(68), kBarRow, 1, 0x57)) << "the up-down arrow";
  EXPECT_TRUE(AttrRun(s, Col(69), kBarRow, 1, 0x5A));
  EXPECT_TRUE(AttrRun(s, Col(70), kBarRow, 1, 0x6F));
  // 0x70 marks the field being edited; later tests use it to tell which field the session is in.
  EXPECT_TRUE(AttrRun(s, kPart, kDataRow, 15, 0x70)) << "the part-number field";
}

TEST(AnnexScreen, F4LabelIsLightGreenWhileAConstantIsEnabled) {
  EntryRun r;
  r.h.c->entry.constants.maxVccEnabled = true;
  const size_t first = r.Mark();
  r.Enter();
  ASSERT_TRUE(r.Annex());
  EXPECT_TRUE(AttrRun(r.At(first), Col(21), kBarRow, 2, 0x5A));
}

TEST(AnnexPartNumber, CtrlYCountsAsAChangeAndGivesABlankPartNumber) {
  EntryRun r({}, {});
  // Without this key, Enter on the untouched field would end the session. Ctrl-Y makes the field
  // count as edited, so the same Enter accepts a blank part number.
  r.h.con.Key(kCtrlY);
  r.TypeNewPart("", "ACME", "5", "1", "2");
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  ASSERT_EQ(EntryRun::Lines(r.slot).size(), 1u);
  EXPECT_TRUE(SameLine(EntryRun::Lines(r.slot)[0], {1, "", "ACME", 1, 5, 5, 1, 2, 14}));
  // The DataBase copy of a new part carries no quantity and no assigned Vcc: both are 0, where the
  // DataFile record has 1 and 5.
  EXPECT_TRUE(SameLine(EntryRun::Lines(r.base)[0], {1, "", "ACME", 0, 5, 0, 1, 2, 14}, false));
}

TEST(AnnexPartNumber, PrefixConstantIsTheDefault) {
  auto withPrefix = [](EntryRun& r) {
    r.h.c->entry.constants.prefixConstant = Part15("74LS");
    r.h.c->entry.constants.prefixEnabled = true;
  };
  {
    SCOPED_TRACE("Enter on the untouched prefix ends the session");
    EntryRun r;
    withPrefix(r);
    const size_t first = r.Mark();
    r.Enter();
    ASSERT_TRUE(r.Annex());
    EXPECT_TRUE(ShowsAt(r.At(first), kPart, kDataRow, "74LS           "));
    EXPECT_TRUE(r.slot.isEmpty);
    EXPECT_FALSE(r.slot.isChanged);
  }
  {
    SCOPED_TRACE("00 typed after it");
    EntryRun r;
    withPrefix(r);
    // Only 00 is typed; it lands behind the default, which gives 74LS00.
    r.TypeNewPart("00", "TI", "7", "1.6", "4.4");
    r.Ext(kF2);
    ASSERT_TRUE(r.Annex());
    EXPECT_EQ(EntryRun::Lines(r.slot)[0].part, Part15("74LS00"));
  }
  {
    SCOPED_TRACE("the default is cut to the count of non-blank characters");
    EntryRun r;
    r.h.c->entry.constants.prefixConstant = Part15("74 LS");
    r.h.c->entry.constants.prefixEnabled = true;
    const size_t first = r.Mark();
    r.Enter();
    ASSERT_TRUE(r.Annex());
    // "74 LS" has four characters that are not blank, so its first four are taken, the blank among
    // them, and the S is lost.
    EXPECT_TRUE(ShowsAt(r.At(first), kPart, kDataRow, "74 L           "));
  }
}

TEST(AnnexLookUp, SmallLettersMatchCapitalsButALeadingBlankDoesNot) {
  EntryRun r;
  // The part is stored as SN7400, so the match shows that letter case is ignored.
  r.Type("sn7400\r");
  const size_t box = r.Mark();
  r.Type("Y");
  r.Type("3\r");
  // With a blank in front this is another part number, and the session goes on to the manufacturer
  // field without a match box.
  r.Type(" SN7400\r");
  const size_t maker = r.Mark();
  r.Ext(kF2);  // edits the manufacturer again: the record must be completed
  // Manufacturer, MAX Vcc, TYP Icc and MAX Icc in this order; the two bare Enters take the default
  // 14 pins and quantity 1.
  r.Type("X\r1\r1\r1\r\r\r");
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  EXPECT_TRUE(ShowsTexts(r.At(box), {" PART NUMBER MATCH FOUND ", " Part Number    : SN7400",
                                     " Manufacturer   : TI", " MAX Vcc        :   7.00",
                                     " TYP Icc        :   1.60", " MAX Icc        :   4.40",
                                     " Number of Pins :  14", " Parameters Okay for Transfer?",
                                     "  [DEFAULT = Y]: "}));
  EXPECT_TRUE(ShowsAt(r.At(box), 23, 12, " Part Number    : SN7400"));
  EXPECT_FALSE(Shows(r.At(maker), " PART NUMBER MATCH FOUND "));
  const auto lines = EntryRun::Lines(r.slot);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(SameLine(lines[0], {1, "SN7400", "TI", 3, 7, 5, 1.6, 4.4, 14}));
  EXPECT_TRUE(SameLine(lines[1], {2, " SN7400", "X", 1, 1, 5, 1, 1, 14}));
  EXPECT_EQ(EntryRun::Lines(r.base).size(), 3u) << "the blank-led number is a new part";
}

TEST(AnnexLookUp, ANewPartIsFoundTheSecondTime) {
  EntryRun r;
  // Typed in small letters, stored in capitals. The last two values are 8 pins and quantity 2.
  r.TypeNewPart("lm358", "ti", "32", "0.7", "1.2", "8", "2");
  r.Type("LM358\r");
  const size_t box = r.Mark();
  r.Enter();  // Enter takes the parameters
  r.Type("4\r");
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  EXPECT_TRUE(ShowsTexts(r.At(box), {" Part Number    : LM358", " Manufacturer   : TI",
                                     " Number of Pins :   8"}));
  const auto lines = EntryRun::Lines(r.slot);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(SameLine(lines[0], {1, "LM358", "TI", 2, 32, 5, 0.7, 1.2, 8}));
  EXPECT_TRUE(SameLine(lines[1], {2, "LM358", "TI", 4, 32, 5, 0.7, 1.2, 8}));
  const auto base = EntryRun::Lines(r.base);
  // Two DataFile records but only one new DataBase record: the second entry was found, not added.
  // Its number 3 follows the 2 that ends kChips.
  ASSERT_EQ(base.size(), 3u);
  EXPECT_TRUE(SameLine(base[2], {3, "LM358", "TI", 0, 32, 0, 0.7, 1.2, 8}, false));
  EXPECT_TRUE(r.base.isChanged);
  EXPECT_TRUE(r.slot.isChanged);
}

TEST(AnnexLookUp, WithoutConfirmationAKnownPartGoesStraightToTheQuantity) {
  EntryRun r;
  // With the question switched off the script has no Y; the first key after the part number
  // already belongs to the quantity.
  r.h.c->settings.transferConfirm = false;
  r.Type("NE555\r");
  const size_t quantity = r.Mark();
  r.Type("2\r");
  const size_t next = r.Mark();
  r.Type("S");
  const size_t typed = r.Mark();
  // Drops the S just typed, so no second record is made.
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  const Screen& q = r.At(quantity);
  EXPECT_FALSE(Shows(q, " PART NUMBER MATCH FOUND "));
  EXPECT_TRUE(ShowsAt(q, kMaker, kDataRow, "TI          "));
  EXPECT_TRUE(ShowsAt(q, kAssigned, kDataRow, " 5.00\xB3"
                                              "18.00\xB3  3.00\xB3  6.00\xB3 8"));
  EXPECT_TRUE(AttrRun(q, kQty, kDataRow, 3, 0x70)) << "the quantity field is being edited";
  EXPECT_TRUE(ShowsAt(r.At(next), kLeft, kMessageRow, " *** Parameters Transferred ***"));
  EXPECT_TRUE(ShowsAt(r.At(next), kItem, kDataRow, "   2\xB3               \xB3"))
      << "the data row is blank for the next record";
  EXPECT_TRUE(ShowsAt(r.At(typed), kLeft, kMessageRow, std::string(30, ' ')))
      << "the first character typed erases the notice";
  ASSERT_EQ(EntryRun::Lines(r.slot).size(), 1u);
  EXPECT_TRUE(SameLine(EntryRun::Lines(r.slot)[0], {1, "NE555", "TI", 2, 18, 5, 3, 6, 8}));
  // A part copied from the DataBase changes the DataFile only.
  EXPECT_FALSE(r.base.isChanged);
}

TEST(AnnexLookUp, DecliningTheTransferAsksThePartNumberOfTheSameRecordAgain) {
  EntryRun r({{6, "NE555", "TI", 1, 18, 5, 3, 6, 8}});
  r.Type("SN7400\r");
  r.Type("N");
  const size_t again = r.Mark();
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  EXPECT_FALSE(Shows(r.At(again), " PART NUMBER MATCH FOUND "));
  // Declining does not use up a number: the record is still 6 + 1 = 7.
  EXPECT_TRUE(ShowsAt(r.At(again), kItem, kDataRow, "   7"));
  EXPECT_TRUE(AttrRun(r.At(again), kPart, kDataRow, 15, 0x70));
  EXPECT_EQ(EntryRun::Lines(r.slot).size(), 1u);
  EXPECT_FALSE(r.slot.isChanged);
}

TEST(AnnexFields, QuantityAndNumbersAreEditedUntilValid) {
  EntryRun r;
  r.Type("NEW1\rACME\r");
  r.Type("x\r");  // MAX Vcc: PROMPT ERROR, then the field again
  r.Esc();        // Esc and Tab edit the field again
  // After the Tab the 5 is MAX Vcc, 1.5 and 2 are the currents, and the last Enter takes the pin
  // count. The quantity is next.
  r.Type("\t5\r1.5\r2\r\r");
  r.Type("0\r");  // quantity 0 gives 1
  r.TypeNewPart("NEW2", "ACME", "5", "1", "1");  // empty quantity gives 1
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  // Only the x raises an error box; Esc and Tab start the field over without one.
  EXPECT_EQ(PromptErrors(r.h.con), 1);
  const auto lines = EntryRun::Lines(r.slot);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(SameLine(lines[0], {1, "NEW1", "ACME", 1, 5, 5, 1.5, 2, 14}));
  EXPECT_EQ(lines[1].qty, 1);
}

TEST(AnnexFields, PinCountStepsThroughThePresets) {
  struct Case {
    const char* name;
    // A 0 is not a key itself: it says that the next value is sent as an ordinary key. {kDown, 0,
    // 27} is therefore Down, then Esc.
    std::vector<uint8_t> keys;  // extended keys in the pin-count field before Enter
    const char* shown;          // the field before Enter
    int16_t pins;
  };
  for (const Case& k : {Case{"starts at 14", {}, "14", 14},
                        Case{"Up from 8 stays", {kUp, kUp, kUp}, "8 ", 8},
                        Case{"Down to 18", {kDown, kDown}, "18", 18},
                        Case{"Down from 40 stays", std::vector<uint8_t>(10, kDown), "40", 40},
                        Case{"Esc starts over", {kDown, 0, 27}, "14", 14},
                        Case{"Tab starts over", {kUp, 0, 9}, "14", 14}}) {
    SCOPED_TRACE(k.name);
    EntryRun r;
    r.Type("P1\rACME\r5\r1\r2\r");
    for (size_t i = 0; i < k.keys.size(); ++i) {
      if (k.keys[i] == 0) r.h.con.Key(k.keys[++i]);
      else r.Ext(k.keys[i]);
    }
    // Taken before Enter, while the pin count is still being chosen and the arrow in the key bar
    // is marked.
    const size_t before = r.Mark();
    // The first Enter accepts the pin count, the second an empty quantity, which gives 1.
    r.Type("\r\r");
    r.Ext(kF2);
    ASSERT_TRUE(r.Annex());
    EXPECT_TRUE(ShowsAt(r.At(before), kPins, kDataRow, k.shown));
    // 0xDA is the usual 0x5A with the top bit, the blink bit, added.
    EXPECT_TRUE(AttrRun(r.At(before), Col(68), kBarRow, 1, 0xDA)) << "the arrow blinks";
    EXPECT_EQ(EntryRun::Lines(r.slot)[0].pins, k.pins);
  }
}

TEST(AnnexFields, F2AndEscOnlyEditAgainOnceANewPartNumberIsAccepted) {
  EntryRun r;
  r.Type("NEW\r");
  // In the part-number field F2 would end the session; here in the manufacturer field it must not,
  // or the keys after it would have no session to go to.
  r.Ext(kF2);
  r.Type("ACME");
  // Drops the ACME typed so far. It is typed again below, and the record must hold it once.
  r.Esc();
  const size_t maker = r.Mark();
  r.Type("ACME\r");
  // The session is now in the MAX Vcc field, where F2 and Esc must not leave the record half done
  // either.
  r.Ext(kF2);
  r.Esc();
  r.Type("5\r");
  r.Ext(kF1);  // in a numeric field F1 also edits again
  r.Type("1\r2\r\r\r");
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  EXPECT_TRUE(AttrRun(r.At(maker), kMaker, kDataRow, 12, 0x70)) << "still in the manufacturer field";
  EXPECT_FALSE(Shows(r.At(maker), " HELP! "));
  const auto lines = EntryRun::Lines(r.slot);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(SameLine(lines[0], {1, "NEW", "ACME", 1, 5, 5, 1, 2, 14}));
}

TEST(AnnexFields, AnUntouchedManufacturerStaysBlankAndF1ShowsHelp) {
  EntryRun r;
  r.Type("NEW\r");
  r.Ext(kF1);
  const size_t help = r.Mark();
  r.Type(" ");
  // Unlike the part number, this field may be left untouched: Enter accepts it as blank and goes
  // on to MAX Vcc.
  r.Type("\r5\r1\r2\r\r\r");
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  EXPECT_TRUE(Shows(r.At(help), " HELP! "));
  EXPECT_TRUE(Shows(r.At(help), "       DATA-ENTRY SESSION COMMAND DESCRIPTION"));
  EXPECT_EQ(EntryRun::Lines(r.slot)[0].maker, Maker12(""));
}

TEST(AnnexItems, NumbersFollowTheLastRecordEvenAfterGaps) {
  struct Case {
    const char* name;
    std::vector<ChipLine> dataFile;
    // Equal in the last case of the table: at the top of the range two records share the number
    // 32767.
    int16_t first, second;
    const char* firstShown;  // the item cell, 4 wide: a wider number shows overflow marks
    const char* secondShown;
  };
  for (const Case& k :
       {Case{"empty DataFile", {}, 1, 2, "   1", "   2"},
        Case{"gaps", {{3, "A", "", 1, 0, 5, 0, 0, 14}, {9, "B", "", 1, 0, 5, 0, 0, 14}}, 10, 11, "  10", "  11"},
        Case{"five digits", {{9998, "A", "", 1, 0, 5, 0, 0, 14}}, 9999, 10000, "9999", "****"},
        // Past 32767 the number stays 32767 instead of wrapping to a negative one.
        Case{"the last number", {{32766, "A", "", 1, 0, 5, 0, 0, 14}}, 32767, 32767, "****", "****"}}) {
    SCOPED_TRACE(k.name);
    EntryRun r(k.dataFile);
    const size_t first = r.Mark();
    r.Type("NE555\rY\r");
    const size_t second = r.Mark();
    r.Type("NE555\rY\r");
    r.Ext(kF2);
    ASSERT_TRUE(r.Annex());
    // The border right after the cell shows that a number too wide for it is replaced by marks and
    // does not push the row to the right.
    EXPECT_TRUE(ShowsAt(r.At(first), kItem, kDataRow, std::string(k.firstShown) + "\xB3"));
    EXPECT_TRUE(ShowsAt(r.At(second), kItem, kDataRow, std::string(k.secondShown) + "\xB3"));
    const auto lines = EntryRun::Lines(r.slot);
    // Two more than were loaded holds for the empty DataFile too, because its first new record
    // takes the place of the blank one.
    ASSERT_EQ(lines.size(), k.dataFile.size() + 2);
    EXPECT_EQ(lines[lines.size() - 2].item, k.first);
    EXPECT_EQ(lines.back().item, k.second);
    EXPECT_FALSE(r.slot.isEmpty);
    EXPECT_TRUE(r.slot.isChanged);
  }
}

TEST(AnnexLists, ANewPartInAnEmptyDataBaseBecomesItsFirstRecord) {
  EntryRun r({}, {});
  r.TypeNewPart("NEW", "ACME", "5", "1", "2");
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  const auto base = EntryRun::Lines(r.base);
  ASSERT_EQ(base.size(), 1u);
  // Number 1 and a length of 1 show that the blank record was filled, not kept in front of the new
  // part.
  EXPECT_TRUE(SameLine(base[0], {1, "NEW", "ACME", 0, 5, 0, 1, 2, 14}, false));
  EXPECT_FALSE(r.base.isEmpty);
  EXPECT_TRUE(r.base.isChanged);
  // Nothing may hang behind the last record in either list, such as a node prepared for a part
  // that never came.
  EXPECT_EQ(r.base.list.tail->next, nullptr);
  EXPECT_EQ(r.slot.list.tail->next, nullptr);
}

// Gives nodes until `left` runs out, then reports that memory ran out.
int nodesLeft = 0;
// Takes the place of the session's own append function. It is handed nothing but the list, so its
// count is kept outside and must be set before each run.
RecordNode* AppendWhileNodesLeft(RecordList& list) {
  if (nodesLeft-- <= 0) return nullptr;
  return AppendRecord(list);
}

TEST(AnnexLists, WhenMemoryRunsOutTheCompletedRecordsAreKept) {
  EntryRun r;
  r.h.c->entry.appendRecord = AppendWhileNodesLeft;
  // The fourth request fails, and by then NEW is complete in both lists. The session has to end by
  // itself after the box, as the script has no F2.
  nodesLeft = 3;  // the first record, the waiting DataBase record, the second record
  r.Type("NE555\rY\r");
  r.TypeNewPart("NEW", "ACME", "5", "1", "2");
  const size_t box = r.Mark();
  r.Type(" ");
  ASSERT_TRUE(r.Annex());
  EXPECT_TRUE(ShowsTexts(r.At(box), {" No memory left for another record;", " data-entry session ended."}));
  const auto lines = EntryRun::Lines(r.slot);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].part, Part15("NEW"));
  EXPECT_TRUE(r.slot.isChanged);
  EXPECT_TRUE(r.base.isChanged);
  // The two parts of kChips and NEW, which went into the DataBase record that was waiting.
  EXPECT_EQ(EntryRun::Lines(r.base).size(), 3u);
}

TEST(AnnexLists, AHangupDuringTheSessionSavesTheCompletedRecordsOnly) {
  EntryRun r;
  // Called when the session asks for a key and none is left, so the lists are saved in the state
  // they have in the middle of an entry. The throw then ends the session.
  r.h.con.onKeysExhausted = [&r] {  // the hangup comes while the third part number is typed
    SaveChangedListsQuietly(r.h.c->pf.dos, r.h.c->data);
    throw KeyScriptExhausted{};
  };
  r.Type("NE555\rY2\r");
  r.TypeNewPart("NEW", "ACME", "5", "1", "2");
  r.Type("LM3");
  // False because the script ran out before the session was ended by a key.
  EXPECT_FALSE(r.Annex());
  // The expected files are made from plain records and compared byte by byte. A record for the
  // unfinished LM3, or one still waiting in the DataBase, would make the saved files longer.
  r.h.WriteDataFile("WANT.DAT", 5, {{1, "NE555", "TI", 2, 18, 5, 3, 6, 8}, {2, "NEW", "ACME", 1, 5, 5, 1, 2, 14}});
  r.h.WriteDataBase("WANT.BSE", {kChips[0], kChips[1], {3, "NEW", "ACME", 0, 5, 0, 1, 2, 14}});
  EXPECT_EQ(r.h.ReadBytes("PARTS.DAT"), r.h.ReadBytes("WANT.DAT"));
  EXPECT_EQ(r.h.ReadBytes("CHIP.BSE"), r.h.ReadBytes("WANT.BSE"));
}

}  // namespace
}  // namespace vlt::test

namespace vlt::test {
namespace {

// A DataBase manufacturer holding CR, LF, BEL and BS shows them as glyphs in the match
// box and, after the transfer, in the data-entry row: no line moves, no bell rings.
TEST(AnnexLookUp, ControlBytesInTheFoundPartShowAsGlyphs) {
  // Six bytes, four of them control characters; the length is given so that exactly these are
  // taken.
  const std::string maker("T\r\nI\a\b", 6);
  EntryRun r({}, {{1, "NE555", maker, 0, 18.0, 0, 3, 6, 8}});
  r.Type("NE555\r");
  const size_t box = r.Mark();
  r.Type("Y");
  const size_t quantity = r.Mark();
  r.Type("2\r");
  r.Ext(kF2);
  ASSERT_TRUE(r.Annex());
  EXPECT_TRUE(ShowsAt(r.At(box), 23, 13, " Manufacturer   : " + maker));
  // Still on the row below the manufacturer: a line feed that was carried out would have moved it.
  EXPECT_TRUE(ShowsAt(r.At(box), 23, 14, " MAX Vcc        :  18.00"));
  // The six bytes take one cell each, and six blanks fill the 12-cell field up to its border.
  EXPECT_TRUE(ShowsAt(r.At(quantity), kMaker, kDataRow, maker + "      \xB3"));
  EXPECT_EQ(r.h.con.bells, 0);
}

}  // namespace
}  // namespace vlt::test
