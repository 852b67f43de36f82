/*
 * Sets up the accounting period table as a per-company file and, when the fields are created,
 * points its members at the record definition and at the columns.
 */
#include "records/base_tables/account_period_base_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/base_tables/register_base_tables.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {

TBaseTableGeAccountPeriod::TBaseTableGeAccountPeriod() {
  SetTableName(u"GEPERIOD.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEACCOUNTPERIODS);
}

void TBaseTableGeAccountPeriod::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  // Binding goes by position from 6, so the list must keep the column order; an entry added or
  // dropped in the middle moves the later members to other columns.
  BindFieldsByPosition(*this, 6,
                       {&fPeriodId, &fFromDate, &fToDate, &fPeriodClosed, &fJanuaryClosed,
                        &fFebuaryClosed, &fMarchClosed, &fAprilClosed, &fMayClosed, &fJuneClosed,
                        &fJulyClosed, &fAugustClosed, &fSeptemberClosed, &fOctoberClosed,
                        &fNovemberClosed, &fDesemberClosed, &fMixedBuisnessTaxRatio});
}

}  // namespace brennic
