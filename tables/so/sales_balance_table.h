// The sales balances (SOBAL.DAT in the company folder): per key, record type and accounting
// period, six sale figures for each of the twelve months. The file has no record definition;
// the class reads its fields by position, seven to a month (the seventh unused).
#pragma once

#include <array>
#include <cstdint>

#include "db/table/table.h"

namespace brennic {

class TTableSOBalance : public TvqTable {
 public:
  TTableSOBalance();

  TvqField* AccountPeriod() const { return fAccountPeriod; }
  TvqField* RecordType() const { return fRecordType; }
  TvqField* KeyId() const { return fKeyId; }

  // The field of the month 1 to 12; another month raises error 10013.
  TvqField* getSaleRevenue(int32_t index) const { return MonthField(kSaleRevenue, index); }
  TvqField* getTaxAmount(int32_t index) const { return MonthField(kTaxAmount, index); }
  TvqField* getSaleRevenueWithTax(int32_t index) const {
    return MonthField(kSaleRevenueWithTax, index);
  }
  TvqField* getCostAmount(int32_t index) const { return MonthField(kCostAmount, index); }
  TvqField* getDiscount(int32_t index) const { return MonthField(kDiscount, index); }
  TvqField* getMarginRatio(int32_t index) const { return MonthField(kMarginRatio, index); }

  // Adds one month's figures to the row of the key, made when missing, and posts it.
  void UpdateBalacne(const String& keyId, int32_t recordType, const String& accountPeriod,
                     int32_t month, double saleRevenue, double taxAmount,
                     double saleRevenueWithTax, double costAmount, double discount,
                     double marginRatio);

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableSOBalance"; }

 private:
  // The figure's place in a month's block of seven fields.
  enum Figure { kSaleRevenue, kTaxAmount, kSaleRevenueWithTax, kCostAmount, kDiscount,
                kMarginRatio, kFigureCount };
  TvqField* MonthField(Figure figure, int32_t month) const;

  TvqField *fAccountPeriod = nullptr, *fRecordType = nullptr, *fKeyId = nullptr;
  // [month - 1][figure]
  std::array<std::array<TvqField*, kFigureCount>, 12> fMonths{};
};

}  // namespace brennic
