// The vendor transactions ("APTRANS"); index 0 is RecordId. A store or delete keeps the monthly
// vendor balances in step and dissolves the settlement the row leaves, together with the row and
// its memo in one transaction; typed amounts and rates derive the currency amounts.
#pragma once

#include "records/base_tables/ap_ar_trans_base_table.h"

namespace brennic {

class APTransObject;
class TTableAPInvoicePostedHead;
class TTableAPInvoicePostedLine;
class TTableAPSettled;
class TTableAPVendorBalance;

class TTableAPTrans : public TableBaseApArTransTable {
 public:
  TTableAPTrans();
  ~TTableAPTrans() override;
  // The bound record definition; null until the first open builds the fields.
  APTransObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableAPTrans"; }

 private:
  bool TakesNoCurrencyRules() const;
  void LookupInvoiceFirstItemDesc();
  // Adds (sign 1) or takes out (sign -1) the row's amount; an edit first takes out the stored
  // row, and changes nothing when no value the balances read has changed.
  void PostBalance(bool editing, double sign);
  void AddShare(const BalanceShare& share, double sign);
  int32_t GroupToDissolve();
  TTableAPVendorBalance& Balances();

  APTransObject* fObj = nullptr;
  TvqField *fOutStandingCurrency = nullptr, *fOutStanding = nullptr, *fDebet = nullptr,
           *fCredit = nullptr, *fMemoText = nullptr, *fTurnOver = nullptr, *fPayments = nullptr,
           *fInvoiceFirstItemDesc = nullptr, *fVendorName = nullptr;
  // Opened on first use on the same database, which frees them should it go first.
  TTableAPInvoicePostedHead* fTableAPInvoicePostedHead = nullptr;
  TTableAPInvoicePostedLine* fTableAPInvoicePostedLine = nullptr;
  TTableAPVendorBalance* fTableAPVendorBalance = nullptr;
  TTableAPSettled* fTableAPSettled = nullptr;
};

}  // namespace brennic
