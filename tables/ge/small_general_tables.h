// Small company tables of several modules: budgets (GEBUDGH, GEBUDGL), rounding rules
// (GEROUND), letter templates (GELETEMP) and the deductible share of input VAT per department
// and accounting period (GEDIMRAT).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/base_tables/budget_base_tables.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGEBudgetHead : public TBaseTableGEBudgetHead {
 protected:
  String ClassName() const override { return u"_TTableGEBudgetHead"; }
};

class TTableGEBudgetLine : public TBaseTableGEBudgetLine {
 protected:
  String ClassName() const override { return u"_TTableGEBudgetLine"; }
};

// A rule needs its code and its description.
class TTableGeRoundingRule : public TBoundTable<GeRoundingRuleObject> {
 public:
  TTableGeRoundingRule() : TBoundTable(u"COMPANY", IDTABLEGEROUNDINGRULES) {}
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGeRoundingRule"; }
};

class TTableGeLetterTemplates : public TBoundTable<GeLetterTemplatesObject> {
 public:
  TTableGeLetterTemplates() : TBoundTable(u"COMPANY", IDTABLEGELETTERTEMPLATES) {}

 protected:
  String ClassName() const override { return u"_TTableGeLetterTemplates"; }
};

// One ratio per department and existing accounting period, above 0 and at most 100. A refusal
// points at the last field that failed.
class TTableGeDim1Ratio : public TBoundTable<GeDim1RatioObject> {
 public:
  TTableGeDim1Ratio() : TBoundTable(u"COMPANY", IDTABLEGEDIMENSION1RATIO) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeDim1Ratio"; }
};

}  // namespace brennic
