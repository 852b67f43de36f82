// The customers: ARCUST.DAT in the company folder, also the members' and beneficiaries' rows.
// Binds ARCustomerObject; the customer rules come with the receivables module.
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic {

class ARCustomerObject;

class TTableARCustomer : public TvqTable {
 public:
  TTableARCustomer();
  ARCustomerObject* Obj() const { return fObj; }
  // The register row whose post is writing to this customer, so that the customer's own post
  // does not write that row again; 0 otherwise.
  int32_t GePersonRecordId = 0;
  // Whether a number that exists as a CRM prospect is refused; a prospect's conversion turns it
  // off for one post, and every post turns it on again.
  bool CheckIfProspectExists = true;

 protected:
  void DoCreateFields() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableARCustomer"; }

 private:
  ARCustomerObject* fObj = nullptr;
};

}  // namespace brennic
