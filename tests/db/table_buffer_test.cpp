// The record buffer of a table: field data of data and calculated fields, read-only fields in
// edit, the calculated extras (date parts, running balances) and default records of new rows.
#include <gtest/gtest.h>

#include <cstring>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "foundation/packed_dates.h"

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
  table.SetFieldData(extra, value);
  std::vector<uint8_t> read(4, 0);
  EXPECT_TRUE(table.GetFieldData(extra, read));
  EXPECT_EQ(read, value);
  table.SetFieldData(extra, std::vector<uint8_t>(3, 1));
  EXPECT_FALSE(table.GetFieldData(extra, read));
}

TEST_F(TableBuffer, DataFieldsInEditTakeOnlyValuesOfTheirSize) {
  CreateSample(2);
  auto table = NewTable();
  table->Open();
  TvqField* code = table->vqFieldByName(u"Code");
  table->Edit();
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
  EXPECT_EQ(table->State(), dsEdit);
  std::vector<uint8_t> other(11, 0);
  std::memcpy(other.data(), "OTHER", 5);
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
  EXPECT_EQ(message.substr(message.size() - 12), u"\nDataConvert");
}

TEST_F(TableBuffer, DatePartsAndRunningBalances) {
  const uint32_t march1 = PackDateRec(2026, 3, 1), march9 = PackDateRec(2026, 3, 9),
                 nov2 = PackDateRec(2026, 11, 2);
  test::CreateSampleTable(Dir(), u"SAMPLE.DAT",
                          {{1, "A", 0, 10, march1}, {2, "B", 0, 5, march9}, {3, "C", 0, 1, nov2}});
  auto table = NewTable();
  table->SetYearMonthFields(true);
  table->SetBoolProp(tbpUseBalanceFields, true);
  table->Open();
  table->SetADateField(table->vqFieldByName(u"TheDate"));
  auto text = [&](const char16_t* name) { return table->FieldByName(name)->GetAsString(); };
  auto number = [&](const char16_t* name) { return table->FieldByName(name)->GetAsFloat(); };
  table->BeginCalcBalance(table->vqFieldByName(u"Amount"), table->vqFieldByName(u"TheDate"), 1, 100);
  struct Expected {
    const char16_t* yearMonth;
    double year, month;
  } walk[] = {{u"2026  3", 110, 10}, {u"2026  3", 115, 15}, {u"2026 11", 116, 1}};
  table->First();
  for (const Expected& e : walk) {
    EXPECT_EQ(text(u"YearYear"), u"2026");
    EXPECT_EQ(text(u"YearMonth"), e.yearMonth);
    EXPECT_DOUBLE_EQ(number(u"Balanceyear"), e.year);
    EXPECT_DOUBLE_EQ(number(u"Balancemonth"), e.month);
    table->Next();
  }
  table->EndCalcBalance();
  table->First();
  EXPECT_EQ(text(u"Bal_month"), u"03");
  EXPECT_EQ(text(u"Bal_year"), u"2026");
  table->Last();
  EXPECT_EQ(text(u"Bal_month"), u"11");
  EXPECT_DOUBLE_EQ(number(u"Balanceyear"), 116);
}

TEST_F(TableBuffer, ADefaultRecordKeepsItsValuesButNotTheFixedOrUniqueKeyFields) {
  CreateSample(1);
  db.OnInitRecord = [](int32_t, int32_t size, uint8_t* buffer) {
    const test::RecordBytes record = test::SampleRecord({5, "DEF", 3, 9.5, 0});
    std::memcpy(buffer, record.data(), std::min<size_t>(record.size(), size));
    return true;
  };
  auto table = NewTable();
  table->SetTableID(12);
  table->SetBoolProp(tbpUseDefaultRec, true);
  table->Open();
  table->Insert();
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 0);
  EXPECT_EQ(table->vqFieldByName(u"Code")->GetAsString(), u"DEF");
  EXPECT_EQ(table->vqFieldByName(u"Grp")->GetAsInteger(), 3);
  EXPECT_DOUBLE_EQ(table->vqFieldByName(u"Amount")->GetAsFloat(), 9.5);
  EXPECT_FALSE(table->Modified());
  table->Cancel();
}

}  // namespace
}  // namespace brennic
