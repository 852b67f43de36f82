// The exchange rates: a head per currency with its dated rate lines. The installation's shared
// files in the country folder of COMMON, or the company's own when its database says the company
// keeps its own currency tables; the choice is made at every open, the table ids stay the same.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class CurHeadObject;
class CurLineObject;

class TTableCurrencyHead : public BaseHeadTable {
 public:
  TTableCurrencyHead();
  CurHeadObject* Obj() const { return fObj; }
  TvqField* CurrencyCode() const { return fCurrencyCode; }
  TvqField* Description() const { return fDescription; }
  TvqField* NumberOfDecimals() const { return fNumberOfDecimals; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTableCurrencyHead"; }

 private:
  CurHeadObject* fObj = nullptr;
  TvqField *fCurrencyCode = nullptr, *fDescription = nullptr, *fNumberOfDecimals = nullptr;
};

// A rate line's sequence number is its packed date; a rate cannot be dated after today (UTC).
class TTableCurrencyLine : public BaseLineTable {
 public:
  TTableCurrencyLine();
  CurLineObject* Obj() const { return fObj; }
  TvqField* CurrencyCode() const { return fCurrencyCode; }
  TvqField* CurrencyDate() const { return fCurrencyDate; }
  TvqField* RateBuy() const { return fRateBuy; }
  TvqField* RateSell() const { return fRateSell; }
  TvqField* RateCust() const { return fRateCust; }
  TvqField* RateAverage() const { return fRateAverage; }
  void RefreshHead(BaseHeadTable* master) override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void InternalOpen() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableCurrencyLine"; }

 private:
  CurLineObject* fObj = nullptr;
  TvqField *fCurrencyCode = nullptr, *fCurrencyDate = nullptr, *fRateBuy = nullptr,
           *fRateSell = nullptr, *fRateCust = nullptr, *fRateAverage = nullptr;
};

}  // namespace brennic
