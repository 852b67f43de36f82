// CRM relations as pairs of person-link rows that name each other.
#include <gtest/gtest.h>

#include "companydb/generated/ge_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// Person types as the link rows store them. They appear in the expected strings right before the
// codes, as in 1C1 and 4V1.
constexpr int32_t kCustomer = 1, kVendor = 4;

class CrmRelationLinks : public test::PlannedCompanyTest {
 protected:
  CrmRelationLinks() : PlannedCompanyTest({u"GEPERLNK", u"GEPERSON"}) {}

  // Every row as "id:from>to extra/relation percent partner", in RecordId order.
  String Rows() {
    TvqTable& links = tables::GePersonLinkTable(*database);
    // Index 0 gives RecordId order, which keeps the text the same whatever index the call before
    // had chosen.
    links.SetIndexNumber(0);
    String rows;
    for (links.First(); !links.Eof(); links.Next()) {
      const auto text = [&](const char16_t* f) { return Trim(links.vqFieldByName(f)->GetAsString()); };
      rows += text(u"RecordId") + u":" + text(u"FromPersonType") + text(u"FromNumber") + u">" +
              text(u"ToPersonType") + text(u"ToNumber") + u" " + text(u"ExtraLinkNumber") + u"/" +
              text(u"RelationLinkType") + u" " + text(u"Percentagepart") + u" " +
              text(u"RelationRecordId") + u";";
    }
    return rows;
  }
  void Create() {
    database->CreateCRMLinkRelation(kCustomer, kVendor, u"C1", u"V1", u"OWNS", u"OWNED", 25);
  }
};

TEST_F(CrmRelationLinks, ARelationIsAPairOfRowsThatNameEachOther) {
  struct Case {
    const char* what;
    std::function<void()> act;
    const char16_t* rows;
  };
  // The cases build on one another, so their order matters. In the first, row 1 leads from C1 to
  // V1 and names row 2 as its partner, and row 2 mirrors it with the two link codes swapped.
  // Creating the pair again adds nothing.
  const Case cases[] = {
      {"created", [&] { Create(); },
       u"1:1C1>4V1 OWNS/OWNED 25 2;2:4V1>1C1 OWNED/OWNS 25 1;"},
      {"created again", [&] { Create(); },
       u"1:1C1>4V1 OWNS/OWNED 25 2;2:4V1>1C1 OWNED/OWNS 25 1;"},
      {"changed from the forward row",
       [&] { database->ChangeCRMLinkRelation(1, u"PARENT", u"CHILD", 50); },
       u"1:1C1>4V1 PARENT/CHILD 50 2;2:4V1>1C1 CHILD/PARENT 50 1;"},
      {"changed from the reverse row",
       [&] { database->ChangeCRMLinkRelation(2, u"A", u"B", 10); },
       u"1:1C1>4V1 B/A 10 2;2:4V1>1C1 A/B 10 1;"},
      {"a row that does not exist", [&] { database->ChangeCRMLinkRelation(77, u"X", u"Y", 1); },
       u"1:1C1>4V1 B/A 10 2;2:4V1>1C1 A/B 10 1;"},
  };
  // The codes are read from the side of the row given: changing row 2 to A and B puts A/B on row 2
  // and B/A on row 1, while both take the new percentage.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_EQ(Rows(), c.rows);
  }
}

TEST_F(CrmRelationLinks, AnOrphanIsDeletedForGoodAndThenReported) {
  Create();
  TvqTable& links = tables::GePersonLinkTable(*database);
  links.SetIndexNumber(0);
  // Removing row 2 directly leaves row 1 naming a partner that is gone.
  ASSERT_TRUE(links.Findkey({Variant::Integer(2)}));
  links.Delete();
  String message;
  try {
    database->ChangeCRMLinkRelation(1, u"X", u"Y", 5);
  } catch (const Exception& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, u"Linkur týndur - munaðarlaus felldur");
  // The exception does not bring the orphan back: its deletion stays in force although the call
  // fails.
  EXPECT_EQ(Rows(), u"");
}

TEST_F(CrmRelationLinks, AFailedCreateLeavesNeitherRow) {
  TvqTable& links = tables::GePersonLinkTable(*database);
  int posts = 0;
  // The first row is posted normally and the second throws, so an empty table afterwards proves
  // that the first was taken back.
  links.BeforePost = [&](DataSetCore&) {
    if (++posts == 2) throw Exception(u"disk full");
  };
  EXPECT_THROW(Create(), Exception);
  // The handler refers to the local counter, so it must not stay on the table once this test
  // returns.
  links.BeforePost = nullptr;
  EXPECT_EQ(Rows(), u"");
  Create();
  // The ids are 1 and 2 again, so the failed attempt used up no record ids.
  EXPECT_EQ(Rows(), u"1:1C1>4V1 OWNS/OWNED 25 2;2:4V1>1C1 OWNED/OWNS 25 1;");
}

}  // namespace
}  // namespace brennic
