// The monthly customer balances (ARCBAL): one row per (AccountPeriod, Customer, RecordType, Dim)
// holding the debit and credit of each month of the period, split by kind. Rows are made by the
// first amount added and never deleted here. The month map holds the debit and credit per
// calendar month ("YYYYMM") of the last PrepareMap.
#pragma once

#include <cstdint>

#include "db/table_ids.h"
#include "records/base_tables/balance_month_map.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableARCustomerBalance : public TBoundTable<ARCustomerBalanceObject> {
 public:
  TTableARCustomerBalance() : TBoundTable(u"ARCBAL.DAT", u"COMPANY", IDTABLEARCUSTOMERBALANCE) {}

  // Adds one amount to the balance row of the key, making the row when missing. Nothing for an
  // amount below 0.0001 or a dimension that is switched off. month 1 to 12.
  void UpdateBalance(const String& aAccountPeriod, const String& aCustomer, int32_t aRecordType,
                     const String& aDim, int32_t month, double aAmount, int32_t debCred,
                     int32_t aRRecordType);
  // Fills the month map from the customer's rows for the selector.
  void PrepareMap(const String& customer, int32_t recordType, const String& dim);
  // The totals of the date's month from the map; 0 and 0 when it holds none.
  void GetFromMap(int32_t aDate, double& debet, double& credit) const {
    fMonthMap.Get(aDate, debet, credit);
  }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableARCustomerBalance"; }

 private:
  TBalanceMonthMap fMonthMap;
};

}  // namespace brennic
