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

class TTableINProductionPlanLine : public BaseLineTable {
 public:
  TTableINProductionPlanLine();
  INProductionPlanLineObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableINProductionPlanLine"; }

 private:
  double Need();

  INProductionPlanLineObject* fObj = nullptr;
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
