// The least table classes of the open AP invoices: heads (APIHEAD), the master of the open
// invoice lines (APILINE). Each binds the record definition it shares with the posted invoices;
// the payables module adds the rules.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_raw_line_table.h"

namespace brennic {

class APInvoiceHeadObject;
class APInvoiceLineObject;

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

class TTableAPInvoiceLine : public BaseRawLineTable {
 public:
  TTableAPInvoiceLine();
  APInvoiceLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPInvoiceLine"; }

 private:
  APInvoiceLineObject* fObj = nullptr;
};

}  // namespace brennic
