// Field lists: lookup by name, positions, the active field list; index lists and their flags.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/field/field_list.h"
#include "fake_field_table.h"

namespace brennic {
namespace {

using ::testing::HasSubstr;

// Returns a bare pointer because a TvqFieldList takes ownership on Add, unless it is an object
// link list. The holder gives the field bytes of its own, so it needs no table.
TvqField* NewField(const String& name, int32_t fieldNo = 0, int32_t size = 4) {
  auto* field = new TvqField;
  field->SetFieldName(name);
  field->SetFieldNo(fieldNo);
  field->MakeHolder(ifkBuffer, size);
  return field;
}

// Names are matched without regard to case, and one name maps to one field, the last added. Both
// fields keep their positions in the list.
TEST(FieldList, LaterFieldOfANameWinsTheLookup) {
  TvqFieldList list;
  TvqField* first = NewField(u"Amount");
  TvqField* second = NewField(u"AMOUNT");
  list.Add(first);
  list.Add(second);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.FindField(u"amount"), second);
  EXPECT_EQ(list.FindField(u"Amount"), second);
  EXPECT_EQ(list.FieldByName(u"Missing", false), nullptr);
  try {
    // The second argument decides what a missing name does: true raises an error, false returns
    // null.
    list.FieldByName(u"Missing", true);
    FAIL();
  } catch (const EvqDatabaseError& error) {
    EXPECT_EQ(error.ErrorNumber(), kErrFieldError);
    EXPECT_THAT(ToUtf8(error.Message()), HasSubstr("Field not found Missing"));
  }
  // Deleting the winner does not bring the earlier field back into the lookup. It stays reachable
  // by position only.
  list.Delete(1);
  EXPECT_EQ(list.FindField(u"AMOUNT"), nullptr);  // the map entry went with the field
  EXPECT_EQ(list.Fields(0), first);
}

// Gives the message of a failed position lookup and checks its error number on the way. "no error"
// makes a missing exception show up in the caller's comparison.
std::string RangeMessage(const TvqFieldList& list, int index, bool active) {
  try {
    active ? list.ActiveFields(index) : list.Fields(index);
  } catch (const EvqDatabaseError& error) {
    EXPECT_EQ(error.ErrorNumber(), kErrVersionMismatch);
    return ToUtf8(error.Message());
  }
  return "no error";
}

TEST(FieldList, PositionOutsideTheListNamesTheTable) {
  FakeFieldTable table;
  TvqFieldList owned(&table);
  owned.Add(NewField(u"A"));
  owned.Add(NewField(u"B"));
  // The upper bound in the message is the count minus one: two fields give "0-1", and an empty
  // list gives "0--1".
  EXPECT_THAT(RangeMessage(owned, 2, false),
              HasSubstr("Fieldnumber 2 out of range 0-1, index: \"[2] Number;Name\" (vq "
                        "Dataversion mismatch)\nIn table: /data/GECUST"));
  // With the table closed the message keeps the index number but loses the index's field names.
  table.open = false;
  EXPECT_THAT(RangeMessage(owned, -1, false), HasSubstr("index: \"[2] \""));
  TvqFieldList loose;
  EXPECT_THAT(RangeMessage(loose, 0, false),
              HasSubstr("Fieldnumber 0 out of range 0--1, index: \"NOTSET\" (vq Dataversion "
                        "mismatch)\nIn table: UNKNOWN"));
  EXPECT_THAT(RangeMessage(loose, 0, true), HasSubstr("ActiveList:Fieldnumber 0"));
}

// The active list holds the active data fields sorted by field number, and its data size is the
// sum of their sizes.
TEST(FieldList, ActiveListFollowsActivationInFieldNoOrder) {
  FakeFieldTable table;
  TvqFieldList list(&table);
  list.SetUseActiveFieldList(true);
  TvqField* a = NewField(u"A", 1, 4);
  TvqField* c = NewField(u"C", 3, 8);
  TvqField* b = NewField(u"B", 2, 2);
  TvqField* calc = NewField(u"Calc", -1, 8);
  calc->SetFieldKind(fkCalculated);
  // C goes in before B, so finding B at position 1 shows the order comes from the field numbers.
  // The sizes add up to 4 + 8 + 2 = 14, without the calculated field.
  for (TvqField* field : {a, c, b, calc}) list.Add(field);
  ASSERT_EQ(list.ActiveCount(), 3);
  EXPECT_EQ(list.ActiveFields(1), b);
  EXPECT_EQ(list.ActiveFieldsDataSize(), 14);
  EXPECT_FALSE(list.AllFieldsActive());

  b->SetActive(false);
  // B's 2 bytes leave the total, 14 - 2 = 12, and return with it.
  EXPECT_EQ(list.ActiveCount(), 2);
  EXPECT_EQ(list.ActiveFieldsDataSize(), 12);
  b->SetActive(true);
  EXPECT_EQ(list.ActiveFields(1), b);
  EXPECT_EQ(list.ActiveFieldsDataSize(), 14);
  calc->SetActive(true);
  EXPECT_EQ(list.ActiveCount(), 3);  // calculated fields never join
}

TEST(FieldList, ObjectLinkListsLeaveTheFieldsAlive) {
  // The field lives on the stack, so a list that deleted it, in Clear or in its destructor, would
  // free memory it does not own.
  TvqField field;
  field.SetFieldName(u"Shared");
  field.SetInternalDataType(1004);
  field.MakeHolder(ifkBuffer, 4);
  {
    TvqFieldList link;
    link.SetIsObjLink(true);
    link.Add(&field);
    link.Clear();
    EXPECT_EQ(link.Count(), 0);
    link.Add(&field);
  }
  field.SetAsInteger(3);  // still alive after the list went
  EXPECT_EQ(field.GetAsInteger(), 3);
}

TEST(IndexList, FlagsAreThoseOfTheLastFieldAdded) {
  FakeFieldTable table;
  TvqField& number = table.AddDataField(u"Number", 1004, 4);
  TvqField& name = table.AddDataField(u"Name", 1018, 20, 4);
  TvqIndexList indexes(&table);
  indexes.AddIndex();
  indexes.Add(0, &number, true, true, true);
  // The first field set all three flags. Had the flags been combined, IsDuplicate and IsAutoInc
  // would still be true.
  indexes.Add(0, &name, false, true, false);
  EXPECT_FALSE(indexes.IsDuplicate(0));
  EXPECT_TRUE(indexes.IsModifiable(0));
  EXPECT_FALSE(indexes.IsAutoInc(0));
  EXPECT_EQ(indexes.Index(0).Count(), 2);
  EXPECT_EQ(indexes.Index(0).Table(), &table);

  indexes.Clear();
  EXPECT_EQ(indexes.Count(), 0);
  EXPECT_EQ(number.GetAsInteger(), 0);  // the fields belong to the table and stay
  indexes.AddIndex();
  // An index without fields answers false to all three flags, while a position past the last index
  // throws.
  EXPECT_FALSE(indexes.IsDuplicate(0) || indexes.IsModifiable(0) || indexes.IsAutoInc(0));
  EXPECT_THROW(indexes.IsDuplicate(1), EListError);
}

}  // namespace
}  // namespace brennic
