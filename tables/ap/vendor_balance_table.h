// The monthly vendor balances (APVBAL): one row per (AccountPeriod, Vendor, RecordType, Dim)
// holding the debit and credit of each month of the period, split by kind. The month map holds
// the debit and credit per calendar month of the last PrepareMap.
#pragma once

#include <cstdint>

#include "db/table_ids.h"
#include "records/base_tables/balance_month_map.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

class TTableAPVendorBalance : public TBoundTable<APVendorBalanceObject> {
 public:
  TTableAPVendorBalance() : TBoundTable(u"APVBAL.DAT", u"COMPANY", IDTABLEAPVENDORBALANCE) {}

  // Fills the month map from the vendor's rows for the selector.
  void PrepareMap(const String& vendor, int32_t recordType, const String& dim);
  // The totals of the date's month from the map; 0 and 0 when it holds none.
  void GetFromMap(int32_t aDate, double& debet, double& credit) const {
    fMonthMap.Get(aDate, debet, credit);
  }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableAPVendorBalance"; }

 private:
  TBalanceMonthMap fMonthMap;
};

}  // namespace brennic
