// The general pay codes (PRGENPC.DAT) and the pension and union pay codes (PRPELAPC.DAT): the
// numbers reserved for system pay codes, the template that system codes must agree with, the
// delete guard over the pay slips and the ledger-account rows deleted with a code.
#pragma once

#include <cstdint>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrGeneralPaymentCode : public TBoundTable<PrGeneralPaymentCodeObject> {
 public:
  TTablePrGeneralPaymentCode();
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

 protected:
  void InternalDelete() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrGeneralPaymentCode"; }

 private:
  struct TemplateCode {
    bool found = false;
    int32_t paymentCodeType = 0;
  };
  // The code in the general pay codes shipped with the empty database of the installation's
  // country. A missing template raises the open's error.
  TemplateCode FindTemplatePaymentCode(const String& code);
};

class TTablePrPenLabPaymentCode : public TBoundTable<PrPenLabPaymentCodeObject> {
 public:
  TTablePrPenLabPaymentCode();
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

 protected:
  void InternalDelete() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrPenLabPaymentCode"; }
};

}  // namespace brennic
