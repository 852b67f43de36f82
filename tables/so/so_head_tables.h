// The sales heads: open heads (SOHEAD.DAT), open heads of distribution sales (SOHEADDB.DAT),
// posted heads (SOPHEAD.DAT) and the posted heads kept apart (SOPHBQ.DAT), all in the company
// folder with the definition of SOHEAD. Head tables of the head/line link; each binds SOHeadObject.
//
// State of the table object: WorkingSalesType (255: none) picks the range of head and lines and
// the captions; the customer and salesperson objects are the shared lookups' rows, searched
// only when the head names another row. The owned tables are opened on first need and freed
// with the head unless the database frees them itself. The head totals kept from lines are in
// so_head_totals.cpp, the give-back of drawn numbers in so_head_numbers.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "records/base/base_head_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class ARBankServiceHeadObject;
class ARBankServiceLineObject;
class ARCustomerObject;
class ARGiroHeadObject;
class ARGiroLineObject;
class ARLedgerCodesObject;
class ARTransObject;
class GeEDILogOutObject;
class SOClaimObject;
class GeSalesPersonObject;
class SOHeadObject;
class TTableARCustomerLookup;
class TTableARTrans;
class TTableGeGroups;
class TTableGeLinks;
class TTableGeSalesPersonLookup;
class TTableSOMisc;
class TTableSoLineLookup;
class TvqDefaultDatabase;
struct SoHeadCalcFields;

// What is paid of an invoice and what of its own part is still open.
struct SoHeadAmounts {
  double alreadyPaid = 0;
  double unpaid = 0;
};
struct SoHeadSideChanges;

class TTableSoHead : public BaseHeadTable {
 public:
  static constexpr int32_t kNoWorkingSalesType = 255;

  TTableSoHead();
  ~TTableSoHead() override;
  SOHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

  int32_t WorkingSalesType() const { return fWorkingSalesType; }
  // Also the table-definition range value of head and lines; refreshes the captions when open.
  void SetWorkingSalesType(int32_t value);

  bool DoNotGetInvoiceNumber = false;
  bool OKToCreateEmptyRecord = false;
  String RURegisterId;
  bool NoCalc = false;
  bool NoSICalc = false;
  bool UseCustomerLocations = false;  // no rule reads it
  bool LookAtAllLinesAsInInsertMode = false;
  bool DoUpdateArtrans = false;
  bool SkipValidateCustomerCurrency = false;
  bool SkipValidateTotalLineSum = false;
  bool SkipTypeOfSalesOrderValidation = false;
  bool InPosting = false;
  bool DoSOIncReferenceOnQtyDelChange = false;
  bool DoSOIncReferenceOnQtyDelChangeDone = false;
  bool SOIncReferenceOnQtyDelChangeActive = false;
  // The misc row of the other-payer data: -1 none, 2 once open. Quality data is always row 1.
  int32_t MiscSeqnumber = -1;
  // Set before CustomerObj to read the customer afresh; cleared by every CustomerObj.
  bool ForceCustomerObj = false;

  const String& SIInfoMemo() const { return fSIInfoMemo; }
  void SetSIInfoMemo(const String& text);
  bool SIInfoMemoModified() const { return fSIInfoMemoModified; }
  String Status() const;

  // The shared lookups' rows of the head's Customer and SalesPerson (an empty object when the
  // number has no row); raise while the lookup is not registered (the table was never opened).
  ARCustomerObject* CustomerObj();
  GeSalesPersonObject* SalesPersonObj();

  // What the new-record rule drew from a series, so that ReturnSalesTypeCounterNumber gives
  // back only that number.
  void RememberDrawnNumber(int32_t series, int32_t number) { fDrawnNumbers[series] = number; }
  // Gives the last drawn number of the sales type's series back, under the series row's lock,
  // only while the series still stands at the number this table drew.
  void ReturnSalesTypeCounterNumber(int32_t salesType);
  // Copies every field of from into the current record, then ZeroTotals when asked.
  void AssignObjValues(const SOHeadObject& from, bool doZeroTotals);

  // Head totals kept from lines (so_head_totals.cpp, so_head_line_counters.cpp).
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;
  void ZeroTotals();
  // Whether an edit changed a field the lines copy from the head (never while every line counts
  // as inserted).
  bool CanDeleteDetailLines() override;
  // The record's fixed fields cleared and its counters restarted, to take copied lines.
  void ClearHeadForInsertLines(bool zeroTotals);
  // The totals negated and the kind of document reversed (an invoice into a credit invoice).
  void ChangeSign();

  // Delete guard and credit checks (so_head_credit_checks.cpp). A posted head is never deleted; a
  // sales order that has a number or was printed neither.
  using BaseHeadTable::CanDelete;
  bool CanDelete(String& errorText) override;
  // The credit-limit (check 0 or 1) or withdrawal-maximum (0 or 2) text for the head with
  // amountInLine more; empty within the limits.
  String OverCreditLimit(int32_t checkType, double amountInLine);
  bool IsOverCreditLimit() { return !OverCreditLimit(0, 0).empty(); }
  // The head's and its lines' checks before a store (so_head_validation.cpp); warnings go to
  // warningMessage after a line naming the customer.
  void Validate(StringList* warningMessage) override;

  // Owned tables, opened on first need with calculated fields off.
  TTableARTrans& ARTransTable();
  TTableGeLinks& LinksTable();
  TTableSOMisc& MiscTable();
  // Read-only with calculated fields on, on index 1, of the caller's group type.
  TTableGeGroups& GroupsTable(int32_t groupType);

  std::unordered_map<String, int32_t>& ReasonCodeColors() { return fReasonCodeColors; }
  std::unordered_map<String, String>& DriverTexts() { return fDriverTexts; }

  // Calculated fields (so_head_calc_fields.cpp, so_head_side_records.cpp).
  // The memo texts from their pages, each active one only when activeFieldsOnly.
  void RefreshMemoText(bool activeFieldsOnly);
  // The eight quality fields from the head's misc row 1 (searched unless the misc table already
  // stands on it); False and empty without one.
  void RefreshSOMiscQualityFields(bool isCurrentRecActive);
  // Records of other modules filled from the current head (so_head_receivables.cpp,
  // so_head_slips.cpp); the caller numbers and stores them.
  // The payer of the rest of the invoice (right-aligned), or empty.
  String InvoicePayer(double& alreadyPaidAmount, double& totalSelfShareUnpaid);
  void AssignTo(GeEDILogOutObject& edi);
  void AssignTo(ARGiroHeadObject& giro);
  void AssignTo(ARGiroLineObject& line, ARGiroHeadObject& giroHead);
  void AssignTo(ARBankServiceHeadObject& claim, SOClaimObject* claimRow);
  void AssignTo(ARBankServiceLineObject& line, int32_t payerArTransRecordId, SOClaimObject* claimRow);
  void AssignTo(ARTransObject& trans, ptStatus payerTransActionStatus, int32_t seqCounter,
                double payerShare, const String& reference, const String& payer, double siShare);
  // A payment of the invoice by payer.
  void AssignTo(ARTransObject& trans, const String& payer, double totalPaid,
                const String& aTransText, int32_t aSequenceNumber, const String& reference);

  // The groups table's reads of the reason-code colours and driver texts, for the caches' tests.
  int32_t GroupReads() const { return fGroupReads; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  // The working sales type and its template texts.
  void DoAfterInsert() override;
  void InternalOpen() override;
  // so_head_new_record.cpp, so_head_field_changes.cpp
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  // so_head_post.cpp, so_head_delete.cpp: each in one transaction.
  void InternalPost() override;
  void InternalDelete() override;
  // Clears the back-order reference's done flag: the reference rises once per stored edit.
  void DoAfterScroll() override;
  String ClassName() const override { return u"_TTableSoHead"; }
  // Posted heads live in a file of their own under the open heads' definition.
  void UseFileOf(int32_t tableId);
  TvqDefaultDatabase& Company() const;

 private:
  // The salesperson's number, price group and warehouse (the company's default warehouse for a
  // salesperson without one, when the salesperson itself changed).
  void ApplySalesPersonDefaults(bool salesPersonChanged);
  // so_head_post.cpp
  void RaiseBackOrderReference();
  void NormaliseCurrencyAndDate();
  // A posted invoice's receivables transactions follow its corrected totals.
  void RewriteReceivables();
  double PartInCurrency(double localAmount, double exchange, int32_t decimals) const;
  // so_head_side_records.cpp: what the post saves is taken before the row is written back.
  SoHeadSideChanges TakeSideChanges();
  void WriteCustomerSIValues(const SoHeadSideChanges& changes);
  void SaveSideRecords(const SoHeadSideChanges& changes);
  void SaveMiscRow(int32_t sequenceNumber, const SoHeadSideChanges& changes, bool quality);
  // so_head_receivables.cpp, so_head_slips.cpp
  SoHeadAmounts InvoiceAmounts();
  ARLedgerCodesObject& TransLedgerCode(ARTransObject& trans, const String& customer, bool payment);
  void TakeLedgerDim1(ARTransObject& trans, ARLedgerCodesObject& ledger, bool payment);
  void TakeClaimParty(ARBankServiceHeadObject& claim);
  // The head's creator, creation, modifier and modification stamps into a target's.
  void CopyRecordStamps(TvqField* creator, TvqField* created, TvqField* modifier,
                        TvqField* modified);
  template <class Target>
  void CopyRecordStamps(Target& target) {
    CopyRecordStamps(target.RecordCreator(), target.RecordCreated(), target.RecordModifier(),
                     target.RecordModified());
  }
  // so_head_calc_fields.cpp
  void PrepareCalcFields();
  void CustomerFieldActivated();
  void LookupCustomerFields();
  void LookupMemoFields();
  void LookupSIState();
  void TakeCustomerQualityFields(ARCustomerObject* customer);
  void ScanLines();
  void LookupMiscFields();
  void RefreshBilstjori();
  void LookupProjectAndBooking();
  int32_t GroupColor(int32_t groupType, const String& code, String* description, String* notUsed);
  TTableSoLineLookup& LineLookup();
  // so_head_delete.cpp
  void TraceDelete();
  void DeleteInvoiceRecords(bool posted);
  void DeletePostedSlips();
  // so_head_customer_change.cpp
  void CustomerChanged();
  void TakeCustomerAddress(ARCustomerObject& customer);
  // customer null: not a stored customer, whose rows are none.
  void TakeCustomerQualityRows(ARCustomerObject* customer);
  void ItemReceiverChanged();
  void DelivererChanged();
  void ContactChanged();
  // With several ledger codes per customer: the order group's ledger code, and the ledger
  // code's payment mode and term.
  void LedgerCodeReactions(TvqField& field);
  void InvoiceDateChanged();
  uint32_t TermDueDate();
  void CurrencyCodeChanged();
  void ExchangeChanged();
  // Refuses a price group the salesperson has closed (error 10033; the field keeps the value).
  void PriceGroupChanged();

  struct LineCounterAmounts {
    double sign = 1;
    int32_t decimals = 2;
    int32_t currencyDecimals = 2;
    bool withoutDecimals = false;
    bool currencyTotals = true;  // false: the line leaves the currency totals to the head
  };
  void TakeAppliedTaxRoundOffOff(const LineCounterAmounts& amounts, bool deleting);
  void TakeOldLineOff(BaseRawLineTable& line, const LineCounterAmounts& amounts);
  void AddLine(BaseRawLineTable& line, const LineCounterAmounts& amounts);
  void AddLineInCurrency(BaseRawLineTable& line, const LineCounterAmounts& amounts);
  void FoldSelfShareRoundOff();
  // The field as stored before the current edit of the head (its value outside edit state).
  Variant OldHeadValue(TvqField& field);
  template <typename Read>
  auto ReadOldHeadValue(Read read);
  double OldHeadFloat(TvqField& field);

  void FilterByLockedSalesPerson();
  // Unless forced, nothing on a closed table.
  void RefreshCaptions(bool force);

  SOHeadObject* fObj = nullptr;
  int32_t fWorkingSalesType = kNoWorkingSalesType;
  String fSIInfoMemo;
  bool fSIInfoMemoModified = false;
  TTableARCustomerLookup* fCustomers = nullptr;
  TTableGeSalesPersonLookup* fSalesPersons = nullptr;
  TTableARTrans* fARTrans = nullptr;
  TTableGeLinks* fLinks = nullptr;
  TTableSOMisc* fMisc = nullptr;
  TTableGeGroups* fGroups = nullptr;
  std::unordered_map<int32_t, int32_t> fDrawnNumbers;
  std::unordered_map<String, int32_t> fReasonCodeColors;
  std::unordered_map<String, String> fDriverTexts;
  std::unique_ptr<SoHeadCalcFields> fCalc;
  bool fLookupCustomer = false;
  TTableSoLineLookup* fLineLookup = nullptr;
  int32_t fGroupReads = 0;
};

// The database's read-only view of the open sales heads, without calculated values.
class TTableSoHeadLookup : public TvqTable {
 public:
  TTableSoHeadLookup();
  SOHeadObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSoHeadLookup"; }

 private:
  SOHeadObject* fObj = nullptr;
};

class TTableSoHeadDB : public TTableSoHead {
 public:
  TTableSoHeadDB();
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTableSoHeadDB"; }
};

class TTableSoPostedHead : public TTableSoHead {
 public:
  TTableSoPostedHead();
  // Frees the transaction lookup unless its database is being destroyed.
  ~TTableSoPostedHead() override;
  const TableClassInfo* DetailTableClass() const override;
  // Shows from then on only the invoices whose customer transaction is not fully settled and
  // whose claim is open or partly so, of customer (empty: of every customer), with no calculated
  // field but the settlement columns (so_posted_head_filter.cpp).
  void FilterSettledAndClaimstatus(const String& customer);

 protected:
  String ClassName() const override { return u"_TTableSoPostedHead"; }
  // The settlement columns (so_posted_head_settlement.cpp).
  void DoCreateCalcFields() override;
  void DoLookupFields() override;

 private:
  // The transactions of every customer on an (Origin, SettledType) key, made when missing; false
  // when the engine refuses to make it.
  bool RangeOnOriginKey(TTableARTrans& trans);
  // The invoices open now into fOpenInvoices, their settlement into the map; their smallest and
  // largest numbers.
  std::pair<int32_t, int32_t> CollectOpenInvoices(TTableARTrans& trans);
  // "SettledType;ClaimStatus;SettleAmount" of the invoice's customer transaction, "0;0;0" without.
  String SettlementText();
  TTableARTrans& SettlementTransactions();

  TTableARTrans* fSettlementTrans = nullptr;
  // Invoice number -> its settlement text; only grows.
  std::unordered_map<int32_t, String> fSettlements;
  // The invoices the filter's last walk found open: what it shows. The map also holds invoices
  // looked up for the columns, which may have been settled since.
  std::unordered_set<int32_t> fOpenInvoices;
  bool fUseFilterSettledAndClaimstatus = false;
};

// The database's shared read-only view of the posted sales heads, without calculated values.
class TTableSoPostedHeadLookup : public TTableSoHeadLookup {
 public:
  TTableSoPostedHeadLookup();

 protected:
  String ClassName() const override { return u"_TTableSoPostedHeadLookup"; }
};

class TTableSoPostedHeadBQ : public TTableSoHead {
 public:
  TTableSoPostedHeadBQ();
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTableSoPostedHeadBQ"; }
};

}  // namespace brennic
