#include "tables/em/booking_tables.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/pending_calc_fields.h"
#include "tables/company_table_setup.h"

namespace brennic {

TTableEMResourceBooking::TTableEMResourceBooking() {
  SetUpCompanyTable(*this, IDTABLEEMRESOURCEBOOKING);
}

void TTableEMResourceBooking::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"TotalAmountWithTax", ftFloat, 8);
  AddLookupField(u"TotalCurAmountWithTax", ftFloat, 8);
}

void TTableEMResourceBooking::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fTotalAmountWithTax = vqFieldByName(u"TotalAmountWithTax", true);
  fTotalCurAmountWithTax = vqFieldByName(u"TotalCurAmountWithTax", true);
  fTotalAmountWithTax->SetActive(false);
  fTotalCurAmountWithTax->SetActive(false);
}

void TTableEMResourceBooking::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  RaiseIfPendingCalcFieldOn(ClassName(), {fTotalAmountWithTax, fTotalCurAmountWithTax});
}

TTableEMResourceGroupOwner::TTableEMResourceGroupOwner() {
  SetUpCompanyTable(*this, IDTABLEEMRESOURCEGROUPOwner);
}

void TTableEMResourceGroupOwner::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
