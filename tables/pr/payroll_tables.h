// Payroll tables of the company that the upgrade reads or converts: fishing trips, the
// guaranteed-wage table of seamen and the collection agencies (fields reached by name), and the
// company's ships, which the shared ship register is checked against.
#pragma once

#include "db/table/table.h"
#include "tables/pr/fishing_trip_table.h"
#include "tables/pr/ship_tables.h"

namespace brennic {

class TTablePrKauptrygging : public TvqTable {
 public:
  TTablePrKauptrygging();

 protected:
  String ClassName() const override { return u"_TTablePrKauptrygging"; }
};

// Index 1 is (EntityType, Code).
class TTablePrCollectorEntity : public TvqTable {
 public:
  TTablePrCollectorEntity();

 protected:
  String ClassName() const override { return u"_TTablePrCollectorEntity"; }
};

}  // namespace brennic
