// The receivables ledger codes (ARLCODES), the posting groups of customers: the ledger accounts
// a customer's postings go to, their departments in the municipal mode, and the payment and
// claim-service terms of the bank's claim service.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARLedgerCodes : public TBoundTable<ARLedgerCodesObject> {
 public:
  TTableARLedgerCodes();
  // The code, its description, the department, the accounts (each must be a posting account)
  // and, in the municipal mode, the accounts' departments, the payment term and the
  // claim-service id. A failed claim-service check takes the focus from any earlier one.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableARLedgerCodes"; }
  void DoCreateFields() override;
  void InternalOpen() override;
};

}  // namespace brennic
