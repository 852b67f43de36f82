// The employee register over a small sample installation: a new employee's payment mode, the
// values a change tidies, a legal entity's gender, the weekday hours and the checks of Validate.
#include <gtest/gtest.h>

#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "records/definitions/generated/ge_records.h"
#include "support/raised_message.h"
#include "tables/ge/employee_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

class Employees : public PlannedTablesTest {
 protected:
  Employees() : PlannedTablesTest({u"GEEMPL", u"COUNTYS", u"ISTARF95", u"GECTRLN", u"GECTRLS"}) {}

  void SetUp() override {
    auto employees = Open<TTableGeEmpl>();
    employees->Insert();
    employees->Obj()->Number()->SetAsString(u"E1");
    employees->Obj()->Status()->SetAsInteger(1);
    employees->Post();
  }
};

TEST_F(Employees, ANewEmployeeIsPaidIntoABank) {
  auto employees = Open<TTableGeEmpl>();
  employees->Insert();
  EXPECT_EQ(employees->Obj()->PaymentMode()->GetAsInteger(), 2);
  employees->Cancel();
}

TEST_F(Employees, AChangeTidiesCodesAndALegalEntityIsACompany) {
  struct Case {
    const char* name;
    const char16_t* field;
    const char16_t* value;
    const char16_t* result;  // the field's value after the change
    int32_t gender;          // Gender after the change (it starts at 0)
  };
  const Case cases[] = {
      {"post code", u"ZipCode", u" 101 rvk ", u"101 RVK", 0},
      {"country", u"CountryCode", u" i s ", u"IS", 0},
      {"nationality", u"Nationality", u"dk", u"DK", 0},
      {"union", u"DefaultUnion", u"  F1", u"F1", 0},
      {"a legal entity", u"SSNumber", u"4101012345", u"4101012345", 2},
      {"a person born on the 31st", u"SSNumber", u"3101012345", u"3101012345", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto employees = Open<TTableGeEmpl>();
    employees->Insert();
    employees->vqFieldByName(c.field)->SetAsString(c.value);
    EXPECT_EQ(employees->vqFieldByName(c.field)->GetAsString(), c.result);
    EXPECT_EQ(employees->Obj()->Gender()->GetAsInteger(), c.gender);
    employees->Cancel();
  }
}

TEST_F(Employees, TheWeekdayHoursAreThoseOfDaysOneToSeven) {
  auto employees = Open<TTableGeEmpl>();
  employees->Insert();
  for (int32_t day = 1; day <= 7; ++day) employees->SetWorkHours(day, day + 0.5);
  EXPECT_EQ(employees->Obj()->WorkTimeSunday()->GetAsFloat(), 1.5);
  EXPECT_EQ(employees->Obj()->WorkTimeMonday()->GetAsFloat(), 2.5);
  EXPECT_EQ(employees->Obj()->WorkTimeSaturday()->GetAsFloat(), 7.5);
  EXPECT_EQ(employees->GetWorkHours(4), 4.5);
  EXPECT_EQ(RaisedMessage([&] { employees->GetWorkHours(0); }),
            u"Ekki er hægt að sækja vinnu tíma fyrir dag nr. 0");
  EXPECT_EQ(RaisedMessage([&] { employees->SetWorkHours(8, 1); }),
            u"Ekki er hægt að sækja vinnu tíma fyrir dag nr. 8");
  employees->Cancel();
}

struct FieldValue {
  const char16_t* field;
  const char16_t* value;
};

TEST_F(Employees, ValidateChecksTheRegistersAndTheCodes) {
  struct Case {
    const char* name;
    std::initializer_list<FieldValue> values;
    const char16_t* refusal;  // empty: passes
  };
  const Case cases[] = {
      {"a plain employee", {{u"Number", u"E2"}}, u""},
      {"a company (gender 2)", {{u"Number", u"E2"}, {u"Gender", u"2"}}, u""},
      {"gender other (7)", {{u"Number", u"E2"}, {u"Gender", u"7"}}, u""},
      {"no number (3024691)", {{u"Number", u""}}, u"Slá verður inn númer."},
      {"a number taken (3028088)", {{u"Number", u"E1"}},
       u"Starfsmaður með auðkenni E1 er þegar til og er með stöðuna"},
      {"an unknown supervisor (3011185)", {{u"Number", u"E2"}, {u"Supervisor", u"E9"}},
       u"Umsjónarmaður er ekki til í starfsmannaskrá."},
      {"an unknown county (3011186)", {{u"Number", u"E2"}, {u"CountyCode", u"9999"}},
       u"Sveitarfélag er ekki til í sveitarfélagaskrá."},
      {"gender 3 (3011187)", {{u"Number", u"E2"}, {u"Gender", u"3"}}, u"Kódi kyns er rangur."},
      {"an unknown occupation (3011188)", {{u"Number", u"E2"}, {u"Istarf95", u"9999"}},
       u"Starfakódi ekki til í starfakódaskrá."},
      {"status 3 (3011189)", {{u"Number", u"E2"}, {u"Status", u"3"}}, u"Kódi stöðu er rangur."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto employees = Open<TTableGeEmpl>();
    employees->Insert();
    for (const FieldValue& v : c.values) employees->vqFieldByName(v.field)->SetAsString(v.value);
    const String raised = RaisedMessage([&] { employees->Validate(nullptr); });
    if (String(c.refusal).empty()) {
      EXPECT_EQ(raised, kNothingRaised);
    } else {
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    }
    employees->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
