#include "tables/ge/reminders_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"

namespace brennic {

TTableGeReminders::TTableGeReminders()
    : TBoundTable(u"GEREMIND.DAT", u"COMPANY", IDTABLEGEREMINDERS) {}

// A walk, not a search: the users' index by employee is not one every installation has.
String UserOfEmployee(TvqDefaultDatabase& company, const String& employee) {
  const String wanted = Trim(employee);
  if (wanted.empty()) return String();
  TvqTable& users = tables::UsersTable(company);
  for (users.First(); !users.Eof(); users.Next()) {
    if (Trim(users.vqFieldByName(u"Employee")->GetAsString()) == wanted) {
      return users.vqFieldByName(u"UserId")->GetAsString();
    }
  }
  return String();
}

}  // namespace brennic
