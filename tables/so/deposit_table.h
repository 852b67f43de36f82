// Customers' prepayments taken at a register (SODEPOS.DAT in the company folder): the payment
// mode fills its type and card issuer, the currency its rate of the deposit's day, and a row is
// checked in a fixed order before it is kept.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableSODeposits : public TBoundTable<SODepositsObject> {
 public:
  TTableSODeposits();
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableSODeposits"; }

 private:
  void TakeCurrencyRate();
  TvqField* fPaymentModeDescription = nullptr;
};

}  // namespace brennic
