// The company's accounting periods: GEPERIOD.DAT in the company folder, one row per financial
// year. Binds GeAccountPeriodObject and the period's leading fields by position; the period
// table class derives from it.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeAccountPeriodObject;

class TBaseTableGeAccountPeriod : public TvqTable {
 public:
  TBaseTableGeAccountPeriod();
  // The bound record definition, while the table has its fields.
  GeAccountPeriodObject* Obj() const { return fObj; }
  TvqField* PeriodId() const { return fPeriodId; }
  TvqField* FromDate() const { return fFromDate; }
  TvqField* ToDate() const { return fToDate; }
  TvqField* PeriodClosed() const { return fPeriodClosed; }
  TvqField* JanuaryClosed() const { return fJanuaryClosed; }
  TvqField* FebuaryClosed() const { return fFebuaryClosed; }
  TvqField* MarchClosed() const { return fMarchClosed; }
  TvqField* AprilClosed() const { return fAprilClosed; }
  TvqField* MayClosed() const { return fMayClosed; }
  TvqField* JuneClosed() const { return fJuneClosed; }
  TvqField* JulyClosed() const { return fJulyClosed; }
  TvqField* AugustClosed() const { return fAugustClosed; }
  TvqField* SeptemberClosed() const { return fSeptemberClosed; }
  TvqField* OctoberClosed() const { return fOctoberClosed; }
  TvqField* NovemberClosed() const { return fNovemberClosed; }
  TvqField* DesemberClosed() const { return fDesemberClosed; }
  TvqField* MixedBuisnessTaxRatio() const { return fMixedBuisnessTaxRatio; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeAccountPeriod"; }

 private:
  GeAccountPeriodObject* fObj = nullptr;
  TvqField *fPeriodId = nullptr, *fFromDate = nullptr, *fToDate = nullptr,
           *fPeriodClosed = nullptr, *fJanuaryClosed = nullptr, *fFebuaryClosed = nullptr,
           *fMarchClosed = nullptr, *fAprilClosed = nullptr, *fMayClosed = nullptr,
           *fJuneClosed = nullptr, *fJulyClosed = nullptr, *fAugustClosed = nullptr,
           *fSeptemberClosed = nullptr, *fOctoberClosed = nullptr, *fNovemberClosed = nullptr,
           *fDesemberClosed = nullptr, *fMixedBuisnessTaxRatio = nullptr;
};

}  // namespace brennic
