/*
 * Sets up the users table in its constructor and links a UserObject once the fields exist;
 * LinkObjToFields takes ownership, and fObj merely points to it.
 */
#include "records/base_tables/users_base_table.h"

#include <memory>

#include "db/table_ids.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {

TBaseTableUsers::TBaseTableUsers() {
  SetTableName(u"USERS.DAT");
  SetDatapath(u"SYSTEM");
  UseCompany = false;
  SetCountryDependent(false);
  SetTableID(IDTABLEUSERS);
}

void TBaseTableUsers::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = &static_cast<UserObject&>(LinkObjToFields(std::make_unique<UserObject>()));
}

}  // namespace brennic
