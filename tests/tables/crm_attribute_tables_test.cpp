// The CRM attribute heads and their values: the duplicate-value refusal by value type, the
// value's calculated fields, the deletes that take the values and links of a head or a value,
// and details that keep following a head when one of them unlinks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/cr/crm_attribute_link_table.h"
#include "tables/cr/crm_attribute_tables.h"
#include "tables/customer_tables_fixture.h"

namespace brennic::test {
namespace {

// The text must match the table's own refusal to the letter, because the test searches for the
// formatted message inside whatever was raised.
constexpr char16_t kDuplicate[] = u"Þegar er til stak með þessu gildi.";

class CrmAttributes : public CustomerTablesTest {
 protected:
  CrmAttributes() : CustomerTablesTest({BRENNIC_CUSTOMER_TABLES, u"CRATTRHE", u"CRATTRLI"}) {}

  // A stored head; its record id.
  int32_t AddHead(const String& attribute, int32_t type) {
    // Each helper opens a table object of its own, so adding rows never moves the cursor of a
    // table that a test holds. The record id is read back after Post, since nothing here sets it.
    auto heads = Open<TTableCRAttributeHead>();
    heads->Insert();
    heads->Obj()->Attribute()->SetAsString(attribute);
    heads->Obj()->AttributeTypeInput()->SetAsInteger(type);
    heads->Post();
    return heads->Obj()->RecordId()->GetAsInteger();
  }
  // A stored value of the head; its line id.
  int32_t AddValue(int32_t headId, const std::function<void(CRAttributeLineObject&)>& set) {
    // The callback runs after the keys are set and before Post, so a caller fills just the value
    // field that suits the head's type.
    auto values = Open<TTableCRAttributeLine>();
    values->Insert();
    values->Obj()->HeadId()->SetAsInteger(headId);
    // The counter runs on across heads: values of two heads never share a line id within a test,
    // and a link's line id alone tells which value it chose.
    values->Obj()->LineId()->SetAsInteger(++fLastLineId);  // the writers number the values
    set(*values->Obj());
    values->Post();
    return values->Obj()->LineId()->GetAsInteger();
  }
  int32_t AddText(int32_t headId, const String& text) {
    return AddValue(headId, [&](CRAttributeLineObject& row) { row.ValueString()->SetAsString(text); });
  }
  void AddLink(int32_t headId, int32_t lineId, const String& party) {
    auto links = Open<TTableCRAttributeLink>();
    links->Insert();
    links->Obj()->CRMLinkType()->SetAsInteger(0);
    links->Obj()->CRMNumber()->SetAsString(party);
    links->Obj()->HeadId()->SetAsInteger(headId);
    links->Obj()->LineId()->SetAsInteger(lineId);
    links->Post();
  }
  // The rows of the table whose HeadId is headId.
  template <class Table>
  int32_t RowsOfHead(int32_t headId) {
    // The whole table is walked without a range or a master, so rows left behind are counted
    // whatever table they were once linked to.
    auto table = Open<Table>();
    int32_t count = 0;
    for (table->First(); !table->Eof() && !table->IsEmpty(); table->Next()) {
      if (table->Obj()->HeadId()->GetAsInteger() == headId) ++count;
    }
    return count;
  }
  // A value table on the head's first value, showing its calculated fields.
  std::unique_ptr<TTableCRAttributeLine> FirstValue(int32_t headId) {
    auto values = Open<TTableCRAttributeLine>();
    values->Attribute()->SetActive(true);
    values->Value()->SetActive(true);
    values->SetIndexNumber(0);
    // Equal lower and upper bounds narrow the table to the one head. The head must have at least
    // one value, or the Eof expectation below fails.
    values->SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
    values->First();
    EXPECT_FALSE(values->Eof());
    return values;
  }
  std::unique_ptr<TTableCRAttributeHead> HeadAt(int32_t headId) {
    auto heads = Open<TTableCRAttributeHead>();
    // The index is chosen before the search because Findkey looks the head's id up in the current
    // one.
    heads->SetIndexNumber(0);
    EXPECT_TRUE(heads->Findkey({Variant::Integer(headId)}));
    return heads;
  }

 private:
  // The first value gets 1, which leaves 0 free to stand for a link that names no value.
  int32_t fLastLineId = 0;
};

// Built through the catalogue formatter with the message's id, so that the expected text passes
// through the same formatting as a raised one.
String Duplicate() { return FormatCatalogMessage(kDuplicate, {}, 3020749); }

TEST_F(CrmAttributes, ASecondValueEqualToAStoredOneIsRefusedByItsTypesFieldAndShownAsText) {
  // A null shown means that the value's text is not compared, as for the number and the date; the
  // value must still be refused as a duplicate.
  struct Case {
    const char* what;
    int32_t type;
    std::function<void(CRAttributeLineObject&)> set;
    const char16_t* shown;
    bool refused;
  };
  const Case cases[] = {
      {"text", 0, [](CRAttributeLineObject& r) { r.ValueString()->SetAsString(u"Rautt"); },
       u"Rautt", true},
      {"whole number", 1, [](CRAttributeLineObject& r) { r.ValueLongInt()->SetAsInteger(42); },
       u"42", true},
      {"number", 2, [](CRAttributeLineObject& r) { r.ValueDouble()->SetAsFloat(2.5); }, nullptr,
       true},
      {"date", 3, [](CRAttributeLineObject& r) { r.ValueDate()->SetAsDate(20261220); }, nullptr,
       true},
      {"a type outside 0..3", 7,
       [](CRAttributeLineObject& r) {
         // Both fields are filled and both repeat in the second value, yet nothing is refused: a
         // type outside the range has no field to compare by. The text is still the one shown.
         r.ValueString()->SetAsString(u"Annað");
         r.ValueLongInt()->SetAsInteger(5);
       },
       u"Annað", false},
  };
  int32_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has a head of its own, ATTR1 to ATTR5, so a value stored by one case cannot be the
    // duplicate met by another.
    const int32_t headId = AddHead(u"ATTR" + IntToStr(++n), c.type);
    AddValue(headId, c.set);

    auto second = Open<TTableCRAttributeLine>();
    second->Insert();
    second->Obj()->HeadId()->SetAsInteger(headId);
    c.set(*second->Obj());
    // The second value is only validated, never posted, and is cancelled below; the head keeps its
    // single stored value for FirstValue.
    const String raised = RaisedMessage([&] { second->Validate(nullptr); });
    if (c.refused) {
      EXPECT_NE(raised.find(Duplicate()), String::npos) << ToUtf8(raised);
    } else {
      EXPECT_EQ(raised, kNothingRaised);
    }
    second->Cancel();

    auto first = FirstValue(headId);
    // Validating the stored row finds an equal value, namely itself. A duplicate search that did
    // not leave out the current row would refuse every later edit.
    EXPECT_EQ(RaisedMessage([&] { first->Validate(nullptr); }), kNothingRaised)
        << "the stored value is its own equal";
    EXPECT_EQ(first->Attribute()->GetAsString(), u"ATTR" + IntToStr(n));
    if (c.shown != nullptr) {
      EXPECT_EQ(first->Value()->GetAsString(), c.shown);
    }
  }
}

TEST_F(CrmAttributes, AHeadDeletedWithOrWithoutLinkedDetailsLeavesNoValueOrLink) {
  // The second round runs on top of the first one's remaining rows. The suffix keeps the attribute
  // names apart, and the counts go by head id, so the rounds do not disturb each other.
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "details linked" : "no detail linked");
    const String suffix = linked ? u"L" : u"U";
    const int32_t doomed = AddHead(u"COLOUR" + suffix, 0);
    const int32_t kept = AddHead(u"SIZE" + suffix, 0);
    const int32_t red = AddText(doomed, u"Rautt");
    const int32_t blue = AddText(doomed, u"Blátt");
    const int32_t large = AddText(kept, u"Stórt");
    AddLink(doomed, red, u"6601");
    AddLink(doomed, blue, u"6602");
    // Deleting links only by way of the head's values would leave this one behind.
    AddLink(doomed, 0, u"6603");  // a link of no value of the head
    AddLink(kept, large, u"6601");

    // Declared before its details, the head is destroyed after them; the opposite order has a test
    // of its own below.
    auto heads = HeadAt(doomed);
    auto values = Open<TTableCRAttributeLine>();
    auto links = Open<TTableCRAttributeLink>();
    if (linked) {
      values->LinkMaster(heads.get());
      links->LinkMaster(heads.get());
    }
    heads->Delete();

    EXPECT_EQ(RowsOfHead<TTableCRAttributeLine>(doomed), 0);
    EXPECT_EQ(RowsOfHead<TTableCRAttributeLink>(doomed), 0);
    EXPECT_EQ(RowsOfHead<TTableCRAttributeLine>(kept), 1);
    EXPECT_EQ(RowsOfHead<TTableCRAttributeLink>(kept), 1);
  }
}

TEST_F(CrmAttributes, AValueDeletedTakesEveryLinkThatChoseItAndNoOther) {
  const int32_t headId = AddHead(u"COLOUR", 0);
  const int32_t red = AddText(headId, u"Rautt");
  const int32_t blue = AddText(headId, u"Blátt");
  AddLink(headId, red, u"6601");
  AddLink(headId, red, u"6602");
  AddLink(headId, blue, u"6601");

  auto values = FirstValue(headId);
  // Stops the test before the delete if the cursor is on another value, since the links expected
  // below hold only for red.
  ASSERT_EQ(values->Obj()->LineId()->GetAsInteger(), red);
  values->Delete();

  auto links = Open<TTableCRAttributeLink>();
  std::vector<int32_t> left;
  for (links->First(); !links->Eof() && !links->IsEmpty(); links->Next()) {
    left.push_back(links->Obj()->LineId()->GetAsInteger());
  }
  // Of the links red, red and blue just the last remains, which shows that the delete goes past
  // the first match and stops at the value's own links.
  EXPECT_EQ(left, std::vector<int32_t>{blue});
  EXPECT_EQ(RowsOfHead<TTableCRAttributeLine>(headId), 1);
}

// The colour has one value and one link, the size two of each, so a count of 1 or 2 tells which
// head a detail is on.
TEST_F(CrmAttributes, LinkedDetailsFollowTheHeadAndUnlinkingOneLeavesTheOther) {
  const int32_t colour = AddHead(u"COLOUR", 0);
  const int32_t size = AddHead(u"SIZE", 0);
  AddLink(colour, AddText(colour, u"Rautt"), u"6601");
  const int32_t large = AddText(size, u"Stórt");
  AddText(size, u"Lítið");
  AddLink(size, large, u"6601");
  AddLink(size, large, u"6602");

  auto heads = Open<TTableCRAttributeHead>();
  heads->SetIndexNumber(0);
  auto values = Open<TTableCRAttributeLine>();
  auto links = Open<TTableCRAttributeLink>();
  values->LinkMaster(heads.get());
  links->LinkMaster(heads.get());
  // Counting moves the table's cursor from First to the end, within the rows that its master or
  // last range leaves visible.
  const auto rows = [](TvqTable& table) {
    int32_t count = 0;
    for (table.First(); !table.Eof() && !table.IsEmpty(); table.Next()) ++count;
    return count;
  };
  ASSERT_TRUE(heads->Findkey({Variant::Integer(size)}));
  EXPECT_EQ(rows(*values), 2);
  EXPECT_EQ(rows(*links), 2);

  // The values are unlinked while the head is on the size; the head then moves to the colour, and
  // only the links go with it.
  values->LinkMaster(nullptr);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(colour)}));
  EXPECT_EQ(rows(*links), 1) << "the link table still follows the head";
  EXPECT_EQ(rows(*values), 2) << "the unlinked value table stays where it was";

  values->Insert();
  EXPECT_EQ(values->Obj()->HeadId()->GetAsInteger(), 0) << "an unlinked table names no head";
  values->Cancel();
  links->Insert();
  // A linked table takes the head's id on Insert, so the colour here shows that the link outlived
  // the other table's unlinking.
  EXPECT_EQ(links->Obj()->HeadId()->GetAsInteger(), colour);
  links->Cancel();
}

TEST_F(CrmAttributes, AFreedHeadUnlinksItsDetails) {
  const int32_t colour = AddHead(u"COLOUR", 0);
  AddText(colour, u"Rautt");
  // Declared outside the block so that it outlives the head it is linked to.
  auto values = Open<TTableCRAttributeLine>();
  {
    auto heads = HeadAt(colour);
    values->LinkMaster(heads.get());
    EXPECT_EQ(heads->LineDetail(), values.get());
  }
  // Insert is where a linked table reads its head's id. With the head destroyed, a link still held
  // would reach into freed memory; 0 shows that it was dropped.
  values->Insert();
  EXPECT_EQ(values->Obj()->HeadId()->GetAsInteger(), 0);
  values->Cancel();
  values->Attribute()->SetActive(true);
  values->First();
  EXPECT_EQ(values->Attribute()->GetAsString(), u"COLOUR") << "its own head names the value";
}

}  // namespace
}  // namespace brennic::test
