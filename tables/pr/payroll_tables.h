// Payroll tables of the company that the upgrade reads or converts: fishing trips, the
// guaranteed-wage table of seamen and the collection agencies (fields reached by name), and the
// company's ships, which the shared ship register is checked against.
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

class PRShipsObject;

// PRSHIPS.DAT: index 2 is Code.
class TTablePrShips : public TvqTable {
 public:
  TTablePrShips();
  PRShipsObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrShips"; }

 private:
  PRShipsObject* fObj = nullptr;
};

}  // namespace brennic
