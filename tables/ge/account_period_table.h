// The company's accounting periods. A new period follows the last one; changing a date keeps the
// period a year long and its id the year it ends in; posting a calendar-year period also makes
// its payroll year once the company has finished its first payroll run. A period with ledger
// rows cannot be deleted.
#pragma once

#include "records/base_tables/account_period_base_table.h"

namespace brennic {

class TTableGeAccountPeriod : public TBaseTableGeAccountPeriod {
 public:
  using TBaseTableGeAccountPeriod::CanDelete;
  // Only where a caller validates: the repairs and steps post periods without it.
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

 protected:
  String ClassName() const override { return u"_TTableGeAccountPeriod"; }
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void InternalOpen() override;
  void InternalPost() override;

 private:
  // Whether a new period from..to follows the stored ones, a year from the first or the last.
  bool FitsStoredPeriods(uint32_t from, uint32_t to);
  bool PeriodIdStored(const String& periodId);
};

// The date one year on; a February date ends up on that month's last day, so a period ending
// 28 February is followed by one ending 29 February in a leap year.
uint32_t NextPeriodDate(uint32_t date);

}  // namespace brennic
