// The record buffer of a table: field data of data and calculated fields, read-only fields in
// edit, the calculated extras (date parts, running balances) and default records of new rows.
#include <gtest/gtest.h>

#include <cstring>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "foundation/packed_dates.h"
#include "foundation/time_stamp.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

using test::ErrorOf;
using test::SampleRow;

class TableBuffer : public test::TableTest {};

// A table class with one calculated field of its own.
class WithExtra : public TvqTable {
 public:
  using TvqTable::TvqTable;

 protected:
  // The four bytes given here are the size that values passed to SetFieldData are measured against
  // in the test below.
  void DoCreateCalcFields() override { AddLookupField(u"Extra", ftInteger, 4); }
};

TEST_F(TableBuffer, ACalculatedFieldIsNullUntilGivenAValueOfItsOwnSize) {
  CreateSample(2);
  WithExtra table(&db);
  table.SetTableName(u"SAMPLE.DAT");
  table.Open();
  TField* extra = table.FindField(u"Extra");
  ASSERT_NE(extra, nullptr);
  std::vector<uint8_t> value(4, 0);
  EXPECT_FALSE(table.GetFieldData(extra, value));
  const int32_t seven = 7;
  std::memcpy(value.data(), &seven, 4);
  // The table is only browsing here: a calculated field takes a value without Edit.
  table.SetFieldData(extra, value);
  std::vector<uint8_t> read(4, 0);
  EXPECT_TRUE(table.GetFieldData(extra, read));
  EXPECT_EQ(read, value);
  // A value of the wrong size is not ignored. It makes the field null again, so the 7 stored
  // before is gone.
  table.SetFieldData(extra, std::vector<uint8_t>(3, 1));
  EXPECT_FALSE(table.GetFieldData(extra, read));
}

TEST_F(TableBuffer, ACalculatedFieldTypedInAnEditMarksItselfAndWhenAskedTheRecord) {
  CreateSample(2);
  WithExtra table(&db);
  table.SetTableName(u"SAMPLE.DAT");
  table.Open();
  // FindField gives a plain TField, while Modified and RecordModifiedOnChange are reached through
  // TvqField, so the cast relies on the calculated field being one.
  auto* extra = static_cast<TvqField*>(table.FindField(u"Extra"));
  extra->SetAsInteger(5);  // browsing: no change to report
  EXPECT_FALSE(extra->Modified());
  table.Edit();
  extra->SetAsInteger(6);
  EXPECT_TRUE(extra->Modified());
  // With RecordModifiedOnChange left as it was, the change marks the field alone and the record
  // still counts as unmodified.
  EXPECT_FALSE(table.Modified());
  // Ends the first edit, so that the marks checked after the next Edit come from the value 7 and
  // not from the 6.
  table.Cancel();
  extra->RecordModifiedOnChange = true;
  table.Edit();
  extra->SetAsInteger(7);
  EXPECT_TRUE(extra->Modified());
  EXPECT_TRUE(table.Modified());
  table.Cancel();
}

TEST_F(TableBuffer, DataFieldsInEditTakeOnlyValuesOfTheirSize) {
  CreateSample(2);
  auto table = NewTable();
  table->Open();
  TvqField* code = table->vqFieldByName(u"Code");
  table->Edit();
  // Three bytes do not fit the field, and its text becomes empty instead of "xxx" or the old code.
  // The edit goes on, and the Cancel below brings the stored text back.
  table->SetFieldData(code, std::vector<uint8_t>(3, 'x'));
  EXPECT_EQ(code->GetAsString(), u"");
  table->SetFieldData(code, std::vector<uint8_t>(11, 0));
  table->Cancel();
  EXPECT_EQ(code->GetAsString(), u"C00001");
}

TEST_F(TableBuffer, AReadOnlyFieldInEditRefusesOnlyAnotherText) {
  CreateSample(2);
  auto table = NewTable();
  table->Open();
  TvqField* code = table->vqFieldByName(u"Code");
  code->SetReadOnly(true);
  table->Edit();
  code->SetAsString(u"c00001");  // the same text, letter case aside
  // Still being in edit shows that the text was accepted, because a refusal puts the table back to
  // browse, as the end of this test shows.
  EXPECT_EQ(table->State(), dsEdit);
  std::vector<uint8_t> other(11, 0);
  std::memcpy(other.data(), "OTHER", 5);
  // The buffer holds "c00001" from the accepted change by now, so that spelling is quoted in the
  // message beside the refused "OTHER". The refusal also ends the edit, which returns the code to
  // the stored "C00001".
  const auto [number, message] = ErrorOf([&] { table->SetFieldData(code, other); });
  EXPECT_EQ(number, -1);
  EXPECT_NE(message.find(u"Gildi fyrir: \"OTHER\""), String::npos) << ToUtf8(message);
  EXPECT_NE(message.find(u"Gildi eftir: \"c00001\""), String::npos) << ToUtf8(message);
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(code->GetAsString(), u"C00001");
}

TEST_F(TableBuffer, DataConvertIsNeverSupported) {
  CreateSample(0);
  auto table = NewTable();
  const auto [number, message] = ErrorOf([&] { table->DataConvert(); });
  EXPECT_EQ(number, 10013);
  // The last 12 characters are the line break and the 11 letters of the method name. A message
  // shorter than that would make the subtraction wrap and substr throw.
  EXPECT_EQ(message.substr(message.size() - 12), u"\nDataConvert");
}

TEST_F(TableBuffer, DatePartsAndRunningBalances) {
  const uint32_t march1 = PackDateRec(2026, 3, 1), march9 = PackDateRec(2026, 3, 9),
                 nov2 = PackDateRec(2026, 11, 2);
  test::CreateSampleTable(Dir(), u"SAMPLE.DAT",
                          {{1, "A", 0, 10, march1}, {2, "B", 0, 5, march9}, {3, "C", 0, 1, nov2}});
  auto table = NewTable();
  // Both options are set before Open, and the fields they bring are looked up by name once the
  // table is open. SetADateField has to wait until after Open because it needs the field object.
  table->SetYearMonthFields(true);
  table->SetBoolProp(tbpUseBalanceFields, true);
  table->Open();
  table->SetADateField(table->vqFieldByName(u"TheDate"));
  auto text = [&](const char16_t* name) { return table->FieldByName(name)->GetAsString(); };
  auto number = [&](const char16_t* name) { return table->FieldByName(name)->GetAsFloat(); };
  table->BeginCalcBalance(table->vqFieldByName(u"Amount"), table->vqFieldByName(u"TheDate"), 1, 100);
  struct Expected {
    const char16_t* yearMonth;
    // The opening 100 enters the year balance only: 100 + 10 = 110, then 115, then 116. The month
    // balance starts from zero and begins again in November, giving 10, 15 and 1.
    double year, month;
  } walk[] = {{u"2026  3", 110, 10}, {u"2026  3", 115, 15}, {u"2026 11", 116, 1}};
  table->First();
  // The balances are built up along the way, so the rows are walked forward once from the first,
  // and the texts and numbers are read before moving on.
  for (const Expected& e : walk) {
    EXPECT_EQ(text(u"YearYear"), u"2026");
    EXPECT_EQ(text(u"YearMonth"), e.yearMonth);
    EXPECT_DOUBLE_EQ(number(u"Balanceyear"), e.year);
    EXPECT_DOUBLE_EQ(number(u"Balancemonth"), e.month);
    table->Next();
  }
  table->EndCalcBalance();
  table->First();
  // Bal_month pads the month with a zero, "03", whereas YearMonth pads it with a space, "2026  3".
  EXPECT_EQ(text(u"Bal_month"), u"03");
  EXPECT_EQ(text(u"Bal_year"), u"2026");
  table->Last();
  EXPECT_EQ(text(u"Bal_month"), u"11");
  // The balance of the last row is still readable after EndCalcBalance and a jump straight to that
  // row.
  EXPECT_DOUBLE_EQ(number(u"Balanceyear"), 116);
}

TEST_F(TableBuffer, ADefaultRecordKeepsItsValuesButNotTheFixedOrUniqueKeyFields) {
  CreateSample(1);
  db.OnInitRecord = [](int32_t, int32_t size, uint8_t* buffer) {
    const test::RecordBytes record = test::SampleRecord({5, "DEF", 3, 9.5, 0});
    // The smaller of the two sizes is copied, which keeps the handler from writing past the buffer
    // or reading past the sample record.
    std::memcpy(buffer, record.data(), std::min<size_t>(record.size(), size));
    return true;
  };
  auto table = NewTable();
  table->SetTableID(12);
  table->SetBoolProp(tbpUseDefaultRec, true);
  table->Open();
  table->Insert();
  // The handler offered 5, but RecordId has to come out as 0, while Code, Grp and Amount keep
  // their default values. Filling in the defaults does not count as a change, so Modified stays
  // false.
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 0);
  EXPECT_EQ(table->vqFieldByName(u"Code")->GetAsString(), u"DEF");
  EXPECT_EQ(table->vqFieldByName(u"Grp")->GetAsInteger(), 3);
  EXPECT_DOUBLE_EQ(table->vqFieldByName(u"Amount")->GetAsFloat(), 9.5);
  EXPECT_FALSE(table->Modified());
  table->Cancel();
}

TEST_F(TableBuffer, ComboValuesListTheValueTextsInValueOrder) {
  CreateSample(1);
  auto table = NewTable();
  table->Open();
  TvqField* grp = table->vqFieldByName(u"Grp");
  // Without a combo key there is no list at all, rather than an empty one.
  EXPECT_EQ(table->ComboValues(*grp), nullptr);
  grp->SetComboKey(45);
  const auto values = table->ComboValues(*grp);
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->Lines(), (std::vector<String>{u"Engin", u"Að hluta", u"Að fullu", u"Sleppa"}));
}

// A record with every fixed field and a filler of the given size behind them.
struct FixedRecord {
  // The end of RecordModified, 80 + 8. The fields before it lie without gaps, and each text field
  // of 21 bytes is a length byte followed by 20 characters.
  static constexpr int16_t kFillerAt = 88;
  static std::vector<TTableFieldDefRec> Fields(int16_t fillerSize) {
    using test::TabRecord;
    return {TabRecord(u"RecordId", 1004, 0, 4),        TabRecord(u"LineCounter", 1004, 4, 4),
            TabRecord(u"InUse", 1000, 8, 1),           TabRecord(u"InUseBy", 1017, 9, 21),
            TabRecord(u"RecordCreator", 1017, 30, 21), TabRecord(u"RecordCreated", 1026, 51, 8),
            TabRecord(u"RecordModifier", 1017, 59, 21), TabRecord(u"RecordModified", 1026, 80, 8),
            TabRecord(u"FixedFiller", 1006, kFillerAt, fillerSize)};
  }
  static test::RecordBytes Bytes(int16_t fillerSize) {
    test::RecordBytes r(kFillerAt + fillerSize, 0);
    const int32_t id = 7, counter = 3;
    std::memcpy(&r[0], &id, 4);
    std::memcpy(&r[4], &counter, 4);
    r[8] = 1;
    // Writes the length byte and the characters with no check against the field's 20, so a longer
    // text runs on into the field behind it.
    auto text = [&](size_t at, const char* value) {
      r[at] = static_cast<uint8_t>(std::strlen(value));
      std::memcpy(&r[at + 1], value, std::strlen(value));
    };
    text(9, "ANNA");
    text(30, "A very long creator name");  // 24 characters: 20 are kept
    text(59, "CARL");
    const TTimeStamp created{3600000, kDateDelta + 46000}, modified{7200000, kDateDelta + 46001};
    // Has to come after the texts: the 24 characters of the creator name fill bytes 31 to 54 and
    // so spill into RecordCreated at 51. This copy overwrites the spill, while the length byte
    // keeps its 24.
    std::memcpy(&r[51], &created, 8);
    std::memcpy(&r[80], &modified, 8);
    // The bytes count up from 1, so a filler that was not restored, or was shifted, differs from
    // the expected one.
    for (int i = 0; i < fillerSize; ++i) r[kFillerAt + i] = static_cast<uint8_t>(i + 1);
    return r;
  }
};

TEST_F(TableBuffer, SavedFixedFieldsGoOnceIntoANewRecordWithTheFillerOfAKnownSize) {
  // The first five sizes are ones whose filler is restored. Size 9 is the exception: the other
  // fixed fields come back, but the filler stays at zeros.
  for (int16_t fillerSize : {40, 14, 10, 27, 26, 9}) {
    SCOPED_TRACE(fillerSize);
    // The record length depends on the filler, 88 + 40 = 128 for the first size, so each size gets
    // a table file of its own.
    const String file = u"FIX" + IntToStr(fillerSize) + u".DAT";
    test::FileSpecBuilder spec;
    spec.recordLength = static_cast<uint16_t>(FixedRecord::kFillerAt + fillerSize);
    spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
    test::CreateTableFiles(Dir(), file, FixedRecord::Fields(fillerSize), spec);
    test::InsertRecords(Dir() + file, {FixedRecord::Bytes(fillerSize)});
    auto table = NewTable(file);
    table->Open();
    table->First();
    table->ResoreFixedFields();  // nothing saved: nothing happens
    table->SaveFixedFields();
    table->Insert();
    table->ResoreFixedFields();
    auto field = [&](const char16_t* name) { return table->vqFieldByName(name); };
    EXPECT_EQ(field(u"RecordId")->GetAsInteger(), 7);
    EXPECT_EQ(field(u"LineCounter")->GetAsInteger(), 3);
    EXPECT_TRUE(field(u"InUse")->GetAsBoolean());
    EXPECT_EQ(field(u"InUseBy")->GetAsString(), u"ANNA");
    // The stored length says 24, yet reading stops at the field's 20 characters, the last of which
    // is the space before "name".
    EXPECT_EQ(field(u"RecordCreator")->GetAsString(), u"A very long creator ");
    EXPECT_EQ(field(u"RecordModifier")->GetAsString(), u"CARL");
    EXPECT_EQ(field(u"RecordCreated")->GetAsTimeStamp().Time, 3600000);
    EXPECT_EQ(field(u"RecordModified")->GetAsTimeStamp().Date, kDateDelta + 46001);
    std::vector<uint8_t> filler(fillerSize);
    table->GetFieldData(field(u"FixedFiller"), filler);
    const test::RecordBytes original = FixedRecord::Bytes(fillerSize);
    const std::vector<uint8_t> expected =
        fillerSize == 9 ? std::vector<uint8_t>(9, 0)
                        : std::vector<uint8_t>(original.begin() + FixedRecord::kFillerAt, original.end());
    EXPECT_EQ(filler, expected);
    // The restored row is dropped, not posted, so the next Insert starts from an empty record and
    // a second restore would show in RecordId.
    table->Cancel();
    table->Insert();
    table->ResoreFixedFields();  // the saved record went with the first restore
    EXPECT_EQ(field(u"RecordId")->GetAsInteger(), 0);
    table->Cancel();
  }
}

// A table class that can spoil its active record, as a failed edit of the buffer would.
class Reloading : public TvqTable {
 public:
  using TvqTable::TvqTable;
  // Clears the whole buffer of the active record and not just its field data, so the record's
  // bookmark is lost too. The table needs an active record when this is called.
  void SpoilActiveRecord() { std::memset(ActiveBuffer(), 0, DatasetRecordBufferSize()); }
};

TEST_F(TableBuffer, ReLoadRecordRestoresOnlyARecordOfASingleRead) {
  CreateSample(60);
  for (bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "batched" : "single read");
    Reloading table(&db);
    table.SetTableName(u"SAMPLE.DAT");
    // The handler is what makes the batched case differ, and it is attached before Open. The other
    // case reaches its record through a key search.
    if (batched) table.OnRecordRead = [](TvqTable&, int32_t) { return true; };
    table.Open();
    if (batched) {
      table.First();
      table.Next();
    } else {
      ASSERT_TRUE(table.Findkey({Variant::Integer(2)}));
    }
    // Taken before the buffer is cleared, since afterwards GetBookmark gives 0 until the record is
    // loaded again.
    const TvqTableBookmark mark = table.GetBookmark();
    int scrolls = 0;
    // Attached after the table has been positioned, so the count holds only what ReLoadRecord
    // itself sets off.
    table.AfterScroll = [&](DataSetCore&) { ++scrolls; };
    table.SpoilActiveRecord();
    table.ReLoadRecord();
    // In the batched case ReLoadRecord leaves the cleared buffer as it is: id 0, empty code,
    // bookmark 0 and no scroll event. After a single read, record 2 returns with its bookmark and
    // one event.
    EXPECT_EQ(table.vqFieldByName(u"RecordId")->GetAsInteger(), batched ? 0 : 2);
    EXPECT_EQ(table.vqFieldByName(u"Code")->GetAsString(), batched ? u"" : u"C00058");
    EXPECT_EQ(scrolls, batched ? 0 : 1);
    EXPECT_EQ(table.GetBookmark(), batched ? 0 : mark);
    if (!batched) {
      EXPECT_EQ(table.BookmarkField()->GetAsInteger(), static_cast<int32_t>(mark));
    }
  }
}

TEST_F(TableBuffer, TheActiveRecordCopiesWholeRecordsPastTheFields) {
  CreateSample(2);
  auto from = NewTable();
  auto to = NewTable();
  from->Open();
  to->Open();
  from->Last();
  std::vector<uint8_t> stored(from->RecFixedSize());
  ASSERT_TRUE(from->GetCurrentRecord(stored.data()));
  EXPECT_EQ(std::memcmp(from->ActiveBuffer(), stored.data(), stored.size()), 0);
  // A new row that takes the bytes of another with a new key is written as it stands.
  to->Insert();
  // The bytes go in without passing through the field objects. The new RecordId has to be set
  // after this, because the copy brings along the 2 of the source record.
  std::memcpy(to->ActiveBuffer(), stored.data(), stored.size());
  to->vqFieldByName(u"RecordId")->SetAsInteger(3);
  to->Post();
  // The row was posted through the other table object, so this one has to refresh before Last can
  // land on record 3.
  from->Refresh();
  from->Last();
  std::vector<uint8_t> written(stored.size());
  ASSERT_TRUE(from->GetCurrentRecord(written.data()));
  EXPECT_EQ(from->vqFieldByName(u"RecordId")->GetAsInteger(), 3);
  // The first four bytes are the RecordId, which went from 2 to 3 on purpose. The bytes behind it
  // must match the source exactly.
  EXPECT_EQ(std::vector<uint8_t>(written.begin() + 4, written.end()),
            std::vector<uint8_t>(stored.begin() + 4, stored.end()));
}

}  // namespace
}  // namespace brennic
