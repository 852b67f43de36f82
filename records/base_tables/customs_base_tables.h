// The bases of the customs tables: the tariff and export codes shared by the companies of a
// country, their per-code details, the permits, and the companies' own tariff codes. The heirs fix
// file, area and id; the permit base alone fixes its area and country flag.
#pragma once

#include "db/table/table.h"

namespace brennic {

class CustMiscObject;
class CustCodeObject;
class LeyfiObject;
class POCustCodeObject;
class TTableCustomCodeCategories;

// The per-code details (rates and codes by detail type) of a customs code.
class TTableBaseCustMisc : public TvqTable {
 public:
  CustMiscObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableBaseCustMisc"; }

 private:
  CustMiscObject* fObj = nullptr;
};

// A customs code with the description of its category ("CategoryDesc"). The official tariff data
// is read-only; a new code takes the category whose key is its first four characters. The heirs
// that keep details walk them with GetFirstMiscRec/GetNextMiscRec.
class TTableBaseCustCode : public TvqTable {
 public:
  ~TTableBaseCustCode() override;
  CustCodeObject* Obj() const { return fObj; }
  TvqField* CategoryDesc() const { return fCategoryDesc; }
  // True when the current code has a first (next) detail of miscType.
  virtual bool GetFirstMiscRec(int32_t miscType);
  virtual bool GetNextMiscRec();

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableBaseCustCode"; }

 private:
  // The categories on this table's database, by key (index 1); made on first use.
  TTableCustomCodeCategories& Categories();

  CustCodeObject* fObj = nullptr;
  TvqField* fCategoryDesc = nullptr;
  TTableCustomCodeCategories* fTableCustomCodeCategories = nullptr;
};

// A company's own tariff code (the sales and purchase variants).
class TTableBaseCompanyCustCode : public TvqTable {
 public:
  POCustCodeObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableBaseCompanyCustCode"; }

 private:
  POCustCodeObject* fObj = nullptr;
};

// A permit: a code and its description, in the country folder of COMMON. A changed "MemoText" is
// written as the company memo of kind MiscId, page PageId, in the permit's own transaction; the
// field is never filled from the memo.
class TTableBaseLeyfi : public TvqTable {
 public:
  TTableBaseLeyfi();
  LeyfiObject* Obj() const { return fObj; }
  TvqField* MemoText() const { return fMemoText; }
  // The memo kind and page under which a permit's text is kept.
  int32_t MiscId() const { return fMiscId; }
  int32_t PageId() const { return fPageId; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableBaseLeyfi"; }

 private:
  LeyfiObject* fObj = nullptr;
  TvqField* fMemoText = nullptr;
  int32_t fMiscId = 100;
  int32_t fPageId = 1;
};

}  // namespace brennic
