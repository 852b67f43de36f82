// The attribute links' calculated fields: the attribute read from the link's head, the value and
// its looked-up record from the link's value, each shown whatever the other one is; and the
// party shown through the person object, whose attribute texts the link table does not show.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "tables/cr/crm_attribute_link_table.h"
#include "tables/cr/crm_attribute_tables.h"
#include "tables/cr/crm_person.h"
#include "tables/crm_person_fixture.h"

namespace brennic::test {
namespace {

class CrmAttributeLinks : public CrmPersonTest {
 protected:
  int32_t AddHead(const String& attribute, int32_t type) {
    auto heads = Open<TTableCRAttributeHead>();
    heads->Insert();
    heads->Obj()->Attribute()->SetAsString(attribute);
    heads->Obj()->Description()->SetAsString(attribute + u" lýsing");
    heads->Obj()->AttributeTypeInput()->SetAsInteger(type);
    heads->Obj()->AllowMultiSelection()->SetAsBoolean(true);
    heads->Post();
    return heads->Obj()->RecordId()->GetAsInteger();
  }
  // A value of the head (which need not exist) for customers' records.
  void AddValue(int32_t headId, int32_t lineId, int32_t whole, const String& text) {
    auto values = Open<TTableCRAttributeLine>();
    values->Insert();
    values->Obj()->HeadId()->SetAsInteger(headId);
    values->Obj()->SequenceNumber()->SetAsInteger(lineId);
    values->Obj()->LineId()->SetAsInteger(lineId);
    values->Obj()->ValueLongInt()->SetAsInteger(whole);
    values->Obj()->ValueString()->SetAsString(text);
    values->Obj()->Description()->SetAsString(u"Gildi " + text);
    values->Obj()->LookupTable()->SetAsInteger(IDTABLEARCUSTOMERS);
    values->Post();
  }
  void AddLink(int32_t headId, int32_t lineId) {
    auto links = Open<TTableCRAttributeLink>();
    links->Insert();
    links->Obj()->CRMLinkType()->SetAsInteger(1);
    links->Obj()->CRMNumber()->SetAsString(u"100");
    links->Obj()->HeadId()->SetAsInteger(headId);
    links->Obj()->LineId()->SetAsInteger(lineId);
    links->Obj()->LookupNumber()->SetAsString(u"100");
    links->Post();
  }
  // A link table with every attribute field shown, on the last of its links.
  std::unique_ptr<TTableCRAttributeLink> LastLink() {
    auto links = Open<TTableCRAttributeLink>();
    for (TvqField* shown : Shown(*links)) shown->SetActive(true);
    for (links->First(); !links->Eof(); links->Next()) {
    }
    links->Last();
    return links;
  }
  static std::vector<TvqField*> Shown(const TTableCRAttributeLink& l) {
    return {l.Attribute(),      l.AttributeDescription(),      l.AttributeIsActive(),
            l.AttributeAttributeTypeInput(), l.AttributeAllowMultiSelection(),
            l.AttributeValue(), l.AttributeValueDescription(), l.AttributeLookupTable(),
            l.AttributeLookupDescription()};
  }
};

TEST_F(CrmAttributeLinks, TheAttributeAndTheValueShowEachWhateverTheOtherIs) {
  AddCustomer(u"100", u"Jón");
  const String customers = FormatCatalogMessage(u"Skuldunautar", {}, 3021357);
  struct Case {
    const char* what;
    bool head, value;
    const char16_t* attribute;
    const char16_t* valueText;  // shown by the head's type (whole numbers)
    const char16_t* valueDescription;
    String lookupTable;
  };
  const Case cases[] = {
      {"head and value", true, true, u"STAERD", u"42", u"Gildi Stórt", customers},
      // The value's text needs its head's type; the rest of the value still shows.
      {"head gone", false, true, u"", u"", u"Gildi Stórt", customers},
      {"value gone", true, false, u"STAERD", u"", u"", u""},
  };
  int32_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t headId = c.head ? AddHead(u"STAERD" + String(1, u'0' + ++n), 1) : 900 + ++n;
    if (c.value) AddValue(headId, n, 42, u"Stórt");
    // The link before it names a head of text values, which the table's own head table is on
    // when it comes to this link.
    const int32_t other = AddHead(u"LITUR" + String(1, u'0' + n), 0);
    AddValue(other, 50 + n, 7, u"Rautt");
    auto links = Open<TTableCRAttributeLink>();
    for (links->First(); !links->Eof() && !links->IsEmpty(); links->First()) links->Delete();
    links.reset();
    AddLink(other, 50 + n);
    AddLink(headId, n);
    auto link = LastLink();
    const String attribute = c.head ? String(c.attribute) + String(1, u'0' + n) : String();
    EXPECT_EQ(link->Attribute()->GetAsString(), attribute);
    EXPECT_EQ(link->AttributeDescription()->GetAsString(),
              c.head ? attribute + u" lýsing" : String());
    EXPECT_EQ(link->AttributeAttributeTypeInput()->GetAsInteger(), c.head ? 1 : 0);
    EXPECT_EQ(link->AttributeIsActive()->GetAsBoolean(), c.head);
    EXPECT_EQ(link->AttributeAllowMultiSelection()->GetAsBoolean(), c.head);
    EXPECT_EQ(link->AttributeValue()->GetAsString(), c.valueText);
    EXPECT_EQ(link->AttributeValueDescription()->GetAsString(), c.valueDescription);
    EXPECT_EQ(link->AttributeLookupTable()->GetAsString(), c.lookupTable);
    EXPECT_EQ(link->AttributeLookupDescription()->GetAsString(), c.value ? u"Jón" : u"");
  }
}

TEST_F(CrmAttributeLinks, ShowingAnAttributeFieldReadsTheLinksHeadAndValue) {
  auto links = Open<TTableCRAttributeLink>();
  links->Obj()->HeadId()->SetActive(false);
  links->Obj()->LineId()->SetActive(false);
  links->AttributeLookupDescription()->SetActive(true);
  EXPECT_TRUE(links->Obj()->HeadId()->Active());
  EXPECT_TRUE(links->Obj()->LineId()->Active());
}

TEST_F(CrmAttributeLinks, ThePartyShowsThroughThePersonObjectWithoutItsAttributeTexts) {
  AddCustomer(u"100", u"Jón");
  const int32_t headId = AddHead(u"STAERD", 1);
  AddValue(headId, 1, 42, u"Stórt");
  auto links = Open<TTableCRAttributeLink>();
  TCRMPerson& person = links->CRMPerson();
  EXPECT_FALSE(person.Field(F::Attributes)->VisibleSystemState());
  EXPECT_FALSE(person.Field(F::AttributesLookup)->VisibleSystemState());
  EXPECT_EQ(person.Field(F::Name)->FieldName(), u"Name") << "bare names";
  person.SetActive(true);
  links->Insert();
  links->Obj()->CRMLinkType()->SetAsInteger(1);
  links->Obj()->CRMNumber()->SetAsString(u"100");
  links->Obj()->HeadId()->SetAsInteger(headId);
  links->Obj()->LineId()->SetAsInteger(1);
  links->Post();
  links->Refresh();
  EXPECT_EQ(person.Field(F::Name)->GetAsString(), u"Jón");
  EXPECT_FALSE(person.Field(F::Attributes)->Active());
  EXPECT_EQ(links->Obj()->CRMNumber()->GetAsString(), u"         100") << "right-justified";
  EXPECT_TRUE(links->Obj()->CRMNumber()->LookupChangeField);
  EXPECT_TRUE(links->Obj()->CRMLinkType()->LookupChangeField);
}

}  // namespace
}  // namespace brennic::test
