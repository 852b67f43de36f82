// The invoices of the point-of-sale side for event bookings ("EMIVHE") and their lines
// ("EMIVHELI"). A booking sale line is on such an invoice with invoice status 3 while it is
// unposted and 4 once it is posted; deleting the invoice frees its unposted sale lines for
// invoicing again and is refused while posted sale lines are on it.
//
// The head owns a private customer table (opened with the head on its database, freed with it
// unless the database is being destroyed and frees it itself).
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class EMInvoiceHeadObject;
class EMInvoiceLinesObject;

class TTableEMInvoices : public BaseHeadTable {
 public:
  TTableEMInvoices();
  ~TTableEMInvoices() override;
  EMInvoiceHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  void InternalOpen() override;
  void InternalPost() override;
  void InternalDelete() override;
  String PhysicalTableName() const override { return u"EMIVHE.DAT"; }
  String ClassName() const override { return u"_TTableEMInvoices"; }

 private:
  void TakeCustomerCurrency(bool customerFound);
  EMInvoiceHeadObject* fObj = nullptr;
  TvqTable* fTableARCustomer = nullptr;
};

// Lines numbered on index 0 (HeadId, ...); a price with VAT typed in, local or in the invoice's
// currency, gives the three other prices through the head's rate and the item's VAT.
class TTableEMInvoiceLines : public BaseLineTable {
 public:
  TTableEMInvoiceLines();
  EMInvoiceLinesObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  String PhysicalTableName() const override { return u"EMIVHELI.DAT"; }
  String ClassName() const override { return u"_TTableEMInvoiceLines"; }

 private:
  EMInvoiceLinesObject* fObj = nullptr;
};

}  // namespace brennic
