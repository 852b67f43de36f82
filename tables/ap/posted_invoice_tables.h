// The least table classes of the posted AP invoices: heads (APPIHEAD) and their lines
// (APPILINE), attached as master and detail. Each binds the record definition it shares with
// the open invoices; the payables module adds the rules.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_raw_line_table.h"

namespace brennic {

class APInvoiceHeadObject;
class APInvoiceLineObject;

class TTableAPInvoicePostedHead : public BaseHeadTable {
 public:
  TTableAPInvoicePostedHead();
  APInvoiceHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPInvoicePostedHead"; }

 private:
  APInvoiceHeadObject* fObj = nullptr;
};

class TTableAPInvoicePostedLine : public BaseRawLineTable {
 public:
  TTableAPInvoicePostedLine();
  APInvoiceLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPInvoicePostedLine"; }

 private:
  APInvoiceLineObject* fObj = nullptr;
};

}  // namespace brennic
