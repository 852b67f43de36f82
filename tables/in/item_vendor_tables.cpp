/*
 * Gives the item-vendor rows a read-only class that just binds its fields and, derived from it, an
 * editable class that computes vendor columns, checks a row and posts it. Calculation and
 * validation lean on shared tables of the company database: an exists call finds the record, and
 * the code then reads that record from the shared table. Posting can touch two tables, the item's
 * Publisher first and the row after it. Private helpers read and write through table objects of
 * their own, so the row being posted keeps its place.
 */
#include "tables/in/item_vendor_tables.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the view of the vendor table.
constexpr int32_t kViewVendors = 8704;
// PERSISTENT: control number "IN-USEISBN-AS"; at 1 the item's Publisher is its vendor.
constexpr int32_t kUseIsbnAs = 158;
constexpr int32_t kPublisherIsVendor = 1;
constexpr int32_t kByItem = 1;

using inventory::CompanyOf;

// Right-justified vendor numbers are compared and copied without their leading blanks.
String Number(const TvqField& field) { return Trim(field.GetAsString()); }

}  // namespace

TTableInItemVendorLookup::TTableInItemVendorLookup()
    : TBoundTable(u"COMPANY", IDTABLEINITEMVENDOR) {
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableInItemVendorLookup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  InItemVendorObject* obj = Obj();
  obj->ItemCode()->Viewid = IDTABLEINITEMS;
  obj->Vendor()->Viewid = kViewVendors;
  obj->Vendor()->StringRJust = true;
}

TTableInItemVendor::TTableInItemVendor() {
  // The base constructor has already run and made the table read-only without calculated fields.
  // Both settings are turned round here, since this class posts rows and fills VendorName and
  // VendorCurrency.
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
}

void TTableInItemVendor::DoCreateFields() {
  TTableInItemVendorLookup::DoCreateFields();
  InItemVendorObject* obj = Obj();
  for (TvqField* field :
       {obj->LastPurchasePrice(), obj->VendorItemPrice(), obj->LastPurchaseQuantity(),
        obj->VendorItemDiscount(), obj->LastPurchaseDiscount()}) {
    // Totals over these columns are averages: adding up the prices or discount percentages of
    // several vendors would give no usable figure.
    field->FieldOptions = foSumKindAVG;
  }
  TvqDefaultDatabase* company = CompanyOf(*this);
  // Without a company database there are no decimal settings to ask for, and the fields keep the
  // decimals they were created with.
  if (company == nullptr) return;
  company->SetPurchaseDecimals(obj->LastPurchasePrice());
  company->SetPurchaseDecimals(obj->VendorItemPrice());
  company->SetQuantityDecimals(obj->LastPurchaseQuantity());
  company->SetPercentDecimals(obj->VendorItemDiscount());
  company->SetPercentDecimals(obj->LastPurchaseDiscount());
}

void TTableInItemVendor::DoCreateCalcFields() {
  TTableInItemVendorLookup::DoCreateCalcFields();
  AddLookupField(u"VendorName", FormatCatalogMessage(u"Nafn birgis", {}, 3018357), ftString, 31,
                 nullptr, false, 0, 0);
  AddLookupField(u"VendorCurrency", FormatCatalogMessage(u"Gjaldmiðill birgis", {}, 3043319),
                 ftString, 4, nullptr, false, 0, 0);
}

void TTableInItemVendor::DoOnCalcFields() {
  TTableInItemVendorLookup::DoOnCalcFields();
  TvqDefaultDatabase* company = CompanyOf(*this);
  TvqField* name = vqFieldByName(u"VendorName", true);
  TvqField* currency = vqFieldByName(u"VendorCurrency", true);
  // The vendor search is skipped when neither column is in use, as this runs for each calculated
  // row.
  if (company == nullptr || (!name->Active() && !currency->Active())) return;
  // This call must come before the reads below: it leaves the shared vendor table on the vendor
  // they take name and currency from. An unknown vendor ends the calculation with both columns
  // unassigned.
  if (!company->VendorExists(Obj()->Vendor()->GetAsString(), false)) return;
  TvqTable& vendors = tables::APVendorTable(*company);
  if (name->Active()) name->SetAsString(vendors.vqFieldByName(u"Name")->GetAsString());
  if (currency->Active()) {
    currency->SetAsString(vendors.vqFieldByName(u"CurrencyCode")->GetAsString());
  }
}

void TTableInItemVendor::ClearFixedFieldsBeforeInsert(bool clearHeadId, bool makeDataChangeEvent) {
  TTableInItemVendorLookup::ClearFixedFieldsBeforeInsert(clearHeadId, makeDataChangeEvent);
  InItemVendorObject* obj = Obj();
  for (TvqField* field : {obj->LastPurchasePrice(), obj->LastPurchaseQuantity(),
                          obj->LastPurchaseDate(), obj->MainSupplier(), obj->VendorItemPrice(),
                          obj->VendorItemDiscount(), obj->LastPurchaseDiscount()}) {
    field->ClearNoEvent();
  }
}

// No check returns early. What has been collected is raised by RaiseIfAny at the end, so a new
// check belongs above that call.
void TTableInItemVendor::Validate(StringList*) {
  InItemVendorObject* obj = Obj();
  TvqDefaultDatabase* company = CompanyOf(*this);
  const String itemCode = obj->ItemCode()->GetAsString();
  const String vendor = obj->Vendor()->GetAsString();
  TValidationMessages messages(*this);
  if (OnlySpaces(itemCode)) {
    messages.Fail(u"Slá verður inn vörunúmer.", 3011154, obj->ItemCode());
  } else if (company != nullptr && !company->ItemCodeExists(itemCode, false)) {
    messages.Fail(u"Valið vörunúmer er ekki til.", 3011155, obj->ItemCode());
  }
  if (OnlySpaces(vendor)) {
    messages.Fail(u"Slá verður inn númer birgis/lánardrottins.", 3011156, obj->Vendor());
  } else if (company != nullptr && !company->VendorExists(vendor, false)) {
    messages.Fail(u"Valinn birgir/lánardrottinn er ekki til.", 3011157, obj->Vendor());
  }
  if (company != nullptr) {
    const String vendorItemCode = obj->VendorItemCode()->GetAsString();
    TvqTable& stored = tables::InItemVendorTable(*company);
    // The order of the two conditions matters: the search places the shared table on the row it
    // found, and only then does its RecordId mean anything. Comparing the ids lets a stored row be
    // edited without clashing with itself.
    if (company->VendorItemCodeExistsEx(vendor, itemCode, vendorItemCode, false) &&
        stored.RecordId()->GetAsInteger() != RecordId()->GetAsInteger()) {
      messages.Fail(u"Vörunúmerið %s er nú þegar tengt við vörunúmerið %s hjá birgjanum %s",
                    {itemCode, stored.vqFieldByName(u"VendorItemCode")->GetAsString(),
                     Number(*obj->Vendor())},
                    3042867, obj->ItemCode());
    }
    if (obj->MainSupplier()->GetAsBoolean()) {
      // Both sides are trimmed before they are compared, so a stored "    1001" equals "1001".
      // Editing the main supplier's own row therefore passes, while marking 2002 as main beside
      // 1001 fails.
      const String main = Trim(company->ItemCodeMainSupplier(itemCode, true));
      if (!main.empty() && CompareTextIcelandic(main, Number(*obj->Vendor())) != 0) {
        messages.Fail(u"Birgi númer \"%s\" er þegar skráður sem aðalbirgir.", {main}, 3040831,
                      obj->Vendor());
      }
    }
  }
  messages.RaiseIfAny();
}

// Walks the item's rows, keeping the first vendor as a fallback and leaving at the first main
// supplier. With rows 1001, 2002 (main) and 3003 the result is 2002; with no main supplier it is
// 1001. The database is used untested, so callers must have made sure of a company first.
String TTableInItemVendor::StoredVendorOfItem(const String& itemCode) {
  auto rows = CompanyOf(*this)->Factory<TTableInItemVendorLookup>();
  rows->SetIndexNumber(kByItem);
  // The same item code at both ends limits the walk to that item's rows, which this index delivers
  // in vendor order.
  rows->SetRange({Variant::Str(itemCode)}, {Variant::Str(itemCode)});
  String vendor;
  for (rows->First(); !rows->Eof(); rows->Next()) {
    if (vendor.empty()) vendor = rows->Obj()->Vendor()->GetAsString();
    if (rows->Obj()->MainSupplier()->GetAsBoolean()) return rows->Obj()->Vendor()->GetAsString();
  }
  return vendor;
}

void TTableInItemVendor::StorePublisher(const String& itemCode, const String& vendor) {
  std::unique_ptr<TvqTable> items =
      CompanyOf(*this)->Factory(FindTableClassById(IDTABLEINITEMS)->create);
  items->SetIndexNumber(1);
  // An item that is not stored has no Publisher to keep, and the vendor row is still posted.
  if (!items->Findkey({Variant::Str(itemCode)})) return;
  TvqField* publisher = items->vqFieldByName(u"Publisher");
  // An unchanged Publisher is not written again, which spares the item a needless post.
  if (CompareTextIcelandic(publisher->GetAsString(), vendor) == 0) return;
  items->Edit();
  publisher->SetAsString(vendor);
  items->Post();
}

void TTableInItemVendor::InternalPost() {
  TvqDefaultDatabase* company = CompanyOf(*this);
  RunInTransaction(*Database(), [&] {
    if (company != nullptr && company->GetGeCtrlNumber(kUseIsbnAs) == kPublisherIsVendor) {
      const String itemCode = Obj()->ItemCode()->GetAsString();
      // This must be read before the row itself is posted; afterwards an item's first vendor would
      // find its own row and Publisher would stay unset. With 1001 stored, adding 2002 as an
      // ordinary vendor leaves Publisher alone, while a row marked as main supplier replaces it.
      if (Obj()->MainSupplier()->GetAsBoolean() || Trim(StoredVendorOfItem(itemCode)).empty()) {
        StorePublisher(itemCode, Number(*Obj()->Vendor()));
      }
    }
    TTableInItemVendorLookup::InternalPost();
  });
}

}  // namespace brennic
