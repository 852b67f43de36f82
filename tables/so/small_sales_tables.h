// The small sales tables with rules of their own: minimum margin ratios per salesperson
// (SOMINMRA.DAT), the warehouses a salesperson sells from (SOSPERWH.DAT), payment plan heads
// (SOPPLANH.DAT) and the company's customs codes (SOCUSTC.DAT). The claims, instalments and
// forecasts only bind their records (the least table classes).
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/base_tables/customs_base_tables.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableSOMinMarginRatio : public TBoundTable<SoMinMarginRatioObject> {
 public:
  TTableSOMinMarginRatio();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSOMinMarginRatio"; }
};

class TTableSOSalesPersonWarehouse : public TBoundTable<SOSalesPersonWarehouseObject> {
 public:
  TTableSOSalesPersonWarehouse();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableSOSalesPersonWarehouse"; }
};

// The card number is stored as the file has it: it is never logged, shown in a refusal or put
// in a text form here.
class TTableSOPaymentPlanHead : public TBoundTable<SOPaymentPlanHeadObject> {
 public:
  TTableSOPaymentPlanHead();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSOPaymentPlanHead"; }
};

class TTableSOCompanyCustCode : public TTableBaseCompanyCustCode {
 public:
  TTableSOCompanyCustCode();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSOCompanyCustCode"; }
};

}  // namespace brennic
