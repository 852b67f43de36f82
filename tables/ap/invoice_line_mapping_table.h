// The line mappings of incoming e-invoices (APILMAP.DAT): which account, texts and dimensions a
// vendor's item lines get. The mapping rules come with the e-invoice module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

class TTableAPInvoiceLineMapping : public TBoundTable<APInvoiceLineMappingObject> {
 public:
  TTableAPInvoiceLineMapping();

 protected:
  String ClassName() const override { return u"_TTableAPInvoiceLineMapping"; }
};

}  // namespace brennic
