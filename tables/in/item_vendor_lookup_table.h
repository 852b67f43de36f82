// The item-vendor links (INITMVND.DAT) as their readers see them: read-only, without calculated
// fields.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInItemVendorLookup : public TBoundTable<InItemVendorObject> {
 public:
  TTableInItemVendorLookup() : TBoundTable(u"COMPANY", IDTABLEINITEMVENDOR) {
    SetOpenMode(omREADONLY);
    SetBoolProp(tbpDoNotCalcFields, true);
  }

 protected:
  String ClassName() const override { return u"_TTableInItemVendorLookup"; }
};

}  // namespace brennic
