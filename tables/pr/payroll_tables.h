// Payroll tables of the company that the upgrade reads or converts: fishing trips, the
// guaranteed-wage table of seamen and the collection agencies. Fields are reached by name.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TTablePrFishingTrips : public TvqTable {
 public:
  TTablePrFishingTrips();

 protected:
  String ClassName() const override { return u"_TTablePrFishingTrips"; }
};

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
