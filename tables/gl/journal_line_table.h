// The unposted journal lines (GLJLINE): one amount to one target of the line's journal type (a
// GL account, customer, vendor, job, asset, donation or lottery ticket), with the companion
// lines behind it at sequence N+1 (VAT), N+2 (offset), N+3 (the offset's VAT) and N+4/N+5
// (exchange differences). Split by subject:
//   journal_line_table.cpp    construction, owned tables, open, new record, edit and scroll
//                             hooks, the account row, copying and the memo
//   journal_line_fields.cpp   the calculated and input fields, the field set-up and hiding, the
//                             lookup views by journal type
//   journal_line_lookups.cpp  the calculated and lookup hooks (the offset fields through the
//                             sibling line table)
//   journal_line_links.cpp    the line key and its link rows
//   journal_line_change.cpp   the field-change hook, step by step
//   journal_line_rates.cpp    VAT percent, amounts and exchange rates of the field change
//   journal_line_dimensions.cpp  account dimensions and the dimension defaults
//
// State and who changes it:
//   fCreateVSKRecord ... fUnPostingVoucher  the caller's switches (plain members).
//   fNoFieldChangeEvent  AssignObjValues holds it for its copy; callers may set it.
//   fQuietWrites         QuietWrite holds it while the hook writes without change events.
//   fDimensionDefaultGuard  the guard G of the dimension default, set by a scoped guard.
//   the owned tables     made on first use on the table's database, freed with the table
//                        unless the database frees them first (it then clears the member).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/base/base_line_table.h"

namespace brennic {

class APTransObject;
class ARTransObject;
class BaseHeadTable;
class FATransObject;
class GLAccountObject;
class GLJournalLineObject;
class GLTransObject;
class PJTransObject;
class TTableGLAccount;
class TTableGeFileLink;
class TTableGeLinks;
class TTableGLJournalLineEx;
class TTableGLJournalText;
class TvqDefaultDatabase;
struct JournalLineChange;
struct TTaxLineRec;

// The fields the class adds; null until the fields are built.
struct JournalLineAddedFields {
  TvqField *AccountName = nullptr, *AccountGroup = nullptr, *AccountType = nullptr,
           *AccountSubGroup = nullptr, *SubAccountName = nullptr, *ReferenceName = nullptr,
           *Dim1Name = nullptr, *Dim2Name = nullptr, *Dim3Name = nullptr, *DebetAmount = nullptr,
           *CreditAmount = nullptr, *IncomeAmount = nullptr, *ExpenditureAmount = nullptr,
           *UseCurrency = nullptr, *OffsetBalance = nullptr, *OffsetAccountSubGroup = nullptr,
           *OffsetAccountName = nullptr, *HasAttachment = nullptr;
  TvqField *AmountInput = nullptr, *SubaccountInput = nullptr, *GiftType = nullptr,
           *Appeal = nullptr, *Event = nullptr, *Letter = nullptr, *PaymentMode = nullptr,
           *Memo = nullptr, *OffsetAccount = nullptr, *OffsetReference = nullptr,
           *OffsetDim1 = nullptr, *OffsetDim2 = nullptr, *OffsetDim3 = nullptr;
};

class TTableGLJournalLine : public BaseLineTable {
 public:
  TTableGLJournalLine();
  ~TTableGLJournalLine() override;

  GLJournalLineObject* Obj() const { return fObj; }
  const JournalLineAddedFields& Added() const { return fAdded; }

  // The account row of Account: raises "Error _TTableGLJournalLine.GetCustomerObj" while the
  // account table is not open; seeks only when the row under the cursor is another account.
  // When Account has no row the object shows wherever the seek left the cursor: callers ask
  // AccountRowFound first.
  GLAccountObject* GLAccountObj();
  // Whether GLAccountObj stands on the row of Account.
  bool AccountRowFound();
  // Copies every field of from into the current record without field-change rules.
  void AssignObjValues(const GLJournalLineObject& from, TvqTable* currentHead);
  void RefreshMemoText();
  void AssignDownPayment(TvqTable&) {}
  bool CanRenumberLines() const override { return true; }
  // The line's head, of the posted head class for the posted table.
  BaseHeadTable* MasterHead();

  // The key of the line's link rows: the prefix, then HeadId "-" SequenceNumber (the prefix
  // alone for head id 0).
  String LineLinkKey() const;
  void DeleteLineLinks();
  bool HasLineLinks();
  // The ToTag of every link row; no list for the posted table, for journal types other than 1
  // and 2, and when the line has no link row.
  std::optional<std::vector<int32_t>> LinkedTags();

  void SetLookupViewsByJournalType();
  void ClearOffsetFields();
  void ClearProjectFields(TTableGLJournalLine& lines);

  // TaxGroup and TaxPercent from TaxCode at JournalDate.
  void RefreshTaxPercent();
  // The field's value as the stored line holds it (in edit state only; empty otherwise).
  String OldValueText(TvqField& field);

  // The sibling line table on the current head (companion lines are read and written through
  // it); made on first use with calculated fields off.
  TTableGLJournalLine& SiblingLines();
  // While it lives, the sibling is bound to this table's head; on every way out it is unbound
  // and this table is bound to its head again.
  class SiblingBinding {
   public:
    explicit SiblingBinding(TTableGLJournalLine& lines);
    ~SiblingBinding();
    SiblingBinding(const SiblingBinding&) = delete;
    SiblingBinding& operator=(const SiblingBinding&) = delete;
    TTableGLJournalLine& Sibling() const { return fSibling; }

   private:
    TTableGLJournalLine& fLines;
    TTableGLJournalLine& fSibling;
    BaseHeadTable* fHead;
  };

  bool IsPostedTable() const { return BoolProp(tbpIsPostedTable); }
  bool CreateVSKRecord = true;
  bool NoFieldChangeEvent = false;
  bool VSKRecordWasAdded = false, VSKRecordWasDeleted = false, VSKRecordWasChanged = false,
       ExtraRecordWasAdded = false, ExtraRecordWasDeleted = false, ExtraRecordWasChanged = false,
       ExchangeDifferenceAdded = false, ExchangeDifferenceDeleted = false,
       ExchangeDifferenceChanged = false;
  bool StopInText = false;
  bool FromAPPosting = false;
  bool AllowPostedVoucher = false;
  bool UnPostingVoucher = false;
  // True while the dimension default runs its sub-ledger step (the guard G).
  bool DimensionDefaultGuardHeld() const { return fDimensionDefaultGuard; }

  // --- posting validation (journal_line_validation.cpp, journal_line_account_checks.cpp,
  // journal_line_type_checks.cpp) ---
  // The date and period, the accounts (the line's own, its sub-ledger by journal type, the offset
  // account), amount, text and voucher, in that order.
  void Validate(StringList* warningMessage) override;
  // InvoiceNumber and DueDate are mandatory on a customer or vendor line without link rows.
  bool ValidateMandatoryField(TvqField& field) override;
  bool CurrencyInUse();
  bool CurrencyLocked();
  friend struct JournalLineValidation;
  // --- the ledger rows of a posted line (gl_line_ledger_transactions.cpp) ---
  // Each fills the record object of its target table from the current line; settled and
  // exchange-difference values go in without change events when the object is bound to a table.
  // An exchange-difference line raises for an unbound customer or vendor object.
  void AssignTo(GLTransObject& gltObj);
  void AssignTo(APTransObject& aptObj);
  void AssignTo(ARTransObject& artObj);
  void AssignTo(PJTransObject& pjtObj);
  void AssignTo(FATransObject& fatObj);
  void AssignSourcePaymentMode(TvqField* paymentMode, TvqField* campaignId);
  // --- the store with its companion lines and the delete (journal_line_store.cpp,
  // journal_line_companions.cpp, journal_line_delete.cpp, journal_line_links.cpp) ---
  enum class VatLineDelete { FromDelete, FromStore };
  // The VAT line after the current line, when its Code (from delete) or its stored Code (from
  // store, in edit state) is 1.
  void DeleteVATLine(VatLineDelete mode);
  void DeleteOffsetLine();
  void DeleteExchangeDifferenceLines();
  // The link rows a new line was given under sequence number 0 move to its own key.
  void RekeyNewLineLinks();
  // Link and attachment rows of a renumbered line follow it to its new number.
  void DoLineRenumbered(TRecordBuffer buffer, double oldSequence, double newSequence) override;

 protected:
  String ClassName() const override { return u"_TTableGLJournalLine"; }
  // The sibling of the same kind; the posted twin makes a posted one.
  virtual TTableGLJournalLine* NewSiblingTable() const { return new TTableGLJournalLine(); }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void InternalOpen() override;
  void DoOnNewRecord() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoAfterEdit() override;
  void DoAfterScroll() override;
  void DoFieldChange(TvqField& field) override;
  // The line, its VAT, memo, offset, exchange-difference lines and donation extension, in one
  // transaction.
  void InternalPost() override;
  // The companion lines, memo, claim, ledger rows (posted table), extension row, links,
  // attachments and the line, in one transaction.
  void InternalDelete() override;
  void InternalCancel() override;

 private:
  friend struct JournalLineChange;
  friend class QuietWrite;

  TvqDefaultDatabase& Company() const;
  void SetUpFields(TvqDefaultDatabase& company);
  void HideSwitchedOffFields(TvqDefaultDatabase& company);
  void OpenOwnedTables();
  TTableGLAccount& Accounts();
  // journal_line_lookups.cpp
  void LookupDonationFields();
  void LookupOffsetFields();
  bool AttachmentExists();
  // journal_line_change.cpp: the steps of the hook for one changed field.
  void RunFieldChangeSteps(TvqField& field);
  // A head field of the line's head; 0 for a line without head.
  int32_t HeadInteger(const char16_t* name);
  // The same without attaching a head: the attached master's field, else the stored head row's
  // through a lookup table (a line deleted by its head's delete must not write that head); null
  // (0, empty) when there is none.
  TvqField* StoredHeadField(const char16_t* name);
  int32_t StoredHeadInteger(const char16_t* name);
  String StoredHeadText(const char16_t* name);
  // The line's fixed number from its filler: a new line gets it just before the store, after
  // the calculated LineFixedSeqNumber_ was last computed.
  int32_t FixedLineNumber() const;
  // journal_line_store.cpp, journal_line_companions.cpp, journal_line_delete.cpp
  void ClearCompanionFlags();
  void StoreWithVat();
  void CalculateAmountAndPost(double inputAmount);
  void StoreDonationExtension(bool storeBeganInEdit);
  void WriteVATLine(const TTaxLineRec& vat);
  void WriteOffsetLine(bool storeBeganInEdit);
  void WriteExchangeDifferenceLines(bool storeBeganInEdit);
  void DeleteClaimPayment();
  void DeletePostedLedgerRows();
  void DeleteExtensionRow();
  String LinkKeyOf(int32_t headId, int32_t sequence) const;

  GLJournalLineObject* fObj = nullptr;
  JournalLineAddedFields fAdded;
  bool fQuietWrites = false;
  bool fDimensionDefaultGuard = false;
  TTableGLAccount* fAccounts = nullptr;
  TTableGLJournalLineEx* fExtension = nullptr;
  TTableGeLinks* fLinks = nullptr;
  TTableGeFileLink* fFileLinks = nullptr;
  TTableGLJournalText* fJournalTexts = nullptr;
  TTableGLJournalLine* fSibling = nullptr;
};

}  // namespace brennic
