// The names of sales, customs, payroll, vendor, event, CRM, donation and employee records over a
// small company: each name reads its field through the record's existence test and gives the
// empty string (or its default) for a missing code.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/generated/do_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "support/raised_message.h"
#include "tables/or/generated/least_tables.h"
#include "tables/system/customs_code_tables.h"

namespace brennic::test {
namespace {

Variant S(const char16_t* text) { return Variant::Str(text); }
String Answer(bool value) { return value ? u"True" : u"False"; }

class ModuleNames : public PlannedCompanyTest {
 protected:
  ModuleNames() : PlannedCompanyTest({u"CUSTCCAT", u"CUSTCODE", u"CUSTMISC", u"DOSUPPRT", u"DOTRANS"}) {
    TvqDefaultDatabase& db = *database;
    InsertRow<TTableCustCode>(db, {{u"CustNumber", S(u"0101")}, {u"Description", S(u"Hestar")}});
    InsertRow<TTableDoSupporter>(db, {{u"IdNumber", S(u"7")}, {u"Email", S(u"a@b.is")}});
  }
};

TEST_F(ModuleNames, NamesAndExistenceTestsAnswerAsTheirRowsSay) {
  TvqDefaultDatabase& db = *database;
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  const Case cases[] = {
      {"a stored customs code", [&] { return Answer(db.CustomItemExists(u"0101", false)); },
       u"True"},
      {"a missing customs code raises with the label of its number",
       [&] { return RaisedMessage([&] { db.CustomItemExists(u"0999", true); }); },
       tables::CustCodeTable(db).vqFieldByName(u"CustNumber")->DisplayLabel() +
           u" \"0999\" er ekki til."},
      {"a supporter's e-mail", [&] { return db.DoSupporterEmail(u"7"); }, u"a@b.is"},
      {"a missing supporter's e-mail", [&] { return db.DoSupporterEmail(u"8"); }, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

}  // namespace
}  // namespace brennic::test
