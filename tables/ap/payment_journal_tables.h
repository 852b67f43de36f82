// The vendor payment journal: a batch head (APIPHEAD) per payment run, with a line (APIPLINE)
// per vendor invoice paid; posted batches keep the same layout in their own files. The head
// keeps the running total of its lines' payments and refuses a delete in a bank status that
// forbids it; the lines check their vendor, amounts, invoice and dimensions.
#pragma once

#include <cstdint>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class APInvoicePaymentHeadObject;
class APInvoicePaymentLineObject;

class TTableAPInvoicePaymentHead : public BaseHeadTable {
 public:
  TTableAPInvoicePaymentHead();
  APInvoicePaymentHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;
  // Allowed in batch status 0, 1, 4 or 6; otherwise errorText names the status.
  bool CanDelete(String& errorText) override;
  // A stored edit rewrites the lines only when the description changed.
  bool CanDeleteDetailLines() override;
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;
  bool IsPostedTable() const { return BoolProp(tbpIsPostedTable); }

 protected:
  TTableAPInvoicePaymentHead(const String& fileName, int32_t tableId);
  void DoCreateFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableAPInvoicePaymentHead"; }

 private:
  APInvoicePaymentHeadObject* fObj = nullptr;
};

class TTableAPPostedInvoicePaymentHead : public TTableAPInvoicePaymentHead {
 public:
  TTableAPPostedInvoicePaymentHead();

 protected:
  String ClassName() const override { return u"_TTableAPPostedInvoicePaymentHead"; }
};

class TTableAPInvoicePaymentLine : public BaseLineTable {
 public:
  TTableAPInvoicePaymentLine();
  APInvoicePaymentLineObject* Obj() const { return fObj; }
  // The bank fields, read from the paid ledger row and its vendor.
  TvqField* BankCode() const { return fBankCode; }
  TvqField* BankAccGroup() const { return fBankAccGroup; }
  TvqField* BankAccount() const { return fBankAccount; }
  TvqField* BankSSNumber() const { return fBankSSNumber; }
  TvqField* SlipNumber() const { return fSlipNumber; }
  void Validate(StringList* warningMessage) override;
  bool IsPostedTable() const { return BoolProp(tbpIsPostedTable); }

 protected:
  TTableAPInvoicePaymentLine(const String& fileName, int32_t tableId);
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableAPInvoicePaymentLine"; }

 private:
  void ValidateVendorAndAmounts(class TValidationMessages& messages);

  APInvoicePaymentLineObject* fObj = nullptr;
  TvqField *fBankCode = nullptr, *fBankAccGroup = nullptr, *fBankAccount = nullptr,
           *fBankSSNumber = nullptr, *fSlipNumber = nullptr;
};

class TTableAPPostedInvoicePaymentLine : public TTableAPInvoicePaymentLine {
 public:
  TTableAPPostedInvoicePaymentLine();

 protected:
  String ClassName() const override { return u"_TTableAPPostedInvoicePaymentLine"; }
};

}  // namespace brennic
