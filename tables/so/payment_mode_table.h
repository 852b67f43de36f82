// The register payment modes (SORUPM.DAT in the company folder, index 1 PaymentTypeId): each
// mode's kind, ledger account and dimensions, its register and its place on the payment form.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableSORUPaymentMode : public TBoundTable<SORUPaymentModeObject> {
 public:
  TTableSORUPaymentMode();

  // Set by callers that keep a mode in the buffer only: the post then writes nothing and the
  // row stays in its editing state.
  bool DoNotPostOnPost = false;

  void Post() override;
  // Register, account, dimensions and payer in that order; the refusal names the last failing
  // field.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void DoAfterInsert() override;
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTableSORUPaymentMode"; }
};

}  // namespace brennic
