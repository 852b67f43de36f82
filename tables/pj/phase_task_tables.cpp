/*
 * Sets field visibility for project phases and tasks and checks their rows. Both Validate methods
 * hand seven rate fields to CheckRateItems, each with its own message ids, and raise what was
 * gathered at the end. Company settings are read in InternalOpen, while hiding that depends on no
 * setting is done in DoCreateFields.
 */
#include "tables/pj/phase_task_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "tables/pj/rate_items.h"
#include "tables/validation_messages.h"

namespace brennic {

void TTablePjPhases::InternalOpen() {
  TBoundTable::InternalOpen();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PjPhasesObject& row = *Obj();
  if (!company.PjForeignDescriptionVisible()) HideField(row.ForeignDescription());
  // A flag that makes a dimension required has no use where the company does not show that
  // dimension.
  if (!company.Dim1Visible()) HideField(row.Dim1Required());
  if (!company.Dim2Visible()) HideField(row.Dim2Required());
  if (!company.Dim3Visible()) HideField(row.Dim3Required());
}

void TTablePjPhases::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  PjPhasesObject& row = *Obj();
  TValidationMessages messages(*this);
  // A blank id does not stop the check: bad rate items are reported in the same raise.
  if (OnlySpaces(row.PhaseId()->GetAsString())) {
    messages.Fail(u"Slá verður inn verkþátt.", 3011316, row.PhaseId());
  }
  CheckRateItems(DefaultDatabase(*this), messages,
                 {{row.ItemCodeForDayTime(), row.ItemCodeForOverTime(), row.ItemCodeForDriveKm(),
                   row.ItemCodeForDriveTrip(), row.ItemCodeForSpecialKm(),
                   row.ItemCodeForOffRoadKm(), row.ItemCodeForDayPay()}},
                 kPhaseRateIds);
  messages.RaiseIfAny();
}

void TTablePjTasks::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // Hidden whatever the company's settings, so none is asked.
  HideField(Obj()->CostPriceAddOnPercent());
  HideField(Obj()->SalesPriceAddOnPercent());
}

void TTablePjTasks::InternalOpen() {
  TBoundTable::InternalOpen();
  if (!DefaultDatabase(*this).PjForeignDescriptionVisible()) HideField(Obj()->ForeignDescription());
}

void TTablePjTasks::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  PjTasksObject& row = *Obj();
  TValidationMessages messages(*this);
  CheckRateItems(DefaultDatabase(*this), messages,
                 {{row.ItemCodeForDayTime(), row.ItemCodeForOverTime(), row.ItemCodeForDriveKm(),
                   row.ItemCodeForDriveTrip(), row.ItemCodeForSpecialKm(),
                   row.ItemCodeForOffRoadKm(), row.ItemCodeForDayPay()}},
                 kTaskRateIds);
  messages.RaiseIfAny();
}

}  // namespace brennic
