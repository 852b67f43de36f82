// A company table class that binds its record definition and starts new rows from the stored
// default record of its table: the pattern of the code and register tables that have no rules of
// their own.
#pragma once

#include "records/base_tables/bound_table.h"

namespace brennic {

template <class Object>
class TDefaultRecordTable : public TBoundTable<Object> {
 protected:
  explicit TDefaultRecordTable(int32_t tableId) : TBoundTable<Object>(u"COMPANY", tableId) {
    this->SetBoolProp(tbpUseDefaultRec, true);
  }
};

}  // namespace brennic
