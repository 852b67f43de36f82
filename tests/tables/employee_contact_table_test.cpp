// The employees' contacts over a small sample installation: the rules of Validate and the field
// a refusal points at.
#include <gtest/gtest.h>

#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/ge/employee_contact_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Seeds one employee, E1, who already has contact number 1, together with one post code and one
// job title. Each case then fills an unposted contact, runs Validate and compares the message and
// field name that the table hands to its OnThrowValidateMessage handler. The cases cancel their
// row, so the seeded rows are the same for the next one.
class EmployeeContacts : public PlannedTablesTest {
 protected:
  EmployeeContacts()
      : PlannedTablesTest({u"GEEMPLCT", u"GEEMPL", u"GEDEFREC", u"GEMEMO", u"NATION", u"POSTCODE", u"COUNTRY", u"GEJOBTIT",
                           u"GEDEFREC", u"GECTRLN", u"GECTRLS"}) {}

  void SetUp() override {
    // The contact is begun first because its Employee field supplies the stored form of the
    // number, and it is posted last, once the employee it names has a row.
    auto contacts = Open<TTableGeEmployeeContact>();
    contacts->Insert();
    // Employee numbers are stored right-justified, as the employee register keeps them.
    contacts->Obj()->Employee()->SetAsString(u"E1");
    // Takes the text back from the contact's field instead of passing E1 again, so that both
    // tables hold the same characters.
    AddRow(IDTABLEGEEMPLOYEES, u"COMPANY", u"Number", contacts->Obj()->Employee()->GetAsString());
    AddRow(IDTABLEPOSTCODES, u"COMMON", u"PostCode", u"101");
    AddRow(IDTABLEGEJOBTITLES, u"COMPANY", u"Code", u"FORST");
    contacts->Obj()->Number()->SetAsString(u"1");
    contacts->Post();
  }
  void AddRow(int32_t tableId, const String& area, const char16_t* field, const String& value) {
    auto table = database->Factory(tableId, area);
    table->Insert();
    table->vqFieldByName(field)->SetAsString(value);
    table->Post();
  }
};

struct FieldValue {
  const char16_t* field;
  const char16_t* value;
};

TEST_F(EmployeeContacts, AContactNeedsItsEmployeeANewNumberAndKnownCodes) {
  struct Case {
    const char* name;
    std::initializer_list<FieldValue> values;
    const char16_t* refusal;  // empty: passes
    const char16_t* focus;    // the field the refusal points at
  };
  // Refusals are matched as parts of the raised text. The full stop matters: "Slá verður inn
  // númer." does not occur in "Slá verður inn númer starfsmanns.", so the two missing-number cases
  // cannot pass for each other.
  const Case cases[] = {
      {"complete", {{u"Employee", u"E1"}, {u"Number", u"2"}, {u"ZipCode", u"101"},
                    {u"CountryCode", u"IS"}, {u"JobTitleCode", u"FORST"}}, u"", u""},
      {"no employee", {{u"Employee", u" "}, {u"Number", u"2"}},
       u"Slá verður inn númer starfsmanns.", u"Employee"},
      {"an unknown employee", {{u"Employee", u"E9"}, {u"Number", u"2"}},
       u"E9\" er ekki til.", u"Employee"},
      {"no number", {{u"Employee", u"E1"}, {u"Number", u"  "}}, u"Slá verður inn númer.",
       u"Number"},
      {"the employee's number taken", {{u"Employee", u"E1"}, {u"Number", u"1"}},
       u"Þegar er tengiliður með þetta númer.", u"Number"},
      {"an unknown post code", {{u"Employee", u"E1"}, {u"Number", u"2"}, {u"ZipCode", u"999"}},
       u"Póstnúmerið 999 er ekki til.", u"ZipCode"},
      {"an unknown country", {{u"Employee", u"E1"}, {u"Number", u"2"}, {u"CountryCode", u"XX"}},
       u"Landið XX er ekki til.", u"CountryCode"},
      {"an unknown job title",
       {{u"Employee", u"E1"}, {u"Number", u"2"}, {u"JobTitleCode", u"ENGINN"}},
       u"Starfstitill ENGINN er ekki til.", u"JobTitleCode"},
      // Several at once: the last key field that failed, else the first other field.
      {"no employee and no number", {{u"Employee", u""}, {u"Number", u""}},
       u"Slá verður inn númer.", u"Number"},
      {"an unknown employee and country",
       {{u"Employee", u"E9"}, {u"Number", u"2"}, {u"CountryCode", u"XX"}},
       u"Landið XX er ekki til.", u"Employee"},
      {"an unknown post code and country",
       {{u"Employee", u"E1"}, {u"Number", u"2"}, {u"ZipCode", u"999"}, {u"CountryCode", u"XX"}},
       u"Póstnúmerið 999 er ekki til.", u"ZipCode"},
  };
  // The messages are collected and handed over with the field they point at.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto contacts = Open<TTableGeEmployeeContact>();
    String raised;
    String focus;
    // The handler writes to locals of this pass, and a later call overwrites an earlier one.
    // Without a call both strings stay empty, which is what a passing case expects; "(none)" marks
    // a message that came without a field.
    contacts->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      raised = text;
      focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    contacts->Insert();
    for (const FieldValue& v : c.values) contacts->vqFieldByName(v.field)->SetAsString(v.value);
    contacts->Validate(nullptr);
    if (String(c.refusal).empty()) {
      EXPECT_EQ(raised, u"");
    } else {
      // The text may hold several messages while one field is pointed at: with E9 and XX the
      // country's message is looked for here, yet the focus below must be Employee.
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    }
    EXPECT_EQ(focus, c.focus);
    contacts->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
