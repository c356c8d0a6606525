// Merging without a screen: the record loop in each mode (the semi-automatic
// one answered by its hook), into a DataFile that holds records, into an empty
// one and into the DataBase, with the counts it returns and what FinishMerge
// says follows (the file marked, the resequencing asked, done or left out).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/merge.h"
#include "engine_drive.h"

namespace vlt::test {
namespace {

// Only the item, part and quantity vary between records; the other values are fixed so that they
// play no part in the results.
ChipLine Chip(int16_t item, const std::string& part, int16_t qty) {
  return {item, part, "TI", qty, 5, 5, 1, 2, 14};
}

// The list as "item part qty" texts, part numbers without their padding.
std::vector<std::string> Lines(const RecordList& list) {
  std::vector<std::string> out;
  for (const RecordNode* n = list.head; n != nullptr; n = n->next) {
    std::string part = PartNumber(*n);
    // For a part of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    part.erase(part.find_last_not_of(' ') + 1);
    out.push_back(std::to_string(ItemNumber(*n)) + " " + part + " " + std::to_string(Quantity(*n)));
    // Stops at the tail whatever its next pointer holds, so links past the end of the list are not
    // followed.
    if (n == list.tail) break;
  }
  return out;
}

// Attempted covers the Merger's records whether or not they match. A match that is left out adds
// to none of the other three counts.
void ExpectCounts(const MergeCounts& n, int64_t attempted, int64_t unmatched,
                  int64_t matchedMerged, int64_t matchedQuantities) {
  EXPECT_EQ(n.attempted, attempted);
  EXPECT_EQ(n.unmatched, unmatched);
  EXPECT_EQ(n.matchedMerged, matchedMerged);
  EXPECT_EQ(n.matchedQuantities, matchedQuantities);
}

// The Mergee holds A and B; the Merger brings B again, C twice (the second finds the
// first, appended in the same merge), a lower-case b, which is no match, and D.
const std::vector<ChipLine> kMergee = {Chip(1, "A", 1), Chip(2, "B", 2)};
const std::vector<ChipLine> kMerger = {Chip(7, "B", 5), Chip(8, "C", 3), Chip(9, "C", 4),
                                       Chip(10, "b", 6), Chip(11, "D", 1)};

// In mode 1, B and the second C are left out, so C, b and D make 3 unmatched. In mode 2 the same
// two matches add their quantities instead, B 2 + 5 = 7 and C 3 + 4 = 7, which gives 3 unmatched
// and 2 matched quantities. Appended records keep the Merger's item numbers, hence the jump from 2
// to 8.
TEST(MergeLists, AutomaticModesIntoADataFileThatHoldsRecords) {
  struct Case {
    const char* name;
    MergeMode mode;
    std::vector<std::string> after;
    int64_t unmatched, matchedQuantities;
  };
  const Case cases[] = {
      {"mode 1: matches left out", MergeMode::Automatic,
       {"1 A 1", "2 B 2", "8 C 3", "10 b 6", "11 D 1"}, 3, 0},
      {"mode 2: matched quantities added", MergeMode::Combine,
       {"1 A 1", "2 B 7", "8 C 7", "10 b 6", "11 D 1"}, 3, 2},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EngineDrive f;
    f.Load(Slot::First, "MERGEE.DAT", 5, kMergee);
    FileState& mergee = f.data.File(Slot::First);
    const RecordList merger = ListOf(FileKind::DataFile, kMerger);
    std::vector<int64_t> attemptedSeen;
    MergeHooks hooks;
    // Called once for each Merger record with the counts before and after it, so attempted must
    // rise by exactly one each time.
    hooks.merged = [&](const MergeCounts& before, const MergeCounts& now, bool stopped) {
      EXPECT_EQ(now.attempted, before.attempted + 1);
      EXPECT_FALSE(stopped);
      attemptedSeen.push_back(now.attempted);
    };
    const MergeResult r = MergeRecords(mergee.list, merger, t.mode, hooks);
    ExpectCounts(r.counts, 5, t.unmatched, 0, t.matchedQuantities);
    EXPECT_EQ(attemptedSeen, (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Lines(mergee.list), t.after);
    EXPECT_EQ(Lines(merger).size(), kMerger.size());  // the Merger is not changed

    // MergeRecords was given the bare list and cannot mark the file. FinishMerge does that from
    // the counts; the false says that the file held records before the merge.
    const MergeFollowUp next = FinishMerge(mergee, r.counts, false);
    EXPECT_TRUE(next.recordsMerged);
    // New lines were added behind existing ones, so their item numbers may be out of sequence and
    // the user is asked.
    EXPECT_EQ(next.resequence, Resequencing::Ask);
    EXPECT_TRUE(mergee.isChanged);
  }
}

TEST(MergeLists, AMergerOfKnownPartsMergesNothingOrOnlyItsQuantities) {
  for (MergeMode mode : {MergeMode::Automatic, MergeMode::Combine}) {
    const bool combine = mode == MergeMode::Combine;
    SCOPED_TRACE(combine ? "mode 2" : "mode 1");
    EngineDrive f;
    f.Load(Slot::First, "MERGEE.DAT", 5, kMergee);
    FileState& mergee = f.data.File(Slot::First);
    // B reaches 2 + 30000 = 30002, which still fits a 16-bit quantity, so it is combined rather
    // than appended.
    const RecordList merger = ListOf(FileKind::DataFile, {Chip(5, "A", 3), Chip(6, "B", 30000)});
    const MergeResult r = MergeRecords(mergee.list, merger, mode);
    ExpectCounts(r.counts, 2, 0, 0, combine ? 2 : 0);
    const std::vector<std::string> after =
        combine ? std::vector<std::string>{"1 A 4", "2 B 30002"} : std::vector<std::string>{"1 A 1", "2 B 2"};
    EXPECT_EQ(Lines(mergee.list), after);
    const MergeFollowUp next = FinishMerge(mergee, r.counts, false);
    // Combined quantities alone do not count as merged records. No line was added, so there is
    // nothing to resequence, but the file is still marked as changed in mode 2.
    EXPECT_FALSE(next.recordsMerged);
    EXPECT_EQ(next.quantitiesCombined, combine);
    EXPECT_EQ(next.resequence, Resequencing::None);
    EXPECT_EQ(mergee.isChanged, combine);
  }
}

// 32000 + 1000 = 33000 exceeds 32767, the largest 16-bit quantity. The record then keeps its own
// line and is counted as unmatched, not as a matched quantity.
TEST(MergeLists, ACombinedQuantityThatWouldWrapIsAppendedAsItsOwnLine) {
  RecordList mergee = ListOf(FileKind::DataFile, {Chip(1, "A", 32000)});
  const RecordList merger = ListOf(FileKind::DataFile, {Chip(2, "A", 1000)});
  const MergeResult r = MergeRecords(mergee, merger, MergeMode::Combine);
  ExpectCounts(r.counts, 1, 1, 0, 0);
  EXPECT_EQ(Lines(mergee), (std::vector<std::string>{"1 A 32000", "2 A 1000"}));
}

TEST(MergeLists, SemiAutomaticAsksAtEachMatchUntilSwitched) {
  RecordList mergee = ListOf(FileKind::DataFile, {Chip(1, "A", 1), Chip(2, "B", 1), Chip(3, "C", 1)});
  const RecordList merger = ListOf(FileKind::DataFile,
                                   {Chip(4, "A", 2), Chip(5, "N", 2), Chip(6, "B", 2), Chip(7, "C", 2),
                                    Chip(8, "M", 2)});
  std::vector<std::string> asked;
  // One answer for each question expected: A is appended despite its match, and B switches the
  // rest of the merge to automatic.
  const MatchAnswer answers[] = {MatchAnswer::Append, MatchAnswer::SwitchToAutomatic};
  MergeHooks hooks;
  hooks.atMatch = [&](const RecordNode& m, const RecordNode& r) {
    EXPECT_EQ(PartNumber(m), PartNumber(r));
    asked.push_back(PartNumber(r).substr(0, 1));
    // The part was pushed just before, so the first question reads answers[0]. A change that
    // causes more questions needs more answers here.
    return answers[asked.size() - 1];
  };
  const MergeResult r = MergeRecords(mergee, merger, MergeMode::SemiAutomatic, hooks);
  EXPECT_EQ(asked, (std::vector<std::string>{"A", "B"}));  // C comes after the switch
  EXPECT_TRUE(r.switched);
  // N and M are the 2 unmatched, and A is the 1 match merged. B and C match under the automatic
  // mode and are left out.
  ExpectCounts(r.counts, 5, 2, 1, 0);  // B taken again after the switch, counted once
  EXPECT_EQ(Lines(mergee),
            (std::vector<std::string>{"1 A 1", "2 B 1", "3 C 1", "4 A 2", "5 N 2", "8 M 2"}));
}

TEST(MergeLists, IntoAnEmptyFileTheBlankRecordIsReplacedAndResequencingFollows) {
  struct Case {
    const char* name;
    FileKind kind;
    std::vector<ChipLine> merger;
    Resequencing follows;
  };
  const Case cases[] = {
      {"DataFile", FileKind::DataFile, {Chip(5, "A", 1), Chip(9, "B", 1)}, Resequencing::Always},
      {"DataFile, a part twice", FileKind::DataFile, {Chip(5, "A", 1), Chip(9, "A", 1)},
       Resequencing::AfterNotice},
      // The DataBase keeps the Merger's item numbers unless a part number repeats.
      {"DataBase", FileKind::DataBase, {Chip(5, "A", 0), Chip(9, "B", 0)}, Resequencing::None},
      {"DataBase, a part twice", FileKind::DataBase, {Chip(5, "A", 0), Chip(9, "A", 0)},
       Resequencing::AfterNotice},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    FileState file;
    file.list = CreateEmptyList(t.kind);
    // Kept from before the merge, because FinishMerge needs the earlier state and clears isEmpty
    // itself.
    const bool wasEmpty = file.isEmpty;
    ASSERT_TRUE(wasEmpty);
    const RecordList merger = ListOf(t.kind, t.merger);
    const MergeResult r = MergeRecords(file.list, merger, MergeMode::Automatic);
    // The rows that expect a notice are those with a repeated part. The second A matches the
    // first, just appended, and is left out, so one record remains instead of two.
    const int64_t distinct = t.follows == Resequencing::AfterNotice ? 1 : 2;
    ExpectCounts(r.counts, 2, distinct, 0, 0);
    EXPECT_EQ(CountNodes(file.list), distinct);
    // The head is the Merger's first record with its own number 5: the BlankRecord is gone, and
    // merging itself does not renumber.
    EXPECT_EQ(ItemNumber(*file.list.head), 5);
    const MergeFollowUp next = FinishMerge(file, r.counts, wasEmpty);
    EXPECT_TRUE(next.recordsMerged);
    // A DataFile that was empty is resequenced in either case, with a notice if a part was left
    // out. The DataBase needs it only in the latter case.
    EXPECT_EQ(next.resequence, t.follows);
    EXPECT_TRUE(file.isChanged);
    EXPECT_FALSE(file.isEmpty);
  }
}

TEST(MergeLists, IntoADataBaseThatHoldsRecordsUnmatchedPartsAreAppended) {
  FileState db;
  db.list = ListOf(FileKind::DataBase, {Chip(1, "74HC00", 0), Chip(2, "LM324", 0)});
  // The list was assigned directly, so the flag has to be set by hand to agree with it.
  db.isEmpty = false;
  const RecordList merger =
      ListOf(FileKind::DataBase, {Chip(1, "LM324", 0), Chip(2, "NE555", 0), Chip(3, "74HC00", 0)});
  const MergeResult r = MergeRecords(db.list, merger, MergeMode::Automatic);
  // LM324 and 74HC00 match by part number although their item numbers and order differ, leaving
  // NE555 as the one record appended.
  ExpectCounts(r.counts, 3, 1, 0, 0);
  // The part number comes back padded, so only its first five characters are compared.
  EXPECT_EQ(PartNumber(*db.list.tail).substr(0, 5), "NE555");
  EXPECT_EQ(CountNodes(db.list), 3);
  const MergeFollowUp next = FinishMerge(db, r.counts, false);
  // A DataBase that already held records leads to the question, unlike the empty one above, which
  // kept the Merger's numbers without asking.
  EXPECT_EQ(next.resequence, Resequencing::Ask);
  EXPECT_TRUE(db.isChanged);
}

}  // namespace
}  // namespace vlt::test
