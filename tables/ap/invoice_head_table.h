// The heads of purchase invoices and credit notes (APIHEAD), open and posted (APPIHEAD). An open
// head keeps the running ledger totals of its lines and caches its vendor record.
#pragma once

#include "records/base/base_head_table.h"

namespace brennic {

class APInvoiceHeadObject;
class APLedgerCodesObject;
class APTransObject;
class APVendorObject;
class GLJournalLineObject;
class TTableAPTrans;
class TTableAPVendor;
class TTableGeLinks;

class TTableAPInvoiceHead : public BaseHeadTable {
 public:
  TTableAPInvoiceHead();
  ~TTableAPInvoiceHead() override;

  APInvoiceHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;
  bool IsPostedTable() const { return BoolProp(tbpIsPostedTable); }

  bool InPosting() const { return fInPosting; }
  void SetInPosting(bool value) { fInPosting = value; }
  bool ValidateForInvoiceBooking() const { return fValidateForInvoiceBooking; }
  void SetValidateForInvoiceBooking(bool value) { fValidateForInvoiceBooking = value; }

  // The calculated fields; null until the first open builds the fields.
  TvqField* APPaymentStatus() const { return fAPPaymentStatus; }
  TvqField* DescText() const { return fDescText; }
  TvqField* CurDifference() const { return fCurDifference; }
  TvqField* Difference() const { return fDifference; }
  TvqField* ApprovedByName() const { return fApprovedByName; }
  TvqField* VendorGroup() const { return fVendorGroup; }

  // The vendor of the head's Vendor (fields empty when there is none); raises without the
  // private vendor table.
  APVendorObject* GetVendorObj();
  void ZeroTotals();
  // The fields after RecordModified of fromObj, then ZeroTotals when asked.
  void AssignObjValues(const APInvoiceHeadObject& fromObj, bool doZeroTotals);
  void ClearHeadForInsertLines(bool zeroTotals);
  // The goods-receipt journal the invoice came from; 0 for none (also read from a file that
  // keeps the number as text).
  int32_t GoodsReceiptJournal() const;
  // Shows only the heads whose ledger row is on hold (APPaymentStatus 1), or every head.
  void FilterOnHold(bool activate);
  // Also stores the local currency code and rate 1 on a head in the local currency (empty or
  // the local code) as it takes a stored line.
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;

  // Whether CurDifference is a rounding difference: at least one unit of its last decimal and
  // below ten units of the currency's, with a vendor (and, when asked, its rounding account).
  bool NeedToCreateDifference(bool checkLedgerCode);
  // Creates, corrects or removes the one line that carries the rounding difference, on the
  // active line table or a temporary one; starts no transaction of its own.
  void CheckAndAddDifferenceIfNeeded();

  // The head's edit rewrites its lines when a value they carry changed.
  bool CanDeleteDetailLines() override;
  bool CanDelete(String& errorText) override;
  // The checks of a stored head; with ValidateForInvoiceBooking also those of posting
  // (invoice_head_validation.cpp). Warnings go to the list when one is given.
  void Validate(StringList* warningMessage) override;
  // The ledger records posting writes from the head (invoice_head_store.cpp). The vendor ledger
  // row raises when the vendor has no ledger code: it would have no payables account.
  void AssignTo(APTransObject& apTrans);
  void AssignTo(GLJournalLineObject& journalLine);

 protected:
  TTableAPInvoiceHead(int32_t tableId, bool posted);
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void InternalOpen() override;
  // Store and delete take the memo, file links, lines and links with the head in one transaction.
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableAPInvoiceHead"; }

 private:
  void HideUnusedFields();
  TTableAPTrans& LedgerTable();
  int32_t PaymentStatusOfLedgerRow();
  // The vendor's ledger code when it names a rounding account, else null.
  const APLedgerCodesObject* RoundingLedgerCode();

  // The entry rules (invoice_head_entry_rules.cpp).
  struct EntryRule;
  static const EntryRule kEntryRules[];
  // Whether the field's value differs from the one it had before the current edit.
  bool ChangedSinceEdit(TvqField& field);
  void ApplyVendorDefaults();
  void ApplyVendorApprovers(const APVendorObject& vendor);
  void FillPaymentSlipFields();
  void StampVoucherAndText(bool vendorChanged);
  void VoucherAndTextOnInvoiceNumber() { StampVoucherAndText(false); }
  void SetDueDateAndRate();
  void SetExchangeRate();
  void SetCurrencyAmountFromLocal();
  void SetLocalAmount();
  void SetLocalAmountAtRate();
  void ExchangeTyped();
  void RouteToDepartmentApprover();
  void RestartApproval(int level);
  void RestartApproval1() { RestartApproval(1); }
  void RestartApproval2() { RestartApproval(2); }
  void RestartApproval3() { RestartApproval(3); }
  void SetApprovalDates(int level);
  void ApprovalDates1() { SetApprovalDates(1); }
  void ApprovalDates2() { SetApprovalDates(2); }
  void ApprovalDates3() { SetApprovalDates(3); }

  TTableAPVendor* fTableAPVendor_ = nullptr;
  TTableGeLinks* fTableGeLinks = nullptr;
  bool fForceGetVendorObj = false;
  APInvoiceHeadObject* fObj = nullptr;
  bool fInFieldChange = false;
  bool fValidateForInvoiceBooking = false;
  bool fInPosting = false;
  TTableAPTrans* fAPTransTable = nullptr;
  TvqField *fAPPaymentStatus = nullptr, *fDescText = nullptr, *fCurDifference = nullptr,
           *fDifference = nullptr, *fApprovedByName = nullptr, *fVendorGroup = nullptr;
};

class TTableAPInvoicePostedHead : public TTableAPInvoiceHead {
 public:
  TTableAPInvoicePostedHead();

 protected:
  String ClassName() const override { return u"_TTableAPInvoicePostedHead"; }
};

}  // namespace brennic
