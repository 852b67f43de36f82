/*
 * Presents catch landings as a head table with line tables under it, and shows names beside the
 * codes they store. Both tables follow the same path: calculated fields are added from a small
 * list, found again by name when the fields are created, and filled from the company database when
 * a row is calculated. A line can also reach its head's record through a linked heads table, and a
 * head's delete removes its lines when no detail table is active.
 */
#include "tables/pr/catch_landing_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"

namespace brennic {
namespace {

// PERSISTENT: the views the head's codes look up in; the table registry has no rows for them.
constexpr int32_t kLandingShipView = 12149;
constexpr int32_t kLandingHarbourView = 12148;
constexpr int32_t kLandingFishingMethodView = 12147;
// PERSISTENT: the line key, beginning with HeadId, and the customer and vendor number keys.
constexpr int32_t kLandingLinesByHead = 0;
constexpr int32_t kPartyByNumber = 1;
// The message id four different labels share.
constexpr int32_t kSharedLandingLabelId = 3051512;

struct LandingCalcField {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
};

// These names are repeated in the DoCreateFields of the table they belong to, where the fields are
// looked up. The two must match.
constexpr LandingCalcField kHeadCalcFields[] = {
    {u"ShipName", u"Skipsheiti", kSharedLandingLabelId},
    {u"HarbourName", u"Höfn", kSharedLandingLabelId},
    {u"FishingMethodName", u"Veiðiaðferð", kSharedLandingLabelId},
};
constexpr LandingCalcField kLineCalcFields[] = {
    {u"FishTypeCombo", u"Fisktegund", kSharedLandingLabelId},
    {u"Buyer", u"Kaupandi", 3051771},
    {u"Seller", u"Seljandi", 3051772},
};

// The labels that share an id pass their own text without it: a catalogue keyed by id alone
// would give all four the same one.
String LandingLabel(const LandingCalcField& f) {
  // ShipName passes id 0 with its own text, while Buyer passes 3051771.
  return FormatCatalogMessage(f.label, {}, f.labelId == kSharedLandingLabelId ? 0 : f.labelId);
}

// end lies one past the last entry. The fields are made empty, as texts of length 150, and get
// their values in DoOnCalcFields.
void AddLandingCalcFields(TvqTable& table, const LandingCalcField* begin,
                          const LandingCalcField* end) {
  for (const LandingCalcField* f = begin; f != end; ++f) {
    table.AddLookupField(f->name, LandingLabel(*f), ftString, 150, nullptr, false, 0, 0);
  }
}

// The Name of the party numbered number on index 1 of shared, empty when there is none.
String PartyName(TvqTable& shared, const String& number) {
  // The index is chosen on each call because the table is shared and may have been left on another
  // one. The call in turn leaves it on the number key, and on the party's row when one is found.
  shared.SetIndexNumber(kPartyByNumber);
  if (!shared.Findkey({Variant::Str(number)})) return String();
  return shared.vqFieldByName(u"Name")->GetAsString();
}

}  // namespace

TTablePrCatchHead::TTablePrCatchHead() { SetUpCompanyTable(*this, IDTABLEPRCATCHHEAD); }

// The line class is found by its registered name, so it has to be registered under exactly this
// name before a head is deleted.
const TableClassInfo* TTablePrCatchHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTablePrCatchLine");
}

void TTablePrCatchHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // Must come before the views are set, as fObj is bound here.
  BindRecordObject(*this, fObj);
  fObj->Ship()->Viewid = kLandingShipView;
  fObj->LandingHarbour()->Viewid = kLandingHarbourView;
  fObj->FishingMethod()->Viewid = kLandingFishingMethodView;
  fShipName = vqFieldByName(u"ShipName", true);
  fHarbourName = vqFieldByName(u"HarbourName", true);
  fFishingMethodName = vqFieldByName(u"FishingMethodName", true);
}

void TTablePrCatchHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  AddLandingCalcFields(*this, std::begin(kHeadCalcFields), std::end(kHeadCalcFields));
}

// The names are not stored but looked up from the codes each time a row is calculated, and only
// for the fields that are active.
void TTablePrCatchHead::DoOnCalcFields() {
  BaseHeadTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fShipName->Active()) fShipName->SetAsString(company.ShipName(fObj->Ship()->GetAsString()));
  if (fHarbourName->Active()) {
    fHarbourName->SetAsString(
        company.LandingHarbourDescription(fObj->LandingHarbour()->GetAsString()));
  }
  if (fFishingMethodName->Active()) {
    fFishingMethodName->SetAsString(
        company.FishingMethodDescription(fObj->FishingMethod()->GetAsString()));
  }
}

void TTablePrCatchHead::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    // With no active detail table the lines are deleted here by the head's record id, while the
    // head still exists. Lines and head share the transaction, so a failure in either keeps both.
    if (!DetailActive()) {
      DefaultDatabase(*this).TableDeleteTransactions(DetailTableClass()->create,
                                                     kLandingLinesByHead,
                                                     {RecordId()->GetAsVariant()}, this);
    }
    BaseHeadTable::InternalDelete();
  });
}

TTablePrCatchLine::TTablePrCatchLine() {
  SetUpCompanyTable(*this, IDTABLEPRCATCHLINE);
  // The same key, beginning with HeadId, by which a head's delete finds its lines.
  SetSeqNumberIndexNumber(kLandingLinesByHead);
}

// Usable once DoCreateFields has bound fObj.
TvqField* TTablePrCatchLine::CatchId() const { return fObj->CatchId(); }

void TTablePrCatchLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->FishType()->Viewid = IDTABLEFISHTYPES;
  fObj->APVendorNumber()->Viewid = IDTABLEAPVENDORS;
  fObj->ARCustomerNumber()->Viewid = IDTABLEARCUSTOMERS;
  fFishTypeCombo = vqFieldByName(u"FishTypeCombo", true);
  fBuyer = vqFieldByName(u"Buyer", true);
  fSeller = vqFieldByName(u"Seller", true);
}

void TTablePrCatchLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  AddLandingCalcFields(*this, std::begin(kLineCalcFields), std::end(kLineCalcFields));
}

// The buyer is looked up among the customers and the seller among the vendors, each by number. A
// number that is not found gives an empty name.
void TTablePrCatchLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fFishTypeCombo->Active()) {
    fFishTypeCombo->SetAsString(company.FishTypeDescription(fObj->FishType()->GetAsString()));
  }
  if (fBuyer->Active()) {
    fBuyer->SetAsString(
        PartyName(tables::ARCustomerTable(company), fObj->ARCustomerNumber()->GetAsString()));
  }
  if (fSeller->Active()) {
    fSeller->SetAsString(
        PartyName(tables::APVendorTable(company), fObj->APVendorNumber()->GetAsString()));
  }
}

// Needs a linked heads table and throws without one. The result is that table's own record object,
// not a copy, so it shows another head as soon as the table moves.
PRCatchHeadObject& TTablePrCatchLine::PRCatchHeadObj() {
  if (fHeads == nullptr) throw Exception(u"Error _TTablePRCatchLine.GetPRCatchHeadObj");
  const String headId = fObj->HeadId()->GetAsString();
  // Searches only when the heads table stands on another record: going through three lines of one
  // head costs at most one search.
  if (fHeads->Obj() == nullptr || fHeads->Obj()->RecordId()->GetAsString() != headId) {
    fHeads->SetIndexNumber(0);
    fHeads->Findkey({fObj->HeadId()->GetAsVariant()});
  }
  return *fHeads->Obj();
}

}  // namespace brennic
