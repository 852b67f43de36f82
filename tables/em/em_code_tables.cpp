/*
 * Sets the lookup views of a location's post code and country and hides its NOT_USED field.
 */
#include "tables/em/em_code_tables.h"

#include "db/field/field.h"

namespace brennic {

void TTableEMLocation::DoCreateFields() {
  TBoundTable::DoCreateFields();
  EMLocationObject& row = *Obj();
  row.ZipCode()->Viewid = IDTABLEPOSTCODES;
  row.CountryCode()->Viewid = IDTABLECOUNTRY;
  // Or-ing keeps the state bits already set.
  row.NOT_USED()->SetSystemState(row.NOT_USED()->SystemState() | SystemStateBit(sfsNOTVisible));
}

}  // namespace brennic
