/*
 * Keeps the costs of a fishing trip tied to their trip and shows the description of each cost's
 * group. While a trip is linked, its scroll reaches AfterMasterScroll, which ranges this table on
 * the trip's RecordId. A new record takes that same RecordId, so it belongs to the range being
 * shown.
 */
#include "tables/pr/fishing_trip_cost_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"

namespace brennic {
namespace {

// PERSISTENT: group type _cbGroupPrFishingTripCost.
constexpr int32_t kFishingTripCostGroups = 17;

}  // namespace

TTablePrFishingTripCost::TTablePrFishingTripCost() {
  SetUpCompanyTable(*this, IDTABLEPRFISHINGTRIPCOST);
}

void TTablePrFishingTripCost::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->CostGroup()->Viewid = IDTABLEGEGROUPS;
  fObj->CostGroup()->SubViewid = kFishingTripCostGroups;
  // The name must match the one DoCreateCalcFields registers; DoOnCalcFields uses the pointer kept
  // here.
  fCostGroupDescription = vqFieldByName(u"CostGroupDescription", true);
}

void TTablePrFishingTripCost::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"CostGroupDescription", FormatCatalogMessage(u"Tegund", {}, 3027581), ftString,
                 31, nullptr, false, 0, 0);
}

void TTablePrFishingTripCost::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  if (fCostGroupDescription->Active()) {
    fCostGroupDescription->SetAsString(DefaultDatabase(*this).GeGroupsName(
        kFishingTripCostGroups, fObj->CostGroup()->GetAsString()));
  }
}

void TTablePrFishingTripCost::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  // Without a linked trip the ID is left as the base class set it.
  if (TTablePrFishingTrips* trip = Master()) {
    fObj->FishingTripID()->SetAsInteger(trip->Obj()->RecordId()->GetAsInteger());
  }
}

void TTablePrFishingTripCost::AfterMasterScroll(TvqTable&) {
  if (TTablePrFishingTrips* trip = Master()) {
    RangeOnFishingTrip(*this, trip->Obj()->RecordId()->GetAsInteger());
  }
}

}  // namespace brennic
