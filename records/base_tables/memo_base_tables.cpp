/*
 * Has the head and line base classes build the memo fields first, then attaches the record
 * definitions that Obj() returns.
 */
#include "records/base_tables/memo_base_tables.h"

#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {

void TTableBaseMemoHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableBaseMemoLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
