// A new item's defaults, the reactions to a field change, and the post with the rows it writes
// around the item, all in one transaction with the item itself.
#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/product_codes.h"
#include "foundation/text_helpers.h"
#include "platform/string_list.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/ge/budget_register_tables.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/item_classes.h"
#include "tables/in/item_memo_fields.h"
#include "tables/in/item_related_tables.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"

namespace brennic {
namespace {

// An extra-fee item counts in SetHotelStayPriceFromTotal only if it has this class; otherwise the
// fee is taken as zero.
constexpr int32_t kHotelStayFeeItem = 7;
constexpr int32_t kUseIsbnAsPublisher = 158;       // "IN-USEISBN-AS"
constexpr int32_t kBarcodeAllowToGenerate = 16896;  // "BARCODE-ALLOWTOGENERATE"
constexpr int32_t kCreateInAllWarehouses = 24611;   // "IN-CREATEITEMINALLWAREHOUSE"

using inventory::Company;

bool Editing(TDataSetState state) { return state == dsEdit || state == dsInsert; }

}  // namespace

// Reads the field as it was before the edit by switching the dataset to dsOldValue for one read.
// Outside dsEdit there is no earlier record to read, so the current value comes back, and Differs
// then finds no difference, for example on a new item.
Variant TTableINItems::OldValue(TvqField& field) {
  if (State() != dsEdit) return field.GetAsVariant();
  const TDataSetState saved = SetTempState(dsOldValue);
  // The state must return to dsEdit even if the read throws, or later field access would go on
  // working with the old values.
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return field.GetAsVariant();
}

bool TTableINItems::Differs(const char16_t* name) {
  TvqField& field = *vqFieldByName(name);
  return field.Compare(OldValue(field)) != 0;
}

// Set when the new record begins: the dataset clears the record buffer after InternalInsert.
void TTableINItems::SetNewItemDefaults() {
  InItemObject& item = *Obj();
  item.UnitQuantity()->SetAsFloat(1);
  item.AllowDiscount()->SetAsBoolean(true);
  item.DefaultSaleQuantity()->SetAsFloat(1);
  item.NegativeInventory()->SetAsBoolean(true);
  item.CostMethod()->SetAsInteger(2);
  TvqDefaultDatabase& company = Company(*this);
  String taxCode, ledgerCode;
  // Both codes come from the company's defaults when it has them. Otherwise only the ledger code
  // gets a fixed value and the tax code is left alone. The same two strings are used again for the
  // purchase side.
  if (company.DefaultTaxAndSalesLedgerCode(taxCode, ledgerCode)) {
    item.SalesLedgerCode()->SetAsString(ledgerCode);
    item.SalesTaxCode()->SetAsString(taxCode);
  } else {
    item.SalesLedgerCode()->SetAsString(u"S001");
  }
  if (company.DefaultTaxAndPurchaseLedgerCode(taxCode, ledgerCode)) {
    item.PurchaseLedgerCode()->SetAsString(ledgerCode);
    item.PurchaseTaxCode()->SetAsString(taxCode);
  } else {
    item.PurchaseLedgerCode()->SetAsString(u"I001");
  }
}

void TTableINItems::DoOnNewRecord() {
  // The base class goes first, so the defaults set here have the last word.
  TTableINItemsLookup::DoOnNewRecord();
  SetNewItemDefaults();
  Obj()->Purchasefactor()->SetAsFloat(1);
}

// Unit codes are links of one item: a new item does not inherit them from the default record.
void TTableINItems::DoAfterInsert() {
  TTableINItemsLookup::DoAfterInsert();
  if (!Company(*this).InItemUnitCodesVisible()) return;
  InItemObject& item = *Obj();
  for (TvqField* unit : {item.vqPosUnitCode(), item.EdiBackorderUnitCode(),
                         item.InputPriceUnitCode(), item.SaleUnitCode(), item.PurchaseUnitCode()}) {
    unit->Clear();
  }
}

// Entries queued during an abandoned edit are dropped, or the next post would write them for
// whatever item is then current. A list that was never needed is null and is passed over.
void TTableINItems::InternalCancel() {
  for (auto* list : {&fBarcodesCreateList, &fVendorCreateList, &fWarehouseCreateList}) {
    if (*list) (*list)->Clear();
  }
  TTableINItemsLookup::InternalCancel();
}

void TTableINItems::QueueEntry(std::unique_ptr<StringList>& list, const String& entry) {
  StringList& queued = CreateList(list);
  // The same entry typed twice is queued once. The comparison follows Icelandic collation, not the
  // exact characters.
  for (int32_t i = 0; i < queued.Count(); ++i) {
    if (CompareTextIcelandic(queued[i], entry) == 0) return;
  }
  queued.Add(entry);
}

void TTableINItems::DoFieldChange(TvqField& field) {
  TTableINItemsLookup::DoFieldChange(field);
  // Field changes outside an edit or insert, such as values filled by look-ups while browsing,
  // must neither queue rows nor recalculate prices.
  if (!Editing(State())) return;
  const String value = field.GetAsString();
  if (&field == fBarcode && !value.empty()) QueueEntry(fBarcodesCreateList, value);
  if (&field == fWarehouse && !value.empty()) QueueEntry(fWarehouseCreateList, value);
  if (&field == fVendor) QueueEntry(fVendorCreateList, value);
  // SetHotelStayPriceFromTotal may replace the changed field with the level's price with tax. It
  // therefore runs first, and the steps after it work with this pointer instead of the field
  // passed in.
  TvqField* changed = &field;
  SetHotelStayPriceFromTotal(changed);
  RecalculatePrices(*changed);
  InItemObject& item = *Obj();
  if (changed == item.ShowItemInWebShop() && !item.ShowItemInWebShop()->GetAsBoolean()) {
    item.WebCondition()->Clear();
  }
  CopyPublisherOrSupplier(*changed);
}

// A total entered with the hotel-stay fee sets the level's price with VAT, which is then the
// changed field. The user is told that a price of the hotel-stay item changed.
void TTableINItems::SetHotelStayPriceFromTotal(TvqField*& field) {
  InItemObject& item = *Obj();
  // The flag is set while RefreshHotelStayFeePrices writes the totals. Without this test a total
  // written by the program would be taken for one the user entered, and the fee would be deducted
  // again.
  if (fChangingUnitPriceHotelStayFee ||
      item.ItemClass()->GetAsInteger() != inventory::kHotelStayItem ||
      item.ExtraFeeItemCode()->GetAsString().empty()) {
    return;
  }
  TvqField* totals[3];
  if (!HotelStayPrices(totals)) return;
  for (int32_t level = 0; level < 3; ++level) {
    if (field == &GetUnitPrice(level + 1) || field == &GetUnitPriceWithTax(level + 1)) {
      ShowErrorMessage(u"verð");
    }
    if (field != totals[level]) continue;
    // The fee stays zero when the fee item is not found or has another class, and the whole total
    // then becomes the price. Otherwise the fee item's level 1 price with tax is used for each of
    // the three levels.
    double feeWithTax = 0;
    TTableINItemsLookup& feeItems =
        Database()->RegisterLookupTable<TTableINItemsLookup>();
    feeItems.SetIndexNumber(1);
    if (feeItems.Findkey({Variant::Str(item.ExtraFeeItemCode()->GetAsString())}) &&
        feeItems.Obj()->ItemClass()->GetAsInteger() == kHotelStayFeeItem) {
      feeWithTax = feeItems.Obj()->UnitPrice1WithTax()->GetAsFloat();
    }
    TvqField& withTax = GetUnitPriceWithTax(level + 1);
    // A total of 12000 with a fee of 600 gives a price with tax of 11400. Redirecting the field
    // makes RecalculatePrices start from that price.
    withTax.SetAsFloat(totals[level]->GetAsFloat() - feeWithTax);
    field = &withTax;
    return;
  }
}

void TTableINItems::RecalculatePrices(TvqField& field) {
  TvqDefaultDatabase& company = Company(*this);
  // The company database is told about the manual edit only for the length of this calculation;
  // the guard resets the flag even when the calculation throws.
  company.SetINItemManualEdit(INItemManualEdit);
  RestoreOnExit reset([&company] { company.SetINItemManualEdit(false); });
  InItemObject& item = *Obj();
  // Where cost changes are not enabled, the old cost is put back before the calculation, so no
  // price is derived from the refused value. On a new item OldValue returns the current value, so
  // an entered cost stays.
  if (&field == item.CostPrice() && !company.CostPriceChangeIsEnabled()) {
    item.CostPrice()->SetAsVariant(OldValue(*item.CostPrice()));
  }
  // The last argument is true only while PriceChange has no origin; a change from a goods receipt
  // passes false.
  company.CalculateItemPrices(item, &field, PriceChange.Origin == 0);
  // The totals are built from the prices with tax, so they can be refreshed only after the
  // calculation.
  RefreshHotelStayFeePrices();
}

// With the setting at 1, publisher and primary supplier follow each other: entering one fills the
// other, Author takes the vendor name for the entered code, and the publish date is emptied.
// Leading blanks are removed only on the way to the publisher, so "  4012" becomes "4012".
void TTableINItems::CopyPublisherOrSupplier(TvqField& field) {
  InItemObject& item = *Obj();
  if (&field != item.Publisher() && &field != item.PrimarySupplier()) return;
  TvqDefaultDatabase& company = Company(*this);
  if (company.GetGeCtrlNumber(kUseIsbnAsPublisher) != 1) return;
  if (&field == item.Publisher()) {
    item.PrimarySupplier()->SetAsString(field.GetAsString());
  } else {
    item.Publisher()->SetAsString(TrimLeftChar(field.GetAsString(), u' '));
  }
  item.Author()->SetAsString(company.VendorName(field.GetAsString()));
  item.PublishDate()->SetAsDate(0);
}

void TTableINItems::InternalPost() {
  TvqDefaultDatabase& company = Company(*this);
  InItemObject& item = *Obj();
  if (company.IsLocalCurrency(item.CurrencyCode()->GetAsString())) {
    // Any currency code the company counts as local is stored as the one local code with rate 1.
    // Change events are locked so that these two writes do not start a price calculation in the
    // middle of the post.
    LockDatachangeEvent();
    RestoreOnExit unlock([this] { UnLockDatachangeEvent(); });
    item.CurrencyCode()->SetAsString(company.LocalCurrency());
    item.Exchange()->SetAsFloat(1);
  }
  // The check stands ahead of the transaction, so a missing item number stops the post before any
  // row has been written.
  if (item.ItemCode()->GetAsString().empty()) {
    RaiseDatabaseError(FormatCatalogMessage(u"Slá verður inn vörunúmer.", {}, 3006403), {},
                       kErrFieldValueInvalid, item.ItemCode());
  }
  // State and old group are read now because the item's write ends the edit; afterwards OldValue
  // would return the new group.
  const bool inserting = State() == dsInsert;
  const String oldGroup = OldValue(*item.Group()).AsString();
  RunInTransaction(*Database(), [&] {
    if (State() == dsEdit) {
      // The log reads the origin and link in PriceChange, so the reset comes after it. Without the
      // reset the next ordinary edit would be logged as part of the same goods receipt.
      LogPriceChanges();
      PriceChange = TPriceChange();
    }
    PostSideRows(inserting, oldGroup);
  });
}

// Steps 5 to 15 of the post; the caller's transaction holds them with the item's own write.
void TTableINItems::PostSideRows(bool inserting, const String& oldGroup) {
  // The item's own write divides the steps. Before it come those that fill the item or need its
  // old state and Modified flags; after it come the rows that refer to the item. Moving a step
  // across that write changes what it sees.
  TvqDefaultDatabase& company = Company(*this);
  InItemObject& item = *Obj();
  const String itemCode = item.ItemCode()->GetAsString();
  // The group is added ahead of the item that refers to it; a group that already exists is left
  // untouched.
  if (CreateGroupOnPost) {
    TvqTable& groups = Related().Groups();
    groups.SetIndexNumber(1);
    if (!groups.Findkey({Variant::Str(item.Group()->GetAsString())})) {
      groups.Insert();
      groups.vqFieldByName(u"GroupId")->SetAsString(item.Group()->GetAsString());
      groups.Post();
    }
  }
  // The value is stored on the item, so it is worked out before the write, with the sales tax code
  // and today's date deciding the rate.
  item.CostPriceWTax()->SetAsFloat(company.ItemUnitPriceWithTax(
      item.CostPrice()->GetAsFloat(), item.SalesTaxCode()->GetAsString(),
      static_cast<int32_t>(UtcTodayRec())));
  std::vector<std::pair<String, int32_t>> memos;  // taken before the write clears the flags
  for (const ItemMemoField& memo : kItemMemoFields) {
    if (TvqField* field = OwnField(memo.name); field != nullptr && field->Modified()) {
      memos.emplace_back(field->GetAsString(), memo.kind);
    }
  }
  const bool pictureChanged = fPicture != nullptr && fPicture->Modified();
  const String picturePath = pictureChanged ? fPicture->GetAsString() : String();
  // A new item whose number is itself a valid bar code gets that number as its bar code, provided
  // the setting is 0 and the code is not in use.
  if (inserting && company.GetGeCtrlNumber(kBarcodeAllowToGenerate) == 0 &&
      IsValidBarcode(itemCode) && !company.BarCodeExists(itemCode, itemCode, false)) {
    company.CreateBarCode(itemCode, itemCode, 0);
  }
  // Sales lines carry the item's group too, so an edit that moves the item to another group
  // updates them in the same transaction. The callback passes progress on to OnUpdateChangeEvent
  // if one is set.
  if (!inserting && CompareTextIcelandic(item.Group()->GetAsString(), oldGroup) != 0) {
    company.UpdateItemGroupOnSalesLines(itemCode, item.Group()->GetAsString(),
                                        [this](void*) {
                                          if (OnUpdateChangeEvent) OnUpdateChangeEvent(*this);
                                        });
  }
  StoreFacilityFee();
  TTableINItemsLookup::InternalPost();
  if (fBarcodesCreateList) CreateBarcodesFromList();
  if (fVendorCreateList) CreateVendorsFromList();
  if (fWarehouseCreateList) CreateWarehousesFromList();
  // This follows the queued warehouses on purpose: once one of them has given the item a stock
  // row, the default warehouse is no longer added.
  StoreDefaultWarehouse();
  if (inserting && company.GetGeCtrlNumber(kCreateInAllWarehouses) == 1) {
    CreateItemInAllWarehouses(itemCode);
  }
  // The publisher doubles as vendor code under this setting, and the vendor link is made only if
  // such a vendor exists.
  if (inserting && company.GetGeCtrlNumber(kUseIsbnAsPublisher) == 1 &&
      company.VendorExists(item.Publisher()->GetAsString(), false)) {
    company.CreateItemForVendor(item.Publisher()->GetAsString(), itemCode, itemCode,
                                item.Description()->GetAsString(),
                                item.PurchasePrice()->GetAsFloat(), true, true);
  }
  if (pictureChanged) StorePictureLink(picturePath);
  for (const auto& [text, kind] : memos) StoreMemoText(text, kind);
}

// Sees to it that an item with a default warehouse has at least one stock row, and otherwise
// carries the item's location over to the first row it has. Without a default warehouse it does
// nothing.
void TTableINItems::StoreDefaultWarehouse() {
  TvqDefaultDatabase& company = Company(*this);
  InItemObject& item = *Obj();
  const String itemCode = item.ItemCode()->GetAsString();
  TTableInItemWarehouseLookup& stock = Related().ItemWarehouses();
  const String warehouse = stock.Default(itemCode);
  if (warehouse.empty()) return;
  stock.SetIndexNumber(1);
  stock.SetRange({Variant::Str(itemCode)});
  RestoreOnExit cancel([&stock] { stock.CancelRange(); });
  stock.First();
  if (stock.Eof()) {
    company.CreateItemInWarehouse(itemCode, warehouse, u"#", u"#");
    return;
  }
  const String location = item.ItemLocationInWarehouse()->GetAsString();
  // The item's location is copied only while warehouses are not visible to the user. An empty
  // location never overwrites the stored one, and an equal one causes no write. The warehouse is
  // the one of the first stock row, which need not be the default.
  if (!company.InWarehouseVisible() && !location.empty() &&
      CompareTextIcelandic(location, stock.Obj()->ItemLocationInWarehouse()->GetAsString()) != 0) {
    company.CreateItemInWarehouse(itemCode, stock.Obj()->Warehouse()->GetAsString(), location,
                                  u"#");
  }
}

}  // namespace brennic
