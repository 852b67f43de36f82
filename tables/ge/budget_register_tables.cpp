/*
 * Asks the company database, by the job's number, whether the job may be deleted, handing
 * errorText through.
 */
#include "tables/ge/budget_register_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"

namespace brennic {

bool TTablePJJob::CanDelete(String& errorText) {
  return DefaultDatabase(*this).PjJob_CanDelete(Obj()->Number()->GetAsString(), errorText);
}

}  // namespace brennic
