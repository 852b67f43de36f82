// The project phases (PJPHASES) and tasks (PJTASKS): two company-wide code lists whose seven
// rate fields name the items hours, drives and per diems of the phase or task are sold with.
// Each rate must be an existing, active item that is not a stock item.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pj_records.h"

namespace brennic {

class TTablePjPhases : public TBoundTable<PjPhasesObject> {
 public:
  TTablePjPhases() : TBoundTable(u"COMPANY", IDTABLEPJPHASES) {
    ChangeLogEntryIDField = u"PhaseId";
  }
  void Validate(StringList* warningMessage) override;

 protected:
  void InternalOpen() override;
  String ClassName() const override { return u"_TTablePjPhases"; }
};

class TTablePjTasks : public TBoundTable<PjTasksObject> {
 public:
  TTablePjTasks() : TBoundTable(u"COMPANY", IDTABLEPJTASKS) { ChangeLogEntryIDField = u"TaskId"; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void InternalOpen() override;
  String ClassName() const override { return u"_TTablePjTasks"; }
};

}  // namespace brennic
