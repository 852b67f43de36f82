#include "tables/ar/customer_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

TTableARCustomer::TTableARCustomer() {
  SetTableName(u"ARCUST.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEARCUSTOMERS);
}

void TTableARCustomer::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  // Customer numbers are stored right-justified, as every table that names a customer keeps them.
  fObj->Number()->StringRJust = true;
  fObj->PayerNumber()->StringRJust = true;
}

void TTableARCustomer::InternalPost() {
  struct CheckBackOn {
    bool& check;
    ~CheckBackOn() { check = true; }
  } backOn{CheckIfProspectExists};
  TvqTable::InternalPost();
}

}  // namespace brennic
