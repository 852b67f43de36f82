#include "tables/pr/catch_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/pr/catch_division_tables.h"
#include "tables/pr/floating_zero.h"
#include "tables/pr/reported_field_checks.h"

namespace brennic {
namespace {

// PERSISTENT: the key of the catches of one division.
constexpr int32_t kCatchesOfDivision = 2;

}  // namespace

TTablePrCatch::TTablePrCatch() { SetUpCompanyTable(*this, IDTABLEPRCATCH); }

TTablePrCatch::~TTablePrCatch() { LinkMaster(nullptr, fFishingTripID); }

void TTablePrCatch::LinkMaster(TTablePrCatchDivision* tableMaster, int32_t fishingTripID) {
  fFishingTripID = fishingTripID;
  if (tableMaster == fDivision) return;
  if (fDivision != nullptr) {
    fDivision->LinkLineDetail(nullptr);
    fDivisionLink.Unlink();
  }
  fDivision = tableMaster;
  if (fDivision == nullptr) return;
  fDivision->LinkLineDetail(this);
  fDivisionLink.Link(fDivision->DetailLinks());
}

void TTablePrCatch::RangeOnCatchDivision(int32_t divisionId) {
  SetIndexNumber(kCatchesOfDivision);
  SetRange({Variant::Integer(divisionId)});
  First();
}

void TTablePrCatch::AfterMasterScroll(TvqTable&) {
  if (fDivision != nullptr) RangeOnCatchDivision(fDivision->Obj()->RecordId()->GetAsInteger());
}

void TTablePrCatch::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Customer()->StringRJust = true;
  fObj->FishType()->Viewid = IDTABLEFISHTYPES;
  fCatchValue = vqFieldByName(u"CatchValue", true);
  fFishTypeDescription = vqFieldByName(u"FishTypeDescription", true);
}

void TTablePrCatch::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"CatchValue", FormatCatalogMessage(u"Verðmæti", {}, 3027336), ftFloat, 8,
                 nullptr, false, 0, 0);
  AddLookupField(u"FishTypeDescription", FormatCatalogMessage(u"Fisktegund", {}, 3027373),
                 ftString, 41, nullptr, false, 0, 0);
}

void TTablePrCatch::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  if (fCatchValue->Active()) {
    fCatchValue->SetAsFloat(fObj->Quantity()->GetAsFloat() * fObj->Price()->GetAsFloat());
  }
  if (fFishTypeDescription->Active()) {
    fFishTypeDescription->SetAsString(
        DefaultDatabase(*this).FishTypeDescription(fObj->FishType()->GetAsString()));
  }
}

void TTablePrCatch::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  if (fDivision == nullptr) return;
  fObj->CatchDivisionID()->SetAsInteger(fDivision->Obj()->RecordId()->GetAsInteger());
  fObj->FishingTripID()->SetAsInteger(fFishingTripID);
}

void TTablePrCatch::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TReportedFieldChecks checks(*this);
  const String fishType = fObj->FishType()->GetAsString();
  if (fishType.empty()) {
    checks.On(fObj->FishType(), u"Nauðsynlegt er að velja fisktegund", 3027441);
  } else if (!DefaultDatabase(*this).FishTypeExists(fishType, false)) {
    checks.On(fObj->FishType(), u"Fisktegund %s er ekki til", {FormatArg(fishType)}, 3027442);
  }
  if (IsFloatingZero(fObj->Quantity()->GetAsFloat())) {
    checks.On(fObj->Quantity(), u"Magn má ekki vera 0", 3027459);
  }
  if (IsFloatingZero(fObj->Price()->GetAsFloat())) {
    checks.On(fObj->Price(), u"Verð má ekki vera 0", 3027460);
  }
  checks.RaiseIfAny();
}

void TTablePrCatch::MoveDivisionTotals(double quantity, double value) {
  TTablePrCatchDivision& division = *fDivision;
  PRCatchDivisionObject& totals = *division.Obj();
  try {
    division.Edit();
    totals.TotalQuantity()->SetAsFloat(totals.TotalQuantity()->GetAsFloat() + quantity);
    totals.TotalValue()->SetAsFloat(totals.TotalValue()->GetAsFloat() + value);
    division.Post();
  } catch (...) {
    if (division.State() == dsEdit) division.Cancel();
    throw;
  }
}

void TTablePrCatch::InternalPost() {
  double previousQuantity = 0;
  double previousPrice = 0;
  if (State() == dsEdit) {
    const TDataSetState saved = SetTempState(dsOldValue);
    try {
      previousQuantity = fObj->Quantity()->GetAsFloat();
      previousPrice = fObj->Price()->GetAsFloat();
    } catch (...) {
      RestoreState(saved);
      throw;
    }
    RestoreState(saved);
  }
  const double quantity = fObj->Quantity()->GetAsFloat();
  const double price = fObj->Price()->GetAsFloat();
  RunInTransaction(*Database(), [&] {
    TvqTable::InternalPost();
    if (fDivision != nullptr) {
      MoveDivisionTotals(quantity - previousQuantity,
                         quantity * price - previousQuantity * previousPrice);
    }
  });
}

void TTablePrCatch::InternalDelete() {
  // The stored quantity and price, as the post added them: the calculated value may be inactive
  // or not calculated.
  const double quantity = fObj->Quantity()->GetAsFloat();
  const double price = fObj->Price()->GetAsFloat();
  RunInTransaction(*Database(), [&] {
    if (fDivision != nullptr && !fDivision->DeletingOwnRow()) {
      MoveDivisionTotals(-quantity, -quantity * price);
    }
    TvqTable::InternalDelete();
  });
}

}  // namespace brennic
