/*
 * Keeps the doctors' rows together with a facilities fee that is not stored in them: its
 * percentage, start date and discount live in link rows and show through three calculated fields.
 * Reading a doctor looks up the latest fee row and clears the fields' modified marks; posting uses
 * those marks to decide whether to write the fee, in one transaction with the doctor's row. Both
 * go through one link table, opened on first use and kept on the index by unit and keys. Some
 * columns serve other purposes than their names say: Fax is a check box and PhoneLocal holds the
 * owner picked from the vendors.
 */
#include "tables/ar/doctor_table.h"

#include <cmath>
#include <memory>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views of the looked-up fields and the link index (SystemUnit, KeyFrom, KeyTo).
constexpr int32_t kVendorsView = 8704;
constexpr int32_t kPostCodesView = 12032;
constexpr int32_t kCountriesView = 12033;
constexpr int32_t kJobTitlesView = 10284;
constexpr int32_t kUrlView = 1030;
constexpr int32_t kEmailView = 1031;
constexpr int32_t kLinksByUnitAndKeys = 1;
constexpr uint8_t kOwnerTypedLength = 12;
// Packed as year, month and day in 16, 8 and 8 bits; YearFirst turns it into "99991231", the
// highest date key a search can ask for.
constexpr uint32_t kLastDate = (9999u << 16) | (12u << 8) | 31u;
// A stored FromTag of at most this is a whole percentage (rows of older releases).
constexpr int32_t kLargestWholePercentTag = 100;

// Zero padding keeps the text order equal to the date order: 5 March 2024 gives "20240305", while
// an unpadded "202435" would sort after "20241231".
String YearFirst(uint32_t packedDate) {
  auto pad = [](uint32_t value, size_t width) {
    String text = IntToStr(static_cast<int32_t>(value));
    while (text.size() < width) text.insert(text.begin(), u'0');
    return text;
  };
  return pad(packedDate >> 16, 4) + pad((packedDate >> 8) & 0xFF, 2) + pad(packedDate & 0xFF, 2);
}

}  // namespace

TTableARDoctors::TTableARDoctors() : TBoundTable(u"ARDOCTOR.DAT", u"COMPANY", IDTABLEARDOCTORS) {}

// A database that is freeing its tables frees the link table as well, so deleting it here too
// would free it twice.
TTableARDoctors::~TTableARDoctors() {
  if (Database() != nullptr && Database()->Destroying()) return;
  delete fLinks;
}

bool TTableARDoctors::SIPartGoesToDoctor() const { return !Obj()->Fax()->GetAsBoolean(); }

// With Fax ticked the owner comes from PhoneLocal, otherwise from Owner.
void TTableARDoctors::ReturnOwner(String& owner) const {
  owner = SIPartGoesToDoctor() ? Obj()->Owner()->GetAsString() : Obj()->PhoneLocal()->GetAsString();
}

void TTableARDoctors::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ARDoctorObject& row = *Obj();
  row.Telex()->SetDisplayLabel(FormatCatalogMessage(u"Val við sölu", {}, 3053343));
  row.Telex()->FieldOptions = foCheckBox_0;
  row.PhoneLocal()->SetDisplayLabel(u"Eigandi/Lánardrottinn");
  row.PhoneLocal()->Viewid = kVendorsView;
  row.PhoneLocal()->StringRJust = true;
  row.PhoneLocal()->MaxInputLength = kOwnerTypedLength;
  row.Fax()->SetDisplayLabel(u"SÍ hltur");
  row.Fax()->FieldOptions = foCheckBox_1;
  row.ZipCode()->Viewid = kPostCodesView;
  row.CountryCode()->Viewid = kCountriesView;
  row.JobTitleCode()->Viewid = kJobTitlesView;
  row.URL()->Viewid = kUrlView;
  row.Email()->Viewid = kEmailView;
  fFeePercent = vqFieldByName(u"FeePercent", true);
  fFeeDateFrom = vqFieldByName(u"FeeDateFrom", true);
  fFeeDiscount = vqFieldByName(u"FeeDiscount", true);
  for (TvqField* fee : {fFeePercent, fFeeDateFrom, fFeeDiscount}) {
    fee->RecordModifiedOnChange = true;
  }
}

// The fee fields only: the table's own create-calculated-fields event is not fired.
void TTableARDoctors::DoCreateCalcFields() {
  AddLookupField(u"FeePercent", u"Aðstöðugjaldsprósenta", ftFloat, 8, nullptr, false, 0, 0);
  AddLookupField(u"FeeDateFrom", u"Aðstöðug.prós. dags", ftDate, 4, nullptr, false, 0, 0);
  AddLookupField(u"FeeDiscount", u"Aðstöðug.afsl. prós.", ftFloat, 8, nullptr, false, 0, 0);
}

// The link table is opened at the first fee read or write, not here: a doctor table opens
// without the link file.
void TTableARDoctors::InternalOpen() { TBoundTable::InternalOpen(); }

TTableGeLinks& TTableARDoctors::Links() {
  if (fLinks == nullptr) {
    auto links = std::make_unique<TTableGeLinks>();
    links->SetBoolProp(tbpDoNotCalcFields, true);
    links->SetDatabase(Database());
    fLinks = links.release();  // the database frees it should it go first
  }
  if (!fLinks->Active()) fLinks->Open();
  // The fee searches pass unit, doctor number and date text in that order, so they depend on this
  // index being the current one.
  if (fLinks->IndexNumber() != kLinksByUnitAndKeys) fLinks->SetIndexNumber(kLinksByUnitAndKeys);
  return *fLinks;
}

void TTableARDoctors::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // Without the fee fields there is nothing to fill, and the link table stays unopened.
  if (fFeePercent == nullptr) return;
  TTableGeLinks& links = Links();
  const String number = Obj()->Number()->GetAsString();
  links.FindNearest({Variant::Integer(kGeLinkDoctorFacilitiesFee), Variant::Str(number),
                     Variant::Str(YearFirst(kLastDate))},
                    false);
  // The last row at or before the doctor's latest possible date, when it is the doctor's.
  const bool found = !links.Eof() && !links.IsEmpty() &&
                     links.Obj()->SystemUnit()->GetAsInteger() == kGeLinkDoctorFacilitiesFee &&
                     CompareTextIcelandic(links.Obj()->KeyFrom()->GetAsString(), number) == 0;
  if (found) {
    const int32_t tag = links.Obj()->FromTag()->GetAsInteger();
    // Tag 1250 reads as 12.5 and tag 15 as 15.
    fFeePercent->SetAsFloat(tag <= kLargestWholePercentTag ? tag : tag / 100.0);
    fFeeDateFrom->SetAsDate(static_cast<uint32_t>(links.Obj()->ToTag()->GetAsInteger()));
    fFeeDiscount->SetAsFloat(links.Obj()->DoubleTag()->GetAsFloat());
  }
  // Filling the fields can mark them as modified; without this reset InternalPost would take a fee
  // that was merely loaded for a changed one and write it again.
  for (TvqField* fee : {fFeePercent, fFeeDateFrom, fFeeDiscount}) fee->SetModified(false);
}

// A fee is looked up by doctor and start date: a row found under that key is edited, otherwise a
// new one is inserted.
void TTableARDoctors::WriteFee() {
  TTableGeLinks& links = Links();
  const String number = Obj()->Number()->GetAsString();
  const uint32_t dateFrom = fFeeDateFrom->GetAsDate();
  if (links.Findkey({Variant::Integer(kGeLinkDoctorFacilitiesFee), Variant::Str(number),
                     Variant::Str(YearFirst(dateFrom))})) {
    links.Edit();
  } else {
    links.Insert();
    links.Obj()->SystemUnit()->SetAsInteger(kGeLinkDoctorFacilitiesFee);
    links.Obj()->KeyFrom()->SetAsString(number);
  }
  try {
    // Stored in hundredths of a percent: 12.5 becomes 1250. Rounding comes before the cast because
    // 1.15 * 100 falls just under 115 in floating point and would be cut to 114.
    links.Obj()->FromTag()->SetAsInteger(
        static_cast<int32_t>(std::nearbyint(fFeePercent->GetAsFloat() * 100)));
    links.Obj()->ToTag()->SetAsInteger(static_cast<int32_t>(dateFrom));
    links.Obj()->DoubleTag()->SetAsFloat(fFeeDiscount->GetAsFloat());
    links.Post();
  } catch (...) {
    // The link table is kept for later calls, so it must not stay in edit state; the rethrow makes
    // the surrounding transaction fail too.
    links.Cancel();
    throw;
  }
}

void TTableARDoctors::InternalPost() {
  // The three fee fields are set together in DoCreateFields, so testing one for null covers them
  // all.
  const bool feeChanged = fFeePercent != nullptr &&
                          (fFeePercent->Modified() || fFeeDateFrom->Modified() ||
                           fFeeDiscount->Modified());
  // A fee alone changes no byte of the row, and the row must still be written.
  const bool savedSameBufferCheck = SameBufferCheckOnEditPost;
  if (feeChanged) SameBufferCheckOnEditPost = false;
  try {
    RunInTransaction(*Database(), [&] {
      // The fee is written first, inside the same transaction as the row, so a failure of either
      // write leaves neither stored.
      if (feeChanged) WriteFee();
      TBoundTable::InternalPost();
    });
  } catch (...) {
    SameBufferCheckOnEditPost = savedSameBufferCheck;
    throw;
  }
  // Put back on success here and on failure above, so the switch is changed for this one post
  // only.
  SameBufferCheckOnEditPost = savedSameBufferCheck;
}

void TTableARDoctors::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  // Both percentages may be 0 and 100 themselves; the start date is not checked here. A field that
  // has not been created is skipped.
  for (TvqField* percent : {fFeePercent, fFeeDiscount}) {
    if (percent == nullptr) continue;
    const double value = percent->GetAsFloat();
    if (value < 0 || value > 100) {
      messages.FailFormatted(percent->DisplayLabel() + u" þarf að vera á bilinu 0..100", percent);
    }
  }
  messages.RaiseIfAnyOnLastField();
}

}  // namespace brennic
