/*
 * Divides the value of a fishing trip's catch among its buyers and keeps a second table of
 * percentage rows in step with each division. One set of calculated fields, with one formula,
 * serves both tables. A division sits between a trip above it and a catch table below it, both
 * held by plain pointers that are unlinked when the division goes. Posting a division seeds and
 * refreshes its percentage rows, and deleting it takes those rows and its catches along, each in
 * one transaction.
 */
#include "tables/pr/catch_division_tables.h"

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/pr/catch_table.h"
#include "tables/pr/fishing_trip_table.h"
#include "tables/pr/floating_zero.h"
#include "tables/pr/reported_field_checks.h"
#include "tables/pr/ship_tables.h"

namespace brennic {
namespace {

// PERSISTENT: group types of the group register.
constexpr int32_t kDivisionWageScaleIdentifiers = 84;  // _cbGroupSjomKaupskrarAudk
constexpr int32_t kDivisionLsjLeidCodes = 85;          // _cbGroupSjomLsjLeid
// PERSISTENT: the keys read here.
constexpr int32_t kDivisionsByTrip = 2;
constexpr int32_t kPercentagesByDivision = 1;  // FishingTripRecID, CatchDivisionRecID, ...
constexpr int32_t kShipPercentagesByShip = 1;
constexpr int32_t kCatchesByDivision = 2;

struct DivisionCalcField {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
};

// Find looks these fields up by the same names, so a name changed here must change there too.
constexpr DivisionCalcField kDivisionCalcFields[] = {
    {u"DivisionValue", u"Skiptaverðmæti", 3027360},
    {u"CatchPart", u"Aflahlutur", 3027361},
    {u"SickSailorPart", u"Hásetahlutur veikra", 3029969},
    {u"Part", u"Hásetahlutur", 3027362},
    {u"CatchPercentagePart", u"Aflaprósentuhlutur", 3032012},
};

// Spaces alone count as blank, so a customer of three spaces does not satisfy Validate.
bool BlankDivisionValue(const TvqField& field) {
  return RemoveChar(field.GetAsString(), u' ').empty();
}

// The caller's pointer is cleared in either case. A table whose owner has no database is deleted
// here too; only a database in the middle of its own destruction prevents that.
template <class T>
void FreeDivisionTable(TvqDatabase* database, T*& table) {
  if (table != nullptr && !(database != nullptr && database->Destroying())) delete table;
  table = nullptr;
}

}  // namespace

void TCatchDivisionValues::Create(TvqTable& table) {
  for (const DivisionCalcField& f : kDivisionCalcFields) {
    table.AddLookupField(f.name, FormatCatalogMessage(f.label, {}, f.labelId), ftFloat, 8,
                         nullptr, false, 0, 0);
  }
}

// Needs the fields that Create adds. Until this has run the pointers are null, and Calculate uses
// them without a test.
void TCatchDivisionValues::Find(TvqTable& table) {
  fDivisionValue = table.vqFieldByName(u"DivisionValue", true);
  fCatchPart = table.vqFieldByName(u"CatchPart", true);
  fSickSailorPart = table.vqFieldByName(u"SickSailorPart", true);
  fSailorPart = table.vqFieldByName(u"Part", true);
  fCatchPercentagePart = table.vqFieldByName(u"CatchPercentagePart", true);
}

// Percentages are whole numbers, hence the division by 100. A total of 1,000,000 with a value
// percent of 70 and a division percent of 30 gives a DivisionValue of 700,000 and a CatchPart of
// 210,000.
void TCatchDivisionValues::Calculate(const TvqField& totalValue,
                                     const TvqField& divisionValuePercent,
                                     const TvqField& divisionPercent) {
  if (fDivisionValue->Active()) {
    fDivisionValue->SetAsFloat(totalValue.GetAsFloat() * divisionValuePercent.GetAsFloat() / 100);
  }
  // Reads the field set just above, so the two steps cannot change places.
  if (fCatchPart->Active()) {
    fCatchPart->SetAsFloat(fDivisionValue->GetAsFloat() * divisionPercent.GetAsFloat() / 100);
  }
}

TTablePrCatchDivPercentages::TTablePrCatchDivPercentages() {
  SetUpCompanyTable(*this, IDTABLEPRCATCHDIVPERCENTAGES);
}

void TTablePrCatchDivPercentages::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Sets fObj, which the lines below and DoOnCalcFields depend on.
  BindRecordObject(*this, fObj);
  fObj->KaupskraId()->Viewid = IDTABLEGEGROUPS;
  fObj->KaupskraId()->SubViewid = kDivisionWageScaleIdentifiers;
  fObj->LsjLeid()->Viewid = IDTABLEGEGROUPS;
  fObj->LsjLeid()->SubViewid = kDivisionLsjLeidCodes;
  fObj->TotalValue()->Decimals = 0;
  fValues.Find(*this);
}

void TTablePrCatchDivPercentages::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  fValues.Create(*this);
}

// Works from this row's own percentages, so rows with the same total can differ: at a total of
// 1,000 and a value percent of 100, division percents of 30 and 20 give a CatchPart of 300 and
// 200.
void TTablePrCatchDivPercentages::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  fValues.Calculate(*fObj->TotalValue(), *fObj->DivisionValuePercent(), *fObj->DivisionPercent());
}

TTablePrCatchDivision::TTablePrCatchDivision() {
  SetUpCompanyTable(*this, IDTABLEPRCATCHDIVISION);
}

TTablePrCatchDivision::~TTablePrCatchDivision() {
  // Both neighbours are told before anything is freed, so that neither is left pointing to a
  // division that no longer exists.
  LinkMaster(nullptr);
  if (fCatches != nullptr) fCatches->LinkMaster(nullptr, 0);
  TvqDatabase* database = Database();
  FreeDivisionTable(database, fShipPercentages);
  FreeDivisionTable(database, fCatchPercentages);
}

// The order matters when trips change: the old trip drops its detail, fTrip moves on, and the new
// trip is given this division. Linking the current trip again does nothing, and neither does the
// destructor's null call when no trip is linked.
void TTablePrCatchDivision::LinkMaster(TTablePrFishingTrips* tableMaster) {
  if (tableMaster == fTrip) return;
  if (fTrip != nullptr) fTrip->LinkCatchDivisionLineDetail(nullptr);
  fTrip = tableMaster;
  if (fTrip != nullptr) fTrip->LinkCatchDivisionLineDetail(this);
}

// The argument is not used; the trip's record id comes from the linked trip. Without a trip the
// index and range stay as they were.
void TTablePrCatchDivision::AfterMasterScroll(TvqTable&) {
  if (fTrip == nullptr) return;
  SetIndexNumber(kDivisionsByTrip);
  SetRange({Variant::Integer(fTrip->Obj()->RecordId()->GetAsInteger())});
  First();
}

// Decides two things: whether Validate asks for percentages on the division itself, and whether
// posting maintains percentage rows.
bool TTablePrCatchDivision::MultiPercentages() const {
  return fTrip != nullptr && fTrip->Obj()->MultiPercentages()->GetAsBoolean();
}

TTablePrShipDivPercentages& TTablePrCatchDivision::TablePrShipDivPercentages() {
  return *OpenTableForDatabase(Database(), fShipPercentages, false);
}

TTablePrCatchDivPercentages& TTablePrCatchDivision::TablePrCatchDivPercentages() {
  return *OpenTableForDatabase(Database(), fCatchPercentages, false);
}

void TTablePrCatchDivision::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Customer()->StringRJust = true;
  fObj->Customer()->Viewid = IDTABLEARCUSTOMERS;
  fObj->TotalValue()->Decimals = 0;
  fValues.Find(*this);
}

void TTablePrCatchDivision::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  fValues.Create(*this);
}

void TTablePrCatchDivision::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  fValues.Calculate(*fObj->TotalValue(), *fObj->DivisionValuePercent(), *fObj->DivisionPercent());
}

void TTablePrCatchDivision::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  if (fTrip != nullptr) {
    fObj->FishingTripID()->SetAsInteger(fTrip->Obj()->RecordId()->GetAsInteger());
  }
}

void TTablePrCatchDivision::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  // fObj is null until DoCreateFields has bound it, so an earlier change goes no further than the
  // base class.
  if (fObj == nullptr) return;
  if (&field == fObj->Customer()) {
    fObj->CustomerName()->SetAsString(DefaultDatabase(*this).CustomerName(field.GetAsString()));
  } else if (&field == fObj->DivisionPercent()) {
    // The sick percent follows only while it is zero. Entering 30 fills in 30 for both; changing
    // the division percent to 35 afterwards leaves the sick percent at 30, as it may have been set
    // by hand.
    if (IsFloatingZero(fObj->DivisionSickPercent()->GetAsFloat())) {
      fObj->DivisionSickPercent()->SetAsFloat(field.GetAsFloat());
    }
  }
}

void TTablePrCatchDivision::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  PRCatchDivisionObject& division = *fObj;
  TReportedFieldChecks checks(*this);
  // One of the two is enough: a buyer with no customer number passes when a name is given.
  if (BlankDivisionValue(*division.Customer()) && BlankDivisionValue(*division.CustomerName())) {
    checks.On(division.Customer(), u"Nauðsynlegt að fylla út fiskkaupanda", 3029854);
  }
  struct AmountCheck {
    TvqField* field;
    const char16_t* text;
    int32_t id;
  };
  const AmountCheck totals[] = {
      {division.TotalQuantity(), u"Nauðsynlegt að fylla út magn afla", 3029855},
      {division.TotalValue(), u"Nauðsynlegt að fylla út aflaverðmæti", 3029856},
  };
  const AmountCheck percentages[] = {
      {division.DivisionValuePercent(), u"Nauðsynlegt að fylla út skiptaverðmæta prósentu",
       3029857},
      {division.DivisionPercent(), u"Nauðsynlegt að fylla út skipta prósentu", 3029858},
  };
  // Zero counts as not filled in, so a division that is really worth nothing is reported as well.
  const auto check = [&checks](const AmountCheck& c) {
    if (IsFloatingZero(c.field->GetAsFloat())) checks.OnUnlessEarlier(c.field, c.text, c.id);
  };
  for (const AmountCheck& c : totals) check(c);
  // The percentages of several wage scales live on the percentage rows.
  if (!MultiPercentages()) {
    for (const AmountCheck& c : percentages) check(c);
  }
  checks.RaiseIfAny();
}

// The row is posted first and the upkeep then copies its values to the percentage rows. An
// exception in the upkeep undoes the post as well.
void TTablePrCatchDivision::InternalPost() {
  RunInTransaction(*Database(), [&] {
    TvqTable::InternalPost();
    SyncCatchDivPercentages();
  });
}

void TTablePrCatchDivision::SyncCatchDivPercentages() {
  // A true MultiPercentages also proves that fTrip is set, which the ship's range below relies on.
  if ((State() != dsEdit && State() != dsInsert) || !MultiPercentages()) return;
  const int32_t tripId = fObj->FishingTripID()->GetAsInteger();
  const int32_t divisionId = fObj->RecordId()->GetAsInteger();
  const double totalQuantity = fObj->TotalQuantity()->GetAsFloat();
  const double totalValue = fObj->TotalValue()->GetAsFloat();
  TTablePrShipDivPercentages& ship = TablePrShipDivPercentages();
  TTablePrCatchDivPercentages& rows = TablePrCatchDivPercentages();
  PRShipDivPercentagesObject& shipRow = *ship.Obj();
  PRCatchDivPercentagesObject& row = *rows.Obj();

  ship.SetIndexNumber(kShipPercentagesByShip);
  ship.SetRange({Variant::Str(fTrip->Obj()->Ship()->GetAsString())});
  rows.SetIndexNumber(kPercentagesByDivision);
  // First pass: adds what is missing. If the ship has rows for scales A and B and the division
  // already has A, only B is inserted, with the ship's percentages as its starting values.
  for (ship.First(); !ship.Eof(); ship.Next()) {
    const String wageScale = shipRow.KaupskraId()->GetAsString();
    const String lsjLeid = shipRow.LsjLeid()->GetAsString();
    // The second pass of an earlier call, or DeletePercentageRows, leaves a range on this table;
    // it must go before the key is searched.
    rows.CancelRange();
    if (rows.Findkey({Variant::Integer(tripId), Variant::Integer(divisionId),
                      Variant::Str(wageScale), Variant::Str(lsjLeid)})) {
      continue;  // percentages edited on the division survive
    }
    // The totals are not filled in here, since the pass below sets them on new and old rows alike.
    rows.Insert();
    row.FishingTripRecID()->SetAsInteger(tripId);
    row.CatchDivisionRecID()->SetAsInteger(divisionId);
    row.KaupskraId()->SetAsString(wageScale);
    row.LsjLeid()->SetAsString(lsjLeid);
    row.DivisionValuePercent()->SetAsFloat(shipRow.PercentShareValue()->GetAsFloat());
    row.DivisionPercent()->SetAsFloat(shipRow.PercentShare()->GetAsFloat());
    rows.Post();
  }
  // Second pass: brings the division's totals to all its percentage rows, including those whose
  // scale the ship no longer has. The totals are not part of the index, so an edit does not move a
  // row within the loop.
  rows.SetRange({Variant::Integer(tripId), Variant::Integer(divisionId)});
  for (rows.First(); !rows.Eof(); rows.Next()) {
    // Rows that already agree are not written again.
    if (AmountsEqual(row.TotalQuantity()->GetAsFloat(), totalQuantity) &&
        AmountsEqual(row.TotalValue()->GetAsFloat(), totalValue)) {
      continue;
    }
    rows.Edit();
    row.TotalQuantity()->SetAsFloat(totalQuantity);
    row.TotalValue()->SetAsFloat(totalValue);
    rows.Post();
  }
}

// Ranges on the first two parts of the key only, so the rows of every wage scale and code go. The
// range stays set afterwards.
void TTablePrCatchDivision::DeletePercentageRows(int32_t tripId, int32_t divisionId) {
  TTablePrCatchDivPercentages& rows = TablePrCatchDivPercentages();
  rows.SetIndexNumber(kPercentagesByDivision);
  rows.SetRange({Variant::Integer(tripId), Variant::Integer(divisionId)});
  for (rows.First(); !rows.Eof();) rows.Delete();
}

void TTablePrCatchDivision::DeleteCatches(int32_t divisionId) {
  // With a linked catch table the rows are deleted through it, one by one, and each may refuse. A
  // refusal throws, which ends the whole delete of the division.
  if (fCatches != nullptr) {
    fCatches->RangeOnCatchDivision(divisionId);
    while (!fCatches->Eof()) {
      String errorText;
      if (!fCatches->CanDelete(errorText)) throw Exception(errorText);
      fCatches->Delete();
    }
    return;
  }
  // Without a linked table the company database deletes by the same division id, using the catch
  // table's class.
  DefaultDatabase(*this).TableDeleteTransactions(&NewTable<TTablePrCatch>, kCatchesByDivision,
                                                 {Variant::Integer(divisionId)});
}

void TTablePrCatchDivision::InternalDelete() {
  // Both ids are read while the row still exists; DeleteCatches needs the division's after the row
  // is gone.
  const int32_t tripId = fObj->FishingTripID()->GetAsInteger();
  const int32_t divisionId = fObj->RecordId()->GetAsInteger();
  // The earlier value is put back on success and on failure, so a refused delete does not leave
  // the catches believing that the division is going.
  const bool wasDeleting = fDeletingOwnRow;
  fDeletingOwnRow = true;
  try {
    RunInTransaction(*Database(), [&] {
      // Whenever any exist, also through a table that has no trip: left behind they would belong
      // to no division.
      DeletePercentageRows(tripId, divisionId);
      TvqTable::InternalDelete();
      DeleteCatches(divisionId);
    });
  } catch (...) {
    fDeletingOwnRow = wasDeleting;
    throw;
  }
  fDeletingOwnRow = wasDeleting;
}

}  // namespace brennic
