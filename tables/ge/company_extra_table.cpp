/*
 * Binds the table to the company folder and its id, and hides one field once the inherited fields
 * exist.
 */
#include "tables/ge/company_extra_table.h"

#include "db/table_ids.h"
#include "db/table_open_procedures.h"

namespace brennic {

TTableGeCompanyExtra::TTableGeCompanyExtra() : TBoundTable(u"COMPANY", IDTABLEGECOMPANYEXTRA) {}

void TTableGeCompanyExtra::DoCreateFields() {
  TBoundTable::DoCreateFields();
  HideField(Obj()->DefaultWorkHours());
}

}  // namespace brennic
