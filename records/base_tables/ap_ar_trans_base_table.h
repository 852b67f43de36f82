// The base of the customer and vendor transaction tables: binds the fields both ledgers share to
// members of the same names, so that code for either ledger reaches them alike. Every field is
// required (the raising lookup), except that a table without "Customer" binds CustomerVendor to
// "Vendor".
#pragma once

#include "db/table/table.h"

namespace brennic {

class TableBaseApArTransTable : public TvqTable {
 public:
  TvqField* Origin() const { return fOrigin; }
  TvqField* CustomerVendor() const { return fCustomerVendor; }
  TvqField* JournalDate() const { return fJournalDate; }
  TvqField* Voucher() const { return fVoucher; }
  TvqField* JournalType() const { return fJournalType; }
  TvqField* Code() const { return fCode; }
  TvqField* Text() const { return fText; }
  TvqField* Reference() const { return fReference; }
  TvqField* InvoiceNumber() const { return fInvoiceNumber; }
  TvqField* DueDate() const { return fDueDate; }
  TvqField* JournalHCode() const { return fJournalHCode; }
  TvqField* JournalHType() const { return fJournalHType; }
  TvqField* DebCred() const { return fDebCred; }
  TvqField* Amount() const { return fAmount; }
  TvqField* InputAmount() const { return fInputAmount; }
  TvqField* ABSAmount() const { return fABSAmount; }
  TvqField* Dim1() const { return fDim1; }
  TvqField* Dim2() const { return fDim2; }
  TvqField* Dim3() const { return fDim3; }
  TvqField* CurrencyCode() const { return fCurrencyCode; }
  TvqField* Exchange() const { return fExchange; }
  TvqField* CurAmount() const { return fCurAmount; }
  TvqField* ExchAdjusted() const { return fExchAdjusted; }
  TvqField* LastExchAdj() const { return fLastExchAdj; }
  TvqField* ExchStatus() const { return fExchStatus; }
  TvqField* SettleAmount() const { return fSettleAmount; }
  TvqField* SettleCurAmount() const { return fSettleCurAmount; }
  TvqField* SettledType() const { return fSettledType; }
  TvqField* SettledId() const { return fSettledId; }
  TvqField* Approved() const { return fApproved; }
  TvqField* ApprovedBy() const { return fApprovedBy; }
  TvqField* ToApprovement() const { return fToApprovement; }
  TvqField* FromApprovement() const { return fFromApprovement; }
  TvqField* LedgerAccount() const { return fLedgerAccount; }
  // Set while a caller settles rows or dissolves a settlement: posting then dissolves none.
  bool IsSettling() const { return fIsSettling; }
  void SetIsSettling(bool value) { fIsSettling = value; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TableBaseApArTransTable"; }

 private:
  TvqField *fOrigin = nullptr, *fCustomerVendor = nullptr, *fJournalDate = nullptr,
           *fVoucher = nullptr, *fJournalType = nullptr, *fCode = nullptr, *fText = nullptr,
           *fReference = nullptr, *fInvoiceNumber = nullptr, *fDueDate = nullptr,
           *fJournalHCode = nullptr, *fJournalHType = nullptr, *fDebCred = nullptr,
           *fAmount = nullptr, *fInputAmount = nullptr, *fABSAmount = nullptr, *fDim1 = nullptr,
           *fDim2 = nullptr, *fDim3 = nullptr, *fCurrencyCode = nullptr, *fExchange = nullptr,
           *fCurAmount = nullptr, *fExchAdjusted = nullptr, *fLastExchAdj = nullptr,
           *fExchStatus = nullptr, *fSettleAmount = nullptr, *fSettleCurAmount = nullptr,
           *fSettledType = nullptr, *fSettledId = nullptr, *fApproved = nullptr,
           *fApprovedBy = nullptr, *fToApprovement = nullptr, *fFromApprovement = nullptr,
           *fLedgerAccount = nullptr;
  bool fIsSettling = false;
};

}  // namespace brennic
