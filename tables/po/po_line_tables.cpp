/*
 * Sets up the purchase-order line table and its posted counterpart, finds the item and vendor link
 * a line refers to, and carries head values down to the line. InternalOpen must run first, since
 * it provides the look-ups that Initemsobj and InItemVendorObj move to the line's current codes.
 * Both return the look-up's own record, so a later search on the same look-up changes what an
 * earlier pointer shows. When the head changes, RefreshHead copies its fields, then settles the
 * warehouse and last the dimensions, which depend on it. These writes go through
 * AssignValueNoChangeEvent instead of the ordinary setters.
 */
#include "tables/po/po_line_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_registry.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base/head_line_fillers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "db/table_open_procedures.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/purchasing_fields.h"
#include "tables/po/purchasing_keys.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: keys of the line's look-ups.
constexpr int32_t kLinksByVendorAndItem = 2;            // Vendor, ItemCode
// Searched by its first two parts for a vendor's code alone, and by all three when the item must
// match as well.
constexpr int32_t kLinksByVendorAndVendorItemCode = 4;  // Vendor, VendorItemCode, ItemCode

using po::SameCode;

}  // namespace

TTablePOLine::TTablePOLine() {
  SetDatapath(u"COMPANY");
  UseCompany = true;
  UseFileOf(IDTABLEPOLINE);
  SetSeqNumberIndexNumber(0);
  SetBoolProp(tbpDoNotCalcFields, false);
}

// The vendor link table belongs to this line and is deleted with it, unless the database is itself
// being destroyed; then only the pointer is dropped. The look-ups registered with the database are
// not deleted here.
TTablePOLine::~TTablePOLine() {
  TvqDatabase* database = Database();
  if (fItemVendors != nullptr && !(database != nullptr && database->Destroying())) {
    delete fItemVendors;
  }
  fItemVendors = nullptr;
}

// Open and posted lines share the POLINE definition and differ only in file name and table id.
void TTablePOLine::UseFileOf(int32_t tableId) {
  SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  SetTableDefFileName(u"POLINE");
  SetTableID(tableId);
}

TvqDefaultDatabase& TTablePOLine::Company() const { return DefaultDatabase(*this); }

int32_t TTablePOLine::VariationMasterTableId() const { return IDTABLEPOHEAD; }

void TTablePOLine::InternalOpen() {
  BaseLineTable::InternalOpen();
  // These two come from the database's register, whereas fItemVendors is opened for this line and
  // can be moved by its own searches.
  fItems = &Database()->RegisterLookupTable<TTableINItemsLookup>();
  fItemWarehouses = &Database()->RegisterLookupTable<TTableInItemWarehouseLookup>();
  OpenTableForDatabase(Database(), fItemVendors, true);
  LabelLookupFields();
}

void TTablePOLine::LinkMaster(TTablePOHead* master) { ActiveMaster(master, true); }

// Prefers the linked master and otherwise looks for one by the head's class name. The result is
// null when the class is unknown, there is no database or the table found is of another type.
TTablePOHead* TTablePOLine::GetHeadTable() {
  if (MasterTable() != nullptr) return dynamic_cast<TTablePOHead*>(MasterTable());
  const TableClassInfo* headClass = FindTableClassByName(HeadClassName());
  if (headClass == nullptr || Database() == nullptr) return nullptr;
  return dynamic_cast<TTablePOHead*>(GetMaster(*headClass));
}

// Returns the item for the line's code, searching by item code first and then by alias. It does
// not return null: a caller sees that nothing was found by the record's empty code.
InItemObject* TTablePOLine::Initemsobj() {
  if (fItems == nullptr || !fItems->Active()) {
    throw Exception(u"fInItemsTable = NIL, need _TTablePOLine.Open first");
  }
  InItemObject& item = *fItems->Obj();
  const String code = fObj->ItemCode()->GetAsString();
  // Saves a search when the look-up already stands on the item. After a match by alias the codes
  // differ, so the search repeats until ItemRule has put the item's own code on the line.
  if (CompareTextIcelandic(item.ItemCode()->GetAsString(), code) == 0) return &item;
  fItems->SetIndexNumber(inventory::kItemsByCode);
  if (fItems->Findkey({Variant::Str(code)})) return &item;
  if (!code.empty() && fItems->LookupInBarcode()) {
    fItems->SetIndexNumber(inventory::kItemsByAlias);
    // An inactive item found by alias is cleared and so counts as not found. One found by its own
    // code is returned, and Validate then reports it as inactive.
    if (fItems->Findkey({Variant::Str(code)}) && item.Inactive()->GetAsBoolean()) {
      fItems->ClearRecordBuffer();
    }
    // The look-up goes back to the item code order whether or not the alias matched.
    fItems->SetIndexNumber(inventory::kItemsByCode);
  }
  return &item;
}

InItemVendorObject* TTablePOLine::InItemVendorObj() {
  if (fItemVendors == nullptr || !fItemVendors->Active()) {
    throw Exception(u"Error _TTablePOrderJournalLine.GetInitemVendorobj1");
  }
  InItemVendorObject& link = *fItemVendors->Obj();
  PurchaseOrderLineObject& line = *fObj;
  if (SameCode(link.ItemCode(), line.ItemCode()) && SameCode(link.Vendor(), line.Vendor())) {
    return &link;
  }
  fItemVendors->SetIndexNumber(inventory::kItemVendorsByItemAndVendor);
  // The result of the search is not passed on. A caller that must know whether the link exists
  // uses APINItemCodesExists.
  fItemVendors->Findkey({line.ItemCode()->GetAsVariant(), line.Vendor()->GetAsVariant()});
  return &link;
}

// Tells whether the vendor link exists and, as a side effect, leaves fItemVendors where the search
// ended; VendorPriceRule relies on that. The link pointer taken first stays usable because the
// searches change the record behind it.
bool TTablePOLine::APINItemCodesExists(ItemCodeTypes codeType) {
  InItemVendorObject* link = InItemVendorObj();
  PurchaseOrderLineObject& line = *fObj;
  // A nearest search may stop on a neighbouring row, for example A3 when A2 is missing, so the
  // callers compare vendor and code afterwards. The full key under ictBoth needs no such
  // comparison.
  const auto nearest = [&](int32_t index, TvqField* code) {
    fItemVendors->SetIndexNumber(index);
    return fItemVendors->FindNearest({line.Vendor()->GetAsVariant(), code->GetAsVariant()}, false);
  };
  switch (codeType) {
    case ictVendorItemCode:
      if (line.VendorItemCode()->GetAsString().empty()) return false;
      return nearest(kLinksByVendorAndVendorItemCode, line.VendorItemCode()) &&
             SameCode(link->Vendor(), line.Vendor()) &&
             SameCode(link->VendorItemCode(), line.VendorItemCode());
    case ictItemCode:
      if (line.ItemCode()->GetAsString().empty()) return false;
      return nearest(kLinksByVendorAndItem, line.ItemCode()) &&
             SameCode(link->Vendor(), line.Vendor()) && SameCode(link->ItemCode(), line.ItemCode());
    case ictBoth:
      fItemVendors->SetIndexNumber(kLinksByVendorAndVendorItemCode);
      return fItemVendors->Findkey({line.Vendor()->GetAsVariant(),
                                    line.VendorItemCode()->GetAsVariant(),
                                    line.ItemCode()->GetAsVariant()});
  }
  return false;
}

bool TTablePOLine::ItemUsesVariations() const {
  // Initemsobj may move the look-up and so is not const; the line's own fields are left unchanged.
  auto* self = const_cast<TTablePOLine*>(this);
  return !self->Initemsobj()->Variation()->GetAsString().empty();
}

bool TTablePOLine::ItemUsesSerialNumbers() const {
  auto* self = const_cast<TTablePOLine*>(this);
  return self->Initemsobj()->UseSerialNumbers()->GetAsBoolean();
}

void TTablePOLine::RefreshMemoText() {
  if (fMemoText == nullptr) return;
  fMemoText->SetAsString(Company().GetGeMemo(TableID(), fObj->HeadId()->GetAsInteger(),
                                             fObj->FixedLineSeqNumber()->GetAsInteger(),
                                             po::kLineMemoPage));
  // Text just loaded is not a user's change; without this InternalPost would write it back.
  fMemoText->SetModified(false);
}

void TTablePOLine::CopyHeadFields(const PurchaseOrderHeadObject& head) {
  PurchaseOrderLineObject& line = *fObj;
  // Head id and line number are given only to a new line, since the memo and the links are keyed
  // by them. The number is taken only when the head's filler holds a counter.
  if (State() == dsInsert) {
    TvqField& headFiller = *head.FixedFiller();
    if (HasHeadLineNumber(headFiller)) {
      AssignValueNoChangeEvent(line.FixedLineSeqNumber(),
                               Variant::Integer(static_cast<int32_t>(
                                   HeadLineNextSeqNumber(headFiller))));
    }
    AssignValueNoChangeEvent(line.HeadId(), head.RecordId()->GetAsVariant());
  }
  const std::pair<TvqField*, TvqField*> copies[] = {
      {line.PurchaseOrderNumber(), head.PurchaseOrderNumber()},
      {line.PurchaseOrderDate(), head.PurchaseOrderDate()},
      {line.PurchaseOrderPerson(), head.PurchaseOrderPerson()},
      {line.Vendor(), head.Vendor()},
      {line.Deliverer(), head.Deliverer()}};
  for (const auto& [to, from] : copies) {
    const bool differs = to->DataType() == ftString
                             ? CompareTextIcelandic(to->GetAsString(), from->GetAsString()) != 0
                             : !(to->GetAsVariant() == from->GetAsVariant());
    // A field that already equals the head's is not assigned again.
    if (differs) AssignValueNoChangeEvent(to, from->GetAsVariant());
  }
}

void TTablePOLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  auto* head = dynamic_cast<TTablePOHead*>(master);
  if (head == nullptr || head->Obj() == nullptr) return;
  TvqDefaultDatabase& company = Company();
  PurchaseOrderHeadObject& headObj = *head->Obj();
  PurchaseOrderLineObject& line = *fObj;
  CopyHeadFields(headObj);
  if (State() == dsInsert) {
    AssignValueNoChangeEvent(line.Warehouse(), headObj.Warehouse()->GetAsVariant());
  }
  const String newWarehouse = headObj.Warehouse()->GetAsString();
  // When the head moves from warehouse A to B, a line in A follows and a line in C stays. Emptying
  // the head's warehouse moves no line.
  if (head->State() == dsEdit && !newWarehouse.empty()) {
    const String oldWarehouse = head->OldHeadValue(*headObj.Warehouse()).AsString();
    if (CompareTextIcelandic(oldWarehouse, newWarehouse) != 0 &&
        CompareTextIcelandic(line.Warehouse()->GetAsString(), oldWarehouse) == 0) {
      AssignValueNoChangeEvent(line.Warehouse(), Variant::Str(newWarehouse));
      // The old dimensions are emptied because the loop below hands the line's values to
      // DimForItem, and they were set for the former warehouse.
      for (TvqField* dim : {line.Dim1(), line.Dim2(), line.Dim3()}) {
        AssignValueNoChangeEvent(dim, Variant::Str(String()));
      }
    }
  }
  const std::pair<TComboBox_DimensionType, std::pair<TvqField*, TvqField*>> dimensions[] = {
      {TComboBox_DimensionType::_cbDim1, {line.Dim1(), headObj.Dim1()}},
      {TComboBox_DimensionType::_cbDim2, {line.Dim2(), headObj.Dim2()}},
      {TComboBox_DimensionType::_cbDim3, {line.Dim3(), headObj.Dim3()}}};
  for (const auto& [type, fields] : dimensions) {
    const String value = company.DimForItem(
        type, headObj.Vendor()->GetAsString(), line.ItemCode()->GetAsString(),
        line.Warehouse()->GetAsString(), fields.first->GetAsString(),
        fields.second->GetAsString(), false, String());
    AssignValueNoChangeEvent(fields.first, Variant::Str(value));
  }
}

// The head's fields are copied last so that order number, date, person, vendor and deliverer come
// from the given head and not from the source line.
void TTablePOLine::AssignObjValues(const PurchaseOrderLineObject& from,
                                   const PurchaseOrderHeadObject& head) {
  AssignValues(from, -1);
  CopyHeadFields(head);
}

// The base constructor has already chosen the open file; this replaces it. The posted mark is what
// makes UpdateWarehouseOnOrder return without a change.
TTablePOPLine::TTablePOPLine() {
  UseFileOf(IDTABLEPOPLINE);
  SetBoolProp(tbpIsPostedTable, true);
}

int32_t TTablePOPLine::VariationMasterTableId() const { return IDTABLEPOPHEAD; }

}  // namespace brennic
