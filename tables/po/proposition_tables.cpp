/*
 * Sets up the two proposition tables, head and line, and derives the values a line shows but does
 * not store. Opening the line table attaches the shared item and warehouse look-ups and its own
 * table of posted receipt lines, so item access works only after that. Look-up fields are created
 * by name and then fetched by the same name when the fields are bound. Nearly everything about the
 * item goes through Initemsobj, which moves the shared item table to the line's code, while
 * PropositionVendor decides between the head's vendor and the line's.
 */
#include "tables/po/proposition_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: keys and views of the line's look-ups.
constexpr int32_t kPostedLinesByItem = 2;  // InputCode first
constexpr int32_t kItemVendorView = 9226;
constexpr int32_t kItemView = 9216;
constexpr int32_t kUnitCodeLinkView = 9263;
constexpr int32_t kVendorView = 8704;
constexpr int32_t kLinksByVendor = 2;
constexpr int32_t kUnitLinksByItem = 1;

// The unit figures and the base fields they show.
constexpr const char16_t* kUnitFigures[TTablePoPropositionLine::kUnitFigureCount][2] = {
    {u"UnitOnStock", u"OnStock"},       {u"UnitMinOnStock", u"MinOnStock"},
    {u"UnitMaxOnStock", u"MaxOnStock"}, {u"UnitInorder", u"Inorder"},
    {u"UnitInBackOrder", u"InBackOrder"}, {u"UnitPurchaseQuantity", u"PurchaseQuantity"},
    {u"UnitInPOJournal", u"InPOJournal"}};

// The file name is derived from the table id, so id and file cannot drift apart. Both constructors
// call this, which settles the file before the table is opened.
void UseFile(TvqTable& table, int32_t tableId) {
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetTableID(tableId);
}

}  // namespace

TTablePoPropositionHead::TTablePoPropositionHead() { UseFile(*this, IDTABLEPOPROHEAD); }

const TableClassInfo* TTablePoPropositionHead::DetailTableClass() const {
  // The line class is found by its registered name, and PropositionVendor finds the head class the
  // same way. Renaming either class in the registry means changing these strings too.
  return FindTableClassByName(u"_TTablePoPropositionLine");
}

void TTablePoPropositionHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTablePoPropositionHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  fObj->FixedForVersion()->SetAsBoolean(true);
}

TTablePoPropositionLine::TTablePoPropositionLine() {
  UseFile(*this, IDTABLEPOPROLINE);
  SetSeqNumberIndexNumber(0);
  // Calculation has to stay on for this table, as the unit ratio and the unit figures are filled
  // in DoOnCalcFields.
  SetBoolProp(tbpDoNotCalcFields, false);
}

TTablePoPropositionLine::~TTablePoPropositionLine() {
  TvqDatabase* database = Database();
  // A database that is being destroyed frees the table itself, and deleting it here as well would
  // free it twice. Without a database the line still owns the table and deletes it.
  if (fPostedReceiptLines != nullptr && !(database != nullptr && database->Destroying())) {
    delete fPostedReceiptLines;
  }
  fPostedReceiptLines = nullptr;
}

TvqDefaultDatabase& TTablePoPropositionLine::Company() const { return DefaultDatabase(*this); }

void TTablePoPropositionLine::InternalOpen() {
  // Until this has run the table pointers are null: Initemsobj raises and LastReceivedQuantity
  // returns 0.
  BaseLineTable::InternalOpen();
  fItems = &Database()->RegisterLookupTable<TTableINItemsLookup>();
  fItemWarehouses = &Database()->RegisterLookupTable<TTableInItemWarehouseLookup>();
  OpenTableById(Database(), fPostedReceiptLines, IDTABLEPOPOSTEDJLINE, u"COMPANY", true);
}

void TTablePoPropositionLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  PropositionLineObject& line = *fObj;
  line.ItemCode()->Viewid = kItemVendorView;
  line.ItemCode()->SubViewid = kItemView;
  // The item look-up is tied to the line's vendor, and the unit look-up below to the line's item
  // code. Each range index names the index of the linked view that the range runs on.
  line.ItemCode()->LinkToField = line.Vendor();
  line.ItemCode()->LinkToFieldRangeIndex = kLinksByVendor;
  line.UnitCode()->Viewid = kUnitCodeLinkView;
  line.UnitCode()->LinkToField = line.ItemCode();
  line.UnitCode()->LinkToFieldRangeIndex = kUnitLinksByItem;
  line.Vendor()->Viewid = kVendorView;
  // Vendor numbers are right-justified and can carry leading blanks, which is why the code trims
  // them before testing for blank or putting them in a message.
  line.Vendor()->StringRJust = true;
  SetItemCodeField(line.ItemCode());
  WareHouseField = line.Warehouse();
  QuantityField = line.Quantity();
  SetVariationTransType(TComboBox_InVariatinTransType::_invTransPOProposition);
  SetMasterVariationTableId(IDTABLEPOPROLINE);
  fUnitRatio = vqFieldByName(u"UnitRatio", true);
  const String unit = FormatCatalogMessage(u"Ein.", {}, 3031226) + u" ";
  for (int i = 0; i < kUnitFigureCount; ++i) {
    fUnitFigures[i] = vqFieldByName(kUnitFigures[i][0], true);
    // A unit figure takes the label of its base field with the unit prefix in front, so a changed
    // base label carries over.
    CopyDisplayLabel(*fUnitFigures[i], *vqFieldByName(kUnitFigures[i][1]), unit);
  }
  fDescription2 = vqFieldByName(u"Description2", true);
  fVendorName = vqFieldByName(u"VendorName", true);
  fLastQuantityOrdered = vqFieldByName(u"LastQuantityOrdered", true);
}

void TTablePoPropositionLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  const auto caption = [](const char16_t* text, int32_t id) {
    return FormatCatalogMessage(text, {}, id);
  };
  AddLookupField(u"UnitRatio", caption(u"Ein.hlutfall", 3031227), ftFloat, 8, nullptr, false, 0, 0);
  for (const auto& figure : kUnitFigures) {
    // Created without a caption, because DoCreateFields builds the label from the base field.
    AddLookupField(figure[0], String(), ftFloat, 8, nullptr, false, 0, 0);
  }
  AddLookupField(u"Description2", caption(u"Vörulýsing 2", 3049249), ftString, 41, nullptr,
                 false, 0, 0);
  AddLookupField(u"VendorName", caption(u"Nafn birgis", 3045450), ftString, 31, nullptr, false,
                 0, 0);
  AddLookupField(u"LastQuantityOrdered", caption(u"Síðast pantað", 3050477), ftFloat, 8, nullptr,
                 false, 0, 0);
}

String TTablePoPropositionLine::PropositionVendor() {
  BaseHeadTable* head = GetMaster(*FindTableClassByName(u"_TTablePoPropositionHead"));
  const auto* proposition = dynamic_cast<TTablePoPropositionHead*>(head);
  // Without a proposition head the result is an empty string, not the line's vendor. The head's
  // number is returned trimmed and the line's as stored: a head with "  120" gives "120", while
  // "*" with "  45" on the line gives "  45".
  const String headVendor =
      proposition != nullptr ? Trim(proposition->Obj()->Vendor()->GetAsString()) : String();
  return headVendor == u"*" ? fObj->Vendor()->GetAsString() : headVendor;
}

InItemObject* TTablePoPropositionLine::Initemsobj() {
  if (fItems == nullptr || !fItems->Active()) {
    throw Exception(u"Error _TTablePoPropositionLine.GetInitemsobj");
  }
  // The reference stays bound to the table's record object, so after each search below it shows
  // the newly found record.
  InItemObject& item = *fItems->Obj();
  const String code = fObj->ItemCode()->GetAsString();
  const bool entering = State() == dsEdit || State() == dsInsert;
  const bool wasOn = fItems->LookupInBarcode();
  // The item table is shared, so the bar-code switch is turned on only for this search and put
  // back at the end.
  if (entering) fItems->SetLookupInBarcode(true);
  // No search is made when the table already stands on the line's item, which keeps the many calls
  // from the rules and checks cheap.
  if (CompareTextIcelandic(item.ItemCode()->GetAsString(), code) != 0) {
    fItems->SetIndexNumber(inventory::kItemsByCode);
    if (!fItems->Findkey({Variant::Str(code)}) && !code.empty() && fItems->LookupInBarcode()) {
      fItems->SetIndexNumber(inventory::kItemsByAlias);
      // An inactive item reached through its alias is cleared and counts as not found. One found
      // by its own code is kept, and Validate reports it as inactive.
      if (fItems->Findkey({Variant::Str(code)}) && item.Inactive()->GetAsBoolean()) {
        fItems->ClearRecordBuffer();
      }
      fItems->SetIndexNumber(inventory::kItemsByCode);
    }
  }
  const String found = item.ItemCode()->GetAsString();
  if (entering && !found.empty() && CompareTextIcelandic(found, code) != 0) {
    // If alias "A7" leads to item "1001", the line's code becomes "1001" and the next call matches
    // without a search. The change event is avoided because its handler, ItemCodeEntered, calls
    // this method again. Outside editing the stored code is left alone.
    AssignValueNoChangeEvent(fObj->ItemCode(), Variant::Str(found));
  }
  if (entering) fItems->SetLookupInBarcode(wasOn);
  return &item;
}

bool TTablePoPropositionLine::ItemUsesVariations() const {
  // The cast is needed because the look-up moves the shared item table and, during editing, may
  // rewrite the line's item code. The query is const in its signature only.
  auto* self = const_cast<TTablePoPropositionLine*>(this);
  return !self->Initemsobj()->Variation()->GetAsString().empty();
}

bool TTablePoPropositionLine::ItemUsesSerialNumbers() const {
  auto* self = const_cast<TTablePoPropositionLine*>(this);
  return self->Initemsobj()->UseSerialNumbers()->GetAsBoolean();
}

void TTablePoPropositionLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  if (fUnitRatio == nullptr) return;
  double ratio = Company().UnitCodeRatio(fObj->ItemCode()->GetAsString(),
                                         fObj->UnitCode()->GetAsString());
  if (ratio == 0) ratio = 1;
  fUnitRatio->SetAsFloat(ratio);
  for (int i = 0; i < kUnitFigureCount; ++i) {
    // Base figures are divided by the ratio: 48 on stock with a ratio of 12 shows as 4. The zero
    // ratio was replaced by 1 above, so such a line shows its base figures unchanged.
    fUnitFigures[i]->SetAsFloat(vqFieldByName(kUnitFigures[i][1])->GetAsFloat() / ratio);
  }
}

void TTablePoPropositionLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  if (fDescription2 != nullptr && fDescription2->Active()) {
    InItemObject& item = *Initemsobj();
    fDescription2->SetAsString(item.ItemCode()->GetAsString().empty()
                                   ? String()
                                   : item.Description2()->GetAsString());
    // Filling a look-up field is not an edit by the user, so its modified mark is taken off again;
    // the same holds for the two fields below.
    fDescription2->SetModified(false);
  }
  if (fVendorName != nullptr && fVendorName->Active()) {
    fVendorName->SetAsString(Company().VendorName(PropositionVendor()));
    fVendorName->SetModified(false);
  }
  if (fLastQuantityOrdered != nullptr && fLastQuantityOrdered->Active()) {
    fLastQuantityOrdered->SetAsFloat(LastReceivedQuantity());
    fLastQuantityOrdered->SetModified(false);
  }
}

// The quantity of the last posted receipt line of the item on its item-first index.
double TTablePoPropositionLine::LastReceivedQuantity() {
  if (fPostedReceiptLines == nullptr) return 0;
  TvqTable& lines = *fPostedReceiptLines;
  lines.SetIndexNumber(kPostedLinesByItem);
  lines.SetRange({fObj->ItemCode()->GetAsVariant()});
  // "Last" means last in the order of the index within this item's range, not a comparison of
  // dates. An empty range is at its beginning and its end at once and gives 0.
  lines.Last();
  const bool none = lines.Eof() && lines.Bof();
  const double quantity = none ? 0 : lines.vqFieldByName(u"Quantity")->GetAsFloat();
  // The range is lifted so that the table is not left limited to this item.
  lines.CancelRange();
  return quantity;
}

}  // namespace brennic
