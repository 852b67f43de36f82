// The rules of the stock rows: their item figures, the sales person's warehouse filter, the
// validation of a row and the pharmacy-link item file an edited quantity writes.
#include <map>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/logger_manager.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/ge/budget_register_tables.h"
#include "tables/ge/sales_person_tables.h"
#include "tables/in/items_table.h"
#include "tables/in/pharmacy_link_file.h"
#include "tables/in/stock_tables.h"
#include "tables/in/unit_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: control number "IN-PHARMACYLINKWEBSERVICE"; 0 is the file link.
constexpr int32_t kPharmacyLinkWebService = 24812;
// Index 1 is the search by code in each table where it is used here: sales persons, items and
// warehouses.
constexpr int32_t kByCode = 1;
constexpr int32_t kStringSize = 41;
constexpr int32_t kCodeSize = 7;
constexpr int32_t kWarehouseNameSize = 31;

bool SameCode(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// The groups whose items always go to the pharmacy system, with or without prices.
bool IsMedicineGroup(const String& group) {
  return SameCode(group, u"Lyf") || SameCode(group, u"Lausas") || SameCode(group, u"Laus-t");
}

// A calculated field and the item field it mirrors (null for those the row computes).
struct ItemMirror {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  // The loops over the table call this getter without testing it, so each entry has to name one.
  // SumPrice and WarehouseName have no single item field behind them and are handled outside the
  // table.
  TvqField* (InItemObject::*itemField)() const;
};

// One entry drives the creation of the calculated field, its label and decimals, and its value on
// each row. The type and size given here are those the field is created with.
const ItemMirror kItemMirrors[] = {
    {u"ItemDescription", ftString, kStringSize, &InItemObject::Description2},
    {u"ItemDescription2", ftString, kStringSize, &InItemObject::Description},
    {u"ItemGroup", ftString, kCodeSize, &InItemObject::Group},
    {u"ItemUnitCode", ftString, kCodeSize, &InItemObject::UnitCode},
    {u"ItemUnitPrice1", ftFloat, 8, &InItemObject::UnitPrice1},
    {u"ItemUnitPrice1WithTax", ftFloat, 8, &InItemObject::UnitPrice1WithTax},
    {u"MinInventoryOnHand", ftFloat, 8, &InItemObject::MinInventOnHand},
    {u"MaxInventoryOnHand", ftFloat, 8, &InItemObject::MaxInventOnHand},
    {u"DefPurchaseQuantity", ftFloat, 8, &InItemObject::DefaultPurchaseQuantity},
    {u"SkipInPurchaseSuggestions", ftBoolean, 1, &InItemObject::SkipInPurchaseOrderSuggestions},
    {u"CostPrice", ftFloat, 8, &InItemObject::CostPrice},
    {u"ItemClosed", ftBoolean, 1, &InItemObject::Inactive},
};

}  // namespace

// What the table keeps between calls. The two table pointers are borrowed from the database's
// registered lookups and are not freed here; the group map belongs to this object.
struct TTableInItemWarehouse::Lookups {
  // Uses the comparison of SameCode, so that a group id on an item finds its group under the same
  // rule by which codes are matched elsewhere in these rows.
  struct IcelandicLess {
    bool operator()(const String& a, const String& b) const {
      return CompareTextIcelandic(a, b) < 0;
    }
  };

  TTableINItems* items = nullptr;
  TTableInWarehouseLookup* warehouses = nullptr;
  // Item group id -> the group's send-with-prices switch; empty while the file link is off.
  std::map<String, bool, IcelandicLess> itemGroups;
  // Separates "not read yet" from "read, and nothing to send". An empty map alone could not tell
  // them apart, and the control number would be asked for again at each edited post.
  bool itemGroupsLoaded = false;
};

TTableInItemWarehouse::TTableInItemWarehouse() : fLookups(std::make_unique<Lookups>()) {
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
}

// Defined here because Lookups is complete only in this file, and the unique_ptr needs the whole
// type to delete it.
TTableInItemWarehouse::~TTableInItemWarehouse() = default;

// The shared lookups are taken on first use, so that a table of stock rows opens without them.
void TTableInItemWarehouse::InternalOpen() {
  TTableInItemWarehouseLookup::InternalOpen();
  // Pointers from an earlier open are dropped, so the next use registers its lookups with the
  // database of this open.
  fLookups->warehouses = nullptr;
  fLookups->items = nullptr;
}

// The first call after an open registers the item table and copies the labels and float decimals
// of the item fields onto their mirrors. Later calls return the kept pointer at once.
TTableINItems& TTableInItemWarehouse::Items() {
  if (fLookups->items != nullptr) return *fLookups->items;
  fLookups->items = &Database()->RegisterLookupTable<TTableINItems>();
  InItemObject* item = fLookups->items->Obj();
  for (const ItemMirror& mirror : kItemMirrors) {
    TvqField* own = vqFieldByName(mirror.name, true);
    const TvqField* source = (item->*mirror.itemField)();
    if (own == nullptr) continue;
    own->SetDisplayLabel(source->DisplayLabel());
    if (mirror.type == ftFloat) own->Decimals = source->Decimals;
  }
  return *fLookups->items;
}

void TTableInItemWarehouse::DoCreateCalcFields() {
  TTableInItemWarehouseLookup::DoCreateCalcFields();
  for (const ItemMirror& mirror : kItemMirrors) {
    // The field name stands in as the label until Items() is first called and puts the item
    // field's own label in its place.
    AddLookupField(mirror.name, mirror.name, mirror.type, mirror.size, nullptr, false, 0, 0);
  }
  AddLookupField(u"SumPrice", u"SumPrice", ftFloat, 8, nullptr, false, 0, 0);
  AddLookupField(u"WarehouseName", u"WarehouseName", ftString, kWarehouseNameSize, nullptr,
                 false, 0, 0);
}

void TTableInItemWarehouse::DoCreateFields() {
  TTableInItemWarehouseLookup::DoCreateFields();
  if (TvqField* sum = vqFieldByName(u"SumPrice", true)) {
    sum->SetDisplayLabel(FormatCatalogMessage(u"Samtals verð", {}, 3023023));
  }
  if (TvqField* name = vqFieldByName(u"WarehouseName", true)) {
    name->SetDisplayLabel(FormatCatalogMessage(u"Heiti birgðageymslu", {}, 3050608));
  }
}

void TTableInItemWarehouse::DoAfterOpen() {
  FilterBySalesPersonWarehouse();
  fLookups->itemGroupsLoaded = false;  // read again on the first post of this open
  TTableInItemWarehouseLookup::DoAfterOpen();
}

// Begins by clearing the filter, so a reopened table does not keep an earlier sales person's
// warehouse. The filter is set just for a user locked to a sales person who is on file with a
// warehouse: with warehouse "02", the table shows the rows of "02". In the other cases the
// function returns with no system filter set.
void TTableInItemWarehouse::FilterBySalesPersonWarehouse() {
  ClearSystemFilter();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr || !company->UserLockedSalesperson()) return;
  TTableGeSalesPersonLookup& persons = company->RegisterLookupTable<TTableGeSalesPersonLookup>();
  persons.SetIndexNumber(kByCode);
  if (!persons.Findkey({Variant::Str(company->UserSalesPersonNumber())})) return;
  const String warehouse = persons.Obj()->Warehouse()->GetAsString();
  if (warehouse.empty()) return;
  SystemFilter(Obj()->Warehouse(), Variant::Str(warehouse), Eq, false);
  SetSystemFiltered(true);
}

void TTableInItemWarehouse::LoadPharmacyLinkGroups() {
  if (fLookups->itemGroupsLoaded) return;
  // Set before the tests below, so that a switched-off file link also counts as read. The map then
  // stays empty, which DoBeforePost takes as nothing to send.
  fLookups->itemGroupsLoaded = true;
  fLookups->itemGroups.clear();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr || company->GetGeCtrlNumber(kPharmacyLinkWebService) != 0) return;
  TTableInGroup& groups = company->RegisterLookupTable<TTableInGroup>();
  for (groups.First(); !groups.Eof(); groups.Next()) {
    fLookups->itemGroups[groups.Obj()->GroupId()->GetAsString()] =
        groups.Obj()->SendToMedicorWithPrices()->GetAsBoolean();
  }
}

// Returns the shared item record for the current row, or null while the table is closed. It
// searches only when the lookup stands on another item, so repeated calls for one row cost one
// search. The result of the search is not passed on: a caller that must have exactly this item
// compares the codes again, as WritePharmacyLinkItem does.
InItemObject* TTableInItemWarehouse::InItemObj() {
  if (!Active()) return nullptr;
  TTableINItems* items = &Items();
  const String itemCode = Obj()->ItemCode()->GetAsString();
  if (!SameCode(items->Obj()->ItemCode()->GetAsString(), itemCode)) {
    if (items->IndexNumber() != kByCode) items->SetIndexNumber(kByCode);
    items->Findkey({Variant::Str(itemCode)});
  }
  return items->Obj();
}

void TTableInItemWarehouse::DoOnCalcFields() {
  TTableInItemWarehouseLookup::DoOnCalcFields();
  // The switch governs the item fields only; the warehouse name below is filled either way.
  if (ActivateLookupFields) FillItemFields();
  TvqField* name = vqFieldByName(u"WarehouseName", true);
  if (name == nullptr || !name->Active()) return;
  if (fLookups->warehouses == nullptr) {
    fLookups->warehouses = &Database()->RegisterLookupTable<TTableInWarehouseLookup>();
  }
  TTableInWarehouseLookup* warehouses = fLookups->warehouses;
  const String warehouse = Obj()->Warehouse()->GetAsString();
  // Neighbouring rows often share a warehouse, so the lookup is moved only when the code differs.
  // An unknown warehouse returns before the assignment and leaves the name unset.
  if (!SameCode(warehouses->Obj()->Code()->GetAsString(), warehouse)) {
    if (warehouses->IndexNumber() != kByCode) warehouses->SetIndexNumber(kByCode);
    if (!warehouses->Findkey({Variant::Str(warehouse)})) return;
  }
  name->SetAsString(warehouses->Obj()->Name()->GetAsString());
}

void TTableInItemWarehouse::FillItemFields() {
  InItemObject* item = InItemObj();
  if (item == nullptr) return;
  InItemWarehouseObject* row = Obj();
  // The item's values go in first and the row's own figures are laid over them below; in the other
  // order the item would overwrite the row.
  for (const ItemMirror& mirror : kItemMirrors) {
    TvqField* own = vqFieldByName(mirror.name, true);
    if (own != nullptr) own->SetAsVariant((item->*mirror.itemField)()->GetAsVariant());
  }
  // Zero on the row means the item's value applies.
  auto rowFirst = [&](const char16_t* name, TvqField* rowField) {
    const double value = rowField->GetAsFloat();
    if (!IsZeroAmount(value)) vqFieldByName(name, true)->SetAsFloat(value);
  };
  // With an item minimum of 10, a row holding 0 shows 10 and a row holding 4 shows 4. A row
  // therefore cannot set a limit of zero against the item's value.
  rowFirst(u"MinInventoryOnHand", row->MinInventOnHand());
  rowFirst(u"MaxInventoryOnHand", row->MaxInventOnHand());
  rowFirst(u"DefPurchaseQuantity", row->DefaultPurchaseQuantity());
  // Only a true value is carried over: the row can add the skip, but a false on the row does not
  // lift one set on the item.
  if (row->SkipInPurchaseOrderSuggestions()->GetAsBoolean()) {
    vqFieldByName(u"SkipInPurchaseSuggestions", true)->SetAsBoolean(true);
  }
  // The cost price comes from the item and the quantity from the row: 250 at 12 pieces gives 3000.
  vqFieldByName(u"SumPrice", true)
      ->SetAsFloat(item->CostPrice()->GetAsFloat() * row->Quantity()->GetAsFloat());
}

void TTableInItemWarehouse::DoBeforePost() {
  // Lowered first, because a post that failed after raising the flag never reached DoAfterPost,
  // and the next post must not inherit it.
  fQuantityHasChanged = false;
  if (State() == dsEdit) LoadPharmacyLinkGroups();
  // Only edited rows are compared; an inserted row raises no flag and writes no file. The map is
  // empty when the file link is off, which also spares the comparison.
  if (State() == dsEdit && !fLookups->itemGroups.empty()) {
    const double quantity = Obj()->Quantity()->GetAsFloat();
    // While this state is set, the field getters return the stored values, so nothing but the old
    // quantity should be read before RestoreState. A change from 10 to 7 gives a difference of -3
    // and raises the flag.
    const TDataSetState saved = SetTempState(dsOldValue);
    const double before = Obj()->Quantity()->GetAsFloat();
    RestoreState(saved);
    fQuantityHasChanged = IsNonZeroAmount(quantity - before);
  }
  TTableInItemWarehouseLookup::DoBeforePost();
}

void TTableInItemWarehouse::DoAfterPost() {
  // The file is written after the post, so it never announces a quantity that the table then
  // refused.
  if (fQuantityHasChanged) {
    fQuantityHasChanged = false;
    WritePharmacyLinkItem();
  }
  TTableInItemWarehouseLookup::DoAfterPost();
}

// The row stays posted whatever happens here; a failed write is logged so that the outside
// system going stale does not pass unseen.
void TTableInItemWarehouse::WritePharmacyLinkItem() {
  // Declared outside the try block so that the handlers can name the file. It is still empty in
  // the log if the failure came before the name was settled.
  String fileName;
  try {
    InItemObject* item = InItemObj();
    // A missed search leaves the lookup on another item, whose file this is not.
    if (item == nullptr || !SameCode(item->ItemCode()->GetAsString(),
                                     Obj()->ItemCode()->GetAsString())) {
      return;
    }
    // An item whose group is not in the group table, or that has no group there to match, gets no
    // file.
    const auto group = fLookups->itemGroups.find(item->Group()->GetAsString());
    if (group == fLookups->itemGroups.end()) return;
    const bool withPrices = group->second;
    // The switch alone decides on prices, while the group can qualify by itself: "Lyf" with the
    // switch off is sent without prices, another group with it on is sent with them, and another
    // group with it off is not sent.
    if (!IsMedicineGroup(group->first) && !withPrices) return;
    const String alias = item->AliasItemCode()->GetAsString();
    // The alias takes precedence as the file's name, with the item's own code as the fallback.
    fileName = alias.empty() ? item->ItemCode()->GetAsString() : alias;
    const AnsiStr line =
        PharmacyLinkLine(Obj()->Quantity()->GetAsFloat(), withPrices,
                         item->PurchasePrice()->GetAsFloat(), item->UnitPrice1WithTax()->GetAsFloat());
    WritePharmacyLinkFile(Database()->Directory(), Database()->Company(),
                          Obj()->Warehouse()->GetAsString(), fileName, line);
  } catch (const Exception& e) {
    GetLoggerManager().LogError(u"Pharmacy link file of \"" + fileName + u"\" not written: " +
                                e.Message());
  } catch (const std::exception& e) {
    GetLoggerManager().LogError(u"Pharmacy link file of \"" + fileName + u"\" not written: " +
                                FromUtf8(e.what()));
  }
}

void TTableInItemWarehouse::Validate(StringList* warningMessage) {
  TTableInItemWarehouseLookup::Validate(warningMessage);
  InItemWarehouseObject* row = Obj();
  TValidationMessages messages(*this);
  const String warehouse = row->Warehouse()->GetAsString();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The tests form one chain, so a row gets at most one of these messages: a blank warehouse is
  // not also reported as unknown, and duplicates are looked for only in a warehouse that exists.
  if (OnlySpaces(warehouse)) {
    messages.Fail(u"Slá verður inn birgðageymslu.", 3011148, row->Warehouse());
  } else if (company != nullptr && !company->InWarehouseExists(warehouse, false)) {
    messages.Fail(u"Tiltekin birgðageymsla finnst ekki.", 3045751, row->Warehouse());
  } else if (company != nullptr &&
             company->InItemWarehouseExists(row->ItemCode()->GetAsString(), warehouse)) {
    TvqTable& stock = tables::InItemWarehouseTable(*company);
    // The search above has placed the shared stock table on the row it found. The same RecordId
    // means the row being edited has met itself, which is no duplicate.
    if (stock.vqFieldByName(u"RecordId")->GetAsInteger() != row->RecordId()->GetAsInteger()) {
      messages.Fail(u"Færsla fyrir þessa vöru er þegar til fyrir valda birgðageymslu", 3045752,
                    row->Warehouse());
    }
  }
  messages.RaiseIfAny();
}

void TTableInItemWarehouse::ClearFixedFieldsBeforeInsert(bool clearHeadId,
                                                         bool makeDataChangeEvent) {
  TTableInItemWarehouseLookup::ClearFixedFieldsBeforeInsert(clearHeadId, makeDataChangeEvent);
  InItemWarehouseObject* row = Obj();
  // These figures belong to the stock of one warehouse and must not follow a copied row. With
  // minimum and maximum cleared, the item's own limits show again through FillItemFields. The
  // default purchase quantity and the skip switch are not in the list, so this step leaves them as
  // copied.
  for (TvqField* field :
       {row->Quantity(), row->QuantityOnBackOrders(), row->QuantityPoOrders(),
        row->NumberOfPackages(), row->NetWeight(), row->QuantityInPoJournals(), row->QuantityWOP(),
        row->QuantityBookedInPoJournals(), row->BomItemsInBackOrders(), row->QuantityWOPPending(),
        row->ItemLocationInWarehouse(), row->MinInventOnHand(), row->MaxInventOnHand()}) {
    field->ClearNoEvent();
  }
}

}  // namespace brennic
