/*
 * Fits the fishing prepayment table to the shared period rules. Period gathers the record's fields
 * into the form those rules take, and the table's events pass it on to calculate, react to changes
 * and validate. The table itself adds the pay day check, its number and the removal of its crew.
 * DoCreateFields has to bind the record object before Period can be used.
 */
#include "tables/pr/fishing_prepayment_table.h"

#include "companydb/default_database.h"
#include "companydb/payroll/fishing_trip_numbers.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/pr/crew_tables.h"
#include "tables/pr/reported_field_checks.h"

namespace brennic {

TTablePrFishingTrPp::TTablePrFishingTrPp() { SetUpCompanyTable(*this, IDTABLEPRFISHINGTRPP); }

TTablePrFishingTrPp::~TTablePrFishingTrPp() {
  // The crew table may live on after this one, so it must drop its pointer to this table now.
  if (fCrew != nullptr) fCrew->LinkMaster(nullptr);
}

TFishingPeriodFields TTablePrFishingTrPp::Period() const {
  PRFishingTrPpObject& prepayment = *fObj;
  // The two nulls stand for the ship factor and the landing harbour, which makes the shared rules
  // skip both.
  return {prepayment.Ship(),          prepayment.ShipName(), nullptr, nullptr,
          prepayment.FishingMethod(), prepayment.DateFrom(), prepayment.DateTo()};
}

TvqField* TTablePrFishingTrPp::FishingMethodDescription() const {
  return vqFieldByName(u"FishingMethodDescription", true);
}

TvqField* TTablePrFishingTrPp::FishingDaysCount() const {
  return vqFieldByName(u"FishingDaysCount", true);
}

void TTablePrFishingTrPp::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->FishingMethod()->Viewid = IDTABLEFISHINGMETHODS;
  fObj->Ship()->Viewid = IDTABLESHIPS;
}

void TTablePrFishingTrPp::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddFishingPeriodCalcFields(*this, false);
}

void TTablePrFishingTrPp::DoAfterInsert() {
  TvqTable::DoAfterInsert();
  fObj->FishingPpNumber()->SetAsInteger(
      DefaultDatabase(*this).GetNextGeCtrlNumber(kCtrlCurrentFishingPrepaymentNumber));
}

void TTablePrFishingTrPp::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  CalculateFishingPeriodFields(*this, Period());
}

void TTablePrFishingTrPp::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  // Covers a change reported before DoCreateFields has bound the object.
  if (fObj == nullptr) return;
  if (&field == fObj->Ship()) {
    TakeFishingPeriodShip(DefaultDatabase(*this), Period());
  } else if (&field == fObj->DateFrom()) {
    CarryFishingPeriodEnd(Period());
  }
}

void TTablePrFishingTrPp::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TReportedFieldChecks checks(*this);
  // CheckFishingPeriod runs in any case and reports its findings; a missing pay day is added only
  // once the dates have passed.
  if (CheckFishingPeriod(DefaultDatabase(*this), Period(), checks) &&
      FishingPeriodDate(fObj->PayDay()) == 0) {
    checks.On(fObj->PayDay(), u"Nauðsynlegt að fylla út útborgunardagsetningu.", 3037153);
  }
  checks.RaiseIfAny();
}

void TTablePrFishingTrPp::InternalDelete() {
  // Both values are read before the row is deleted, because the fields can no longer be relied on
  // to describe this prepayment afterwards.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  const int32_t number = fObj->FishingPpNumber()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    TvqTable::InternalDelete();
    DeleteFishingPeriodDetails(*this, fCrew, &NewTable<TTablePrCrewPp>, recordId);
    StepBackFishingNumber(company, kCtrlCurrentFishingPrepaymentNumber, number);
  });
}

}  // namespace brennic
