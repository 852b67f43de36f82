// The least table class of the open AP invoice heads (APIHEAD), the master of the open invoice
// lines. It binds the record definition it shares with the posted invoices; the payables module
// adds the rules.
#pragma once

#include "records/base/base_head_table.h"

namespace brennic {

class APInvoiceHeadObject;

class TTableAPInvoiceHead : public BaseHeadTable {
 public:
  TTableAPInvoiceHead();
  APInvoiceHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPInvoiceHead"; }

 private:
  APInvoiceHeadObject* fObj = nullptr;
};

}  // namespace brennic
