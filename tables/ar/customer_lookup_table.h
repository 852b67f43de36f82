// The customers as every user of ARCUST.DAT reads them: read-only, without calculated fields, with
// the views, options, decimals and hidden fields every customer form shares.
#pragma once

#include "db/table/table.h"

namespace brennic {

class ARCustomerObject;

class TTableARCustomerLookup : public TvqTable {
 public:
  TTableARCustomerLookup();
  // The bound record definition; null until the first open builds the fields.
  ARCustomerObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableARCustomerLookup"; }

 private:
  ARCustomerObject* fObj = nullptr;
};

}  // namespace brennic
