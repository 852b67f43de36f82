// Small company tables of the sales side of items: the payer shares (INPAYERS) of an item's
// price a payer or payer group pays, the extra-fee amounts of an item per date range (INFEEPER)
// and the prescription usage texts (INPREUSE, index 2 = Code, Form).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInPayerShare : public TBoundTable<INPayerShareObject> {
 public:
  TTableInPayerShare() : TBoundTable(u"COMPANY", IDTABLEINPAYERS) {}
  // Every filled code must exist, whatever the type fields say.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableInPayerShare"; }
};

// No rules beyond the mandatory fields: the dates are not compared.
class TTableInExtraFeeItemPeriods : public TBoundTable<InExtraFeeItemPeriodsObject> {
 public:
  TTableInExtraFeeItemPeriods() : TBoundTable(u"COMPANY", IDTABLEINEXTRAFEEITEMPERIODS) {}

 protected:
  String ClassName() const override { return u"_TTableInExtraFeeItemPeriods"; }
};

class TTableInPrescriptionUsageInfo : public TBoundTable<InPrescriptionUsageObject> {
 public:
  TTableInPrescriptionUsageInfo() : TBoundTable(u"COMPANY", IDTABLEINPRESCRIPTIONUSAGEINFO) {}
  // One row per code and form; the row itself posted again is no second one.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableInPrescriptionUsageInfo"; }
};

}  // namespace brennic
