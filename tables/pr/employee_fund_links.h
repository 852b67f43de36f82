// The pension funds and labour unions an employee belongs to, optionally per extra job
// (PREMPPEN.DAT, PREMPLAB.DAT; index 1 on Employee and the fund or union number). Each row shows
// its fund's or union's head (number, name, receiving bank account) in calculated fields, and a
// pension fund whose contributions include pay code "10" sorts first (SortOrder 0, else 1).
//
// The head and line cursors the look-ups use are the table's own, opened on first use and freed
// with it unless its database is being freed (which then frees them itself). When no head has
// the number, the calculated fields keep what they showed before.
#pragma once

#include "db/table/table.h"

namespace brennic {

class PrEmployeePensionFundsObject;
class PrEmployeeLabourUnionsObject;
class TTablePrPensionFundHead;
class TTablePrPensionFundLine;
class TTablePrLabourUnionHead;

// The calculated fields that show the linked head.
struct TFundHeadLookupFields {
  TvqField* HeadId = nullptr;
  TvqField* Number = nullptr;
  TvqField* Name = nullptr;
  TvqField* BankCode = nullptr;
  TvqField* BankAccGroup = nullptr;
  TvqField* BankAccount = nullptr;
  TvqField* BankSSNumber = nullptr;
  TvqField* UseNumberForID = nullptr;
};

class TTablePrEmployeePensionFunds : public TvqTable {
 public:
  TTablePrEmployeePensionFunds();
  ~TTablePrEmployeePensionFunds() override;
  PrEmployeePensionFundsObject* Obj() const { return fObj; }
  const TFundHeadLookupFields& Head() const { return fHead; }
  TvqField* SortOrder() const { return fSortOrder; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrEmployeePensionFunds"; }

 private:
  PrEmployeePensionFundsObject* fObj = nullptr;
  TFundHeadLookupFields fHead;
  TvqField* fSortOrder = nullptr;
  TTablePrPensionFundHead* fTablePrPensionFundHead = nullptr;
  TTablePrPensionFundLine* fTablePrPensionFundLine = nullptr;
};

class TTablePrEmployeeLabourUnions : public TvqTable {
 public:
  TTablePrEmployeeLabourUnions();
  ~TTablePrEmployeeLabourUnions() override;
  PrEmployeeLabourUnionsObject* Obj() const { return fObj; }
  const TFundHeadLookupFields& Head() const { return fHead; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTablePrEmployeeLabourUnions"; }

 private:
  PrEmployeeLabourUnionsObject* fObj = nullptr;
  TFundHeadLookupFields fHead;
  TTablePrLabourUnionHead* fTablePrLabourUnionHead = nullptr;
};

}  // namespace brennic
