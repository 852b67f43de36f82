// The tables beside the remittance journals over real table files: each binds its file and
// stores its rows, and a SAL mapping shows its employer's name, or nothing for a number that is
// no customer.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "support/field_values.h"
#include "tables/dues_journal_fixture.h"
#include "tables/or/journal_rule_tables.h"

namespace brennic::test {
namespace {

using test_support::S;

class DuesJournalRuleTables : public DuesJournalTest {};

TEST_F(DuesJournalRuleTables, EachKeepsItsRowsAndAMappingShowsItsEmployersName) {
  InsertRowInto(tables::ARCustomerTable(*database),
                {{u"Number", S(u"500")}, {u"Name", S(u"Launagreiðandi hf.")}});
  auto mappings = database->Factory<TTableORSALMappings>();
  mappings->EmployerName()->SetActive(true);
  for (const char16_t* employer : {u"500", u"501"}) {
    InsertRowInto(*mappings, {{u"Employer", S(employer)}, {u"SALCodeFrom", S(u"1")}});
  }
  struct Case {
    const char16_t* employer;
    const char16_t* name;
  };
  mappings->SetIndexNumber(0);
  mappings->First();
  for (const Case& c : {Case{u"500", u"Launagreiðandi hf."}, Case{u"501", u""}}) {
    SCOPED_TRACE(ToUtf8(c.employer));
    ASSERT_FALSE(mappings->Eof());
    EXPECT_EQ(mappings->EmployerName()->GetAsString(), c.name);
    mappings->Next();
  }
  auto rules = database->Factory<TTableORJournalCalcRules>();
  InsertRowInto(*rules, {{u"MembershipCompany", S(u"M1")}, {u"FundCode", S(u"F1")}});
  rules->SetIndexNumber(4);
  EXPECT_TRUE(rules->Findkey({S(u"M1"), S(u"F1")}));
  auto months = database->Factory<TTableORMonthsPayed>();
  InsertRowInto(*months, {{u"Number", S(u"M1")}, {u"PeriodId", S(u"2024")},
                          {u"FebuaryPayed", Variant::Boolean(true)}});
  months->First();
  EXPECT_TRUE(months->Obj()->FebuaryPayed()->GetAsBoolean());
  EXPECT_FALSE(months->Obj()->DesemberPayed()->GetAsBoolean());
}

}  // namespace
}  // namespace brennic::test
