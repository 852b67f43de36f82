// The register payments of sales documents (SORUPAY.DAT; posted invoices' payments in SORUPPAY.DAT
// with the same layout): each row pays its head in one payment mode, takes the head's currency,
// keeps its gift-card memos and goes with its card authorisations when deleted.
#pragma once

#include "records/definitions/generated/so_records.h"
#include "db/table/table.h"

namespace brennic {

class TvqFieldList;
class TTableSoHeadLookup;

// The shared read-only view: fields and views only, nothing calculated.
class TTableSORUPaymentLookup : public TvqTable {
 public:
  TTableSORUPaymentLookup();
  SORUPaymentObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSORUPaymentLookup"; }
  // The file and definition of the id (the posted table uses SORUPAY's layout).
  void UseFileOf(int32_t tableId);

 private:
  SORUPaymentObject* fObj = nullptr;
};

class TTableSORUPayment : public TTableSORUPaymentLookup {
 public:
  TTableSORUPayment();

  // Set by callers while they post a document: a deleted credit-note payment then leaves its
  // note as it is.
  bool InPosting = false;
  // The head new rows belong to, and the register in use.
  int32_t LinkToHeadId = 0;
  String LinkToRegisterId;

  // The payment values of fromObj (after RecordModified, no autoincrement field) into the
  // current row, which then belongs to the head of currentHeadObj; no change event fires.
  void AssignObjValues(const TvqFieldList& fromObj, const TvqFieldList& currentHeadObj);
  // Mode, register of the mode, amount; the refusal names the last failing field.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableSORUPayment"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoOnCalcFields() override;
  void InternalPost() override;
  void InternalDelete() override;

 private:
  // The row's head in the registered head view (open or posted heads by the table), positioned;
  // null when it is not there. Registered on first use.
  TTableSoHeadLookup* FindHead();
  // The head's rate (and currency); false when the head is not there.
  bool TakeHeadRate(bool withCurrency);
  // Exchange and currency of the head when the rate is unset (0 or 1).
  void TakeHeadRateWhenUnset();
  void RecalculateLocalAmount();
  // A credit note paid with outside posting is in use again.
  void ReleaseCreditNote();
  // The payment's memo kinds 201 and 202, read when asked for and written on post when changed.
  void ReadMemo(TvqField* field, int32_t kind, bool onlyWhenFilled);

  TvqField* fCalcAmount = nullptr;
  TvqField* fCalcLocalCurAmount = nullptr;
  TvqField* fPaymentModeDescription = nullptr;
  TvqField* fPaperNumber = nullptr;
  TvqField* fGiftCardTransactionIdMemo = nullptr;
  TvqField* fGTWPaperNumber = nullptr;
};

class TTableSOPostedRUPayment : public TTableSORUPayment {
 public:
  TTableSOPostedRUPayment();

 protected:
  String ClassName() const override { return u"_TTableSOPostedRUPayment"; }
};

}  // namespace brennic
