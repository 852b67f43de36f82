// The item lookups that no row of the lookup data describes: sales ledger codes with an empty
// customer code, the item's record object and value object, its display text, negative stock,
// transactions by origin, group links, coupon codes, item-code links, the main supplier and the
// item's stock row in a warehouse.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/lookups/range_walks.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "records/values/generated/value_objects.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

constexpr int32_t kOriginValueList = 29;
constexpr int32_t kGroupLinkMemberIndex = 5;  // member (the number), head id
constexpr int32_t kPriceDiscountCouponIndex = 13;
constexpr int32_t kSpecialPriceCouponIndex = 11;

String ItemCodeCaption() { return lookups::CatalogueCaption(u"Vörunúmer", 3018204); }
String ItemCaption() { return lookups::CatalogueCaption(u"Vara", 3018205); }

// The cast to a reference throws std::bad_cast if the items table object is of another class, so
// callers need no null test before using the item-only members.
TTableINItems& Items(TvqDefaultDatabase& database) {
  return dynamic_cast<TTableINItems&>(tables::InItemsTable(database));
}

}  // namespace

// With an empty customer code the sales code alone is matched, so a row for whichever customer is
// enough; otherwise both key parts must match. For "S1" and "" the search is by the prefix "S1",
// and a failure names the value as "S1 []".
bool TvqDefaultDatabase::INSalesLedgerCodeExists(const String& salesCode,
                                                 const String& customerLedgerCode,
                                                 bool raiseIfNot) {
  TvqTable& codes = tables::InSalesLedgerCodesTable(*this);
  const bool found =
      customerLedgerCode.empty()
          ? lookups::FindByPrefix(codes, 1, {Variant::Str(salesCode)})
          : lookups::FindExact(codes, 1,
                               {Variant::Str(salesCode), Variant::Str(customerLedgerCode)});
  return ExistsAnswer(found, raiseIfNot, u"Bókunarflokkur sölu", 3030572,
                      salesCode + u" [" + customerLedgerCode + u"]");
}

// Returns a reference to the object the items table hands out, not a copy, so the caller must not
// delete it. An unknown number goes to RaiseNotFound, which must not return, since the last line
// relies on the table standing on the item's row.
InItemObject& TvqDefaultDatabase::GetInItemObject(const String& number) {
  TTableINItems& items = Items(*this);
  // With the bar code search off, the text is matched as an item number only and a bar code cannot
  // bring up its item. The setting stays off after the call.
  items.SetLookupInBarcode(false);
  if (!lookups::FindExact(items, 1, {Variant::Str(number)})) RaiseNotFound(ItemCaption(), number);
  return *items.Obj();
}

// Gives the caller an object of its own, or null for an unknown item, where GetInItemObject
// raises. AssignFields reads the row ItemExists left the items table on, so nothing may move that
// table between the two calls.
std::unique_ptr<InItemValueObject> TvqDefaultDatabase::GetItem(const String& itemCode) {
  if (!ItemExists(itemCode, false)) return nullptr;
  auto item = std::make_unique<InItemValueObject>();
  tables::InItemsTable(*this).AssignFields(*item);
  return item;
}

// aItemDesc comes back as one of three texts: the not-found message, the description, or the
// inactive message in place of the description. aItemActive is written only for an item that
// exists, so callers must look at aItemExists first.
void TvqDefaultDatabase::GetItemInfo(const String& aItemCode, bool& aItemExists,
                                     bool& aItemActive, String& aItemDesc) {
  // Set before the search, so that the early return for a missing item already carries its
  // message.
  aItemDesc = FormatNotExistsMessage(ItemCodeCaption(), aItemCode);
  aItemExists = ItemExists(aItemCode, false);
  if (!aItemExists) return;
  TvqTable& items = tables::InItemsTable(*this);
  aItemDesc = lookups::FieldText(items, u"Description");
  aItemActive = !lookups::FieldBoolean(items, u"Inactive");
  if (!aItemActive) aItemDesc = FormatInactiveMessage(ItemCaption(), aItemCode);
}

// The answers are tried from the widest to the narrowest: an unknown item may go negative, an item
// with its own flag may do so in every warehouse, and only then does the warehouse decide. A
// hidden or unknown warehouse gives false.
bool TvqDefaultDatabase::InItemNegativeInventory(const String& itemCode,
                                                 const String& warehouse) {
  if (!ItemExists(itemCode, false)) return true;
  if (lookups::FieldBoolean(tables::InItemsTable(*this), u"NegativeInventory")) return true;
  // InWarehouseExists also places the warehouse table on the row whose flag is read next, so the
  // check cannot be moved or dropped.
  if (!InWarehouseVisible() || !InWarehouseExists(warehouse, false)) return false;
  return lookups::FieldBoolean(tables::InWarehouseTable(*this), u"NegativeInventoryAllowed");
}

bool TvqDefaultDatabase::InTransExists(TComboBox_Origin origin, int32_t headId, int32_t seqNo,
                                       bool raiseIfNot) {
  const int32_t originValue = static_cast<int32_t>(origin);
  const bool found = lookups::FindExact(
      tables::IntransTable(*this), 1,
      {Variant::Integer(originValue), Variant::Integer(headId), Variant::Integer(seqNo)});
  return ExistsAnswer(found, raiseIfNot, [] { return lookups::FixedCaption(u"Birgðahreyfing"); },
                      u"Origin: " + lookups::ValueListCaption(kOriginValueList, originValue) +
                          u" HeadId: " + IntToStr(headId) + u" SeqNo: " + IntToStr(seqNo));
}

// The range starts and ends at the same number, so it holds that member's links alone, and Last
// picks the final one when there are several. On false, group and subGroup keep what the caller
// had in them.
bool TvqDefaultDatabase::ItemGroupLinkInfo(const String& number, String& group,
                                           String& subGroup) {
  TvqTable& links = tables::ORGrouplinkTable(*this);
  links.SetIndexNumber(kGroupLinkMemberIndex);
  links.SetRange({Variant::Str(number)}, {Variant::Str(number)});
  links.Last();
  // Both ends are true at once only when the range has no rows.
  if (links.Bof() && links.Eof()) return false;
  // Both ids are taken from the link before either name is looked up, so the result does not
  // depend on where those lookups leave the links table.
  const int32_t headId = lookups::FieldInteger(links, u"HeadId");
  const int32_t lineId = lookups::FieldInteger(links, u"LineId");
  group = ORGroup(headId);
  subGroup = ORSubGroup(lineId);
  return true;
}

// Discounts are searched before special prices, so a code present in both gives the discount's
// record id. 0 means that neither table has the code.
int32_t TvqDefaultDatabase::DiscountCouponCodeRecordID(const String& couponCode) {
  TvqTable& discounts = tables::InPriceDiscountTable(*this);
  TvqTable& specialPrices = tables::InSpecialPriceTable(*this);
  discounts.SetIndexNumber(kPriceDiscountCouponIndex);
  specialPrices.SetIndexNumber(kSpecialPriceCouponIndex);
  if (discounts.Findkey({Variant::Str(couponCode)})) {
    return lookups::FieldInteger(discounts, u"RecordId");
  }
  if (specialPrices.Findkey({Variant::Str(couponCode)})) {
    return lookups::FieldInteger(specialPrices, u"RecordId");
  }
  return 0;
}

// An existing link makes the call do nothing, so it can be repeated for the same pair.
void TvqDefaultDatabase::CreateItemCodeLink(const String& number1, const String& number2) {
  if (ItemCodeLinkExists(number1, number2)) return;
  TvqTable& links = tables::InItemCodesLinkTable(*this);
  links.Insert();
  try {
    links.vqFieldByName(u"ItemCode1")->SetAsString(number1);
    links.vqFieldByName(u"ItemCode2")->SetAsString(number2);
    links.Post();
  } catch (...) {
    // Takes the table out of insert mode, so that the half-filled row is not left pending for the
    // table's next user; the error itself is passed on unchanged.
    links.Cancel();
    throw;
  }
}

// A vendor marked MainSupplier wins wherever it stands in the item's range. With vendors A and B
// in that order and only B marked, the answer is B; with neither marked it is A, or empty when
// onlyCheckedSupplier is set.
String TvqDefaultDatabase::ItemCodeMainSupplier(const String& item, bool onlyCheckedSupplier) {
  TvqTable& vendors = tables::InItemVendorTable(*this);
  String supplier;
  lookups::FindInRange(vendors, 1, {Variant::Str(item)}, [&] {
    if (lookups::FieldBoolean(vendors, u"MainSupplier")) {
      supplier = lookups::FieldText(vendors, u"Vendor");
      return true;
    }
    // The empty test keeps the first vendor as the stand-by while the walk goes on looking for a
    // marked one.
    if (!onlyCheckedSupplier && supplier.empty()) {
      supplier = lookups::FieldText(vendors, u"Vendor");
    }
    return false;
  });
  return supplier;
}

bool TvqDefaultDatabase::InExtraFeeItemPeriodExists(const String& itemCode, int32_t compareDate) {
  static_cast<void>(itemCode);
  static_cast<void>(compareDate);
  return false;
}

bool TvqDefaultDatabase::ItemCodeInWarehouseExists(const String& itemCode,
                                                   const String& warehouse, bool raiseIfNot) {
  const bool found = lookups::FindExact(tables::InItemWarehouseTable(*this), 1,
                                        {Variant::Str(itemCode), Variant::Str(warehouse)});
  // The message is put together here because it names two things: the first part ends in a space
  // and gives the item, the second says which warehouse was not found.
  if (found || !raiseIfNot) return found;
  throw Exception(FormatCatalogMessage(u"Vörunúmer \"%s\" í ", {itemCode}, 3021392) +
                  FormatNotExistsMessage(lookups::CatalogueCaption(u"birgðageymslu", 3021393),
                                         warehouse));
}

}  // namespace brennic
