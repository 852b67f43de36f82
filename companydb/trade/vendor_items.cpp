// The item-vendor links: whether a vendor item code is known, and linking an item to a vendor.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "companydb/lookups/not_found_captions.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"

namespace brennic {
namespace {

// PERSISTENT: the item-vendor indexes.
constexpr int32_t kByItemVendor = 1, kByVendorItem = 2, kByVendorItemCode = 3,
                  kByVendorVendorItemCode = 4;
// Stored in the filler's Flags, so the value must stay as it is for rows already written.
constexpr uint8_t kMadeBySystem = 1;

// Takes the whole filler record out, changes Flags and puts the record back, so the filler's other
// contents survive. Flags itself is replaced rather than combined with earlier bits. The row must
// be open for writing: CreateItemForVendor calls this between Insert and Post.
void MarkMadeBySystem(TvqTable& itemVendors) {
  TvqField& filler = *itemVendors.FixedFiller();
  TvqFixedFillerRec flags = GetAsFixedFiller(filler);
  flags.Flags = kMadeBySystem;
  SetAsFixedFiller(filler, flags);
}

}  // namespace

// With an empty vendorItemCode the question becomes whether the vendor is linked to the item at
// all, under whatever code. The order of the key values differs between the two searches because
// each must follow the fields of its index.
bool TvqDefaultDatabase::VendorItemCodeExistsEx(const String& vendor, const String& itemCode,
                                                const String& vendorItemCode, bool raiseIfNot) {
  TvqTable& itemVendors = tables::InItemVendorTable(*this);
  const bool found =
      vendorItemCode.empty()
          ? lookups::FindExact(itemVendors, kByVendorItem,
                               {Variant::Str(vendor), Variant::Str(itemCode)})
          : lookups::FindExact(itemVendors, kByVendorItemCode,
                               {Variant::Str(vendorItemCode), Variant::Str(vendor),
                                Variant::Str(itemCode)});
  // The text names the link that was sought: item "100", vendor "V1" and code "X9" give "100 [V1]
  // X9".
  return ExistsAnswer(found, raiseIfNot, [] {
    return lookups::CatalogueCaption(u"Vara lánardrottins", 3018207);
  }, itemCode + u" [" + vendor + u"] " + vendorItemCode);
}

// Adds the link or updates the one the item already has with this vendor. If the pair is stored
// with code "A1" and the call brings "B2", the first search fails, the search by item and vendor
// succeeds, and that row is edited to "B2" instead of a second row being made.
void TvqDefaultDatabase::CreateItemForVendor(const String& vendor, const String& vendorItemCode,
                                             const String& itemCode, const String& description,
                                             double vendorItemPrice, bool mainSupplier,
                                             bool isAutoSystemCreated) {
  TvqTable& itemVendors = tables::InItemVendorTable(*this);
  if (lookups::FindExact(itemVendors, kByVendorVendorItemCode,
                         {Variant::Str(vendor), Variant::Str(vendorItemCode),
                          Variant::Str(itemCode)}) ||
      !ItemCodeExists(itemCode, false) || !VendorExists(vendor, false)) {
    // Nothing is reported to the caller: an existing link, an unknown item and an unknown vendor
    // all end here alike.
    return;
  }
  const TvqTable& items = tables::InItemsTable(*this);
  const TvqTable& vendors = tables::APVendorTable(*this);
  // The two existence checks above left the items and vendors tables on their rows. The codes are
  // taken from there, so the link carries them as the registers store them and not as the caller
  // typed them.
  const String itemNumber = lookups::FieldText(items, u"ItemCode");
  const String vendorNumber = lookups::FieldText(vendors, u"Number");
  if (lookups::FindExact(itemVendors, kByItemVendor,
                         {Variant::Str(itemCode), Variant::Str(vendor)})) {
    itemVendors.Edit();
  } else {
    itemVendors.Insert();
    // Set on new rows only; an edited row keeps the mark it was created with.
    if (isAutoSystemCreated) MarkMadeBySystem(itemVendors);
  }
  try {
    itemVendors.vqFieldByName(u"ItemCode")->SetAsString(itemNumber);
    itemVendors.vqFieldByName(u"Vendor")->SetAsString(vendorNumber);
    itemVendors.vqFieldByName(u"VendorItemCode")->SetAsString(vendorItemCode);
    TvqField& vendorDescription = *itemVendors.vqFieldByName(u"VendorItemDescription");
    // A description already on the link wins, then the caller's, and last the item's own. The
    // second test reads the field again, so it also covers an empty description argument.
    if (vendorDescription.GetAsString().empty()) vendorDescription.SetAsString(description);
    if (vendorDescription.GetAsString().empty()) {
      vendorDescription.SetAsString(lookups::FieldText(items, u"Description"));
    }
    // Zero means that no price was given, so an edited row keeps its stored price.
    if (vendorItemPrice != 0) {
      itemVendors.vqFieldByName(u"VendorItemPrice")->SetAsFloat(vendorItemPrice);
    }
    itemVendors.vqFieldByName(u"MainSupplier")->SetAsBoolean(mainSupplier);
    itemVendors.Post();
  } catch (...) {
    itemVendors.Cancel();
    throw;
  }
}

}  // namespace brennic
