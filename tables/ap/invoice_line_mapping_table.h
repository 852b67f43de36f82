// The line mappings of incoming e-invoices (APILMAP.DAT): the account, texts, dimensions, cost
// type and destination a vendor's item lines get. A row must name an existing vendor and item
// code, a destination, and existing accounts, dimensions and cost types.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

class TTableAPInvoiceLineMapping : public TBoundTable<APInvoiceLineMappingObject> {
 public:
  TTableAPInvoiceLineMapping();
  TvqField* VendorName() const { return fVendorName; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableAPInvoiceLineMapping"; }

 private:
  TvqField* fVendorName = nullptr;
};

}  // namespace brennic
