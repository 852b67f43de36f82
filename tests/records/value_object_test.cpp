// The operations of value objects: AssignValues, CopyCommonFields, RecordLocked and the
// collection; and a row's trip through a value object back into a new record.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table/table.h"
#include "ledger_fixture.h"
#include "platform/exception.h"
#include "records/values/base_value_collection.h"
#include "records/values/generated/value_objects.h"
#include "tables/ar/ar_trans_table.h"

namespace brennic {
namespace {

constexpr TTimeStamp kStampA{45296789, 739000};  // not a whole millisecond of a date-time apart
constexpr TTimeStamp kStampB{1, 700001};

// Both parts are compared exactly, so a stamp that lost precision on the way counts as different.
bool SameStamp(const TTimeStamp& a, const TTimeStamp& b) { return a.Time == b.Time && a.Date == b.Date; }

TEST(AssignValues, CopiesEveryPropertyButTheTimeStamps) {
  UserValueObject from, to;
  from.UserId = u"ANNA";
  from.Password = u"pw";
  from.WindowState = 3;
  from.ExternalCredentialsExpireDate = 45000.5;
  from.SetDeleted(true);
  from.SetReadFromDB(true);
  from.RecordCreated = kStampA;
  from.RecordModified = kStampA;
  // The target gets stamps of its own that differ from the source's. If both sides were alike or
  // empty, an unwanted copy would not show.
  to.RecordCreated = kStampB;
  to.RecordModified = kStampB;
  to.AssignValues(from);
  EXPECT_EQ(to.UserId, u"ANNA");
  EXPECT_EQ(to.Password, u"pw");
  EXPECT_EQ(to.WindowState, 3);
  EXPECT_EQ(to.ExternalCredentialsExpireDate, 45000.5);
  // The two base flags are properties as well, so they travel with the rest.
  EXPECT_TRUE(to.Deleted());
  EXPECT_TRUE(to.ReadFromDB());
  EXPECT_TRUE(SameStamp(to.RecordCreated, kStampB));
  EXPECT_TRUE(SameStamp(to.RecordModified, kStampB));
}

TEST(AssignValues, CopiesTheStampsThatAreDateTimes) {
  ActionValueObject from, to;
  // In this class the same two names hold date-times as floating-point numbers. They are copied,
  // so what keeps a stamp back is the type of the property and not its name.
  from.RecordCreated = 45000.25;
  from.RecordModified = 45001.75;
  from.Caption = u"Bóka";
  to.AssignValues(from);
  EXPECT_EQ(to.RecordCreated, 45000.25);
  EXPECT_EQ(to.RecordModified, 45001.75);
  EXPECT_EQ(to.Caption, u"Bóka");
}

TEST(AssignValues, RefusesAnotherClassAndCopiesNothing) {
  SOHeadValueObject head;
  // Both classes have a Dim1, so a copy by name would have carried the value over. The empty Dim1
  // at the end shows that the class is checked before anything is copied.
  head.Dim1 = u"D1";
  SOLineValueObject line;
  try {
    line.AssignValues(head);
    // Reached only if nothing was thrown, since the catch below would otherwise let the test pass
    // without checking a message.
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"TBaseValueObject.AssignValues must be same class");
  }
  EXPECT_EQ(line.Dim1, u"");
}

TEST(CopyCommonFields, CopiesTheStampsInTheirOwnType) {
  UserValueObject user, other;
  user.RecordId = 7;
  user.RecordCreator = u"ANNA";
  user.RecordCreated = kStampA;
  user.RecordModifier = u"BJORN";
  user.RecordModified = kStampB;
  // Set to show the limit of the copy: only the record id and the creator and modifier with their
  // stamps go across.
  user.UserId = u"not common";
  other.CopyCommonFields(user);
  EXPECT_EQ(other.RecordId, 7);
  EXPECT_EQ(other.RecordCreator, u"ANNA");
  EXPECT_EQ(other.RecordModifier, u"BJORN");
  EXPECT_TRUE(SameStamp(other.RecordCreated, kStampA));  // exact, not through a date-time
  EXPECT_TRUE(SameStamp(other.RecordModified, kStampB));
  EXPECT_EQ(other.UserId, u"");

  ActionValueObject action, copy;
  // Equality is safe to ask for although the fraction has no exact binary form, because the same
  // double is handed on without any calculation.
  action.RecordCreated = 45000.123456789;
  action.RecordModified = 45002.5;
  copy.CopyCommonFields(action);
  EXPECT_EQ(copy.RecordCreated, 45000.123456789);
  EXPECT_EQ(copy.RecordModified, 45002.5);
}

TEST(CopyCommonFields, AMissingPropertyIsPassedOn) {
  UserValueObject user;
  LoggedInHistoryLineValueObject line;  // a line: no RecordId
  // Here the target lacks the property, and in the next statement the source does. Neither
  // direction may skip it silently.
  EXPECT_THROW(line.CopyCommonFields(user), Exception);
  EXPECT_THROW(user.CopyCommonFields(line), Exception);
}

TEST(ValueCollection, AddsItemsOfItsItemClass) {
  TBaseValueCollection lines(SOLineValueObject::Class());
  EXPECT_EQ(lines.Tag(), 0);
  TBaseValueObject& first = lines.Add();
  lines.Add();
  // The reference from the first Add is still used after the second, so adding an item must not
  // move the earlier ones.
  EXPECT_NE(dynamic_cast<SOLineValueObject*>(&first), nullptr);
  EXPECT_EQ(lines.Items(1).ClassName(), u"SOLineValueObject");
  EXPECT_EQ(lines.Count(), 2);
  lines.Delete(0);
  EXPECT_EQ(lines.Count(), 1);
  // One item is left, so index 1 is now just past the end.
  EXPECT_ANY_THROW(lines.Delete(1));
}

// A customer-transaction file with two rows.
class ValueObjectOnTable : public ::testing::Test {
 protected:
  ValueObjectOnTable() {
    fixture.CreateTable(u"ARTRANS", test::FieldsOfARTransRecord({{u"JournalDate", 1022, 4},
                                                                 {u"DueDate", 1022, 4}}));
    table = new TTableARTrans();
    table->SetDatabase(&fixture.db);
    table->Open();
    for (const char16_t* customer : {u"C-1", u"C-2"}) {
      table->Insert();
      table->vqFieldByName(u"Customer")->SetAsString(customer);
      table->vqFieldByName(u"Amount")->SetAsFloat(1234.5);
      table->vqFieldByName(u"JournalDate")->SetAsDate(0x07E8021D);
      table->vqFieldByName(u"ExchAdjusted")->SetAsBoolean(true);
      table->vqFieldByName(u"Text")->SetAsString(u"Þjónusta");
      table->Post();
    }
    // Leaves the table on the C-1 row, which both tests take as their source.
    table->First();
  }
  test::LedgerFixture fixture;
  TTableARTrans* table;  // the database frees it
};

TEST_F(ValueObjectOnTable, ARowWrittenBackGivesTheSameRecord) {
  ARTransValueObject values;
  table->AssignFields(static_cast<PublishedPropertyList&>(values));
  // The transaction table keeps customer numbers right-justified.
  EXPECT_EQ(values.Customer,
            RightJustified(u"C-1", RightJustWidth(*table->vqFieldByName(u"Customer"))));
  EXPECT_EQ(values.JournalDate, 0x07E8021D);
  std::vector<decltype(table->vqFields(0)->ReadValueBytes())> original;
  // The raw bytes of every field are kept before the insert moves the table to another record.
  // Comparing bytes also catches differences that a conversion to text or number would hide.
  for (int i = 0; i < table->vqFieldCount(); ++i) original.push_back(table->vqFields(i)->ReadValueBytes());
  // Cleared so that a stamp found here afterwards can only have come from the post.
  values.RecordCreated = {};
  table->InsertFieldsValues(static_cast<PublishedPropertyList&>(values), true);
  EXPECT_EQ(values.Table(), table);
  // The post's stamps come back into the object.
  const TTimeStamp created = table->vqFieldByName(u"RecordCreated")->GetAsTimeStamp();
  EXPECT_NE(created.Date, 0);
  EXPECT_TRUE(SameStamp(values.RecordCreated, created));
  // The object still carried the id of the first row, but the new record must get one of its own.
  EXPECT_NE(table->vqFieldByName(u"RecordId")->GetAsInteger(), 1);
  for (int i = 0; i < table->vqFieldCount(); ++i) {
    const String name = table->vqFields(i)->FieldName();
    // These three belong to the new record and may differ. Every other field, the creator and
    // modifier included, must match byte for byte.
    if (name == u"RecordId" || name == u"RecordCreated" || name == u"RecordModified") continue;
    EXPECT_EQ(table->vqFields(i)->ReadValueBytes(), original[i]) << ToUtf8(name);
  }
}

TEST_F(ValueObjectOnTable, RecordLockedSeesAnotherSessionsLock) {
  ARTransValueObject free;
  // An object that was never filled from a table has no record to ask about and answers false
  // instead of failing.
  EXPECT_FALSE(free.RecordLocked());
  ARTransValueObject values;
  // Filling the object also ties it to the table and its current record, which RecordLocked needs.
  table->AssignFields(static_cast<PublishedPropertyList&>(values));
  EXPECT_FALSE(values.RecordLocked());

  // A second database object over the same directory acts as the other session, with its own table
  // and its own locks.
  TvqDatabase other;
  other.SetDirectory(fixture.db.Directory());
  other.SetTableDefPath(fixture.dir.File(u""));
  other.SetConnected(true);
  other.SetCompany(u"C1");
  auto* theirs = new TTableARTrans();
  theirs->SetDatabase(&other);
  theirs->Open();
  // Both sessions must stand on the same record, and the first row is the one the value object was
  // filled from.
  theirs->First();
  theirs->Lock(lmS_NOWAIT_LOCK);
  EXPECT_TRUE(values.RecordLocked());
  theirs->UnLock(0);
  // The answer follows the file's present state: false, true and false again for one unchanged
  // object.
  EXPECT_FALSE(values.RecordLocked());
  other.SetConnected(false);
}

}  // namespace
}  // namespace brennic
