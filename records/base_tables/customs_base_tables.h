// The bases of the customs tables shared by the companies of a country: the tariff and export
// codes, their per-code details and the permits. The heirs fix file, area and id; the permit base
// alone fixes its area and country flag.
#pragma once

#include "db/table/table.h"

namespace brennic {

class CustMiscObject;
class CustCodeObject;
class LeyfiObject;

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

// A customs code; the heirs that keep details walk them with GetFirstMiscRec/GetNextMiscRec.
class TTableBaseCustCode : public TvqTable {
 public:
  CustCodeObject* Obj() const { return fObj; }
  // True when the current code has a first (next) detail of miscType.
  virtual bool GetFirstMiscRec(int32_t miscType);
  virtual bool GetNextMiscRec();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableBaseCustCode"; }

 private:
  CustCodeObject* fObj = nullptr;
};

// A permit: a code and its description, in the country folder of COMMON.
class TTableBaseLeyfi : public TvqTable {
 public:
  TTableBaseLeyfi();
  LeyfiObject* Obj() const { return fObj; }
  // The memo kind and page under which a permit's text is kept.
  int32_t MiscId() const { return fMiscId; }
  int32_t PageId() const { return fPageId; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableBaseLeyfi"; }

 private:
  LeyfiObject* fObj = nullptr;
  int32_t fMiscId = 100;
  int32_t fPageId = 1;
};

}  // namespace brennic
