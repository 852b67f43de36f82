// The links of a job to the phases (PJJOBPHA) and tasks (PJJOBTAS) it uses. A phase link takes
// the phase's description when it has none, shows its memo, the last scheduled request of the
// phase and the job's place in the ordered list, and writes its memo with the row.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pj_records.h"

namespace brennic {

class TTablePjJobPhaseLink : public TBoundTable<PJJobPhaseLinkObject> {
 public:
  TTablePjJobPhaseLink() : TBoundTable(u"COMPANY", IDTABLEPJJOBPHASELINKS) {}
  void Validate(StringList* warningMessage) override;
  // The calculated fields; null until the first open builds the fields.
  TvqField* ExtraDesc() const { return fExtraDesc; }
  TvqField* LastWorked() const { return fLastWorked; }
  TvqField* OrignalInOrderNumber() const { return fInOrderNumber; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  // The row and its memo in one transaction.
  void InternalPost() override;
  String ClassName() const override { return u"_TTablePjJobPhaseLink"; }

 private:
  void LookUpLastWorked();

  TvqField* fExtraDesc = nullptr;
  TvqField* fLastWorked = nullptr;
  TvqField* fInOrderNumber = nullptr;
};

class TTablePjJobTasksLink : public TBoundTable<PJJobTaskLinkObject> {
 public:
  TTablePjJobTasksLink() : TBoundTable(u"COMPANY", IDTABLEPJJOBTASKLINKS) {}

 protected:
  String ClassName() const override { return u"_TTablePjJobTasksLink"; }
};

}  // namespace brennic
