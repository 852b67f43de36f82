// Line sequence numbers: where a new line's number falls between its neighbours of the same head,
// the integer sequence that runs out of room, and the head's line counter.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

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
  static void SetCurrSeqValue(TvqTable& table, double value) { table.fCurrSeqValue = value; }
};

namespace {

using test::ErrorOf;

// Lines: HeadId (0, 4), Seq (4, integer 4 or float 8), LineType, Name. Key 0: HeadId, Seq;
// key 1: Seq alone; key 2: Name.
struct Line {
  int32_t head;
  double seq;
  int32_t lineType = 0;
  const char* name = "";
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
                                    engine::kKeyModifiable | engine::kKeyDuplicates, seqType}},
                 {test::SegmentSpec{static_cast<uint16_t>(after + 5), 11,
                                    engine::kKeyModifiable | engine::kKeyDuplicates,
                                    engine::kTypeZString}}};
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
      std::memcpy(&r[after], &l.lineType, 4);
      std::memcpy(&r[after + 4], l.name, std::strlen(l.name));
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

// A search that finds nothing leaves as the current sequence value that of the record at or
// below the key it stopped at (0 when there is none), so a new line numbers from there.
TEST_F(TableSequence, ASearchWithoutARecordTakesTheSequenceValueBelowItsKey) {
  struct Case {
    const char* label;
    std::function<void(LineTable&)> before, miss;
    double expected;
  };
  const Case cases[] = {
      {"a key that is not found", [](LineTable&) {},
       [](LineTable& t) { EXPECT_FALSE(t.Findkey({Variant::Integer(2), Variant::Integer(30000)})); },
       22000},
      {"a key below every record", [](LineTable&) {},
       [](LineTable& t) { EXPECT_FALSE(t.Findkey({Variant::Integer(1), Variant::Integer(1)})); }, 0},
      {"a text too long for the key",
       [](LineTable& t) {
         t.SetIndexNumber(2);
         t.First();  // "A": the key buffer holds it
       },
       [](LineTable& t) { EXPECT_FALSE(t.Findkey({Variant::Str(u"ABCDEFGHIJKLMN")})); }, 5},
      {"nothing at or after the nearest key", [](LineTable&) {},
       [](LineTable& t) { EXPECT_FALSE(t.FindNearest({Variant::Integer(9)}, true)); }, 5},
      {"a locate without a match", [](LineTable& t) { t.First(); },
       [](LineTable& t) { EXPECT_FALSE(t.Locate(u"HeadId", {Variant::Integer(9)})); }, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CreateLines(false, {{2, 20000, 0, "B"}, {2, 22000, 0, "C"}, {3, 5, 0, "A"}});
    auto table = OpenLines();
    c.before(*table);
    TableSequenceProbe::SetCurrSeqValue(*table, -1);
    c.miss(*table);
    EXPECT_EQ(table->CurrSeqValue(), c.expected);
  }
}

// A line class that may renumber, and what it heard of each renumbered line.
class RenumberingLines : public LineTable {
 public:
  using LineTable::LineTable;
  std::vector<std::pair<double, double>> renumbered;  // old, new

 protected:
  bool CanRenumberLines() const override { return true; }
  void DoLineRenumbered(TRecordBuffer, double oldSequence, double newSequence) override {
    renumbered.emplace_back(oldSequence, newSequence);
  }
};

// The head's lines above the insertion point end 20000 apart below a new top; a run of lines
// with a LineType moves with the plain line under it by one shift and keeps its inner spacing.
TEST_F(TableSequence, RenumberingSpreadsTheLinesAboveTheInsertionPoint) {
  CreateLines(false, {{1, 7}, {2, 5}, {2, 6}, {2, 7, 1}, {2, 8, 1}, {2, 9}, {3, 1}});
  auto table = std::make_unique<RenumberingLines>(&db, 0);
  table->SetTableName(fFile);
  table->Open();
  ASSERT_TRUE(table->Findkey({Variant::Integer(2), Variant::Integer(6)}));
  table->DoRenumberLines(5);
  EXPECT_EQ(table->renumbered, (std::vector<std::pair<double, double>>{
                                   {9, 100009}, {8, 80009}, {7, 80008}, {6, 80007}}));
  EXPECT_EQ(table->CurrSeqValue(), 80007);
  auto reader = OpenLines();
  std::vector<std::pair<int32_t, double>> stored;
  for (reader->First(); !reader->Eof(); reader->Next()) {
    stored.emplace_back(reader->vqFieldByName(u"HeadId")->GetAsInteger(),
                        reader->vqFieldByName(u"Seq")->GetAsFloat());
  }
  EXPECT_EQ(stored, (std::vector<std::pair<int32_t, double>>{
                        {1, 7}, {2, 5}, {2, 80007}, {2, 80008}, {2, 80009}, {2, 100009}, {3, 1}}));
}

// Integer neighbours without room: a class that may renumber moves the lines above and numbers
// the new line in the gap that opened.
TEST_F(TableSequence, NoRoomRenumbersWhenTheClassAllowsIt) {
  CreateLines(false, {{2, 5}, {2, 6}});
  auto table = std::make_unique<RenumberingLines>(&db, 0);
  table->SetTableName(fFile);
  table->Open();
  EXPECT_EQ(InsertBefore(*table, 2, 6), 20006);
  EXPECT_TRUE(table->SeqNumberNeedRefresh());
  EXPECT_EQ(table->renumbered, (std::vector<std::pair<double, double>>{{6, 40006}}));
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
  // A browsed head is edited and posted: the counter reaches the file.
  std::vector<test::RecordBytes> stored = {test::RecordBytes(18, 0)};
  stored[0][0] = 1;
  test::InsertRecords(Dir() + u"HEADS.DAT", stored);
  heads->First();
  EXPECT_EQ(heads->NextUniqHeadLineNumber(), 1u);
  EXPECT_EQ(heads->NextUniqHeadLineNumber(), 2u);
  EXPECT_EQ(heads->State(), dsBrowse);
  auto reader = NewTable(u"HEADS.DAT");
  reader->Open();
  reader->First();
  EXPECT_EQ(GetAsHeadFixedFiller(*reader->vqFieldByName(u"FixedFiller")).LineNextSeqNumber, 3u);
  CreateSample(1);
  auto other = NewTable();
  other->Open();
  other->Insert();
  EXPECT_EQ(other->NextUniqHeadLineNumber(), 0u);
}

}  // namespace
}  // namespace brennic
