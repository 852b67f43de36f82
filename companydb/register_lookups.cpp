// Lookups of the general registers; the rest of them come with the register lookups.
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {

String TvqDefaultDatabase::ZipCodeName(const String& number) {
  if (number.empty()) return String();
  TvqTable& table = tables::PostCodesTable(*this);
  // A post code asked for again is answered from the row the table already stands on.
  if (table.vqFieldByName(u"PostCode")->GetAsString() != number) {
    table.SetIndexNumber(1);
    if (!table.Findkey({Variant::Str(number)})) return String();
  }
  return table.vqFieldByName(u"City")->GetAsString();
}

String TvqDefaultDatabase::UserName(const String& number) {
  if (!UserExists(number, false)) return String();
  return tables::UsersTable(*this).vqFieldByName(u"Name")->GetAsString();
}

}  // namespace brennic
