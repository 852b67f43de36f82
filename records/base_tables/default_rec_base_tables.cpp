/*
 * Lets the base class build the fields of the two default-record tables, then attaches each
 * table's record definition, which Obj() hands out from then on.
 */
#include "records/base_tables/default_rec_base_tables.h"

#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {

void TTableBaseDefRec::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableBaseDefRecHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
