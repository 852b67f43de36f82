// Card authorisations of payments (SOPAAUTH.DAT in the company folder, index 3 AuthParentType,
// ParentHeadID, ParentRecID). A row holds card data: nothing of it goes to a log, the trace, an
// error text or the change log, and its claim data memo goes with it.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableSOPaymentAuthorisations : public TBoundTable<SOPaymentAuthorisationsObject> {
 public:
  // AuthParentType of an authorisation of a register payment. PERSISTENT.
  static constexpr int32_t kRegisterPaymentParent = 2;

  TTableSOPaymentAuthorisations();

 protected:
  String ClassName() const override { return u"_TTableSOPaymentAuthorisations"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void InternalDelete() override;

 private:
  TvqField* fInvoiceNumber = nullptr;
  TvqField* fCustomerNumber = nullptr;
  TvqField* fCustomerName = nullptr;
  TvqField* fCardClaimData = nullptr;
};

}  // namespace brennic
