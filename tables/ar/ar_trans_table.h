// The customer transactions ("ARTRANS"); index 0 is RecordId. The full class keeps the monthly
// customer balances in step with every store and delete, dissolves a settlement whose amounts
// change and derives the currency amounts; the lookup class is the database's read-only view.
#pragma once

#include <cstdint>

#include "records/base_tables/ap_ar_trans_base_table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class SOHeadObject;
class TTableARCustomerBalance;
class TTableARSettled;
enum class ptStatus : uint8_t;

// The database's shared read-only view of the customer transactions, without calculated values.
class TTableARTransLookup : public TBoundTable<ARTransObject> {
 public:
  TTableARTransLookup();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableARTransLookup"; }
};

class TTableARTrans : public TableBaseApArTransTable {
 public:
  TTableARTrans();
  ~TTableARTrans() override;
  // The bound record definition; null until the first open builds the fields.
  ARTransObject* Obj() const { return fObj; }
  // Adds the current row's amount to the monthly customer balances (the totals and each
  // non-empty dimension) without changing the row.
  void UpdateBalance();
  // Days past the due date (the journal date when none) of the customer's invoice entry; for a
  // fully settled one the days up to its latest paying entry. 0 when there is no such entry.
  int32_t DaysFromDeadLine(const String& customer, int32_t invoiceNumber, bool& fullySettled);
  // Inserts and posts the customer entry of the sales invoice head that the status names: the
  // invoice's own, the customer's part beside a payer's share, the payer's or the in-house
  // counter entry. The insert is cancelled on any error before the post.
  void AddSoHeadTransaction(const SOHeadObject& soHeadObj, ptStatus payerTransActionStatus,
                            const String& voucher, int32_t recordid);

 protected:
  void DoOnCalcFields() override;
  void InternalDelete() override;
  void InternalPost() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableARTrans"; }

 private:
  // Adds (or with subtract takes out) the row's amount; an edit first takes out the stored row,
  // and changes nothing when none of the fields the balances read has changed.
  void PostBalance(bool editing, bool subtract);
  void AddShare(const BalanceShare& share, double sign);
  // The invoice details from the posted sales invoice of the row (ar_trans_invoice_details.cpp).
  void LookupInvoiceDetails();
  void LookupSettleDate();
  TTableARSettled& Settlements();
  TTableARCustomerBalance& Balances();
  TvqTable& PaymentPlans();
  // The settlement group the store dissolves; 0 for none.
  int32_t GroupToDissolve();
  void CancelPaymentPlan();

  ARTransObject* fObj = nullptr;
  TvqField *fMemoText = nullptr, *fSettleDate = nullptr;
  // Bound to the same database, which frees them should it go first.
  TTableARSettled* fSettlements = nullptr;
  TTableARCustomerBalance* fBalances = nullptr;
  TvqTable* fPaymentPlans = nullptr;
};

}  // namespace brennic
