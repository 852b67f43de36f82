// The payments a bank reports for its collection claims (ARBSPCLM), the finance-charge bands
// (ARBSFINC) and the claim batches (ARCLABAT). Deleting a payment sets the posted claim's status
// from what is still paid on its capital: 3 for nothing, 5 for something.
#pragma once

#include <cstdint>

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARPostedBankServiceHead;

class TTableARBankServicePayedClaims : public TBoundTable<ARBankServicePayedClaimsObject> {
 public:
  TTableARBankServicePayedClaims() : TBoundTable(u"COMPANY", IDTABLEARPAIDCLAIMS) {}
  ~TTableARBankServicePayedClaims() override;
  // A payment posted to a journal stays.
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableARBankServicePayedClaims"; }

 private:
  TTableARBankServicePayedClaims& Payments();
  TTableARPostedBankServiceHead& PostedHeads();
  // Sets the posted claim's status from the payments left on it.
  void UpdatePostedClaimStatus(int32_t claimNumber, uint32_t claimDate, const String& bankNumber);

  // Bound to the same database, which frees them should it go first.
  TTableARBankServicePayedClaims* fPayments = nullptr;
  TTableARPostedBankServiceHead* fPostedHeads = nullptr;
};

class TTableARBSFinanceCharge : public TBoundTable<ARBSFinanceChargeObject> {
 public:
  TTableARBSFinanceCharge() : TBoundTable(u"COMPANY", IDTABLEARBSFINANCECHARGE) {
    SetBoolProp(tbpUseDefaultRec, true);
  }

 protected:
  String ClassName() const override { return u"_TTableARBSFinanceCharge"; }
};

class TTableARClaimBatch : public TBoundTable<ARClaimBatchObject> {
 public:
  TTableARClaimBatch() : TBoundTable(u"COMPANY", IDTABLEARCLAIMBATCH) {}

 protected:
  String ClassName() const override { return u"_TTableARClaimBatch"; }
};

}  // namespace brennic
