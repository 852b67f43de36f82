// Payroll tables of the company that the upgrade reads: fishing trips (fields reached by name) and
// the company's ships, which the shared ship register is checked against.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TTablePrFishingTrips : public TvqTable {
 public:
  TTablePrFishingTrips();

 protected:
  String ClassName() const override { return u"_TTablePrFishingTrips"; }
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
