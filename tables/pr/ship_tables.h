// The payroll ship register (PRSHIPS.DAT, index 2 on Code) and, per ship, the division
// percentages of a wage-scale identifier and an LsjLeid code that deviate from the ship's own
// (PRSHPPCT.DAT, index 1 begins with Ship).
#pragma once

#include "db/table/table.h"

namespace brennic {

class PRShipsObject;
class PRShipDivPercentagesObject;

class TTablePrShips : public TvqTable {
 public:
  TTablePrShips();
  PRShipsObject* Obj() const { return fObj; }
  // The code is checked on a new row only: an edit may empty it.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrShips"; }

 private:
  PRShipsObject* fObj = nullptr;
};

class TTablePrShipDivPercentages : public TvqTable {
 public:
  TTablePrShipDivPercentages();
  PRShipDivPercentagesObject* Obj() const { return fObj; }
  // A row that repeats all four of its ship's percentages is refused.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrShipDivPercentages"; }

 private:
  PRShipDivPercentagesObject* fObj = nullptr;
};

}  // namespace brennic
