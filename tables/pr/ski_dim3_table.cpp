/*
 * Sets up the payroll activity register and hands its row check to the shared ValidateActivityRow,
 * giving it a way to find the record id that already holds a number.
 */
#include "tables/pr/ski_dim3_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/pr/activity_register_rules.h"

namespace brennic {

TTableSKIDim3::TTableSKIDim3() : TBoundTable(u"IDSKIDIM.DAT", u"COMPANY", 0) {}

void TTableSKIDim3::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->GLPayrollAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
}

void TTableSKIDim3::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ValidateActivityRow(
      *this, *Obj()->Number(), *Obj()->GLPayrollAccount(),
      [&](const String& number) -> std::optional<int32_t> {
        // The existence check has to come first: the record id is then read from the row it found.
        if (!company.SKIDim3Exists(number, false)) return std::nullopt;
        return tables::SKIDim3Table(company).vqFieldByName(u"RecordId")->GetAsInteger();
      });
}

}  // namespace brennic
