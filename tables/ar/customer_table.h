// The customers: ARCUST.DAT in the company folder, also the members' and beneficiaries' rows.
// Binds ARCustomerObject; the customer rules come with the receivables module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class ARCustomerObject;

class TTableARCustomer : public TvqTable {
 public:
  TTableARCustomer();
  ARCustomerObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableARCustomer"; }

 private:
  ARCustomerObject* fObj = nullptr;
};

}  // namespace brennic
