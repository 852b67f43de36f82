// The company's accounting periods: GEPERIOD.DAT in the company folder, one row per financial
// year. Binds GeAccountPeriodObject; the period table class derives from it.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeAccountPeriodObject;

class TBaseTableGeAccountPeriod : public TvqTable {
 public:
  TBaseTableGeAccountPeriod();
  // The bound record definition, while the table has its fields.
  GeAccountPeriodObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeAccountPeriod"; }

 private:
  GeAccountPeriodObject* fObj = nullptr;
};

}  // namespace brennic
