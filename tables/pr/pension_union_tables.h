// Pension funds and labour unions: a head per fund or union (PRPENHE.DAT, PRLABHE.DAT; index 1 on
// Number) with its contribution lines (PRPENLI.DAT, PRLABLI.DAT; index 0 on HeadId, and index 1
// of the pension-fund lines on HeadId and PaymentCode). A line carries its head's RecordId in
// HeadId; the heads delete their lines with themselves, in one transaction.
#pragma once

#include "db/table/table.h"

namespace brennic {

class PrPensionFundHeadObject;
class PrPensionFundLineObject;
class PrLabourUnionHeadObject;
class PrLabourUnionLineObject;

class TTablePrPensionFundHead : public TvqTable {
 public:
  TTablePrPensionFundHead();
  PrPensionFundHeadObject* Obj() const { return fObj; }

 protected:
  void InternalDelete() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrPensionFundHead"; }

 private:
  PrPensionFundHeadObject* fObj = nullptr;
};

class TTablePrPensionFundLine : public TvqTable {
 public:
  TTablePrPensionFundLine();
  PrPensionFundLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrPensionFundLine"; }

 private:
  PrPensionFundLineObject* fObj = nullptr;
};

class TTablePrLabourUnionHead : public TvqTable {
 public:
  TTablePrLabourUnionHead();
  PrLabourUnionHeadObject* Obj() const { return fObj; }

 protected:
  void InternalDelete() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrLabourUnionHead"; }

 private:
  PrLabourUnionHeadObject* fObj = nullptr;
};

class TTablePrLabourUnionLine : public TvqTable {
 public:
  TTablePrLabourUnionLine();
  PrLabourUnionLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrLabourUnionLine"; }

 private:
  PrLabourUnionLineObject* fObj = nullptr;
};

}  // namespace brennic
