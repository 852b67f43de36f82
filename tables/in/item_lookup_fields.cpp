// The item's look-up fields: memo texts, rental and picture flags, hotel-stay prices and the
// facility fee. Values the table writes itself are marked unmodified, so reading an item never
// makes it changed.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "records/base/scope_guards.h"
#include "tables/ge/ge_links_tables.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/item_classes.h"
#include "tables/in/item_memo_fields.h"
#include "tables/in/item_related_tables.h"
#include "tables/in/items_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

constexpr int32_t kRentalItem = 9;
constexpr int32_t kItemsTableId = 9216;

bool IsActive(TvqField* field) { return field != nullptr && field->Active(); }

// A value entered but not yet posted is kept: the look-ups run again before the post.
void PutUnmodified(TvqField& field, const Variant& value) {
  if (field.Modified()) return;
  field.SetAsVariant(value);
  field.SetModified(false);
}

}  // namespace

// The facility-fee row's key on the links table: unit 20, the item, the date as digits.
std::vector<Variant> TTableINItems::FacilityFeeKey(uint32_t date) const {
  return {Variant::Integer(kFacilityFeeUnit), Variant::Str(CurrentItemCode()),
          Variant::Str(DateRecToYearFirstStr(date, true, false, false))};
}

void TTableINItems::DoLookupFields() {
  TTableINItemsLookup::DoLookupFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  const int32_t recordId = RecordId()->GetAsInteger();
  for (const ItemMemoField& memo : kItemMemoFields) {
    if (TvqField* field = OwnField(memo.name); IsActive(field)) {
      PutUnmodified(*field, Variant::Str(company->GetGeMemo(kItemsTableId, recordId, memo.kind, 0)));
    }
  }
  if (IsActive(fReminderMemo)) {
    PutUnmodified(*fReminderMemo, Variant::Str(company->GetGeMemo(kItemsTableId, recordId, 100, -1,
                                                             TComboBox_GEMemoAction::_cbGeMemoRemaind)));
  }
  if (IsActive(fItemInRent)) {
    const bool rental = Obj()->ItemClass()->GetAsInteger() == kRentalItem;
    PutUnmodified(*fItemInRent, Variant::Boolean(rental && HasUnfinishedRecurringOrder()));
  }
  if (IsActive(fHasImage)) {
    PutUnmodified(*fHasImage,
                  Variant::Boolean(!company->GetPicturePath(kItemsTableId, recordId, 0).empty()));
  }
  RefreshHotelStayFeePrices();
  LookupFacilityFee();
}

// The last fee row of the item: the nearest row at or below the item's highest possible date.
void TTableINItems::LookupFacilityFee() {
  TvqField* percent = fFeePercent;
  TvqField* dateFrom = fFeeDateFrom;
  if (!IsActive(percent) && !IsActive(dateFrom)) return;
  TvqTable& links = Related().Links();
  links.CancelRange();
  links.SetIndexNumber(1);
  links.FindNearest(FacilityFeeKey(MakeDateRec(31, 12, 9999)), false);
  int32_t feePercent = 0;
  uint32_t feeDate = 0;
  if (!links.Eof() && !links.Bof() &&
      links.vqFieldByName(u"SystemUnit")->GetAsInteger() == kFacilityFeeUnit &&
      CompareTextIcelandic(links.vqFieldByName(u"KeyFrom")->GetAsString(), CurrentItemCode()) == 0) {
    feePercent = links.vqFieldByName(u"FromTag")->GetAsInteger();
    feeDate = static_cast<uint32_t>(links.vqFieldByName(u"ToTag")->GetAsInteger());
  }
  if (percent != nullptr) PutUnmodified(*percent, Variant::Integer(feePercent));
  if (dateFrom != nullptr && !dateFrom->Modified()) {
    dateFrom->SetAsDate(feeDate);
    dateFrom->SetModified(false);
  }
}

void TTableINItems::RefreshHotelStayFeePrices() {
  if (fChangingUnitPriceHotelStayFee) return;
  TvqField* prices[3];
  if (!HotelStayPrices(prices)) return;
  if (!IsActive(prices[0]) && !IsActive(prices[1]) && !IsActive(prices[2])) return;
  double fee = 0, feeWithTax = 0;
  const String feeItem = Obj()->ExtraFeeItemCode()->GetAsString();
  if (Obj()->ItemClass()->GetAsInteger() == inventory::kHotelStayItem && !feeItem.empty()) {
    dynamic_cast<TvqDefaultDatabase&>(*Database()).GetEMHotelStayFeePrices(feeItem, fee, feeWithTax);
  }
  fChangingUnitPriceHotelStayFee = true;
  RestoreOnExit clearGuard([this] { fChangingUnitPriceHotelStayFee = false; });
  for (int32_t level = 0; level < 3; ++level) {
    if (!IsActive(prices[level])) continue;
    const double withTax = GetUnitPriceWithTax(level + 1).GetAsFloat();
    PutUnmodified(*prices[level], Variant::Double(withTax + feeWithTax));
  }
}

}  // namespace brennic
