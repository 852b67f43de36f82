/*
 * Holds the inventory journal line: its fields and their settings, the lookups of item and head,
 * and the values shown beside the stored ones. InternalOpen registers the lookup tables and reads
 * the company settings, so the item lookup works only on an open line. Many rules depend on the
 * journal kind, which comes from the bound head or, for a line table used alone, from a head this
 * class opens itself. "InputQuantity" mirrors one of two stored quantities, chosen by whether unit
 * codes are in use. The posted line shares all of this under another table.
 */
#include "tables/in/inventory_journal_line.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_settings.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

// The sales lines by (TypeOfSalesOrder, ItemCode); type 7 is a confirmed sales order.
constexpr int32_t kSalesLinesByTypeAndItem = 10;
constexpr int32_t kConfirmedSalesOrder = 7;
// PERSISTENT: the control number the lines read.
constexpr int32_t kBatchInputType = 24677;
// One constant for creating, finding and recognising the field, so the three cannot drift apart.
constexpr const char16_t* kInputQuantity = u"InputQuantity";

using inventory::Label;
using inventory::Shown;

}  // namespace

TTableInJournalLine::TTableInJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEINJOURNALLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINJOURNALLINE);
  SetSeqNumberIndexNumber(inventory::kJournalLinesByHead);
}

TvqDefaultDatabase& TTableInJournalLine::Company() const { return DefaultDatabase(*this); }

void TTableInJournalLine::InternalOpen() {
  BaseLineTable::InternalOpen();
  TvqDatabase* database = Database();
  // Without a database fItems stays null; the item questions further down answer false in that
  // case.
  if (database == nullptr) return;
  fItems = &database->RegisterLookupTable<TTableINItemsLookup>();
  database->RegisterLookupTable<TTableInItemWarehouseLookup>();
  TvqDefaultDatabase& company = Company();
  // These settings are read once per opening. A later change in the company settings reaches the
  // table only when it is opened again.
  fBatchOnlyInPurchase = company.GetGeCtrlNumber(inventory::kBatchUseOnlyInPurchase) == 1;
  fBatchInputType = company.GetGeCtrlNumber(kBatchInputType);
  fPrice2Visible = company.GetPriceVisible(2);
  fPrice3Visible = company.GetPriceVisible(3);
  fUnitCodesOn = company.InItemUnitCodesVisible();
}

TTableInJournalLine::~TTableInJournalLine() {
  TvqDatabase* database = Database();
  // Only a head this table created itself is deleted, never the bound master. While the database
  // is being destroyed the head is left alone.
  if (fOwnHead != nullptr && !(database != nullptr && database->Destroying())) delete fOwnHead;
}

// Returns the head of the current line. A bound master is used as it stands; otherwise an own head
// table is opened on first use, of the posted or open class to match the line, and moved only when
// the line's HeadId differs from the row it is on.
TTableInJournalHead* TTableInJournalLine::GetJournalHead() {
  if (auto* master = dynamic_cast<TTableInJournalHead*>(MasterTable())) return master;
  if (fOwnHead == nullptr) {
    fOwnHead = IsPosted() ? new TTableInPostedJournalHead() : new TTableInJournalHead();
    fOwnHead->SetDatabase(Database());
    fOwnHead->Open();
  }
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  if (fOwnHead->Obj()->RecordId()->GetAsInteger() != headId || fOwnHead->Eof()) {
    fOwnHead->SetIndexNumber(0);
    // A missing head leaves an empty buffer, so the caller does not read the values of the head
    // found before.
    if (!fOwnHead->Findkey({Variant::Integer(headId)})) fOwnHead->ClearRecordBuffer();
  }
  return fOwnHead;
}

int32_t TTableInJournalLine::HeadKind() { return GetJournalHead()->Kind(); }

// Returns the item of the line, and moves the shared item lookup only when it stands on another
// item. The returned object is the lookup's own buffer, so it holds this item only until the
// lookup moves again; callers should read it at once. An unknown item gives an empty buffer, not
// an exception.
InItemObject& TTableInJournalLine::Initemsobj() {
  if (fItems == nullptr || !fItems->Active()) throw Exception(u"Error _TTableInJournalLine.GetInitemsobj");
  InItemObject& item = *fItems->Obj();
  const String number = fObj->ItemCode()->GetAsString();
  if (!fItems->Eof() && CompareTextIcelandic(item.ItemCode()->GetAsString(), number) == 0) {
    return item;
  }
  // Bar codes are accepted only while the user edits or inserts. A line that is merely shown is
  // looked up by item code alone.
  const bool typing = State() == dsEdit || State() == dsInsert;
  fItems->SetLookupInBarcode(typing);
  // Both guards put the shared lookup back as it was on each way out. Without them other users of
  // the table would keep the bar code search or silent controls.
  RestoreOnExit searchOff([this] { fItems->SetLookupInBarcode(false); });
  if (!typing) fItems->DisableControls();
  RestoreOnExit controlsBack([this, typing] {
    if (!typing) fItems->EnableControls();
  });
  fItems->SetIndexNumber(inventory::kItemsByCode);
  bool found = fItems->Findkey({Variant::Str(number)});
  // The second search runs only after the item code has failed, so a text that is both an item
  // code and a bar code means the item code.
  if (!found && !number.empty() && typing) {
    fItems->SetIndexNumber(inventory::kItemsByAlias);
    found = fItems->Findkey({Variant::Str(number)});
  }
  if (!found) {
    fItems->ClearRecordBuffer();
    return item;
  }
  const String code = item.ItemCode()->GetAsString();
  // A bar code that was typed is replaced by the code of the item found: if it belongs to item
  // "1001", the line stores "1001". The change event is left out so that this correction does not
  // run the item rules a second time.
  if (typing && code != number) AssignValueNoChangeEvent(fObj->ItemCode(), Variant::Str(code));
  return item;
}

// --- fields ---

void TTableInJournalLine::SetFieldDecimals(TvqDefaultDatabase& company) {
  InJournalLineObject& row = *fObj;
  for (TvqField* field : {row.Qantity(), row.CountedQuantity(), row.InventOnHand(), row.UnitVolume()})
    company.SetQuantityDecimals(field);
  for (TvqField* field : {row.NumberOfPackages(), row.CountedPackages(), row.InventOnHandPackages()})
    company.SetNumberOfPackagesDecimals(field);
  company.SetNetWeightDecimals(row.NetWeight());
  company.SetPurchaseDecimals(row.PurchasePrice());
  company.SetCostPriceDecimals(row.CostPrice(), false);
  company.SetAmountDecimals(row.TotalCostPrice(), false);
  company.SetExchangeDecimals(row.Exchange());
  for (TvqField* field : {row.Price1(), row.Price2(), row.Price3(), row.VendorPrice()})
    company.SetUnitPriceDecimals(field, false);
  for (TvqField* field : {row.ProfitRatio1(), row.ProfitRatio2(), row.ProfitRatio3(), row.VendorDiscount()})
    company.SetPercentDecimals(field);
}

void TTableInJournalLine::HideSwitchedOffFields(TvqDefaultDatabase& company) {
  InJournalLineObject& row = *fObj;
  // These fields are hidden whatever the settings are.
  for (TvqField* field : {row.SubGroup1(), row.SubGroup2(), row.SubGroup3(), row.SubGroup4(),
                          row.Deleted(), row.ErrorInLine()})
    HideField(field);
  if (!company.Dim1Visible()) HideField(row.Dim1());
  if (!company.Dim2Visible()) HideField(row.Dim2());
  if (!company.Dim3Visible()) HideField(row.Dim3());
  if (!company.InUseBatch()) {
    HideField(row.BatchNumber());
    HideField(row.BatchExpiryDate());
  }
  const bool warehouses = company.InWarehouseVisible();
  if (!warehouses) {
    HideField(row.Warehouse());
    HideField(row.ToWarehouse());
    HideField(fLocationInToWarehouse);
  }
  // The target warehouse and the transfer status have a meaning only in a transfer. ToWarehouse is
  // hidden here only if the warehouse setting above has not done so already.
  if (JournalKindSetting != injkTransfer) {
    if (warehouses) HideField(row.ToWarehouse());
    HideField(row.TransferStatus());
  }
  const bool unitCodes = company.InItemUnitCodesVisible();
  // With unit codes on, the field offers the units linked to the item; otherwise it points to the
  // general list of units and is hidden.
  row.UnitCode()->Viewid = unitCodes ? IDTABLEINITEMUNITCODELINK : IDTABLEINUNITS;
  if (!unitCodes) HideField(row.UnitCode());
  // A count without unit codes shows the package fields under the labels of the quantity fields,
  // so the user sees plain quantities. NumberOfPackages then shows as the difference.
  if (JournalKindSetting == injkCount && !unitCodes) {
    row.InventOnHandPackages()->SetDisplayLabel(row.InventOnHand()->DisplayLabel());
    row.CountedPackages()->SetDisplayLabel(row.CountedQuantity()->DisplayLabel());
    row.NumberOfPackages()->SetDisplayLabel(Label(u"Mismunur", 3034472));
  }
  // The cost price can be typed only where the company allows it to be changed.
  row.CostPrice()->SetReadOnly(!company.CostPriceChangeIsEnabled());
}

void TTableInJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  InJournalLineObject& row = *fObj;
  row.Vendor()->StringRJust = true;
  const struct {
    TvqField* field;
    int32_t view, subView;
  } views[] = {
      {row.ItemCode(), IDTABLEINITEMS, 0},        {row.Warehouse(), IDTABLEINITEMWAREHOUSE, 0},
      {row.ToWarehouse(), IDTABLEINITEMWAREHOUSE, 0}, {row.Vendor(), IDTABLEAPVENDORS, 0},
      {row.BatchNumber(), IDTABLEINBATCHNUMBERS, 0}, {row.BatchExpiryDate(), IDTABLEINBATCHNUMBERS, 1},
  };
  for (const auto& view : views) {
    view.field->Viewid = view.view;
    view.field->SubViewid = view.subView;
  }
  // The calculated fields are kept as pointers. A pointer may be null, so the later uses test it
  // first.
  fInputQuantity = vqFieldByName(kInputQuantity, true);
  fLocationInWarehouse = vqFieldByName(u"LocationInWarehouse", true);
  fLocationInToWarehouse = vqFieldByName(u"LocationInToWarehouse", true);
  fItemDescription = vqFieldByName(u"ItemDescription", true);
  fItemDescription2 = vqFieldByName(u"ItemDescription2", true);
  fItemGroup = vqFieldByName(u"ItemGroup", true);
  fItemUseBatch = vqFieldByName(u"ItemUseBatch", true);
  fUndispatched = vqFieldByName(u"QuantityUndispatchedSalesOrder", true);
  // The location is not a field of the line record, so a change to it has to mark the row as
  // modified explicitly.
  if (fLocationInWarehouse != nullptr) fLocationInWarehouse->RecordModifiedOnChange = true;
  // Entered like a field of the record: its change runs the rules.
  if (fInputQuantity != nullptr) fInputQuantity->DataChangeEvent = true;
  for (const char16_t* name : {u"GroupName", u"SubGroupName", u"Author", u"Publisher"}) {
    if (TvqField* field = vqFieldByName(name, true)) {
      // These four start out inactive and hidden.
      field->SetActive(false);
      HideField(field);
    }
  }
  // Tells the base line table which of this record's fields play the item, date, warehouse and
  // quantity roles, so that its general rules work on them.
  SetItemCodeField(row.ItemCode());
  SetDateField(row.JournalDate());
  WareHouseField = row.Warehouse();
  CountedDateField = row.JournalDate();
  QuantityField = row.Qantity();
  NumberOfPackagesField = row.NumberOfPackages();
  NetWeightField = row.NetWeight();
  CountedQuantityField = row.CountedQuantity();
  SetMasterVariationTableId(IsPosted() ? IDTABLEINPOSTEDJOURNALHEAD : IDTABLEINJOURNALHEAD);
  // Decimals, hidden fields and the input link all come from company settings, which need a
  // database.
  if (Database() == nullptr) return;
  TvqDefaultDatabase& company = Company();
  SetFieldDecimals(company);
  HideSwitchedOffFields(company);
  if (fInputQuantity != nullptr) {
    // Has to follow SetFieldDecimals, because linking copies the decimals of the target. With unit
    // codes the user enters packages, otherwise the quantity itself.
    LinkInputQuantity(company.InItemUnitCodesVisible() ? row.NumberOfPackages() : row.Qantity());
  }
}

void TTableInJournalLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  // Created without a label; LinkInputQuantity gives it one made from the linked field.
  AddLookupField(kInputQuantity, String(), ftFloat, 8, nullptr, false, 0, 2);
  const struct {
    const char16_t* name;
    String label;
    int32_t size;
  } texts[] = {
      {u"LocationInWarehouse", Label(u"Staðsetning", 3031515), 41},
      {u"LocationInToWarehouse", Label(u"Staðsetning til", 3031516), 41},
      {u"ItemDescription", Label(u"Vörulýsing", 3034473), 41},
      {u"ItemDescription2", Label(u"Vörulýsing 2", 3034474), 41},
      {u"ItemGroup", Label(u"Vöruflokkur", 3037441), 7},
      {u"GroupName", Label(u"Yfirhópur", 3045500), 21},
      {u"SubGroupName", Label(u"Undirhópur", 3045501), 21},
      {u"Author", Label(u"Höfundur", 3045502), 31},
      {u"Publisher", Label(u"Útgefandi", 3049585), 31},
  };
  for (const auto& text : texts) {
    AddLookupField(text.name, text.label, ftString, text.size, nullptr, false, 0, 0);
  }
  AddLookupField(u"ItemUseBatch", Label(u"Nota Lotur", 3037442), ftBoolean, 1, nullptr, false, 0, 0);
  AddLookupField(u"QuantityUndispatchedSalesOrder", Label(u"Staðfestum sölupönt.", 3051217),
                 ftFloat, 8, nullptr, false, 0, 2);
}

void TTableInJournalLine::LinkInputQuantity(TvqField* field) {
  // Linked to itself, the field would answer its own change by setting itself, so this is refused
  // as a programming error, as is a null field.
  if (field == nullptr || field == fInputQuantity || field->FieldName() == kInputQuantity) {
    throw Exception(u"\"InputQuantity\" can not be linked to itself");
  }
  // Replaced, never chained: the old field stops telling "InputQuantity".
  if (fInputLinked != nullptr) fInputLinked->OnChange = nullptr;
  fInputLinked = field;
  field->OnChange = [this](TField& changed) { OnLinkedQuantityChange(static_cast<TvqField&>(changed)); };
  if (fInputQuantity == nullptr) return;
  fInputQuantity->Decimals = field->Decimals;
  fInputQuantity->SetDisplayLabel(field->DisplayLabel() + u" skráð");
}

void TTableInJournalLine::OnLinkedQuantityChange(TvqField& field) {
  if (fInputQuantity == nullptr) return;
  // Copies the new quantity without raising the change event. With it, the input field would set
  // the linked field again and the two would keep calling each other.
  AssignValueNoChangeEvent(fInputQuantity, Variant::Double(field.GetAsFloat()));
}

void TTableInJournalLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  if (fInputQuantity != nullptr && fInputLinked != nullptr) {
    fInputQuantity->SetAsFloat(fInputLinked->GetAsFloat());
  }
  TvqDefaultDatabase& company = Company();
  const String item = fObj->ItemCode()->GetAsString();
  if (Shown(fLocationInWarehouse)) {
    fLocationInWarehouse->SetAsString(company.ItemLocation(item, fObj->Warehouse()->GetAsString()));
    // Filling the field on reading is not an edit. Its changes mark the row as modified, so the
    // mark is taken off again; the target location has no such setting.
    fLocationInWarehouse->SetModified(false);
  }
  if (Shown(fLocationInToWarehouse)) {
    fLocationInToWarehouse->SetAsString(company.ItemLocation(item, fObj->ToWarehouse()->GetAsString()));
  }
}

// Adds up the quantities of the item on confirmed sales orders, for comparison with a count. Two
// such lines of 3 and 5 give 8; no lines give 0, as does a journal that is not a count.
double TTableInJournalLine::UndispatchedSalesOrderQuantity() {
  if (HeadKind() != injkCount) return 0;
  TTableSoLineLookup& lines = Database()->RegisterLookupTable<TTableSoLineLookup>();
  const std::vector<Variant> key = {Variant::Integer(kConfirmedSalesOrder),
                                    Variant::Str(fObj->ItemCode()->GetAsString())};
  lines.SetIndexNumber(kSalesLinesByTypeAndItem);
  // The same key as lower and upper bound limits the range to the lines of this type and item.
  lines.SetRange(key, key);
  // The lookup table belongs to the database, so the range must not outlive this call, or the next
  // user would see only this item's lines.
  RestoreOnExit noRange([&lines] { lines.CancelRange(); });
  double sum = 0;
  for (lines.First(); !lines.Eof(); lines.Next()) sum += lines.vqFieldByName(u"Quantity")->GetAsFloat();
  return sum;
}

void TTableInJournalLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  if (Database() == nullptr) return;
  // The item is fetched once, and only if at least one of the four fields is shown; calculated
  // fields are refreshed often.
  if (Shown(fItemDescription) || Shown(fItemDescription2) || Shown(fItemGroup) || Shown(fItemUseBatch)) {
    InItemObject& item = Initemsobj();
    if (Shown(fItemDescription)) fItemDescription->SetAsString(item.Description()->GetAsString());
    if (Shown(fItemDescription2)) fItemDescription2->SetAsString(item.Description2()->GetAsString());
    if (Shown(fItemGroup)) fItemGroup->SetAsString(item.Group()->GetAsString());
    if (Shown(fItemUseBatch)) fItemUseBatch->SetAsBoolean(item.UseBatchStock()->GetAsBoolean());
  }
  // Summing the sales lines walks through a range for each journal line, so it is done only when
  // the field is visible.
  if (Shown(fUndispatched)) fUndispatched->SetAsFloat(UndispatchedSalesOrderQuantity());
}

void TTableInJournalLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  auto* head = dynamic_cast<TTableInJournalHead*>(master);
  // Only a new line takes over the head's warehouses here; a stored line keeps its own.
  if (head == nullptr || State() != dsInsert) return;
  const String warehouse = head->Obj()->Warehouse()->GetAsString();
  const String toWarehouse = head->Obj()->ToWareHouse()->GetAsString();
  // An empty warehouse on the head does not wipe the one on the line, and the value is set without
  // running the change rules.
  if (!warehouse.empty()) AssignValueNoChangeEvent(fObj->Warehouse(), Variant::Str(warehouse));
  if (!toWarehouse.empty()) AssignValueNoChangeEvent(fObj->ToWarehouse(), Variant::Str(toWarehouse));
}

// --- the line chain's questions ---

bool TTableInJournalLine::ItemUsesSerialNumbers() const {
  // The question is const to its callers, but answering it may move the item lookup and, while
  // typing, replace a bar code in ItemCode.
  auto& self = const_cast<TTableInJournalLine&>(*this);
  // Answers false before the table is open, where Initemsobj would throw.
  if (self.fItems == nullptr || !self.fItems->Active()) return false;
  return self.Initemsobj().UseSerialNumbers()->GetAsBoolean();
}

bool TTableInJournalLine::ItemUsesVariations() const {
  auto& self = const_cast<TTableInJournalLine&>(*this);
  if (self.fItems == nullptr || !self.fItems->Active()) return false;
  return !self.Initemsobj().Variation()->GetAsString().empty();
}

bool TTableInJournalLine::IsCountingLine() const {
  // Asking for the kind may open and position the table's own head, hence the cast.
  return const_cast<TTableInJournalLine&>(*this).HeadKind() == injkCount;
}

bool TTableInJournalLine::CheckSerialNumbers() const {
  // Serial numbers are checked only on open stock movements. The item is asked last, so other
  // journals are spared the lookup.
  return !IsPosted() && const_cast<TTableInJournalLine&>(*this).HeadKind() == injkMovement &&
         ItemUsesSerialNumbers();
}

// The base constructor has set folder, company flag and sequence index for the open lines, and
// these stay. Only file, id and posted flag change, with the open definition INJLINE describing
// the posted file too.
TTableInPostedJournalLine::TTableInPostedJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEINPOSTEDJOURNALLINE, u".DAT"));
  SetTableID(IDTABLEINPOSTEDJOURNALLINE);
  SetBoolProp(tbpIsPostedTable, true);
  SetTableDefFileName(u"INJLINE");
}

}  // namespace brennic
