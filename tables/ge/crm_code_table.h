// A CRM code table: a bound table whose code must not be blank and which fills itself with its
// kind's system rows when opened empty (crm_code_rows.h).
#pragma once

#include "records/base_tables/bound_table.h"
#include "tables/ge/crm_code_rows.h"

namespace brennic {

template <class Object, TCrmCodeKind Kind>
class TCrmCodeTable : public TBoundTable<Object> {
 public:
  void Validate(StringList* warningMessage) override {
    TBoundTable<Object>::Validate(warningMessage);
    ValidateCrmCodeNumber(*this, Kind);
  }

 protected:
  using TBoundTable<Object>::TBoundTable;
  void DoAfterOpen() override {
    TBoundTable<Object>::DoAfterOpen();
    FillCrmCodeSystemRows(*this, Kind);
  }
};

}  // namespace brennic
