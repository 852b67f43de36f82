// Copies between a table's current record and value objects or detached record-definition
// objects.
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/field/field_list.h"
#include "records/definitions/fields_base_object.h"
#include "records/definitions/record_definition.h"
#include "records/values/base_value_object.h"
#include "support/table_fixture.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

// A value class of the sample layout, with a property the table lacks.
struct TSampleValue : TBaseValueObject {
  // Only declared here, because the definition needs the property table below, which in turn needs
  // the finished struct for its member pointers.
  static const ValueClass& Class();
  TSampleValue() : TBaseValueObject(Class()) {}
  int32_t RecordId = 0;
  String Code;
  double Amount = 0;
  int32_t TheDate = 0;
  String Missing;
};

// Property names are matched to the table's field names. Missing has no field there, so both
// directions of the copy must pass over it without failing.
constexpr ValueProperty kSampleValues[] = {
    {u"_ReadFromDB", PropertyKind::kBoolean, &TBaseValueObject::ReadFromDBMember},
    {u"_Deleted", PropertyKind::kBoolean, &TBaseValueObject::DeletedMember},
    {u"RecordId", PropertyKind::kInteger, &ValueMember<TSampleValue, &TSampleValue::RecordId>},
    {u"Code", PropertyKind::kText, &ValueMember<TSampleValue, &TSampleValue::Code>},
    {u"Amount", PropertyKind::kFloat, &ValueMember<TSampleValue, &TSampleValue::Amount>},
    {u"TheDate", PropertyKind::kInteger, &ValueMember<TSampleValue, &TSampleValue::TheDate>},
    {u"Missing", PropertyKind::kText, &ValueMember<TSampleValue, &TSampleValue::Missing>}};

const ValueClass& TSampleValue::Class() {
  // A local static is built on first use, so the constructor can pass Class() to its base whatever
  // the order of other static objects.
  static const ValueClass kClass{u"TSampleValue", u"", u"", kSampleValues, &NewValueObject<TSampleValue>};
  return kClass;
}

class ValueCopy : public ::testing::Test {
 protected:
  ValueCopy() {
    db.SetDirectory(dir.File(u""));
    db.SetTableDefPath(dir.File(u""));
    db.SetConnected(true);
    test::CreateSampleTable(dir.File(u""), u"SAMPLE.DAT",
                            {{1, "ONE", 3, 1.5, 0x07E80229}, {2, "TWO", 4, 2.5, 0}});
    table = new TvqTable(&db);
    table->SetTableName(u"SAMPLE.DAT");
    table->Open();
  }
  // Disconnects before the members go. They are destroyed in reverse order, so the database is
  // gone before the directory that holds its files.
  ~ValueCopy() override { db.SetConnected(false); }
  test::TempDir dir;
  TvqDatabase db;
  TvqTable* table;  // the database frees it
};

TEST_F(ValueCopy, ARecordGoesIntoAValueObjectAndBackByName) {
  TSampleValue values;
  table->First();
  // The cast picks the AssignFields overload for value objects. The detached-object test casts to
  // TvqFieldList to reach the other one.
  table->AssignFields(static_cast<PublishedPropertyList&>(values));
  EXPECT_EQ(values.Table(), table);
  EXPECT_TRUE(values.ReadFromDB());
  EXPECT_EQ(values.RecordId, 1);
  EXPECT_EQ(values.Code, u"ONE");
  EXPECT_EQ(values.Amount, 1.5);
  EXPECT_EQ(values.TheDate, 0x07E80229);  // the packed date as it is
  values.SetProperty(values.PropertyIndex(u"RecordId"), Variant::Integer(77));
  values.SetProperty(values.PropertyIndex(u"Code"), Variant::Str(u"NEW"));
  // A text that is no number must throw without touching the member. The 1.5 read back from the
  // table further down proves that it was kept.
  EXPECT_ANY_THROW(values.SetProperty(values.PropertyIndex(u"Amount"),
                                      Variant::Str(u"not a number")));  // stays 1.5
  table->Last();
  // The copy fills the record being edited, so a new one is opened first and its fields start
  // empty.
  table->Insert();
  table->AssignFromValueObject(values);
  // RecordId is never copied in.
  EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), 0);
  EXPECT_EQ(table->vqFieldByName(u"Code")->GetAsString(), u"NEW");
  EXPECT_EQ(table->vqFieldByName(u"Amount")->GetAsFloat(), 1.5);
  // Drops the unfinished record, so the file keeps its two rows.
  table->Cancel();
}

TEST_F(ValueCopy, ADetachedObjectIsFilledOnceAndReusedByLaterCopies) {
  // The slots of the detached object follow this order: 0 is RecordId, 1 is Code and 2 is Unknown,
  // a name the table does not have.
  static constexpr std::u16string_view fields[] = {u"RecordId", u"Code", u"Unknown"};
  const RecordDefinition definition{u"SampleObject", u"SAMPLE", {}, LeadingGroup::kNone,
                                    fields, false, {}};
  TFieldsBaseObject detached(definition);
  table->First();
  table->AssignFields(static_cast<TvqFieldList&>(detached));
  // Three names are defined but only two fields could be made, and the slot of the unknown one
  // stays null. A caller has to check a slot before using it.
  ASSERT_EQ(detached.Count(), 2);
  TvqField* code = detached.Slot(1);
  ASSERT_NE(code, nullptr);
  EXPECT_NE(code, table->vqFieldByName(u"Code"));  // a copy, not the table's field
  EXPECT_EQ(code->GetAsString(), u"ONE");
  EXPECT_EQ(detached.Slot(2), nullptr);
  table->Last();
  table->AssignFields(static_cast<TvqFieldList&>(detached));
  // The second copy writes into the field objects made by the first, so a pointer such as code
  // stays valid and shows the new record's value, here TWO after ONE.
  EXPECT_EQ(detached.Slot(1), code);
  EXPECT_EQ(code->GetAsString(), u"TWO");
  EXPECT_EQ(detached.Slot(0)->GetAsInteger(), 2);
}

}  // namespace
}  // namespace brennic
