// The monthly totals of the inventory transactions: INTOTALS.DAT in the company folder, one row
// per period, item and warehouse (index 1 = Period, ItemCode, Warehouse). A period is year times
// 100 plus month; a period of type 1 adds 10,000,000. The transactions keep the totals inside
// their own transaction.
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic {

class INTotalsObject;

class TTableINTotals : public TvqTable {
 public:
  TTableINTotals();
  INTotalsObject* Obj() const { return fObj; }

  // The period of a packed date (day in the lowest byte, month in the next, year above).
  static int32_t AJustPeriod(uint32_t date, int32_t type);
  // The period |count| months earlier (a negative count counts backwards as well).
  static int32_t DecPeriod(int32_t period, int32_t count);
  // The period count months later; a count of 0 or below leaves it.
  static int32_t IncPeriod(int32_t period, int32_t count);
  // Adds one movement to the totals of its period; a delete never makes a row.
  void UpdateBalance(uint32_t date, const String& itemCode, const String& warehouse,
                     double quantity, double costAmount, bool deleting);

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINTotals"; }

 private:
  INTotalsObject* fObj = nullptr;
};

}  // namespace brennic
