// The working data of an equal-pay analysis of the payroll: the log of each pay run's computed
// values (GEEQLOG), the values of each analysed job or person (GEEQVALS) and the weights and step
// counts of the factors (GEEQWTSTP, a base name of nine characters, kept whole).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeEqualPayAnalysisLog : public TBoundTable<GEEqualPayAnalysisLogObject> {
 public:
  TTableGeEqualPayAnalysisLog() : TBoundTable(u"COMPANY", IDTABLEGEEQUALPAYANALYSISLOG) {}

 protected:
  String ClassName() const override { return u"_TTableGeEqualPayAnalysisLog"; }
};

class TTableGeEqualPayAnalysisValues : public TBoundTable<GEEqualPayAnalysisVALSObject> {
 public:
  TTableGeEqualPayAnalysisValues() : TBoundTable(u"COMPANY", IDTABLEGEEQUALPAYANALYSISVALUES) {}

 protected:
  String ClassName() const override { return u"_TTableGeEqualPayAnalysisValues"; }
};

class TTableGeEqualPayAnalysisWeightAndSteps
    : public TBoundTable<GEEqualPayAnalysisWeightStepsObject> {
 public:
  TTableGeEqualPayAnalysisWeightAndSteps()
      : TBoundTable(u"COMPANY", IDTABLEGEEQUALPAYANALYSISWEIGHTANDSTEPS) {}

 protected:
  String ClassName() const override { return u"_TTableGeEqualPayAnalysisWeightAndSteps"; }
};

}  // namespace brennic
