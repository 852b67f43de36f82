// The goods-receipt heads: open receipts (POJHEAD.DAT) and posted receipts (PPOJHEAD.DAT, the
// same definition). A head carries the vendor's invoice, the costs added on top of the goods,
// the totals of its lines and the cost-price rate that turns a line's amount into landed cost.
//
// State of the table object:
//   fVendors, fPurchasePersons, fCostInvoices, fQualityTable  look-ups opened with the head (the
//       quality table only while control number 25765 is 1), freed with it unless the database
//       frees them itself.
//   fCalcPhase  0 outside a rewrite of the lines; 0 or 1 during the passes of Calculate, 2 during
//       a direction change; every rewrite restores it through a scope guard.
//   fRewritingLines  set while the head itself rewrites its lines (Calculate, direction change).
// The line rules this head relies on are reached through TPoJournalLineLink only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "records/base/base_head_table.h"

namespace brennic {

class APVendorObject;
class GePurchasePersonObject;
class POrderJournalHeadObject;
class StringList;
class TPoJournalLineLink;
class TTableAPVendorLookup;
class TTableGePurchasePerson;
class TTablePOrderJournalLineApInvoice;
class TTableSOMisc;
class TvqDefaultDatabase;

class TTablePOrderJournalHead : public BaseHeadTable {
 public:
  TTablePOrderJournalHead();
  ~TTablePOrderJournalHead() override;
  POrderJournalHeadObject* Obj() const { return fObj; }
  bool IsPosted() const { return BoolProp(tbpIsPostedTable); }
  const TableClassInfo* DetailTableClass() const override;

  // On a posted head: field changes and line changes leave the totals and rates alone.
  bool NoCalc = false;
  // The phase of a direction change (the lines' variation quantities change sign).
  static constexpr int32_t kDirectionChangePhase = 2;
  int32_t CalcPhase() const { return fCalcPhase; }
  // The stored value of a field of the head being edited; null outside edit state.
  Variant StoredValue(TvqField& field);

  // Rewrites every line twice in one transaction (costs, then cost prices at the new rate) and
  // stores the head with POJournalCalcMethod 1. Nothing without an attached line table. On an
  // error everything is rolled back and raised again; the line flags, callback and phase come
  // back on every way out.
  void Calculate(bool changeTax);
  // Readies a copied head to be inserted as a new one whose lines are inserted afresh.
  void ClearHeadForInsertLines();
  void RefreshSOMiscQualityFields();
  void Validate(StringList* warningMessage) override;

  // The look-ups' rows of the head's Vendor and PurchasePerson; raise while not open.
  APVendorObject* VendorObj();
  GePurchasePersonObject* PurchasePersonObj();

  // The calculated fields; null until the first open builds the fields.
  TvqField* Notes() const { return fNotes; }
  TvqField* TotalCost() const { return fTotalCost; }
  TvqField* LineTax() const { return fLineTax; }
  TvqField* RoundOff() const { return fRoundOff; }
  TvqField* TotalBankCost() const { return fTotalBankCost; }
  TvqField* TotalInterestsCost() const { return fTotalInterestsCost; }
  TvqField* APInvoicesAmount() const { return fAPInvoicesAmount; }
  // QualityCheckBox1 to 6, QualityCheckBoxMisc, QualityCheckBoxMiscText.
  const std::array<TvqField*, 8>& QualityFields() const { return fQualityFields; }

  // The head totals kept from a posted or deleted line (journal_head_totals.cpp).
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;
  // Whether a field the lines copy from the head changed (DetailRefreshNeeded).
  bool CanDeleteDetailLines() override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoAfterScroll() override;
  void InternalOpen() override;
  // journal_head_rules.cpp
  void DoFieldChange(TvqField& field) override;
  void DoOnNewRecord() override;
  void DoAfterEdit() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTablePOrderJournalHead"; }
  TvqDefaultDatabase& Company() const;

 private:
  TPoJournalLineLink* LineLink() const;
  // journal_head_totals.cpp
  double RefreshAPInvoicesAmount();
  double CalcTotalCost();
  void CalcCostPriceRate();
  void ChangeDirection();
  // The lines rewritten once in the phase with the callback installed; restores both.
  void RewriteLinesInPhase(int32_t phase, std::function<void()> callback);
  // journal_head_rules.cpp
  void RunFieldRule(TvqField& field);
  double StoredFloat(TvqField& field);
  void TakeVendorDefaults();
  void CopyWarehouseDimensions();
  void TakeCurrencyRate();
  void InvoiceCurAmountChanged();
  void ResetCalcStateAfter(TvqField& field);
  void WriteQualityFields();
  void DeleteCostInvoices(int32_t recordId);
  String InvoiceTextTemplate();

  POrderJournalHeadObject* fObj = nullptr;
  TTableAPVendorLookup* fVendors = nullptr;
  TTableGePurchasePerson* fPurchasePersons = nullptr;
  TTablePOrderJournalLineApInvoice* fCostInvoices = nullptr;
  TTableSOMisc* fQualityTable = nullptr;
  int32_t fCalcPhase = 0;
  // The invoice date before the latest change of the current edit or insert: a received date
  // that equals it follows the invoice date.
  uint32_t fInvoiceDateBefore = 0;
  bool fRewritingLines = false;
  TvqField *fNotes = nullptr, *fTotalCost = nullptr, *fLineTax = nullptr, *fRoundOff = nullptr,
           *fTotalBankCost = nullptr, *fTotalInterestsCost = nullptr,
           *fAPInvoicesAmount = nullptr;
  std::array<TvqField*, 8> fQualityFields{};
};

class TTablePPostedOrderJournalHead : public TTablePOrderJournalHead {
 public:
  TTablePPostedOrderJournalHead();

 protected:
  String ClassName() const override { return u"_TTablePPostedOrderJournalHead"; }
};

void RegisterPurchaseJournalTableClasses();

}  // namespace brennic
