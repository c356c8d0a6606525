// The DataFile merge: the Merger prompt and its refusals, the mode menu, the
// three modes with the switch to automatic, the completion boxes with their
// resequencing, and the Mergee's records after each merge.
#include <gtest/gtest.h>

#include <fstream>

#include "maintenance_run.h"
#include "platform/console.h"

namespace vlt::test {
namespace {

// The usual Mergee: two different part numbers with quantities 2 and 1, so a sum or a lost record
// shows up in the short form.
const std::vector<ChipLine> kMergee = {{1, "SN74LS00", "TI", 2, 7, 5, 1.6, 3, 14},
                                       {2, "NE555", "TI", 1, 18, 5, 3, 6, 8}};

// A Merger line: item, part, quantity; the rest fixed.
ChipLine Line(int16_t item, const std::string& part, int16_t qty) {
  return {item, part, "TI", qty, 5, 5, 1, 2, 14};
}

using Records = std::vector<std::string>;

// Merging into an empty slot appends without a mode choice and always renumbers from 1: items 7,
// 8, 9 become 1, 2, 3. With a repeated part number the first record wins and quantities are not
// added, so A keeps 1 although the second A has 5.
TEST(MergeIntoEmptyDataFile, MergesWithoutTheMenuAndResequencesWithoutAsking) {
  struct Case {
    const char* name;
    std::vector<ChipLine> merger;
    Records after;
    bool notice;
  };
  const Case cases[] = {
      {"distinct part numbers", {Line(7, "A", 1), Line(8, "B", 2), Line(9, "C", 3)},
       {"1 A 1", "2 B 2", "3 C 3"}, false},
      {"a repeated part number", {Line(7, "A", 1), Line(8, "A", 5), Line(9, "B", 2)},
       {"1 A 1", "2 B 2"}, true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    MaintenanceRun run;
    run.h.LoadSlot(1, "EMPTY.DAT", 5, {});
    run.h.WriteDataFile("PARTS.DAT", 5, t.merger);
    // The keys differ by case: the NOTICE box appears only for repeated part numbers and needs a
    // key of its own. MergeInto is true only when the script is used up exactly, so a box too many
    // or too few fails the test.
    run.h.con.Type("parts\r ");       // the name; the completion box
    if (t.notice) run.h.con.Type(" ");  // the NOTICE box
    run.h.con.Type(" \r");            // the resequence box; leave the prompt
    ASSERT_TRUE(run.MergeInto(1));
    EXPECT_EQ(run.Records(run.Slot(1).list), t.after);
    EXPECT_TRUE(run.Slot(1).isChanged);
    EXPECT_FALSE(run.Slot(1).isEmpty);
    EXPECT_EQ(run.ReadShowing(" MERGE MODE MENU "), nullptr);
    // The question is skipped, yet the box telling of the new numbers is still shown.
    EXPECT_EQ(run.ReadShowing(" RESEQUENCE "), nullptr);
    EXPECT_NE(run.ReadShowing(" *** Item numbers resequenced ***"), nullptr);
    const Screen* notice = run.ReadShowing(" NOTICE ");
    EXPECT_EQ(notice != nullptr, t.notice);
    if (notice != nullptr) {
      // Six lines and Hit any key fill the box: its first empty line has scrolled away.
      EXPECT_TRUE(ShowsAt(*notice, at::kNoticeCol, at::kNoticeTop + 1, " The Merger has redundant part numbers in it;"));
      EXPECT_TRUE(ShowsAt(*notice, at::kNoticeCol, at::kNoticeTop + 6, " it is prudent to put them in sequence."));
      EXPECT_TRUE(ShowsAt(*notice, at::kNoticeCol, at::kNoticeTop + 7, std::string(18, ' ') + "Hit any key..."));
    }
    const Screen* done = run.ReadShowing(" MERGE COMPLETION ");
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(ShowsAt(*done, at::kBoxCol, at::kBoxTop + 2, " MERGE OPERATION SUCCESSFULLY EXECUTED:"));
    // The count is of records read, not of records appended: it is 3 in both cases, although the
    // repeated one appends only two.
    EXPECT_TRUE(ShowsAt(*done, at::kBoxCol, at::kBoxTop + 3, " Out of 3 input records, the above unmatched"));
    EXPECT_TRUE(ShowsAt(*done, at::kBoxCol, at::kBoxTop + 4, " records have been merged into the file"));
    EXPECT_TRUE(ShowsAt(*done, at::kBoxCol, at::kBoxTop + 5, " C:\\EMPTY.DAT."));
    EXPECT_EQ(AttrAt(*done, at::kBoxCol + 1, at::kBoxTop + 5) & 0x0F, 14);
    EXPECT_TRUE(ShowsAt(*done, at::kBoxCol, at::kBoxTop + 6, std::string(18, ' ') + "Hit any key..."));
    // The results window of mode 1 under the box.
    EXPECT_TRUE(ShowsAt(*done, at::kResultsCol, at::kResultsTop + 2, " Attempted        merge count = 3"));
  }
}

// Both Merger parts exist in the Mergee, in the opposite order. Mode 1 skips them and leaves the
// slot unchanged. Mode 2 adds each quantity to its match: SN74LS00 goes from 2 to 6 and NE555 from
// 1 to 4.
TEST(MergeAllMatched, Mode1MergesNothingAndMode2AddsTheQuantities) {
  const std::vector<ChipLine> merger = {Line(5, "NE555", 3), Line(6, "SN74LS00", 4)};
  {
    SCOPED_TRACE("mode 1");
    MaintenanceRun run;
    run.h.LoadSlot(1, "SAMPLE.DAT", 5, kMergee);
    run.h.WriteDataFile("MORE.DAT", 5, merger);
    run.h.con.Type("more\r1\r \r");
    ASSERT_TRUE(run.MergeInto(1));
    EXPECT_EQ(run.Records(run.Slot(1).list), (Records{"1 SN74LS00 2", "2 NE555 1"}));
    EXPECT_FALSE(run.Slot(1).isChanged);
    const Screen* box = run.ReadShowing(" records found, no MERGE executed.");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsAt(*box, at::kBoxCol, at::kBoxTop + 2, " Out of 2 input records, no unmatched"));
    EXPECT_TRUE(ShowsAt(*box, at::kBoxCol, at::kBoxTop + 3, " records found, no MERGE executed."));
    EXPECT_TRUE(ShowsAt(*box, at::kBoxCol, at::kBoxTop + 5, std::string(18, ' ') + "Hit any key..."));
  }
  {
    SCOPED_TRACE("mode 2");
    MaintenanceRun run;
    run.h.LoadSlot(1, "SAMPLE.DAT", 5, kMergee);
    run.h.WriteDataFile("MORE.DAT", 5, merger);
    run.h.con.Type("more\r2\r \r");
    ASSERT_TRUE(run.MergeInto(1));
    EXPECT_EQ(run.Records(run.Slot(1).list), (Records{"1 SN74LS00 6", "2 NE555 4"}));
    EXPECT_TRUE(run.Slot(1).isChanged);
    // Adding quantities appends no record, so the item numbers stay in order and there is nothing
    // to resequence.
    EXPECT_EQ(run.ReadShowing(" RESEQUENCE "), nullptr);
    const Screen* box = run.ReadShowing(" MERGE COMPLETION ");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsAt(*box, at::kBoxCol, at::kBoxTop + 3, " Out of 2 input records, 2 matched"));
    EXPECT_TRUE(ShowsAt(*box, at::kBoxCol, at::kBoxTop + 4, " records' quantities have been merged into"));
    EXPECT_TRUE(ShowsAt(*box, at::kBoxCol, at::kBoxTop + 5, " C:\\SAMPLE.DAT."));
    EXPECT_TRUE(ShowsAt(*box, at::kResultsCol, at::kResultsTop + 4, " Matched records' quantities  = 2"));
    // The Merger file is only read.
    MaintenanceRun fresh;
    // The same lines written into a second test drive give the bytes to compare with; any write to
    // the Merger during the merge would make the two differ.
    fresh.h.WriteDataFile("MORE.DAT", 5, merger);
    EXPECT_EQ(run.h.ReadBytes("MORE.DAT"), fresh.h.ReadBytes("MORE.DAT"));
  }
}

// Four records take four paths. SN74LS00 matches and Y appends it as a line of its own, with no
// quantities added. NE555 matches and A switches the mode without merging it. LM358 is new and is
// appended. The last SN74LS00 matches again but is skipped unasked, because the mode is automatic
// by then.
TEST(MergeSemiAutomatic, YesAppendsTheMatchAndASwitchesToAutomatic) {
  MaintenanceRun run;
  run.h.LoadSlot(1, "SAMPLE.DAT", 5, kMergee);
  run.h.WriteDataFile("MORE.DAT", 5,
                      {Line(1, "SN74LS00", 5), Line(2, "NE555", 6), Line(3, "LM358", 7),
                       Line(4, "SN74LS00", 8)});
  // Y at the first match, A at the second; the completion box; no resequencing; leave.
  run.h.con.Type("more\r3\rya n\r");
  ASSERT_TRUE(run.MergeInto(1));
  // Answering n to the resequence question keeps the Merger's item numbers, which is why item 1
  // occurs twice here.
  EXPECT_EQ(run.Records(run.Slot(1).list),
            (Records{"1 SN74LS00 2", "2 NE555 1", "1 SN74LS00 5", "3 LM358 7"}));
  EXPECT_TRUE(run.Slot(1).isChanged);
  // Two questions for three matches: the third comes after the switch.
  EXPECT_EQ(run.ReadsShowing("  MATCH found; displayed above."), 2);

  const Screen* first = run.ReadShowing("  Merge?  [DEFAULT = N]: ");
  ASSERT_NE(first, nullptr);
  // The row offsets below count from one row under the window's top constant. The Mergee's record
  // stands at offset 5 and the Merger's at 7, each with its quantity and marker to the right.
  const int col = at::kInteractiveCol, row = at::kInteractiveTop + 1;
  EXPECT_TRUE(ShowsAt(*first, col + 2, row + 5, "   1"));
  EXPECT_TRUE(ShowsAt(*first, col + 7, row + 5, "SN74LS00       "));
  EXPECT_TRUE(ShowsAt(*first, col + 65, row + 5, "  2"));
  EXPECT_TRUE(ShowsAt(*first, col + 69, row + 5, "< MERGEE"));
  EXPECT_TRUE(ShowsAt(*first, col + 65, row + 7, "  5"));
  EXPECT_TRUE(ShowsAt(*first, col + 69, row + 7, "< MERGER"));
  EXPECT_TRUE(ShowsAt(*first, col, row + 9, " To shift to Automatic mode, enter 'A' at the prompt. "));
  EXPECT_EQ(AttrAt(*first, col + 1, row + 9) & 0x0F, 14);
  EXPECT_EQ(AttrAt(*first, col + 69, row + 5) & 0x0F, 6);
  // The counters are written once a record is merged: the question shows the counts before it.
  EXPECT_TRUE(ShowsAt(*first, col, row + 10, " Attempted        merge count = 0"));
  // The pointer into the screen vector is turned back into an index, and one is added so that the
  // search goes past the first question instead of finding it again.
  const Screen* second = run.ReadShowing("  Merge?  [DEFAULT = N]: ",
                                         static_cast<size_t>(first - run.h.con.snapshots.data()) + 1);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(ShowsAt(*second, col, row + 10, " Attempted        merge count = 1"));
  EXPECT_TRUE(ShowsAt(*second, col, row + 12, " Matched   record merge count = 1"));

  const Screen* done = run.ReadShowing(" MERGE COMPLETION ");
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(ShowsAt(*done, col, row + 9, " Mode switched to AUTOMATIC. "));
  EXPECT_EQ(AttrAt(*done, col + 1, row + 9) & 0x0F, 12);
  // All four records count as attempted. Unmatched is 1 for LM358, and matched is 1 because only
  // the match answered with Y counts, not the two that were passed over.
  EXPECT_TRUE(ShowsAt(*done, col, row + 10, " Attempted        merge count = 4"));
  EXPECT_TRUE(ShowsAt(*done, col, row + 11, " Unmatched record merge count = 1"));
  EXPECT_TRUE(ShowsAt(*done, col, row + 12, " Matched   record merge count = 1"));
  EXPECT_TRUE(ShowsAt(*done, col + 2, row + 5, std::string(4, ' ')));   // record cells blanked
  EXPECT_TRUE(ShowsAt(*done, col + 69, row + 5, std::string(9, ' ')));  // and the markers
  EXPECT_NE(run.ReadShowing(" Resequence Item numbers?  [DEFAULT = Y]:"), nullptr);
}

// Enter takes the default N at the first match and n refuses the second. Nothing is appended, so
// the slot stays unchanged and no resequence question comes between the box and the prompt.
TEST(MergeSemiAutomatic, EnterAndNDoNotMerge) {
  MaintenanceRun run;
  run.h.LoadSlot(1, "SAMPLE.DAT", 5, kMergee);
  run.h.WriteDataFile("MORE.DAT", 5, {Line(1, "SN74LS00", 5), Line(2, "NE555", 6)});
  run.h.con.Type("more\r3\r\rn \r");
  ASSERT_TRUE(run.MergeInto(1));
  EXPECT_EQ(run.Records(run.Slot(1).list), (Records{"1 SN74LS00 2", "2 NE555 1"}));
  EXPECT_FALSE(run.Slot(1).isChanged);
  const Screen* done = run.ReadShowing(" records found, no MERGE executed.");
  ASSERT_NE(done, nullptr);
  // After the last record the hint, the record cells and the markers are blank.
  const int col = at::kInteractiveCol, row = at::kInteractiveTop + 1;
  EXPECT_TRUE(ShowsAt(*done, col, row + 9, std::string(60, ' ')));
  EXPECT_TRUE(ShowsAt(*done, col + 7, row + 7, std::string(15, ' ')));
  EXPECT_TRUE(ShowsAt(*done, col + 69, row + 7, std::string(9, ' ')));
  EXPECT_TRUE(ShowsAt(*done, col, row + 12, " Matched   record merge count = 0"));
}

// The second LM358 finds the one appended a moment before, since matching also covers records
// added during this merge: 2 + 3 = 5. Hence one unmatched and one matched record in the counts.
// Item 8 remains because resequencing is declined.
TEST(MergeCombine, ANewPartNumberTwiceIsAppendedOnceWithBothQuantities) {
  MaintenanceRun run;
  run.h.LoadSlot(1, "SAMPLE.DAT", 5, kMergee);
  run.h.WriteDataFile("MORE.DAT", 5, {Line(8, "LM358", 2), Line(9, "LM358", 3)});
  run.h.con.Type("more\r2\r n\r");
  ASSERT_TRUE(run.MergeInto(1));
  EXPECT_EQ(run.Records(run.Slot(1).list), (Records{"1 SN74LS00 2", "2 NE555 1", "8 LM358 5"}));
  const Screen* box = run.ReadShowing(" MERGE COMPLETION ");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(ShowsAt(*box, at::kResultsCol, at::kResultsTop + 3, " Unmatched record merge count = 1"));
  EXPECT_TRUE(ShowsAt(*box, at::kResultsCol, at::kResultsTop + 4, " Matched records' quantities  = 1"));
}

// The search stops at the first record with the part number: item 1 goes from 1 to 6, while item
// 3, the same part, keeps its 1.
TEST(MergeCombine, TheFirstOfRepeatedMergeeRecordsTakesTheQuantity) {
  MaintenanceRun run;
  run.h.LoadSlot(1, "SAMPLE.DAT", 5, {Line(1, "NE555", 1), Line(2, "LM358", 1), Line(3, "NE555", 1)});
  run.h.WriteDataFile("MORE.DAT", 5, {Line(1, "NE555", 5)});
  run.h.con.Type("more\r2\r \r");
  ASSERT_TRUE(run.MergeInto(1));
  EXPECT_EQ(run.Records(run.Slot(1).list), (Records{"1 NE555 6", "2 LM358 1", "3 NE555 1"}));
}

// Quantities are 16-bit signed. 30000 + 5000 is 35000, above 32767, so that record is appended
// whole instead of being added. The next one, 30000 + 100, fits and goes to the first NE555, not
// to the line just appended.
TEST(MergeCombine, AQuantityThatWouldPass32767IsAppendedAsItsOwnLine) {
  MaintenanceRun run;
  run.h.LoadSlot(1, "SAMPLE.DAT", 5, {Line(1, "NE555", 30000)});
  run.h.WriteDataFile("MORE.DAT", 5, {Line(1, "NE555", 5000), Line(2, "NE555", 100)});
  run.h.con.Type("more\r2\r n\r");
  ASSERT_TRUE(run.MergeInto(1));
  EXPECT_EQ(run.Records(run.Slot(1).list), (Records{"1 NE555 30100", "1 NE555 5000"}));
  EXPECT_TRUE(run.Slot(1).isChanged);
}

// Part numbers are compared byte by byte: abc differs from ABC, and a NUL differs from a blank.
// Neither Merger record matches, so both are appended to the two already there.
TEST(MergeMatching, AllFifteenCharactersCountAsStored) {
  MaintenanceRun run;
  run.h.LoadSlot(1, "SAMPLE.DAT", 5, {Line(1, "ABC", 1), Line(2, "XYZ", 1)});
  run.h.WriteDataFile("MORE.DAT", 5, {Line(1, "abc", 2), Line(2, "XYZ", 3)});
  // The second Merger part number ends in NUL bytes where the Mergee has blanks.
  {
    // Opening for both input and output keeps the existing contents; output alone would empty the
    // file. The block closes the stream, so the byte is on disk before the merge reads it.
    std::fstream f(run.h.dir.File("MORE.DAT"), std::ios::in | std::ios::out | std::ios::binary);
    // Skips two blocks of 65 bytes, the header and the first record, then the 2-byte item number
    // and the three letters XYZ. That lands on byte 135, the first blank after the letters.
    f.seekp(2 * 65 + 2 + 3);
    f.write("\0", 1);
  }
  run.h.con.Type("more\r1\r n\r");
  ASSERT_TRUE(run.MergeInto(1));
  // The size is asserted first because the next line indexes the third record.
  ASSERT_EQ(run.Records(run.Slot(1).list).size(), 4u);
  EXPECT_EQ(run.Records(run.Slot(1).list)[2], "1 abc 2");
}

// The typed name is that of the file loaded in slot 2. With the file removed, its record can only
// come from that slot's list, and the slot must keep its record and its unchanged state
// afterwards.
TEST(MergeOtherSlot, TheOtherSlotsRecordsAreTakenFromMemory) {
  MaintenanceRun run;
  run.h.LoadSlot(1, "SAMPLE.DAT", 5, kMergee);
  run.h.LoadSlot(2, "SECOND.DAT", 5, {Line(4, "LM7805", 3)});
  std::remove(run.h.dir.File("SECOND.DAT").c_str());  // what is on disk does not count
  run.h.con.Type("second\r1\r n\r");
  ASSERT_TRUE(run.MergeInto(1));
  EXPECT_EQ(run.Records(run.Slot(1).list), (Records{"1 SN74LS00 2", "2 NE555 1", "4 LM7805 3"}));
  EXPECT_EQ(run.Records(run.Slot(2).list), (Records{"4 LM7805 3"}));
  EXPECT_FALSE(run.Slot(2).isChanged);
}

// Every case is refused before the mode menu, so the script holds no mode number. The names
// without an extension get .DAT, and each box is checked at its own column because the boxes
// differ in width and place.
TEST(MergeRefusals, EachBadMergerIsToldAndTheNameAskedAgain) {
  struct Case {
    const char* name;
    std::string typed;
    std::function<void(MaintenanceRun&)> prepare;
    std::vector<std::pair<int, std::string>> rows;  // screen row and text at column `col`
    int col;
  };
  const Case cases[] = {
      {"the Mergee itself", "sample", [](MaintenanceRun&) {},
       {{at::kOwnFileTop + 2, " specified input file cannot"}, {at::kOwnFileTop + 3, "    be written to itself"}},
       at::kOwnFileCol},
      {"an empty other slot", "second",
       [](MaintenanceRun& r) { r.h.LoadSlot(2, "SECOND.DAT", 5, {}); },
       {{at::kEmptyTop + 2, " specified input"}, {at::kEmptyTop + 3, "   file is empty"}}, at::kEmptyCol},
      {"a file of zero bytes", "zero", [](MaintenanceRun& r) { std::ofstream(r.h.dir.File("ZERO.DAT")); },
       {{at::kEmptyTop + 2, " specified input"}}, at::kEmptyCol},
      {"a header alone", "head", [](MaintenanceRun& r) { r.h.WriteDataFile("HEAD.DAT", 5, {}); },
       {{at::kEmptyTop + 2, " specified input"}}, at::kEmptyCol},
      {"a DataBase", "base.bse", [](MaintenanceRun& r) { r.h.WriteDataBase("BASE.BSE", {Line(1, "X", 0)}); },
       {{10, " Error reading DataBase file"}, {11, " - cannot use this file for input"}}, 23},
      {"an unrecognized file",
       "notes", [](MaintenanceRun& r) { std::ofstream(r.h.dir.File("NOTES.DAT")) << std::string(200, 'x'); },
       {{10, " Error reading unrecognized file"}, {11, " - cannot use this file for input"}}, 23},
      {"a missing file", "none", [](MaintenanceRun&) {}, {{10, " Input file not found"}}, 30},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    MaintenanceRun run;
    run.h.LoadSlot(1, "SAMPLE.DAT", 5, kMergee);
    t.prepare(run);
    run.h.con.Type(t.typed + "\r \r");  // the name, a key for the box, leave the prompt
    ASSERT_TRUE(run.MergeInto(1));
    const Screen* box = run.ReadShowing("Hit any key...");
    ASSERT_NE(box, nullptr);
    for (const auto& [row, text] : t.rows) EXPECT_TRUE(ShowsAt(*box, t.col, row, text));
    // The prompt is back after the box.
    EXPECT_NE(run.ReadShowing(" MERGER FILE PROMPT ", run.h.con.snapshots.size() - 1), nullptr);
    EXPECT_EQ(run.Records(run.Slot(1).list), (Records{"1 SN74LS00 2", "2 NE555 1"}));
    EXPECT_FALSE(run.Slot(1).isChanged);
  }
}

// Slot 2 is the target, so the prompt has to name that slot's file. The blank closes the help, ab
// is typed and thrown away by the first Esc, and the second Esc leaves. The screen examined is the
// first one, before F1.
TEST(MergerPrompt, ShowsTheReminderTheMergeeAndTheDefaultExtension) {
  MaintenanceRun run;
  run.h.LoadSlot(2, "SAMPLE.DAT", 5, kMergee);
  run.h.con.Ext(key::kF1);
  run.h.con.Type(" ab");
  run.h.con.Key(key::kEsc);  // Esc after typing asks again
  run.h.con.Key(key::kEsc);  // Esc on the empty line leaves
  ASSERT_TRUE(run.MergeInto(2));  // every key was read: the first Esc did not leave
  ASSERT_FALSE(run.h.con.snapshots.empty());
  const Screen& s = run.h.con.snapshots.front();
  const int col = at::kPromptCol;
  EXPECT_TRUE(ShowsAt(s, col, at::kPromptTop + 2, std::string(19, ' ') + "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF      \xDA"));
  EXPECT_TRUE(ShowsAt(s, col, at::kPromptTop + 3, "        Reminder:  \xB3MERGER\xB3 ---> \xB3MERGEE\xB3"));
  EXPECT_TRUE(ShowsAt(s, col, at::kPromptTop + 5, "          (Press F1 for more information)"));
  EXPECT_TRUE(ShowsAt(s, col, at::kPromptTop + 8, " C:\\SAMPLE.DAT (Mergee)."));
  EXPECT_EQ(AttrAt(s, col + 1, at::kPromptTop + 8) & 0x0F, 14);
  // Column offset 1 is the first letter of the path, in yellow; offset 15 is the opening bracket
  // of (Mergee), in white, just past the 13 characters of the path and a blank.
  EXPECT_EQ(AttrAt(s, col + 15, at::kPromptTop + 8) & 0x0F, 15);
  EXPECT_TRUE(ShowsAt(s, col, at::kPromptTop + 12, " file extension is .DAT.  To exit, press <Enter>."));
  EXPECT_EQ(AttrAt(s, col + 19, at::kPromptTop + 12) & 0x0F, 14);
  EXPECT_TRUE(ShowsAt(s, col, at::kPromptTop + 14, " >"));
  EXPECT_NE(run.ReadShowing(" HELP! "), nullptr);
}

// The 7 is refused with a bell and the menu stays. F1 opens the help, the blank closes it, and Esc
// then ends the whole action: no further key is scripted for the file prompt.
TEST(MergeModeMenu, RefusesOtherAnswersShowsHelpAndLeavesOnEsc) {
  MaintenanceRun run;
  run.h.LoadSlot(1, "SAMPLE.DAT", 5, kMergee);
  run.h.WriteDataFile("MORE.DAT", 5, {Line(1, "LM358", 1)});
  run.h.con.Type("more\r7\r");
  run.h.con.Ext(key::kF1);
  run.h.con.Type(" ");
  run.h.con.Key(key::kEsc);
  ASSERT_TRUE(run.MergeInto(1));
  const Screen* menu = run.ReadShowing(" MERGE MODE MENU ");
  ASSERT_NE(menu, nullptr);
  const int col = at::kModeCol;
  EXPECT_TRUE(ShowsAt(*menu, col, at::kModeTop + 2, " [1] : AUTOMATIC MERGE"));
  EXPECT_TRUE(ShowsAt(*menu, col, at::kModeTop + 3, " [2] : AUTOMATIC MERGE with auto quantity-combine"));
  EXPECT_TRUE(ShowsAt(*menu, col, at::kModeTop + 4, " [3] : SEMI-AUTOMATIC MERGE"));
  EXPECT_EQ(AttrAt(*menu, col + 1, at::kModeTop + 2), 0x5A);  // light green on magenta
  EXPECT_TRUE(ShowsAt(*menu, col, at::kModeTop + 6, "       Press F1 for Help"));
  EXPECT_TRUE(ShowsAt(*menu, col, at::kModeTop + 8, "  Merge Mode? "));
  // A bell is recognised by its 1000 Hz tone. Exactly one is expected, for the 7; neither F1 nor
  // Esc may ring.
  int bells = 0;
  for (const ToneStep& t : run.h.con.tones) bells += t.hz == 1000;
  EXPECT_EQ(bells, 1);
  EXPECT_NE(run.ReadShowing(" HELP! "), nullptr);
  // Without a results window no mode was started, which agrees with the Mergee's records being as
  // they were loaded.
  EXPECT_EQ(run.ReadShowing(" DATAFILE MERGE RESULTS "), nullptr);
  EXPECT_EQ(run.Records(run.Slot(1).list), (Records{"1 SN74LS00 2", "2 NE555 1"}));
}

}  // namespace
}  // namespace vlt::test
