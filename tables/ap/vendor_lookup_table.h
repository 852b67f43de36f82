// The vendors as every user of APVEND.DAT reads them: read-only, without calculated fields, with
// the views, decimals and hidden fields every vendor form shares.
#pragma once

#include "db/table/table.h"

namespace brennic {

class APVendorObject;

class TTableAPVendorLookup : public TvqTable {
 public:
  TTableAPVendorLookup();
  // The bound record definition; null until the first open builds the fields.
  APVendorObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPVendorLookup"; }

 private:
  APVendorObject* fObj = nullptr;
};

}  // namespace brennic
