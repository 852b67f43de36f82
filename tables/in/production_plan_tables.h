// The production plans: heads (INBOMPPH.DAT, index 1 ProductionPlan) for a period, plan lines
// (INBOMPPL.DAT, numbered on index 0; index 2 ItemCode, HeadId) one per item with a bill, and
// under each plan line (by its LineId, index 0) the sales figures it was based on (INBOMPSL.DAT)
// and the final products it stands for (INBOMPPF.DAT).
#pragma once

#include <cstdint>

#include "records/base/after_scroll_link.h"
#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableINProductionPlanHead : public BaseHeadTable {
 public:
  TTableINProductionPlanHead();
  INProductionPlanHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;
  // The plan's own check, run by its callers: a code and a description.
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableINProductionPlanHead"; }

 private:
  INProductionPlanHeadObject* fObj = nullptr;
};

class TTableINProductionPlanFinalProduct;
class TTableInBOMHead;

// Owns a read-only bill-head table, final-product table and stock-row table, opened with it.
class TTableINProductionPlanLine : public BaseLineTable {
 public:
  TTableINProductionPlanLine();
  ~TTableINProductionPlanLine() override;
  INProductionPlanLineObject* Obj() const { return fObj; }
  // The line's bill: the bill whose item is the line's ItemCode, else whose number it is; null
  // when there is none. Raises "Error _TTableINProductionPlanLine.GetInBomHeadobj" before open.
  InBOMHeadObject* InBomHeadobj();
  void Validate(StringList* warningMessage) override;

 protected:
  void InternalOpen() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableINProductionPlanLine"; }

 private:
  double Need();

  INProductionPlanLineObject* fObj = nullptr;
  TTableInBOMHead* fBills = nullptr;                         // the database frees them should it go first
  TTableINProductionPlanFinalProduct* fFinalProducts = nullptr;
  TvqTable* fStock = nullptr;
};

class TTableINProductionPlanSalesLine : public TBoundTable<INProductionPlanSalesLineObject> {
 public:
  TTableINProductionPlanSalesLine();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableINProductionPlanSalesLine"; }
};

class TTableINProductionPlanFinalProduct : public TBoundTable<INProductionPlanFinalProductObject> {
 public:
  TTableINProductionPlanFinalProduct();
  // Follows the plan-line table (its LineId); null unbinds and gives the plan line back the
  // after-scroll handler it had, so that other details bound to it keep following.
  void LinkMaster(TvqTable* tableHead);
  TvqTable* Master() const { return fLink.Master(); }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableINProductionPlanFinalProduct"; }

 private:
  TAfterScrollLink fLink;
};

}  // namespace brennic
