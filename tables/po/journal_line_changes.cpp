// The goods-receipt line's field-change rules: what entering a value fills in after it.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/po/journal_line_tables.h"

namespace brennic {

void TTablePOrderJournalLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  POrderJournalLineObject& line = *fObj;
  // A change of what the stock holds is refused on a booked line.
  for (TvqField* guarded : {line.LineInputType(), line.InputCode(), line.UnitCode(), line.Quantity(),
                            line.PUnitQuantity(), line.Warehouse(), line.VendorItemCode()}) {
    if (&field == guarded) RefuseChangeOfBookedLine();
  }
}

}  // namespace brennic
