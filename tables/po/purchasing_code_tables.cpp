/*
 * Sets up four purchasing tables and announces them to the table registry. Each constructor binds
 * its table to a file and a table id, and the two DoCreateFields overrides then add look-up views
 * once the base class has made the fields.
 */
#include "tables/po/purchasing_code_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTablePOjTypes::TTablePOjTypes() : TBoundTable(u"COMPANY", IDTABLEPOJTYPES) {}

void TTablePOjTypes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->GLAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  Obj()->TaxCode()->Viewid = IDTABLEGETAXCODES;
  // Hidden after its view is set, so the field exists with the same settings in both cases.
  if (DefaultDatabase(*this).SystemCountryIsIceLand()) HideField(Obj()->TaxCode());
}

TTablePOCustomCodeMapping::TTablePOCustomCodeMapping()
    : TBoundTable(u"POCCOMAP.DAT", u"COMPANY", IDTABLEPOCCOMAP) {}

TTablePOCompanyCustCode::TTablePOCompanyCustCode() {
  SetUpCompanyTable(*this, IDTABLEPOCUSTCODES);
}

void TTablePOCompanyCustCode::DoCreateFields() {
  TTableBaseCompanyCustCode::DoCreateFields();
  Obj()->CustNumber()->Viewid = IDTABLECUSTCODES;
}

TTablePOItemShortage::TTablePOItemShortage() : TBoundTable(u"COMPANY", IDTABLEPOITMSHO) {
  SetBoolProp(tbpIsPostedTable, true);
  SetTableDefFileName(u"POITMSHO");
}

// Each name here equals what that class's ClassName() returns, and each id equals the one its
// constructor uses. A new table needs all three places kept in step.
void RegisterPurchasingCodeTableClasses() {
  const TableClassInfo classes[] = {
      {u"_TTablePOjTypes", IDTABLEPOJTYPES, &NewTable<TTablePOjTypes>},
      {u"_TTablePOCustomCodeMapping", IDTABLEPOCCOMAP, &NewTable<TTablePOCustomCodeMapping>},
      {u"_TTablePOCompanyCustCode", IDTABLEPOCUSTCODES, &NewTable<TTablePOCompanyCustCode>},
      {u"_TTablePOItemShortage", IDTABLEPOITMSHO, &NewTable<TTablePOItemShortage>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
