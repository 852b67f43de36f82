// Record-definition objects on their own: what the constructor reads from the class's declaring
// properties, and the buffer fields a free-standing object gets from a table definition.
#include "records/definitions/fields_base_object.h"

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/object_fields_from_table_def.h"
#include "records/definitions/generated/gl_records.h"
#include "records/definitions/record_definition.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using test::TabRecord;
using test::ViewRecord;

// The position in this array is the number Slot() takes: Number is 0, Name is 1 and Missing is 2.
// No record of the test's table definition is called Missing, so its slot stays null.
constexpr std::u16string_view kCustomerFields[] = {u"Number", u"Name", u"Missing"};
const RecordDefinition kCustomer{u"CustomerObject",
                                 u"ARCUST",
                                 u"FILLER_SIZE_12",
                                 LeadingGroup::kNone,
                                 kCustomerFields,
                                 true,
                                 {}};
// The counterpart without declaring properties: no table name, no filler, and false where
// kCustomer has true, so looking up the end field gives -1 instead of a slot.
const RecordDefinition kNoTable{u"NoTableObject", u"",   u"", LeadingGroup::kNone,
                                kCustomerFields,  false, {}};

TEST(FieldsBaseObject, TheDeclaringPropertiesGiveTableNameAndFiller) {
  TFieldsBaseObject customer(kCustomer);
  EXPECT_EQ(customer.PhysicalTableName(), u"ARCUST");
  EXPECT_EQ(customer.FillerSize(), 12);
  EXPECT_EQ(customer.Count(), 0);
  EXPECT_FALSE(customer.IsObjLink());
  // The end field sits one past the three listed names, whose slots are 0 to 2. The upper-case
  // spelling shows that the lookup ignores letter case.
  EXPECT_EQ(customer.PublishedFieldSlot(u"DONOTUSEENDFIELD"), 3);

  TFieldsBaseObject none(kNoTable);
  EXPECT_EQ(none.PhysicalTableName(), u"");
  EXPECT_EQ(none.FillerSize(), 0);
  EXPECT_EQ(none.PublishedFieldSlot(u"DoNotUseEndField"), -1);

  GLAccountObject account;
  EXPECT_EQ(account.PhysicalTableName(), u"GLACCNTS");
  EXPECT_EQ(account.FillerSize(), 262);
}

class FreeStanding : public ::testing::Test {
 protected:
  void SetUp() override {
    database.SetTableDefPath(dir.Path());
    // The definition has to be in the folder before a test calls CreateFields, which reads it from
    // the path set above.
    WriteCustomers(true);
    test::WriteVieFile(dir.File(u"ARCUST.VIE"), {ViewRecord(u"Nafn", 4, 41, 0, 77)});
  }
  // Overwrites the same file on each call. NUMBER stays at offset 45 (4 + 41) even when Name is
  // left out, so a test can tell an offset read from the record from one summed over the fields
  // present.
  void WriteCustomers(bool withName) {
    std::vector<TTableFieldDefRec> records{TabRecord(u"RecordId", 1004, 0, 4)};
    if (withName) records.push_back(TabRecord(u"Name", 1018, 4, 41));
    records.push_back(TabRecord(u"NUMBER", 1004, 45, 4, 3));
    test::WriteTabFile(dir.File(u"ARCUST.TAB"), records);
  }
  test::TempDir dir;
  TvqDatabase database;
};

TEST_F(FreeStanding, OwnsABufferFieldForEveryMemberTheDefinitionHas) {
  TFieldsBaseObject customer(kCustomer);
  customer.CreateFields(&database);
  ASSERT_EQ(customer.Count(), 2);  // RecordId is no member
  TvqField* name = customer.Slot(1);
  ASSERT_NE(name, nullptr);
  // Slot() counts in the class's order and Fields() in the file's order: Name is slot 1 but field
  // 0, because its record comes before NUMBER.
  EXPECT_EQ(customer.Fields(0), name);  // in the definition's order
  EXPECT_EQ(name->InternalFieldKind(), ifkBuffer);
  EXPECT_EQ(name->GetDataSize(), 41);
  EXPECT_EQ(name->InternalDataType(), 1018);
  EXPECT_EQ(name->RecOffset(), 4);
  // The label and the language id 77 come from the view file, whose record carries the same offset
  // 4 and size 41 as Name.
  EXPECT_EQ(name->DisplayLabel(), u"Nafn");
  EXPECT_EQ(name->FieldCodeLanguageId, 77);
  EXPECT_TRUE(name->Visible());
  EXPECT_TRUE(name->Active());
  TvqField* number = customer.Slot(0);
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->FieldName(), u"NUMBER");  // the definition's spelling
  EXPECT_EQ(number->ComboKey(), 3);
  EXPECT_EQ(customer.Slot(2), nullptr);

  // No table is open here, so both values can only travel through the object's own buffer.
  name->SetAsString(u"Jón");
  number->SetAsInteger(42);
  EXPECT_EQ(name->GetAsString(), u"Jón");
  EXPECT_EQ(number->GetAsInteger(), 42);
}

TEST_F(FreeStanding, CreatingAgainReplacesTheFieldsAndEmptiesMembersNoLongerDefined) {
  TFieldsBaseObject customer(kCustomer);
  customer.CreateFields(&database);
  // Changes the file between the two calls, so the second result is right only if CreateFields
  // reads the definition again and drops the old Name field.
  WriteCustomers(false);
  customer.CreateFields(&database);
  EXPECT_EQ(customer.Count(), 1);
  EXPECT_EQ(customer.Slot(1), nullptr);
  ASSERT_NE(customer.Slot(0), nullptr);
  EXPECT_EQ(customer.Slot(0)->RecOffset(), 45);
}

TEST_F(FreeStanding, TheTableNameCountsUpToItsFirstDot) {
  TFieldsBaseObject customer(kCustomer);
  // Cutting at the first dot leaves ARCUST, which has a definition in the folder. Cutting at the
  // last one would leave ARCUST.DAT, which has none.
  CreateObjectFieldsFromTableDef(customer, u"ARCUST.DAT.OLD", &database);
  EXPECT_EQ(customer.Count(), 2);
}

TEST_F(FreeStanding, FailsWithoutADatabaseOrATableName) {
  struct Case {
    const RecordDefinition* definition;
    TvqDatabase* database;
    int32_t error;
    String text;
  };
  // The cases are built inside the test because the second text contains the temporary folder's
  // path. With an empty table name the file looked for is just the extension.
  for (const Case& c :
       {Case{&kCustomer, nullptr, kErrNoDatabase, u"No database for table \"ARCUST\"."},
        Case{&kNoTable, &database, kErrTableDef,
             u"Tabledef file not exists \"" + dir.File(u".TAB") + u"\""}}) {
    TFieldsBaseObject object(*c.definition);
    try {
      object.CreateFields(c.database);
      // Records the failure without leaving the block, so the count below is still checked.
      ADD_FAILURE() << "no error";
    } catch (const EvqDatabaseError& e) {
      EXPECT_EQ(e.ErrorNumber(), c.error);
      EXPECT_TRUE(e.Message().ends_with(c.text)) << ToUtf8(e.Message());
    }
    // A refused creation must leave the object without any fields.
    EXPECT_EQ(object.Count(), 0);
  }
}

}  // namespace
}  // namespace brennic
