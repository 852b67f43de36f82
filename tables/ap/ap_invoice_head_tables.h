// The payables invoice heads: open heads (APIHEAD.DAT) and posted heads (APPIHEAD.DAT), both in
// the company folder with the definition of APIHEAD. Head tables of the head/line link; each
// binds APInvoiceHeadObject. The rules come with the payables module.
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
  // Posted heads live in a file of their own under the open heads' definition.
  void UseFileOf(int32_t tableId);

 private:
  APInvoiceHeadObject* fObj = nullptr;
};

class TTableAPInvoicePostedHead : public TTableAPInvoiceHead {
 public:
  TTableAPInvoicePostedHead();
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTableAPInvoicePostedHead"; }
};

}  // namespace brennic
