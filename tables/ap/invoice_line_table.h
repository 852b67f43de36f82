// The lines of purchase invoices and credit notes (APILINE), open and posted (APPILINE). A line
// takes the head's fixed fields and reacts to typed texts, accounts and amounts.
#pragma once

#include <memory>

#include "records/base/base_line_table.h"
#include "tables/ap/invoice_line_account_columns.h"

namespace brennic {

class APInvoiceHeadObject;
class APInvoiceLineObject;
class APTransObject;
class GLJournalLineObject;
class GLTransObject;
class TTableAPInvoiceHead;
class TTableGLJournalLine;
class TTableGLJournalText;
struct TTaxLineRec;

class TTableAPInvoiceLine : public BaseLineTable {
 public:
  TTableAPInvoiceLine();
  ~TTableAPInvoiceLine() override;

  APInvoiceLineObject* Obj() const { return fObj; }
  bool IsPostedTable() const { return BoolProp(tbpIsPostedTable); }
  // The second line object that reaches the VAT line; null before the first need.
  TTableAPInvoiceLine* VSKRecordTable() const { return fTableAPInvoiceLine.get(); }

  bool CreateVSKRecord() const { return fCreateVSKRecord; }
  void SetCreateVSKRecord(bool value) { fCreateVSKRecord = value; }
  bool NoFieldChangeEvent() const { return fNoFieldChangeEvent; }
  void SetNoFieldChangeEvent(bool value) { fNoFieldChangeEvent = value; }
  bool VSKRecordWasAdded() const { return fVSKRecordWasAdded; }
  bool VSKRecordWasDeleted() const { return fVSKRecordWasDeleted; }
  bool VSKRecordWasChanged() const { return fVSKRecordWasChanged; }
  bool NeedAssignToExtra() const { return fNeedAssignToExtra; }
  bool StopInText() const { return fStopInText; }
  bool SkipTaxcodeAssignment() const { return fSkipTaxcodeAssignment; }
  void SetSkipTaxcodeAssignment(bool value) { fSkipTaxcodeAssignment = value; }
  bool ValidateForInvoiceBooking() const { return fValidateForInvoiceBooking; }
  void SetValidateForInvoiceBooking(bool value) { fValidateForInvoiceBooking = value; }
  bool AppoverIsPostingLine() const { return fAppoverIsPostingLine; }
  void SetAppoverIsPostingLine(bool value) { fAppoverIsPostingLine = value; }
  const TInvoiceLineAccountColumns& AccountColumns() const { return fColumns; }

  // Vendor, InvoiceNumber, InvoiceDate, DueDate and Voucher of the head, without reactions.
  void AddFixedFieldsFromHead(const APInvoiceHeadObject& headObj);
  void AssignObjValues(const APInvoiceLineObject& fromObj, const APInvoiceHeadObject& currentHeadObj);
  void RefreshHead(BaseHeadTable* master) override;
  // The line's checks; with ValidateForInvoiceBooking also its date and the account's posting
  // rules (invoice_line_validation.cpp).
  void Validate(StringList* warningMessage) override;

  // The records posting an invoice writes elsewhere, filled from this line and its head
  // (invoice_line_conversions.cpp). A payment or offset line makes two journal lines: call the
  // journal-line form again while NeedAssignToExtra is set.
  void AssignTo(GLJournalLineObject& journalLine);
  void AssignTo(GLTransObject& glTrans);
  void AssignTo(APTransObject& apTrans);

 protected:
  TTableAPInvoiceLine(int32_t tableId, bool posted);
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  // Store and delete keep the VAT line that follows a line bearing VAT in step, in one
  // transaction with the line (invoice_line_store.cpp).
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableAPInvoiceLine"; }

 private:
  // Binds the second line object to this line's head for a scope and gives this table its head
  // back on every way out.
  class VatLineBinding;
  // invoice_line_store.cpp
  void StoreWithVat();
  void CoreStore();
  void RemoveVATLine(bool deleting);
  // RemoveVATLine of a stored line that no longer bears VAT.
  void DropVat();
  void WriteVATLine(const TTaxLineRec& vat);
  TTableAPInvoiceLine& VatLines();
  // invoice_line_conversions.cpp
  void JournalLineByType(GLJournalLineObject& journalLine, TTableGLJournalLine* journal);

  // The head record: the attached master, else one this line finds for itself.
  APInvoiceHeadObject& HeadObj();
  TTableAPInvoiceHead* Head();
  // invoice_line_reactions.cpp
  void LineTypeChanged(TvqField& field);
  void TextChanged();
  void SubAccountChanged();
  void CurAmountChanged();
  void AmountChanged();

  APInvoiceLineObject* fObj = nullptr;
  std::unique_ptr<TTableAPInvoiceLine> fTableAPInvoiceLine;
  TTableGLJournalText* fTableGLJournalText = nullptr;
  bool fCreateVSKRecord = true;
  bool fVSKRecordWasAdded = false, fVSKRecordWasDeleted = false, fVSKRecordWasChanged = false;
  bool fNoFieldChangeEvent = false;
  TInvoiceLineAccountColumns fColumns;
  TvqTable* fAccounts = nullptr;
  bool fNeedAssignToExtra = false;
  bool fSkipTaxcodeAssignment = false;
  bool fValidateForInvoiceBooking = false;
  bool fAppoverIsPostingLine = false;
  bool fStopInText = false;
};

class TTableAPInvoicePostedLine : public TTableAPInvoiceLine {
 public:
  TTableAPInvoicePostedLine();

 protected:
  String ClassName() const override { return u"_TTableAPInvoicePostedLine"; }
};

}  // namespace brennic
