// The base of the customer and vendor transaction tables: binds the fields both ledgers share to
// members of the same names, so that code for either ledger reaches them alike. Every field is
// required (the raising lookup), except that a table without "Customer" binds CustomerVendor to
// "Vendor".
#pragma once

#include <functional>
#include <memory>

#include "db/table/table.h"

namespace brennic {

class TvqDefaultDatabase;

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
  // Filters on the rows not fully settled, of the currency unless it is empty (Icelandic
  // collation, case-insensitive); the caller switches filtering on.
  void ActivateViewFilter(const String& currencyCode);

 protected:
  // How the ledgers differ in the currency rules: when a rate counts as zero, and whether a
  // zero settled amount clears the settled type only on a row with a currency amount.
  struct CurrencyRules {
    bool (*isZeroRate)(double rate);
    bool clearTypeOnlyWithAmount;
  };
  // Derives the currency, local, absolute and settled amounts, DebCred and the rate from the
  // field just typed.
  void DeriveCurrencyAmounts(TvqField& field, TvqDefaultDatabase& company,
                             const CurrencyRules& rules);

  // A row without a currency or in the local one gets the local code, rate 1 and the local
  // amount as its currency amount, without the field-change rules.
  void SetLocalCurrencyBeforePost(TvqDefaultDatabase& company);

  // The values of a row that the monthly balances read. DebCred and the kind choose the
  // balance columns, so a change of either alone moves the amount too.
  struct BalanceShare {
    uint32_t journalDate = 0;
    String account, dims[3];
    double amount = 0;
    int32_t debCred = 0, recordType = 0;
    bool operator==(const BalanceShare&) const = default;
  };
  // The share of the current row of a ledger table (this one or a lookup of the stored row).
  static BalanceShare BalanceShareOf(TvqTable& row, const char16_t* recordTypeField);
  // Calls add for the account total (kind 0) and for each non-empty dimension (kinds 1 to 3),
  // with the period id text of the journal date, its month and the signed amount.
  using AddToBalance = std::function<void(const String& period, int32_t month, int32_t kind,
                                          const String& dim, double amount)>;
  static void ForEachBalanceBucket(TvqDefaultDatabase& company, const BalanceShare& share,
                                   double sign, const AddToBalance& add);
  // The settlement group that storing the current row over the stored one dissolves: none while
  // the settled amounts, a set type and the group stay; otherwise the stored group (0 for none).
  int32_t SettlementToDissolve(TvqTable& stored);

  // The open table of slot, made on first use on this table's database, which frees it should it
  // go first.
  template <class Table>
  Table& OpenOwned(Table*& slot) {
    if (!slot) {
      auto table = std::make_unique<Table>();
      table->SetDatabase(Database());
      slot = table.release();
    }
    if (!slot->Active()) slot->Open();
    return *slot;
  }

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
  String fViewFilterCurrencyCode;
};

}  // namespace brennic
