// How much of a member's pay goes to a fund. The fund amount setup (ORFUNSET.DAT in the company
// folder) holds per fund and period a fixed amount or a percentage built from a day-and-overtime
// percentage and a day-pay percentage, with the bank account the fund's money is paid to; its
// rows are numbered within their fund (index 1). The salary-list fund setup (ORSLFSET.DAT) holds
// per membership company and fund the percentage a salary list calculates with.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

// PERSISTENT: the values of AmountType the rules tell apart; any other value is an amount.
inline constexpr int32_t kFundAmountTypeAmount = 0;
inline constexpr int32_t kFundAmountTypePercentage = 1;

class TTableORFundAmountSetup : public TBoundTable<ORFundAmountSetupObject> {
 public:
  TTableORFundAmountSetup();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTableORFundAmountSetup"; }
};

class TTableORSalaryListFundSetup : public TBoundTable<ORSalaryListFundSetupObject> {
 public:
  TTableORSalaryListFundSetup();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORSalaryListFundSetup"; }
};

}  // namespace brennic
