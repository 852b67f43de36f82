// The sale lines of event bookings ("EMBSOL"): a line already on an invoice is not deleted (the
// company's EMBookingSaleLines_CanDelete). The calculated NetAmountWithTax is off until a service
// switches it on (tables/em/pending_calc_fields.h).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

class TTableEMBooking;

class TTableEMBookingSaleLines : public TBoundTable<EMBookingSaleslinesObject> {
 public:
  TTableEMBookingSaleLines() : TBoundTable(u"COMPANY", IDTABLEEMBOOKINGSALELINES) {}
  using TBoundTable::CanDelete;
  bool CanDelete(String& errorText) override;
  TvqField* NetAmountWithTax() const { return fNetAmountWithTax; }
  // A line in the booking's currency takes over the booking's rate; the caller edits and posts.
  void RefreshLineFields(TTableEMBooking& booking);

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableEMBookingSaleLines"; }

 private:
  TvqField* fNetAmountWithTax = nullptr;
};

}  // namespace brennic
