// The company's first dimension (departments): GEDIM1.DAT in the company folder, Number on
// index 1. New rows start from the stored default record.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GEDim1Object;

class TBaseTableGEDim1 : public TvqTable {
 public:
  TBaseTableGEDim1();
  GEDim1Object* Obj() const { return fObj; }
  TvqField* Number() const { return fNumber; }
  TvqField* Name() const { return fName; }
  TvqField* Closed() const { return fClosed; }
  TvqField* SkipVAT() const { return fSkipVAT; }
  TvqField* ISAT95() const { return fISAT95; }
  TvqField* SkipIncomeVAT() const { return fSkipIncomeVAT; }
  TvqField* VSKNumber() const { return fVSKNumber; }

 protected:
  // The municipal COFOG code is looked up only while municipal accounting is on; DimType is
  // never shown, the approver and the user always.
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGEDim1"; }

 private:
  GEDim1Object* fObj = nullptr;
  TvqField *fNumber = nullptr, *fName = nullptr, *fClosed = nullptr, *fSkipVAT = nullptr,
           *fISAT95 = nullptr, *fSkipIncomeVAT = nullptr, *fVSKNumber = nullptr;
};

// Departments: a number and a name, an approver, user and industry code that exist; a
// department with ledger balances cannot be deleted while departments are tied to accounts.
class TTableGEDim1 : public TBaseTableGEDim1 {
 public:
  using TBaseTableGEDim1::CanDelete;
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

 protected:
  void InternalOpen() override;
  String ClassName() const override { return u"_TTableGEDim1"; }
};

}  // namespace brennic
