// Line sequence numbers: where a new line's number falls between its neighbours of the same head,
// the integer sequence that runs out of room, and the head's line counter.
#include <gtest/gtest.h>

#include <cstring>

#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "platform/numbers.h"
#include "support/dictionary_fixture.h"
#include "support/table_fixture.h"

namespace brennic {

// What the ranges will set: the range marks the numbering reads.
struct TableSequenceProbe {
  static void SetRangeActive(TvqTable& table) { table.fRangeStartActive = true; }
};

namespace {

using test::ErrorOf;

// Lines: HeadId (0, 4), Seq (4, integer 4 or float 8), LineType, Name. Key 0: HeadId, Seq;
// key 1: Seq alone.
struct Line {
  int32_t head;
  double seq;
};

class LineTable : public TvqTable {
 public:
  LineTable(TvqDatabase* db, int32_t seqIndex) : TvqTable(db) { SetSeqNumberIndexNumber(seqIndex); }
  TRecordBuffer Buffer() const { return ActiveBuffer(); }
};

class TableSequence : public test::TableTest {
 protected:
  // Each call makes a file of its own.
  void CreateLines(bool floatSeq, const std::vector<Line>& lines) {
    fFile = u"LINES" + IntToStr(++fFiles) + u".DAT";
    const int16_t seqSize = floatSeq ? 8 : 4;
    const int16_t after = static_cast<int16_t>(4 + seqSize);
    fFloat = floatSeq;
    fSize = static_cast<uint16_t>(after + 4 + 11);
    std::vector<TTableFieldDefRec> fields = {
        test::TabRecord(u"HeadId", 1004, 0, 4),
        test::TabRecord(u"Seq", floatSeq ? 1011 : 1004, 4, seqSize),
        test::TabRecord(u"LineType", 1004, after, 4),
        test::TabRecord(u"Name", 1018, static_cast<int16_t>(after + 4), 11)};
    const uint8_t seqType = floatSeq ? engine::kTypeFloat : engine::kTypeInteger;
    test::FileSpecBuilder spec;
    spec.recordLength = fSize;
    spec.keys = {{test::SegmentSpec{1, 4, engine::kKeyModifiable, engine::kTypeInteger},
                  test::SegmentSpec{5, static_cast<uint16_t>(seqSize), engine::kKeyModifiable, seqType}},
                 {test::SegmentSpec{5, static_cast<uint16_t>(seqSize),
                                    engine::kKeyModifiable | engine::kKeyDuplicates, seqType}}};
    test::CreateTableFiles(Dir(), fFile, fields, spec);
    std::vector<test::RecordBytes> records;
    for (const Line& l : lines) {
      test::RecordBytes r(fSize, 0);
      std::memcpy(&r[0], &l.head, 4);
      if (floatSeq) {
        std::memcpy(&r[4], &l.seq, 8);
      } else {
        const int32_t seq = static_cast<int32_t>(l.seq);
        std::memcpy(&r[4], &seq, 4);
      }
      records.push_back(r);
    }
    if (!records.empty()) test::InsertRecords(Dir() + fFile, records);
  }
  std::unique_ptr<LineTable> OpenLines(int32_t seqIndex = 0) {
    auto table = std::make_unique<LineTable>(&db, seqIndex);
    table->SetTableName(fFile);
    table->Open();
    return table;
  }
  // The number a new line of head gets; the table stays as it was.
  double NumberFor(LineTable& table, int32_t head, bool append, double given = 0) {
    table.Insert();
    table.vqFieldByName(u"HeadId")->SetAsInteger(head);
    if (given != 0) table.vqFieldByName(u"Seq")->SetAsFloat(given);
    table.AssignSequenceNumber(table.Buffer(), append);
    const double number = table.vqFieldByName(u"Seq")->GetAsFloat();
    table.Cancel();
    return number;
  }
  bool fFloat = false;
  uint16_t fSize = 0;
  String fFile;
  int fFiles = 0;
};

TEST_F(TableSequence, NewLinesFallBetweenTheirNeighboursOfTheSameHead) {
  struct Case {
    const char* label;
    int32_t head;
    bool floatSeq;
    bool append;
    double given;
    double expected;
  };
  // Head 2 has lines 20000 and 22000; head 1 and head 3 lie around it.
  const Case cases[] = {
      {"a float head's first line", 9, true, false, 0, 100},
      {"program code appends a tenth of the step", 2, false, false, 0, 22000 + 2000},
      {"program code appends a tenth of the float step", 2, true, false, 0, 22000 + 10},
      {"the caller's append takes a whole step", 2, false, true, 0, 22000 + 20000},
      {"the caller's float append", 2, true, true, 0, 22000 + 100},
      {"a given number is kept", 2, false, true, 777, 777},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CreateLines(c.floatSeq, {{1, 90000}, {2, 20000}, {2, 22000}, {3, 5}});
    auto table = OpenLines();
    EXPECT_EQ(NumberFor(*table, c.head, c.append, c.given), c.expected);
  }
}

TEST_F(TableSequence, TheFirstLineOfAHeadIsHalfAStep) {
  for (bool floatSeq : {false, true}) {
    CreateLines(floatSeq, {{1, 90000}});
    auto table = OpenLines();
    EXPECT_EQ(NumberFor(*table, 2, false), floatSeq ? 100 : 20000);
    EXPECT_EQ(NumberFor(*table, 2, true), floatSeq ? 100 : 20000);
  }
}

TEST_F(TableSequence, ASingleFieldSequenceIndexHasNoNeighbours) {
  CreateLines(false, {{1, 20000}, {1, 22000}});
  auto table = OpenLines(1);
  EXPECT_EQ(NumberFor(*table, 1, true), 20000);
}

// Insert before the current line of a browsed head (controls enabled, range active).
double InsertBefore(LineTable& table, int32_t head, double seq) {
  table.EnableControls();
  TableSequenceProbe::SetRangeActive(table);
  EXPECT_TRUE(table.Findkey({Variant::Integer(head), Variant::Double(seq)}));
  TableSequenceProbe::SetRangeActive(table);  // Findkey ends any range
  table.Insert();
  table.vqFieldByName(u"HeadId")->SetAsInteger(head);
  table.AssignSequenceNumber(table.Buffer(), false);
  const double number = table.vqFieldByName(u"Seq")->GetAsFloat();
  table.Cancel();
  return number;
}

TEST_F(TableSequence, InsertingBeforeALineTakesTheMidpointToTheLineAbove) {
  CreateLines(false, {{2, 22000}, {2, 42000}, {3, 1}});
  auto table = OpenLines();
  EXPECT_EQ(InsertBefore(*table, 2, 42000), 32000);
  EXPECT_EQ(InsertBefore(*table, 2, 22000), 11000);
}

TEST_F(TableSequence, IntegerNeighboursFiveAndSixLeaveNoRoom) {
  CreateLines(false, {{2, 5}, {2, 6}});
  auto table = OpenLines();
  const auto [number, message] = ErrorOf([&] { InsertBefore(*table, 2, 6); });
  EXPECT_EQ(number, 10018);
  EXPECT_NE(message.find(u"No room for newline in table \"LINES1.DAT\". Try to insert it elsewhere."),
            String::npos)
      << ToUtf8(message);
}

TEST_F(TableSequence, FloatNumbersHalveTheGapWithoutEnd) {
  CreateLines(true, {{2, 5}, {2, 5.0000001}});
  auto table = OpenLines();
  const double number = InsertBefore(*table, 2, 5.0000001);
  EXPECT_GT(number, 5);
  EXPECT_LT(number, 5.0000001);
}

// Heads: RecordId, FixedFiller (the 14-byte head filler).
TEST_F(TableSequence, TheHeadCounterStartsAtOneAndOnlyHeadsHaveOne) {
  test::FileSpecBuilder spec;
  spec.recordLength = 18;
  spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
  test::CreateTableFiles(Dir(), u"HEADS.DAT",
                         {test::TabRecord(u"RecordId", 1004, 0, 4),
                          test::TabRecord(u"FixedFiller", 1006, 4, 14)},
                         spec);
  auto heads = NewTable(u"HEADS.DAT");
  heads->Open();
  heads->Insert();
  EXPECT_EQ(heads->NextUniqHeadLineNumber(), 1u);
  EXPECT_EQ(GetAsHeadFixedFiller(*heads->vqFieldByName(u"FixedFiller")).LineNextSeqNumber, 2u);
  EXPECT_EQ(heads->NextUniqHeadLineNumber(), 2u);
  heads->Cancel();
  CreateSample(1);
  auto other = NewTable();
  other->Open();
  other->Insert();
  EXPECT_EQ(other->NextUniqHeadLineNumber(), 0u);
}

}  // namespace
}  // namespace brennic
