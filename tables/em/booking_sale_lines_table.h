// The sale lines of event bookings ("EMBSOL"): a line already on an invoice is not deleted (the
// company's EMBookingSaleLines_CanDelete).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"

namespace brennic {

class TTableEMBookingSaleLines : public TBoundTable<EMBookingSaleslinesObject> {
 public:
  TTableEMBookingSaleLines() : TBoundTable(u"COMPANY", IDTABLEEMBOOKINGSALELINES) {}
  using TBoundTable::CanDelete;
  bool CanDelete(String& errorText) override;

 protected:
  String ClassName() const override { return u"_TTableEMBookingSaleLines"; }
};

}  // namespace brennic
