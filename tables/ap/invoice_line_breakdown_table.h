// The breakdown of imported purchase invoice lines as the vendor sent them (APILBR.DAT): index 2
// (VendorNumber, InvoiceNumber, InvoiceLineSequenceNumber) is the key an invoice line finds its
// rows by.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

class TTableAPInvoiceLineBreakdown : public TBoundTable<APInvoiceLineBreakdownObject> {
 public:
  TTableAPInvoiceLineBreakdown();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPInvoiceLineBreakdown"; }
};

}  // namespace brennic
