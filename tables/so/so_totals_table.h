// The sales totals (SOTOTALS.DAT in the company folder): one row per month, item, customer,
// sales person and warehouse (index 1 in that order, the month as year × 100 + month), with the
// sums of the sales lines counted into it, the price, discount and quantity of the latest one,
// and how many invoices the row and its item were counted from. Written only through
// UpdateBalance.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "db/table/table.h"

namespace brennic {

class SOTotalsObject;

class TTableSOTotals : public TvqTable {
 public:
  TTableSOTotals();
  SOTotalsObject* Obj() const { return fObj; }

  // Year × 100 + month of a packed date; type 1 adds 10000000.
  static int32_t AJustPeriod(uint32_t date, int32_t type);
  // The period |count| months before period (year × 100 + month).
  static int32_t DecPeriod(int32_t period, int32_t count);
  // The period count months after period; a count of 0 or less leaves it.
  static int32_t IncPeriod(int32_t period, int32_t count);

  // Adds one sales line to its row, made when missing (a removal of a line that has no row
  // changes nothing). The amounts are added as passed, so a removal passes them negated with
  // deleting; CostAmount grows by quantity × costPrice. headId is the posted sales head, 0 when
  // the caller has none (no invoice is counted then). Posts the row.
  void UpdateBalance(uint32_t date, const String& itemCode, const String& warehouse,
                     const String& customer, const String& salesPerson, double netAmount,
                     double netAmountWithTax, double discount, double quantity, double costPrice,
                     double unitPrice, double discountPercent, int32_t headId, bool deleting);

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSOTotals"; }

 private:
  // The invoice-count changes of a removal, from the posted lines of the head.
  void RemovedInvoiceCounts(int32_t headId, const String& itemCode, int32_t& invoice,
                            int32_t& itemInvoice);

  SOTotalsObject* fObj = nullptr;
  // The heads, and the head-and-item texts, that this object has counted an invoice for.
  std::unordered_set<String> fCountedInvoices;
};

}  // namespace brennic
