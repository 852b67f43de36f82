// The head's line counters and the line's fixed number: a new head starts at 1, each inserted line
// takes the head's next number and raises it, deletes lower only "LineCounter", and fixed numbers
// are never reused.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "records/base/head_line_fillers.h"
#include "records/head_line_tables.h"

namespace brennic::test {
namespace {

using HeadLineCounters = HeadLineTest;

// The 14-byte filler keeps HeadType, the 10-byte one its reserved bytes.
TEST_F(HeadLineCounters, ANewHeadStartsAtOneAndKeepsTheOtherFillerBytes) {
  for (HeadLayout layout : {HeadLayout::Filler14, HeadLayout::Filler10}) {
    SCOPED_TRACE(static_cast<int>(layout));
    CreateHeadTable(Dir(), layout, {});
    TestHead* head = OpenHead(layout);
    // Plants 9 as the next number, together with recognisable values in the other bytes. Insert
    // has to replace the 9 with 1 after this handler has run and leave the rest alone.
    head->OnNewRecord = [layout](DataSetCore& ds) {
      TvqField& filler = *static_cast<TestHead&>(ds).FixedFiller();
      if (layout == HeadLayout::Filler14) {
        SetAsHeadFixedFiller(filler, {77, 9, {1, 2, 3, 4, 5, 6}});
      } else {
        SetAsHeadFixedSmallFiller(filler, {9, {1, 2, 3, 4, 5, 6}});
      }
    };
    head->Insert();
    const TvqField& filler = *head->FixedFiller();
    EXPECT_EQ(HeadLineNextSeqNumber(filler), 1u);
    if (layout == HeadLayout::Filler14) {
      const TvqHeadFixedFillerRec rec = GetAsHeadFixedFiller(filler);
      EXPECT_EQ(rec.HeadType, 77);
      // Index 5 is the last of the six reserved bytes, so a write running over the end of the
      // counter or clearing the tail would show here.
      EXPECT_EQ(rec.FixedFiller[5], 6);
    } else {
      EXPECT_EQ(GetAsHeadFixedSmallFiller(filler).FixedFiller[5], 6);
    }
    // Ends the insert without writing, as only the buffer of the new head is of interest.
    head->Cancel();
  }
}

// One pairing of a head layout with its line layout, and the counter expected after three inserts
// and one delete.
struct CounterCase {
  HeadLayout head;
  LineLayout lines;
  int32_t counterAfter;  // 0: the head has no "LineCounter"
};

class HeadLineCounterCases : public HeadLineTest,
                             public ::testing::WithParamInterface<CounterCase> {};

// With the 14-byte filler the head goes from next number 1 and counter 0 to 4 and 3 after A, B and
// C. Deleting B gives 4 and 2, so D takes 4 and not the freed 2, and the next number becomes 5.
TEST_P(HeadLineCounterCases, ThreeLinesInsertedAndTheSecondDeleted) {
  const CounterCase& c = GetParam();
  CreateHeadTable(Dir(), c.head, {{5, 1, 0, "H"}});
  CreateLineTable(Dir(), c.lines, {});
  TestHead* head = OpenHead(c.head);
  TestLines* lines = OpenLines(c.lines);
  head->ActiveDetail(lines);
  for (const char16_t* name : {u"A", u"B", u"C"}) AddLine(*lines, name);
  // Walks to the second line explicitly, since the last insert leaves the table on C.
  lines->First();
  lines->Next();
  ASSERT_EQ(lines->Name(), u"B");
  lines->Delete();
  EXPECT_EQ(StoredHeads(c.head), (std::vector<StoredHead>{{5, 4, c.counterAfter, "H"}}));
  AddLine(*lines, u"D");
  EXPECT_EQ(StoredLines(c.lines),
            (std::vector<StoredLine>{{5, 1, "A"}, {5, 3, "C"}, {5, 4, "D"}}));
  EXPECT_EQ(head->NextLine(), 5u);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HeadLineCounterCases,
    ::testing::Values(CounterCase{HeadLayout::Filler14, LineLayout::Filler27, 2},
                      CounterCase{HeadLayout::Filler10, LineLayout::Filler26, 0}),
    [](const ::testing::TestParamInfo<CounterCase>& info) {
      // The head layout alone is enough for a unique test name, because each one occurs in a
      // single case.
      return info.param.head == HeadLayout::Filler14 ? "Filler14" : "Filler10";
    });

TEST_F(HeadLineCounters, ALineTakesTheHeadsNextNumberAndItsId) {
  // The head says 7 although the line file is empty, which separates a number taken from the head
  // from one counted over the lines.
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{3, 7, 6, "H"}});
  CreateLineTable(Dir(), LineLayout::Filler27, {});
  TestHead* head = OpenHead();
  TestLines* lines = OpenLines();
  head->ActiveDetail(lines);
  lines->Insert();
  // Both values are already set by Insert, before the line is posted. After Post the stored head
  // has moved from 7 and 6 to 8 and 7.
  EXPECT_EQ(lines->HeadId()->GetAsInteger(), 3);
  EXPECT_EQ(lines->FixedNumber(), 7u);
  lines->SetName(u"L");
  lines->Post();
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{3, 8, 7, "H"}}));
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{3, 7, "L"}}));
}

// An edit leaves the counters alone but still writes the head.
TEST_F(HeadLineCounters, AnEditedLinePostsTheHeadWithItsCountersUnchanged) {
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{3, 2, 1, "H"}});
  CreateLineTable(Dir(), LineLayout::Filler27, {{3, 1, 1, "L"}});
  TestHead* head = OpenHead();
  TestLines* lines = OpenLines();
  head->ActiveDetail(lines);
  int headPosts = 0;
  // Counts the writes, because a head stored with unchanged counters looks the same as one that
  // was not written.
  head->AfterPost = [&](DataSetCore&) { ++headPosts; };
  lines->Edit();
  lines->SetName(u"M");
  lines->Post();
  EXPECT_EQ(headPosts, 1);
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{3, 2, 1, "H"}}));
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{3, 1, "M"}}));
}

// CanDeleteLineSeperatly: the head is not involved; SkipRefreshHead: the line is free.
TEST_F(HeadLineCounters, LinesThatLeaveTheHeadAlone) {
  CreateHeadTable(Dir(), HeadLayout::Filler14, {{3, 2, 1, "H"}});
  CreateLineTable(Dir(), LineLayout::Filler27, {{3, 1, 1, "L"}});
  TestHead* head = OpenHead();
  TestLines* lines = OpenLines();
  head->ActiveDetail(lines);
  int headPosts = 0;
  head->AfterPost = [&](DataSetCore&) { ++headPosts; };
  // An ordinary delete would lower the stored counter from 1 to 0; in this mode it has to stay at
  // 1 and the head must not be posted.
  lines->SetCanDeleteLineSeperatly(true);
  lines->Delete();
  // Must be set before Insert, which is where a line otherwise receives the head's id and next
  // number. The free line therefore keeps fixed number 0 and accepts 99, an id no head in the file
  // has.
  lines->SetSkipRefreshHead(true);
  lines->Insert();
  lines->HeadId()->SetAsInteger(99);
  lines->SetName(u"FREE");
  lines->Post();
  EXPECT_EQ(headPosts, 0);
  EXPECT_EQ(StoredHeads(), (std::vector<StoredHead>{{3, 2, 1, "H"}}));
  EXPECT_EQ(StoredLines(), (std::vector<StoredLine>{{99, 0, "FREE"}}));
}

}  // namespace
}  // namespace brennic::test
