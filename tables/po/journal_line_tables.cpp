/*
 * Opens the receipt-line table with its side tables and finds the item, vendor link, stock row and
 * cost type that belong to the current line. These accessors reuse the side table's row while its
 * key still matches the line, search otherwise, and hand back an emptied row on a miss. Changes in
 * the head arrive through RefreshHead, which copies the head's values first and then settles
 * warehouse, dimensions, amount and tax. Posted lines and the read-only look-ups use the same
 * record layout, and a key helper widens one index with the line's fixed number.
 */
#include "tables/po/journal_line_tables.h"

#include "companydb/default_database.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field_padding.h"
#include "db/table/table_internal.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/item_reference_tables.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/purchasing_code_tables.h"
#include "tables/po/purchasing_fields.h"
#include "tables/po/purchasing_keys.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// LineFixedSeqNumber follows the fixed filler's line flag and memo status bytes.
constexpr int32_t kFixedNumberInFiller = 2;

// PERSISTENT: the keys of the side tables and the look-up views of InputCode by line type.
constexpr int32_t kLinksByVendorItemCode = 3;  // VendorItemCode, Vendor, ItemCode
constexpr int32_t kJournalLineCostTypesByCode = 1;
constexpr int32_t kItemsView = 9216;
constexpr int32_t kCostTypesView = 9495;
constexpr int32_t kAccountsView = 8192;

using po::SameCode;

// Keeps a unit quantity that was never filled in from turning a price into zero or dividing by
// zero.
double OneWhenZero(double value) { return IsZeroAmount(value) ? 1 : value; }

}  // namespace

// Calculated fields stay on for the lines themselves, while the side tables made in InternalOpen
// have them off.
TTablePOrderJournalLine::TTablePOrderJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEPOJLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPOJLINE);
  SetSeqNumberIndexNumber(po::kJournalLinesByHead);
  SetBoolProp(tbpDoNotCalcFields, false);
}

// While the database is itself being destroyed the side tables are left alone. The item and
// warehouse look-ups are not deleted here either, since they were registered with the database.
TTablePOrderJournalLine::~TTablePOrderJournalLine() {
  TvqDatabase* database = Database();
  if (database != nullptr && database->Destroying()) return;
  delete fEditItemVendors;
  delete fEditItems;
  delete fPostedLines;
  delete fPriceChanges;
  delete fCostTypes;
  delete fItemVendors;
  delete fTransLookup;
  delete fTrans;
}

TvqDefaultDatabase& TTablePOrderJournalLine::Company() const { return DefaultDatabase(*this); }

// Gives null when the database is absent or of another class. Callers test for it and skip the
// company work; Company() is for places that cannot do without.
TvqDefaultDatabase* TTablePOrderJournalLine::CompanyOrNull() const {
  return dynamic_cast<TvqDefaultDatabase*>(Database());
}

// The base call comes first because the helper adds to the key list of the index just chosen.
void TTablePOrderJournalLine::SetIndexNumber(int32_t value) {
  BaseLineTable::SetIndexNumber(value);
  fFixedNumberKey.Extend(*this);
}

void TTablePOrderJournalLine::InternalOpen() {
  BaseLineTable::InternalOpen();
  // The helper does nothing on a closed table, so an index chosen before opening gets its extra
  // key part here.
  fFixedNumberKey.Extend(*this);
  TvqDatabase* database = Database();
  // The tables are made on the first opening only; a later one reuses them. If the callback has
  // cleared the pointer in between, a new table is made.
  if (fTrans == nullptr) {
    fTrans = new TTableINTrans();
    fTrans->SetBoolProp(tbpDoNotCalcFields, true);
    LinkTableVariable(fTrans, [this] { fTrans = nullptr; });
  }
  OpenTableForDatabase(database, fTrans, false);
  OpenTableForDatabase(database, fTransLookup, true);
  fItems = &database->RegisterLookupTable<TTableINItemsLookup>();
  fItemWarehouses = &database->RegisterLookupTable<TTableInItemWarehouseLookup>();
  OpenTableForDatabase(database, fItemVendors, true);
  if (fCostTypes == nullptr) {
    fCostTypes = new TTablePOjTypes();
    fCostTypes->SetBoolProp(tbpDoNotCalcFields, true);
    LinkTableVariable(fCostTypes, [this] { fCostTypes = nullptr; });
  }
  OpenTableForDatabase(database, fCostTypes, true);
  if (fPriceChanges == nullptr) {
    fPriceChanges = new TTableInPriceTran();
    fPriceChanges->SetBoolProp(tbpDoNotCalcFields, true);
    LinkTableVariable(fPriceChanges, [this] { fPriceChanges = nullptr; });
  }
  OpenTableForDatabase(database, fPriceChanges, true);
  OpenTableForDatabase(database, fPostedLines, true);
  ReadPriceSettings();
  // The label is borrowed from the item's group field, so the item look-up must be registered
  // before this.
  Calc(u"InItemsGroup")->SetDisplayLabel(fItems->Obj()->Group()->DisplayLabel());
}

void TTablePOrderJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  // Binding fills fObj, which the rest of this method reads, so nothing that uses the line's
  // fields may stand above it.
  BindRecordObject(*this, fObj);
  fMemoText = vqFieldByName(u"MemoText", true);
  fItemLocationCode = vqFieldByName(u"ItemLocationCode", true);
  // InternalPost writes the memo and the item location only when these fields report a change, so
  // their changes have to be recorded.
  fMemoText->RecordModifiedOnChange = true;
  fItemLocationCode->RecordModifiedOnChange = true;
  vqFieldByName(u"OrginalPoFixedNumber", true)->RecordModifiedOnChange = true;
  SetupPOJournalLineFields(*fObj, CompanyOrNull());
  POrderJournalLineObject& line = *fObj;
  SetItemCodeField(line.InputCode());
  SetDateField(line.InvoiceDate());
  WareHouseField = line.Warehouse();
  QuantityField = line.Quantity();
  SetVariationTransType(TComboBox_InVariatinTransType::_invTransTypePOJournal);
  // Open and posted lines share this setup, and only the head table that the variations refer to
  // differs.
  SetMasterVariationTableId(IsPostedLine() ? IDTABLEPOPOSTEDJHEAD : IDTABLEPOJHEAD);
}

TvqField* TTablePOrderJournalLine::Calc(const char16_t* name) const {
  return const_cast<TTablePOrderJournalLine*>(this)->vqFieldByName(name, true);
}

void TTablePOrderJournalLine::DoAfterEdit() {
  BaseLineTable::DoAfterEdit();
  if (AfterEditCallback) AfterEditCallback();
}

void TTablePOrderJournalLine::DoAfterScroll() {
  BaseLineTable::DoAfterScroll();
  FollowInputCodeView();
}

// The same InputCode field holds an item, a cost type or an account, so its look-up view is
// switched on each scroll. Other line types keep the view that was there.
void TTablePOrderJournalLine::FollowInputCodeView() {
  switch (fObj->LineInputType()->GetAsInteger()) {
    case po::kItemLine: fObj->InputCode()->Viewid = kItemsView; break;
    case po::kCostLine: fObj->InputCode()->Viewid = kCostTypesView; break;
    case po::kAccountLine: fObj->InputCode()->Viewid = kAccountsView; break;
    default: break;
  }
}

// --- the current-record accessors ---

InItemObject* TTablePOrderJournalLine::Initemsobj() {
  if (fItems == nullptr || !fItems->Active()) {
    throw Exception(u"Error _TTablePOrderJournalLine.GetInitemsobj");
  }
  InItemObject& item = *fItems->Obj();
  const String code = fObj->InputCode()->GetAsString();
  // An empty code never counts as a match, since a cleared row has an empty code as well.
  if (!code.empty() && SameCode(item.ItemCode()->GetAsString(), code)) return &item;
  // Barcodes and aliases are tried only while a code is being entered. On a line merely being
  // read, the stored code must match an item directly.
  const bool entering = State() == dsEdit || State() == dsInsert || State() == dsSetKey;
  const bool oldSwitch = fItems->LookupInBarcode();
  fItems->SetLookupInBarcode(entering);
  // The destructor puts the barcode switch back on every way out, also when a search throws.
  struct Restore {
    TTableINItemsLookup* items;
    bool value;
    ~Restore() { items->SetLookupInBarcode(value); }
  } restore{fItems, oldSwitch};
  fItems->SetIndexNumber(inventory::kItemsByCode);
  if (!fItems->Findkey({Variant::Str(code)})) {
    bool found = false;
    if (!code.empty() && entering) {
      fItems->SetIndexNumber(inventory::kItemsByAlias);
      // An alias is accepted only when its item is active. The index is set back to the item code
      // afterwards, whether or not the alias was found.
      found = fItems->Findkey({Variant::Str(code)}) && !item.Inactive()->GetAsBoolean();
      fItems->SetIndexNumber(inventory::kItemsByCode);
    }
    // A miss must not leave another item's row for the line's rules to read.
    if (!found) {
      fItems->ClearRecordBuffer();
      return &item;
    }
  }
  const String itemCode = item.ItemCode()->GetAsString();
  // The line ends up with the item's real code: an alias X1 typed for item 1001 becomes 1001.
  // Plain SetAsString is used, not the assignment that holds back change events.
  if (entering && itemCode != code) fObj->InputCode()->SetAsString(itemCode);
  return &item;
}

// Finds the link by vendor item code when the line has no item yet, and by item and vendor
// otherwise. A miss gives an emptied row, not null.
InItemVendorObject* TTablePOrderJournalLine::InItemVendorObj() {
  if (fItemVendors == nullptr || !fItemVendors->Active()) {
    throw Exception(u"Error _TTablePOrderJournalLine.GetInitemVendorobj");
  }
  InItemVendorObject& link = *fItemVendors->Obj();
  POrderJournalLineObject& line = *fObj;
  // The vendor's item code must match too, so a changed one leads to a new search even when item
  // and vendor are the same.
  if (!link.ItemCode()->GetAsString().empty() && SameCode(link.ItemCode(), line.InputCode()) &&
      SameCode(link.VendorItemCode(), line.VendorItemCode()) &&
      SameCode(link.Vendor(), line.Vendor())) {
    return &link;
  }
  bool found;
  if (line.InputCode()->GetAsString().empty() && !line.VendorItemCode()->GetAsString().empty()) {
    // The key leaves the item out: an exact search would look for a link without an item.
    found = lookups::FindByPrefix(*fItemVendors, kLinksByVendorItemCode,
                                  {line.VendorItemCode()->GetAsVariant(), line.Vendor()->GetAsVariant()});
  } else {
    fItemVendors->SetIndexNumber(inventory::kItemVendorsByItemAndVendor);
    found = fItemVendors->Findkey({line.InputCode()->GetAsVariant(), line.Vendor()->GetAsVariant()});
  }
  if (!found) fItemVendors->ClearRecordBuffer();
  return &link;
}

// The stock row of the line's item in the line's warehouse; an item never stocked there gives an
// emptied row.
InItemWarehouseObject* TTablePOrderJournalLine::InItemWarehouseObj() {
  if (fItemWarehouses == nullptr || !fItemWarehouses->Active()) {
    throw Exception(u"Error _TTablePOrderJournalLine.GetInItemWarehouseObj");
  }
  InItemWarehouseObject& row = *fItemWarehouses->Obj();
  POrderJournalLineObject& line = *fObj;
  if (!row.ItemCode()->GetAsString().empty() && SameCode(row.ItemCode(), line.InputCode()) &&
      SameCode(row.Warehouse(), line.Warehouse())) {
    return &row;
  }
  fItemWarehouses->SetIndexNumber(inventory::kStockByItemAndWarehouse);
  if (!fItemWarehouses->Findkey({line.InputCode()->GetAsVariant(), line.Warehouse()->GetAsVariant()})) {
    fItemWarehouses->ClearRecordBuffer();
  }
  return &row;
}

// Reads InputCode as a cost type whatever the line's type is, so it has meaning only on cost
// lines.
POjTypeObject* TTablePOrderJournalLine::POjTypeObj() {
  if (fCostTypes == nullptr || !fCostTypes->Active()) {
    throw Exception(u"Error _TTablePOrderJournalLine.GetPOjTypeObj");
  }
  POjTypeObject& type = *fCostTypes->Obj();
  const String code = fObj->InputCode()->GetAsString();
  if (!code.empty() && SameCode(type.POType()->GetAsString(), code)) return &type;
  fCostTypes->SetIndexNumber(kJournalLineCostTypesByCode);
  if (!fCostTypes->Findkey({Variant::Str(code)})) fCostTypes->ClearRecordBuffer();
  return &type;
}

// --- units ---

double TTablePOrderJournalLine::DefaultUnitMap(double value) {
  InItemObject& item = *Initemsobj();
  TvqDefaultDatabase* company = CompanyOrNull();
  if (company != nullptr && company->InItemUnitCodesVisible()) {
    return company->MapItemUnitFromTo(fObj->InputCode()->GetAsString(),
                                      item.UnitCode()->GetAsString(),
                                      fObj->UnitCode()->GetAsString(), value, u"UnitCode");
  }
  return value * OneWhenZero(item.PurchaseUnitQuantity()->GetAsFloat());
}

// The reverse of DefaultUnitMap, used for prices on their way to the inventory: with 12 to the
// unit, 120 becomes 10. A unit quantity of zero counts as 1, so the value passes unchanged.
double TTablePOrderJournalLine::MapToUnitCode(double value) {
  InItemObject& item = *Initemsobj();
  TvqDefaultDatabase* company = CompanyOrNull();
  if (company != nullptr && company->InItemUnitCodesVisible()) {
    return company->MapItemUnitFromTo(fObj->InputCode()->GetAsString(),
                                      fObj->UnitCode()->GetAsString(),
                                      item.UnitCode()->GetAsString(), value, u"UnitCode");
  }
  return value / OneWhenZero(item.PurchaseUnitQuantity()->GetAsFloat());
}

// Without visible unit codes there is nothing to convert between, and the value comes back as it
// is.
double TTablePOrderJournalLine::FromPurchaseUnit(double value) {
  TvqDefaultDatabase* company = CompanyOrNull();
  if (company == nullptr || !company->InItemUnitCodesVisible()) return value;
  InItemObject& item = *Initemsobj();
  return company->MapItemUnitFromTo(fObj->InputCode()->GetAsString(),
                                    item.PurchaseUnitCode()->GetAsString(),
                                    fObj->UnitCode()->GetAsString(), value, u"UnitCode");
}

// --- the line chain ---

bool TTablePOrderJournalLine::ItemUsesVariations() const {
  auto* self = const_cast<TTablePOrderJournalLine*>(this);
  return !self->Initemsobj()->Variation()->GetAsString().empty();
}

bool TTablePOrderJournalLine::ItemUsesSerialNumbers() const {
  auto* self = const_cast<TTablePOrderJournalLine*>(this);
  return self->Initemsobj()->UseSerialNumbers()->GetAsBoolean();
}

// Posted lines are never checked, and the item is not even looked up for them.
bool TTablePOrderJournalLine::CheckSerialNumbers() const {
  return !IsPostedLine() && ItemUsesSerialNumbers();
}

// --- the head ---

TTablePOrderJournalHead* TTablePOrderJournalLine::GetHeadTable() {
  if (MasterTable() != nullptr) return dynamic_cast<TTablePOrderJournalHead*>(MasterTable());
  const TableClassInfo* headClass = FindTableClassByName(
      IsPostedLine() ? u"_TTablePPostedOrderJournalHead" : u"_TTablePOrderJournalHead");
  if (headClass == nullptr || Database() == nullptr) return nullptr;
  return dynamic_cast<TTablePOrderJournalHead*>(GetMaster(*headClass));
}

POrderJournalHeadObject* TTablePOrderJournalLine::HeadObj() {
  TTablePOrderJournalHead* head = GetHeadTable();
  return head != nullptr ? head->Obj() : nullptr;
}

// Copies what the line must share with its head, without change events, so that no prices are
// recalculated along the way.
void TTablePOrderJournalLine::TakeHeadValues(const POrderJournalHeadObject& head) {
  POrderJournalLineObject& line = *fObj;
  TvqField* original = vqFieldByName(u"OrginalPoFixedNumber", true);
  // The original receipt number is taken once, on a new line that has none, so a number already
  // there survives. InternalPost stores it in the filler.
  if (State() == dsInsert && original->GetAsInteger() == 0) {
    AssignValueNoChangeEvent(original, head.POJournalFixedNumber()->GetAsVariant());
  }
  AssignValueNoChangeEvent(line.HeadId(), head.RecordId()->GetAsVariant());
  const std::pair<TvqField*, TvqField*> copies[] = {
      {line.POJournalFixedNumber(), head.POJournalFixedNumber()},
      {line.Vendor(), head.Vendor()},
      {line.PurchasePerson(), head.PurchasePerson()},
      {line.InvoiceDate(), head.InvoiceDate()}};
  for (const auto& [to, from] : copies) AssignValueNoChangeEvent(to, from->GetAsVariant());
  for (auto [to, from] : {std::pair{line.Dim1(), head.Dim1()}, {line.Dim2(), head.Dim2()},
                          {line.Dim3(), head.Dim3()}}) {
    // Dimensions are only filled in where the line has none; a value set on the line stays.
    if (to->GetAsString().empty()) AssignValueNoChangeEvent(to, from->GetAsVariant());
  }
}

void TTablePOrderJournalLine::AssignObjValues(const POrderJournalLineObject& from,
                                              const POrderJournalHeadObject& currentHead) {
  // The copy has to come first: it brings along the other receipt's ids, which the head's values
  // then replace. Dimensions copied from the source line stay, since only empty ones are filled.
  AssignValues(from, 0);
  TakeHeadValues(currentHead);
}

// Has the company database choose each dimension from vendor, item, warehouse and the values on
// line and head, and then puts the answer on the line even when it is empty.
void TTablePOrderJournalLine::DimensionsForItem(const POrderJournalHeadObject& head) {
  POrderJournalLineObject& line = *fObj;
  const std::pair<TComboBox_DimensionType, std::pair<TvqField*, TvqField*>> dimensions[] = {
      {TComboBox_DimensionType::_cbDim1, {line.Dim1(), head.Dim1()}},
      {TComboBox_DimensionType::_cbDim2, {line.Dim2(), head.Dim2()}},
      {TComboBox_DimensionType::_cbDim3, {line.Dim3(), head.Dim3()}}};
  for (const auto& [type, fields] : dimensions) {
    const String value = Company().DimForItem(
        type, head.Vendor()->GetAsString(), line.InputCode()->GetAsString(),
        line.Warehouse()->GetAsString(), fields.first->GetAsString(),
        fields.second->GetAsString(), false, String());
    AssignValueNoChangeEvent(fields.first, Variant::Str(value));
  }
}

void TTablePOrderJournalLine::FollowHeadWarehouse(TTablePOrderJournalHead& head) {
  POrderJournalHeadObject& headObj = *head.Obj();
  POrderJournalLineObject& line = *fObj;
  // A new item line takes the head's warehouse, whatever it held before.
  if (State() == dsInsert) {
    AssignValueNoChangeEvent(line.Warehouse(), headObj.Warehouse()->GetAsVariant());
  }
  const String newWarehouse = headObj.Warehouse()->GetAsString();
  if (head.State() == dsEdit && !newWarehouse.empty()) {
    const String oldWarehouse = head.StoredValue(*headObj.Warehouse()).AsString();
    // Only lines still in the head's old warehouse move along. When the head goes from A to B, a
    // line in A follows to B, while a line placed in C stays there.
    if (!SameCode(oldWarehouse, newWarehouse) &&
        SameCode(line.Warehouse()->GetAsString(), oldWarehouse)) {
      AssignValueNoChangeEvent(line.Warehouse(), Variant::Str(newWarehouse));
      // The dimensions are emptied so that DimensionsForItem below chooses them for the new
      // warehouse instead of being handed the old values.
      for (TvqField* dim : {line.Dim1(), line.Dim2(), line.Dim3()}) {
        AssignValueNoChangeEvent(dim, Variant::Str(String()));
      }
    }
  }
  DimensionsForItem(headObj);
}

// The head's values are copied before the rest, as the dimension and tax look-ups below read the
// vendor and invoice date. Everything after the copy needs the company database and is skipped
// without it.
void TTablePOrderJournalLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  auto* head = dynamic_cast<TTablePOrderJournalHead*>(master);
  if (head == nullptr || head->Obj() == nullptr) return;
  POrderJournalHeadObject& headObj = *head->Obj();
  POrderJournalLineObject& line = *fObj;
  TakeHeadValues(headObj);
  if (CompanyOrNull() == nullptr) return;
  if (line.LineInputType()->GetAsInteger() == po::kItemLine) FollowHeadWarehouse(*head);
  if (head->State() == dsEdit) {
    const double oldRate = head->StoredValue(*headObj.CostPriceRate()).AsDouble();
    if (!IsZeroAmount(oldRate - headObj.CostPriceRate()->GetAsFloat())) {
      // The amount is written back unchanged for the sake of the field's change handling, now that
      // the cost price rate is another.
      line.AmountInput()->SetAsFloat(line.AmountInput()->GetAsFloat());
    }
    const bool oldInputWithTax = head->StoredValue(*headObj.InputWithTax()).AsBoolean();
    const bool inputWithTax = headObj.InputWithTax()->GetAsBoolean();
    // When the head switches between input with and without tax, the entered amount is replaced by
    // the matching price. With prices of 100 and 124, switching tax on makes the input 124.
    if (oldInputWithTax != inputWithTax) {
      line.AmountInput()->SetAsFloat(inputWithTax ? line.PurchasePriceWithTax()->GetAsFloat()
                                                  : line.PurchasePrice()->GetAsFloat());
    }
  }
  if (head->CalcPhase() == TTablePOrderJournalHead::kDirectionChangePhase) {
    // When the receipt changes direction, each variation quantity changes sign, so 5 becomes -5.
    for (int i = 0; i < Variations().Count(); ++i) {
      Variations().GetVariationItems(i).Quantity = -Variations().GetVariationItems(i).Quantity;
    }
  }
  if (TakeTaxPercentAnew) {
    const double percent =
        headObj.WithTax()->GetAsBoolean()
            ? Company().GetPurchaseVatPercent(Initemsobj()->PurchaseTaxCode()->GetAsString(),
                                              line.InvoiceDate()->GetAsInteger())
            : 0;
    line.TaxPercent()->SetAsFloat(percent);
  }
}

// --- posted lines and the look-ups ---

TTablePPostedOrderJournalLine::TTablePPostedOrderJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEPOPOSTEDJLINE, u".DAT"));
  SetTableDefFileName(u"POJLINE");
  SetTableID(IDTABLEPOPOSTEDJLINE);
  SetBoolProp(tbpIsPostedTable, true);
}

// A read-only view of the open lines without calculated fields, for searches that must not move
// the line being worked on.
TTablePOrderJournalLineLookup::TTablePOrderJournalLineLookup() {
  SetTableName(IdTableConsToFileName(IDTABLEPOJLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPOJLINE);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTablePOrderJournalLineLookup::SetIndexNumber(int32_t value) {
  TvqTable::SetIndexNumber(value);
  fFixedNumberKey.Extend(*this);
}

void TTablePOrderJournalLineLookup::InternalOpen() {
  TvqTable::InternalOpen();
  // Repeated after opening for the same reason as in the full line table: the helper ignores a
  // table that is not active.
  fFixedNumberKey.Extend(*this);
}

void TTablePOrderJournalLineLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  SetupPOJournalLineFields(*fObj, dynamic_cast<TvqDefaultDatabase*>(Database()));
}

TTablePPostedOrderJournalLineLookup::TTablePPostedOrderJournalLineLookup() {
  SetTableName(IdTableConsToFileName(IDTABLEPOPOSTEDJLINE, u".DAT"));
  SetTableDefFileName(u"POJLINE");
  SetTableID(IDTABLEPOPOSTEDJLINE);
  SetBoolProp(tbpIsPostedTable, true);
}

// --- index 8 ---

TLineFixedNumberKey::TLineFixedNumberKey() = default;
TLineFixedNumberKey::~TLineFixedNumberKey() = default;

// Adds the line's fixed number as a second key part to the index by receipt. The number has no
// field of its own but lies inside the fixed filler, so a field is laid over those bytes.
void TLineFixedNumberKey::Extend(TvqTable& lines) {
  if (!lines.Active() || lines.IndexNumber() != kLinesByReceiptAndFixedNumber) return;
  TvqFieldList& keys = lines.SetKeyList();
  // A key list that already has two parts is left alone, so the calls from SetIndexNumber and
  // InternalOpen can follow each other without adding the part twice.
  if (keys.Count() != 1 || lines.FixedFiller() == nullptr) return;
  if (!fBytes) {
    // The receipt's number is a 4-byte integer too: its properties, at the fixed number's bytes.
    fBytes.reset(MakeBufferField(*keys.Fields(0)->CompareField, u"LineFixedSeqNumber", ifkBuffer));
    // The number starts two bytes into the filler: with a filler at offset 40 it is read from
    // offset 42.
    fBytes->SetRecOffset(static_cast<uint16_t>(lines.FixedFiller()->RecOffset() + kFixedNumberInFiller));
  }
  keys.Add(MakeBufferField(*fBytes, u"Key1_LineFixedSeqNumber", ifkBuffer));
  // A range given by receipt alone gets the lowest line number at its start and, below, the
  // highest at its end, so it covers all lines of the receipt.
  if (lines.RangeStartList().Count() == 1) {
    TvqField* start = MakeBufferField(*fBytes, u"Startrange1", ifkBuffer);
    SetFieldLowValue(*start);
    lines.RangeStartList().Add(start);
  }
  if (lines.RangeEndList().Count() == 1) {
    TvqField* end = MakeBufferField(*fBytes, u"Endrange1", ifkBuffer);
    SetFieldHighValue(*end);
    lines.RangeEndList().Add(end);
  }
}

}  // namespace brennic
