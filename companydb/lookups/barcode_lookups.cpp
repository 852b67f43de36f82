// The bar-code, item-vendor and serial-number lookups that no row of the lookup data describes:
// bar codes of a variation, an item's bar-code list, the limited delete, the vendor row purchasing
// of an item uses, and a vendor's item code with or without the item.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/variation_collection.h"
#include "platform/string_list.h"

namespace brennic {
namespace {

// Answers questions from the bar-code and item-vendor tables of the company database, mostly by
// choosing an index and then searching for a key or walking a key range. The table objects are
// shared, so the lookups work by moving a current row. The vendor search uses a small helper that
// remembers one vendor while the item's rows are walked, then searches again for that vendor's
// row. Lookups with a raise flag hand their result to ExistsAnswer, together with a caption and
// the text that identifies what was sought.
constexpr int32_t kCaptionItemVendor = 3018206;

String ItemVendorCaption() {
  return lookups::CatalogueCaption(u"Vara lánardrottins", kCaptionItemVendor);
}

// The vendor of the item's row with the latest purchase; an equal date keeps the earlier row, and
// a remembered row without a date gives way to any later one.
class LatestPurchase {
 public:
  void Consider(const String& vendor, int32_t date) {
    // The zero test lets the next row replace an undated one, even when that row is undated too.
    // Rows dated 0, 5, 5, 3 end with the second row: 5 replaces 0, the equal 5 is not later, and 3
    // is earlier.
    if (!fAny || fDate == 0 || date > fDate) {
      fAny = true;
      fVendor = vendor;
      fDate = date;
    }
  }
  bool Any() const { return fAny; }
  const String& Vendor() const { return fVendor; }

 private:
  // Kept apart from the date and vendor, because a row with no date or an empty vendor still
  // counts as a remembered row.
  bool fAny = false;
  String fVendor;
  int32_t fDate = 0;
};

}  // namespace

bool TvqDefaultDatabase::BarCodeExistsForVariationItem(const String& itemCode,
                                                       const TVariationItem* variationItem) {
  // No variation means no match, so callers may pass null. Otherwise the two subgroup codes of the
  // variation complete the key together with the item code.
  if (variationItem == nullptr) return false;
  return BarCodeExistsForVariation(itemCode, variationItem->SubGroup1, variationItem->SubGroup2);
}

// The caller owns the returned list. An item without bar codes gives an empty list, not null.
std::unique_ptr<StringList> TvqDefaultDatabase::GetBarcodeList(const String& itemCode) {
  auto list = std::make_unique<StringList>();
  TvqTable& barCodes = tables::InBarCodeTable(*this);
  barCodes.SetIndexNumber(1);
  barCodes.SetRange({Variant::Str(itemCode)}, {Variant::Str(itemCode)});
  const RangeWalk cancel(barCodes);
  for (barCodes.First(); !barCodes.Eof(); barCodes.Next()) {
    list->Add(lookups::FieldText(barCodes, u"BarCode"));
  }
  return list;
}

void TvqDefaultDatabase::BarcodeDeleteLimited(const String& barCode,
                                              const String& ifNotLinkToThisItemcode) {
  TvqTable& barCodes = tables::InBarCodeTable(*this);
  // An unknown bar code is left alone without any error. A successful search also makes the found
  // row current, and the comparison and the delete below both work on that row.
  if (!lookups::FindExact(barCodes, 2, {Variant::Str(barCode)})) return;
  // The row stays when it belongs to the named item. For a bar code of item A1, passing A1 keeps
  // the row and passing B2 deletes it.
  if (CompareTextIcelandic(lookups::FieldText(barCodes, u"ItemCode"), ifNotLinkToThisItemcode) != 0) {
    barCodes.Delete();
  }
}

bool TvqDefaultDatabase::ItemCodeVendorExistsEx(const String& item, const String& mainSupplier,
                                                bool raiseIfNot) {
  TvqTable& itemVendors = tables::InItemVendorTable(*this);
  itemVendors.SetIndexNumber(1);
  bool found = false;
  {
    const RangeWalk cancel(itemVendors);
    // With a supplier that exists, only that supplier's row counts, and no other vendor of the
    // item is tried. An empty or unknown supplier falls through to the search over all the item's
    // vendors.
    if (!mainSupplier.empty() && VendorExists(mainSupplier, false)) {
      itemVendors.SetRange({Variant::Str(item), Variant::Str(mainSupplier)},
                           {Variant::Str(item), Variant::Str(mainSupplier)});
      itemVendors.First();
      found = !itemVendors.Eof();
    } else {
      itemVendors.SetRange({Variant::Str(item)}, {Variant::Str(item)});
      LatestPurchase latest;
      for (itemVendors.First(); !itemVendors.Eof(); itemVendors.Next()) {
        // A row marked as main supplier wins at once, whatever its purchase date, and the break
        // leaves the table on it.
        if (lookups::FieldBoolean(itemVendors, u"MainSupplier")) {
          found = true;
          break;
        }
        latest.Consider(lookups::FieldText(itemVendors, u"Vendor"),
                        lookups::FieldInteger(itemVendors, u"LastPurchaseDate"));
      }
      // The walk has run past the last row, so the chosen vendor is only a remembered code. The
      // range is dropped and the row searched for by key, to make it the current one again.
      if (!found && latest.Any()) {
        itemVendors.CancelRange();
        found = itemVendors.Findkey({Variant::Str(item), Variant::Str(latest.Vendor())});
      } else if (!found) {
        itemVendors.First();
        found = !itemVendors.Eof();
      }
    }
  }
  // Runs after the inner block, so the range guard is already gone if the answer raises. Item A1
  // with supplier V7 is shown as "A1 [V7]".
  return ExistsAnswer(found, raiseIfNot, ItemVendorCaption, item + u" [" + mainSupplier + u"]");
}

bool TvqDefaultDatabase::VendorItemCodeExists(const String& vendor, const String& vendorItemCode,
                                              const String& itemCode, bool raiseIfNot) {
  TvqTable& itemVendors = tables::InItemVendorTable(*this);
  // Without an item code, a row of any item with this vendor and vendor code will do, on index 7.
  // With one, index 4 takes the item as a third key part.
  const bool found =
      itemCode.empty()
          ? lookups::FindExact(itemVendors, 7, {Variant::Str(vendor), Variant::Str(vendorItemCode)})
          : lookups::FindExact(itemVendors, 4,
                               {Variant::Str(vendor), Variant::Str(vendorItemCode),
                                Variant::Str(itemCode)});
  return ExistsAnswer(found, raiseIfNot, [] {
    return lookups::CatalogueCaption(u"Vara lánardrottins", 3018207);
  }, vendorItemCode + u" [" + vendor + u"]");
}

}  // namespace brennic
