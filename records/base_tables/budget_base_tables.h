// The bases of the budgets: a head (GEBUDGH) with up to four grouping levels, each of a break-on
// type, and its lines (GEBUDGL) with a year's and twelve months' amounts, quantities and margin
// percents. The head owns a line table on its own database.
#pragma once

#include <array>
#include <memory>

#include "db/table/table.h"

namespace brennic {

class GEBudgetHeadObject;
class GEBudgetLineObject;

// The break-on types of value list 216.
enum TBudgetBreakOn : int32_t {
  kBreakOnNone = 0,
  kBreakOnSalesPerson = 1,
  kBreakOnCustomerGroup = 2,
  kBreakOnCustomer = 3,
  kBreakOnItemGroup = 4,
  kBreakOnItem = 5,
  kBreakOnProject = 6,
  kBreakOnEmployee = 7,
  kBreakOnPhase = 8,
};

// "GEBUDGL.DAT": index 0 begins with HeadId and numbers the lines.
class TBaseTableGEBudgetLine : public TvqTable {
 public:
  TBaseTableGEBudgetLine();
  GEBudgetLineObject* Obj() const { return fObj; }

  // Index 1 to 4; another raises error 10013.
  int32_t BreakOnType(int32_t index) const;
  void SetBreakOnType(int32_t index, int32_t type);
  bool HasBreakOn(int32_t breakOnType) const;
  // The line's code for the types 1 to 5; empty for the others.
  String BreakOnValue(int32_t breakOn) const;
  // The description of the code in the register of the type; "Ekki til" for a missing code and
  // a type above 8, empty for type 0.
  String ReturnDescriptionForBreakOn(int32_t breakOn, const String& value);
  // Month 1 to 12; another raises error 10013.
  double Amount(int32_t month) const;
  double Quantity(int32_t month) const;
  double MarginRatioPercent(int32_t month) const;

  // Each code given must exist (error 10033); the codes of no break-on type of the line are
  // cleared.
  void Post() override;

 protected:
  void DoCreateFields() override;
  // Spreads a year over the months (the remainder to December) and sums the months to the year.
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TBaseTableGEBudgetLine"; }

 private:
  TvqField* MonthField(const std::array<TvqField*, 12>& fields, int32_t month) const;
  TvqField* CodeOfType(int32_t type) const;
  void SpreadYear(TvqField& year, const std::array<TvqField*, 12>& months, int16_t decimals);
  void RecomputeYearMargin(int16_t decimals);

  GEBudgetLineObject* fObj = nullptr;
  std::array<TvqField*, 12> fAmount{}, fQuantity{}, fMarginRatioPercent{};
  std::array<int32_t, 4> fBreakOnType{};
  bool fBreakOnTypeset = false;
};

// "GEBUDGH.DAT".
class TBaseTableGEBudgetHead : public TvqTable {
 public:
  TBaseTableGEBudgetHead();
  ~TBaseTableGEBudgetHead() override;
  GEBudgetHeadObject* Obj() const { return fObj; }
  TBaseTableGEBudgetLine* SlaveTable() const { return fSlaveTable.get(); }

  // Index 1 to 4; another raises error 10013.
  int32_t BreakOn(int32_t index) const;
  bool HasBreakOn(int32_t type) const;
  // The line table is made once, on the first database, and opened there.
  void SetDatabase(TvqDatabase* value) override;

 protected:
  void DoCreateFields() override;
  // The head's settings and lines go with the row, all in one transaction of its database.
  void DoBeforeDelete() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TBaseTableGEBudgetHead"; }

 private:
  GEBudgetHeadObject* fObj = nullptr;
  std::unique_ptr<TBaseTableGEBudgetLine> fSlaveTable;
  bool fDeleteTransactionOpen = false;
};

}  // namespace brennic
