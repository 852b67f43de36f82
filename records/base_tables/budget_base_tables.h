// The bases of the budgets: a head (GEBUDGH) with up to four grouping levels, each of a break-on
// type, and its lines (GEBUDGL) with a year's and twelve months' amounts, quantities and margin
// percents, the names of their codes and the margins they give. The head owns a line table on
// its own database.
#pragma once

#include <array>

#include "db/table/table.h"

namespace brennic {

class GEBudgetHeadObject;
class GEBudgetLineObject;
class TvqDefaultDatabase;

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

// --- shared by the ledger's and the sales budget lines ---
// The register of a type 1 to 8 holds the code; false for any other type.
bool BudgetCodeExists(TvqDefaultDatabase& company, int32_t breakOn, const String& value);
// False when the code is missing from the register of the type (or the type is none of them);
// else its description.
bool DescribeBudgetCode(TvqDefaultDatabase& company, int32_t breakOn, const String& value,
                        String& description);
String BudgetMissingCodeText();  // "Ekki til"
// The month's margin field: "MarginRatio" and the month's name.
String BudgetMonthMarginName(int32_t month);
// BasedOnMarginRatio, MarginRatioYear, then the twelve monthly margins.
void AddBudgetMarginCalcFields(TvqTable& table);
// The margin of an amount at a percent.
double BudgetMargin(const TvqField& percent, const TvqField& amount);
// The year's margin percent weighed by the months' amounts, to 2 decimals; 0 without a year.
double BudgetYearMarginPercent(const std::array<TvqField*, 12>& percents,
                               const std::array<TvqField*, 12>& amounts, double year);
// Error 10033 for the first code of the types 1 to 5 that is given but missing from its register.
void CheckBudgetCodesExist(TvqDefaultDatabase& company, const std::array<TvqField*, 5>& codes);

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
  // The month's margin: its percent of its amount.
  double MarginRatio(int32_t month) const;

  // Calculated: the names of the line's codes ("Ekki til" for a missing one), the project's owner
  // and supervisor, the item's alias, and the margins of the year and of the base year.
  TvqField* SalesPersonName() const { return fSalesPersonName; }
  TvqField* CustomerGroupName() const { return fCustomerGroupName; }
  TvqField* CustomerName() const { return fCustomerName; }
  TvqField* ItemCodeName() const { return fItemCodeName; }
  TvqField* ItemGroupName() const { return fItemGroupName; }
  TvqField* JobName() const { return fJobName; }
  TvqField* EmployeeName() const { return fEmployeeName; }
  TvqField* PhaseName() const { return fPhaseName; }
  TvqField* Owner() const { return fOwner; }
  TvqField* Supervisor() const { return fSupervisor; }
  TvqField* ItemAliasNumber() const { return fItemAliasNumber; }
  TvqField* BasedOnMarginRatio() const { return fBasedOnMarginRatio; }
  TvqField* MarginRatioYear() const { return fMarginRatioYear; }

  // Each code given must exist (error 10033); the codes of no break-on type of the line are
  // cleared.
  void Post() override;

 protected:
  // The names, owner, supervisor and alias (text), the two yearly margins, then one margin per
  // month named "MarginRatio" and the month's name.
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  // The texts only while their fields are switched on; the margins always.
  void DoOnCalcFields() override;
  // Spreads a year over the months (the remainder to December) and sums the months to the year.
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TBaseTableGEBudgetLine"; }

 private:
  TvqField* MonthField(const std::array<TvqField*, 12>& fields, int32_t month) const;
  TvqField* CodeOfType(int32_t type) const;
  // False when the code is missing from the register of the type (or the type is none of them).
  bool DescribeCode(int32_t breakOn, const String& value, String& description);
  void SpreadYear(TvqField& year, const std::array<TvqField*, 12>& months, int16_t decimals);
  void RecomputeYearMargin(int16_t decimals);

  GEBudgetLineObject* fObj = nullptr;
  std::array<TvqField*, 12> fAmount{}, fQuantity{}, fMarginRatioPercent{}, fMarginRatio{};
  TvqField *fSalesPersonName = nullptr, *fCustomerGroupName = nullptr, *fCustomerName = nullptr,
           *fItemCodeName = nullptr, *fItemGroupName = nullptr, *fJobName = nullptr,
           *fEmployeeName = nullptr, *fPhaseName = nullptr, *fOwner = nullptr,
           *fSupervisor = nullptr, *fItemAliasNumber = nullptr, *fBasedOnMarginRatio = nullptr,
           *fMarginRatioYear = nullptr;
  std::array<int32_t, 4> fBreakOnType{};
  bool fBreakOnTypeset = false;
};

// "GEBUDGH.DAT".
class TBaseTableGEBudgetHead : public TvqTable {
 public:
  TBaseTableGEBudgetHead();
  ~TBaseTableGEBudgetHead() override;
  GEBudgetHeadObject* Obj() const { return fObj; }
  TBaseTableGEBudgetLine* SlaveTable() const { return fSlaveTable; }

  // Index 1 to 4; another raises error 10013.
  int32_t BreakOn(int32_t index) const;
  bool HasBreakOn(int32_t type) const;
  // The line table is made once, on the first database, and opened there.
  void SetDatabase(TvqDatabase* value) override;

 protected:
  void DoCreateFields() override;
  // The head's settings (its default records for the user and the administrator) and its lines
  // go with the row, all in one transaction of its database.
  void InternalDelete() override;
  String ClassName() const override { return u"_TBaseTableGEBudgetHead"; }

 private:
  void DeleteSettingsAndLines();

  GEBudgetHeadObject* fObj = nullptr;
  // Bound to the head's database, which frees it itself when it is destroyed first.
  TBaseTableGEBudgetLine* fSlaveTable = nullptr;
};

}  // namespace brennic
