/*
 * Opens a company with the log-in and related tables and fills them through their table classes.
 * AddLogIn and AddCompanies both end in AddRowTo, while HoldLogIn goes to the table file itself,
 * so the user's row must have been added before it is held.
 */
#include "companydb/logins_fixture.h"

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/filesystem.h"
#include "records/companies/company_tables.h"
#include "records/logins/login_tables.h"

namespace brennic::test {

LoginsTest::LoginsTest()
    : PlannedCompanyTest({u"COMPANY", u"USERS", u"LOGGEDIN", u"LOGGHIHE", u"LOGGHILI", u"ATTEMPTS",
                          u"GEACTLOG", u"SOREGSTR", u"SOCPREG", u"SYSPRINT", u"USERCOMP",
                          u"GEPERIOD", u"VQMENUS"}) {}

int32_t LoginsTest::AddRowTo(TvqTable& table, RowValues values) {
  table.Insert();
  for (const auto& [field, value] : values) table.vqFieldByName(field)->SetAsVariant(value);
  table.Post();
  // Looked up with the call that can answer null, since a table of lines has no RecordId; such a
  // row gives 0.
  TvqField* recordId = table.vqFindField(u"RecordId");
  return recordId == nullptr ? 0 : recordId->GetAsInteger();
}

void LoginsTest::AddLogIn(const String& user, const String& company) {
  AddRow<TTableLoggedIn>({{u"RecordType", Variant::Integer(1)},
                          {u"System", Variant::Str(u"vq")},
                          {u"UserId", Variant::Str(user)},
                          {u"CompanyId", Variant::Str(company)}});
}

HeldResource LoginsTest::HoldLogIn(const String& user) {
  // The lock lasts as long as the returned object, so the caller must keep it.
  return HoldRecordLock(ResolvePath(installation.SystemFolder() + u"LOGGEDIN.DAT"), 1, user);
}

void LoginsTest::AddCompanies(std::initializer_list<const char16_t*> ids) {
  auto table = database->Factory<TTableCompany>();
  for (const char16_t* id : ids) AddRowTo(*table, {{u"CompanyId", Variant::Str(id)}});
}

}  // namespace brennic::test
