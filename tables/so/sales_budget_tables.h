// Sales budgets: a head (SOBUDGH) naming the up to four break-on types of its lines, and the
// lines (SOBUDGL) with a year's and twelve months' amounts, quantities and margin percents. The
// line keeps the year and its months in step while either side is edited. Neither file has a
// record definition: the classes take their fields by position and refuse a definition whose
// field at a position they use has another name.
#pragma once

#include <array>

#include "db/table/table.h"

namespace brennic {

class TTableSOBudgetHead : public TvqTable {
 public:
  TTableSOBudgetHead();

  TvqField* BudgetType() const { return fBudgetType; }
  TvqField* BudgetCode() const { return fBudgetCode; }
  TvqField* BudgetYear() const { return fBudgetYear; }
  TvqField* Description() const { return fDescription; }
  TvqField* Dim1() const { return fDim[0]; }
  TvqField* Dim2() const { return fDim[1]; }
  TvqField* Dim3() const { return fDim[2]; }
  TvqField* Warehouse() const { return fWarehouse; }
  TvqField* BasedOnYear() const { return fBasedOnYear; }
  TvqField* UseCustomerSalesperson() const { return fUseCustomerSalesperson; }
  TvqField* RangeType() const { return fRangeType; }

  // Index 1 to 4; another raises error 10013.
  int32_t BreakOn(int32_t index) const;
  bool HasBreakOn(int32_t type) const;

 protected:
  void DoCreateFields() override;
  // The head's saved settings, of the user and of the administrator, go with the row in one
  // transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableSOBudgetHead"; }

 private:
  TvqField *fBudgetType = nullptr, *fBudgetCode = nullptr, *fBudgetYear = nullptr,
           *fDescription = nullptr, *fWarehouse = nullptr, *fBasedOnYear = nullptr,
           *fUseCustomerSalesperson = nullptr, *fRangeType = nullptr;
  std::array<TvqField*, 4> fBreakOn{};
  std::array<TvqField*, 3> fDim{};
};

class TTableSOBudgetLine : public TvqTable {
 public:
  TTableSOBudgetLine();

  TvqField* SalesPerson() const { return fCode[0]; }
  TvqField* CustomerGroup() const { return fCode[1]; }
  TvqField* Customer() const { return fCode[2]; }
  TvqField* ItemGroup() const { return fCode[3]; }
  TvqField* ItemCode() const { return fCode[4]; }
  TvqField* AmountYear() const { return fAmountYear; }
  TvqField* QuantityYear() const { return fQuantityYear; }
  TvqField* MarginRatioPercentYear() const { return fMarginRatioPercentYear; }
  TvqField* BreakOnField(int32_t index) const { return fBreakOn.at(index - 1); }
  TvqField* BasedOnYearAmount() const { return fBasedOnYearAmount; }
  TvqField* BasedOnYearQuantity() const { return fBasedOnYearQuantity; }
  TvqField* BasedOnYearMarginRatioPercent() const { return fBasedOnYearMarginRatioPercent; }

  // Index 1 to 4; another raises error 10013. Setting one marks the types as set (before the
  // index is checked) and labels the line's BreakOn field of the index by the type.
  int32_t GetBreakOnType(int32_t index) const;
  void SetBreakOnType(int32_t index, int32_t value);
  bool HasBreakOn(int32_t breakOnType) const;
  // The line's code for the types 1 to 5; empty for the others.
  String BreakOnValue(int32_t breakOn) const;
  // The code's description in the register of the type 1 to 5; "Ekki til" for a missing code
  // and for the other types, empty for type 0.
  String ReturnDescriptionForBreakOn(int32_t breakOn, const String& value);
  // Month 1 to 12; another raises error 10013.
  double getAmount(int32_t month) const;
  double getQuantity(int32_t month) const;
  double getMarginRatioPercent(int32_t month) const;
  double getMarginRatio(int32_t month) const;

  // Each code given must exist (error 10033); the codes of no break-on type of the line are
  // cleared.
  void Post() override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  // Spreads a year over the months (the remainder to December) and sums the months to the year.
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTableSOBudgetLine"; }

 private:
  using Months = std::array<TvqField*, 12>;
  TvqField* MonthField(const Months& fields, int32_t month) const;
  TvqField* CodeOfType(int32_t type) const;
  void ChangeField(TvqField& field);
  void SpreadYear(TvqField& year, const Months& months);
  void RecomputeYearMargin();

  std::array<TvqField*, 5> fCode{};
  std::array<TvqField*, 4> fBreakOn{};
  Months fAmount{}, fQuantity{}, fMarginRatioPercent{}, fMarginRatio{};
  TvqField *fAmountYear = nullptr, *fQuantityYear = nullptr, *fMarginRatioPercentYear = nullptr,
           *fBasedOnYearAmount = nullptr, *fBasedOnYearQuantity = nullptr,
           *fBasedOnYearMarginRatioPercent = nullptr;
  std::array<TvqField*, 5> fName{};
  TvqField *fBasedOnMarginRatio = nullptr, *fMarginRatioYear = nullptr;
  std::array<int32_t, 4> fBreakOnType{};
  bool fBreakOnTypeset = false;
  bool fInDatachange = false;
};

// Registers the two classes under their table ids.
void RegisterSalesBudgetTableClasses();

}  // namespace brennic
