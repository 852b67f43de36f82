// The variation level of the line chain: the fields, the collection following the row, and the
// writes of the variation rows in the line's transaction.
//   Post:   transaction { inherited post (line and serial rows); InternalUpdateVariations(false) }
//   Delete: transaction { InternalUpdateVariations(true); inherited delete }
// The delivery bookkeeping and the validation are in variation_delivery.cpp and
// variation_validation.cpp.
#include "records/base/base_variation_table.h"

#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "records/base/head_line_fillers.h"
#include "records/base/scope_guards.h"
#include "records/base/variation_quantities.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/variation_trans_table.h"

namespace brennic {
namespace {

// Keeps an in-memory collection of variation items in step with the current line and stores it as
// rows keyed to that line. Reading goes one way: the key selects the stored rows, the rows fill
// the collection, and the collection fills the three calculated fields. Writing does not patch: a
// post deletes the stored rows and writes the collection out again, so the collection must be
// complete before the line is posted. Counting lines take a different path at nearly each step,
// because their quantities are compared with stock on hand.
constexpr int32_t kMsgVariationString = 3022118;
constexpr int32_t kMsgVariationTotalQuantity = 3026724;
constexpr int32_t kMsgVariationQuantityMismatch = 3038346;

// The cast also answers false for a null database, so a table without a database has variations
// off.
bool IsCompanyDatabase(TvqDatabase* database) {
  return dynamic_cast<TvqDefaultDatabase*>(database) != nullptr;
}

bool FieldOn(const TvqField* field) { return field && field->Active(); }

// A key field the variations need stays on: switching it off switches it on again.
void KeepSwitchedOn(TvqField* field) {
  TvqField::FieldHandler previous = field->OnActivate;
  field->OnActivate = [previous](TvqField& f) {
    if (previous) previous(f);
    if (!f.Active()) f.SetActive(true);
  };
}

}  // namespace

TBaseVariationTable::TBaseVariationTable(TvqDatabase* database)
    : TTableBaseSerial(database), fVariations(std::make_unique<TVariationCollection>()) {}

TBaseVariationTable::~TBaseVariationTable() {
  // When the database is being torn down it frees the variation table itself, so deleting it here
  // as well would free it twice.
  if (Database() && Database()->Destroying()) return;
  delete fTableINVariationTrans;
}

// DoCreateFields sets this switch again from the database, so a value set before the fields are
// created does not last.
void TBaseVariationTable::SetVariationsActive(bool value) {
  if (!SupportsVariations()) return;
  fVariationsActive = value && IsCompanyDatabase(Database());
}

// --- fields ---

void TBaseVariationTable::DoCreateCalcFields() {
  TTableBaseSerial::DoCreateCalcFields();
  if (!SupportsVariations()) return;
  // The three fields are created for each supporting class, whatever the database, because
  // DoCreateFields looks them up by name and only then hides them when variations are off.
  AddLookupField(u"VariationString", FormatCatalogMessage(u"Afbrigði", {}, kMsgVariationString),
                 ftString, 101, nullptr, false, 0, 0);
  AddLookupField(u"VariationTotalQuantity",
                 FormatCatalogMessage(u"Magn afbrigða", {}, kMsgVariationTotalQuantity), ftFloat, 8,
                 nullptr, false, 0, 0);
  AddLookupField(u"VariationQuantityMismatch",
                 FormatCatalogMessage(u"Magn afb. mismunur", {}, kMsgVariationQuantityMismatch),
                 ftBoolean, 1, nullptr, false, 0, 0);
}

void TBaseVariationTable::DoCreateFields() {
  TTableBaseSerial::DoCreateFields();
  fVariationsActive = IsCompanyDatabase(Database());
  if (SupportsVariations()) {
    fVariationString = vqFieldByName(u"VariationString", true);
    fVariationTotalQuantity = vqFieldByName(u"VariationTotalQuantity", true);
    fVariationQuantityMismatch = vqFieldByName(u"VariationQuantityMismatch", true);
    if (fVariationsActive) {
      // SWITCHES-PENDING
      static_cast<TvqDefaultDatabase*>(Database())->SetQuantityDecimals(fVariationTotalQuantity);
    } else {
      HideField(fVariationString);
      HideField(fVariationTotalQuantity);
      HideField(fVariationQuantityMismatch);
    }
  }
  // From here on the key fields are secured: the rows are found through them, so with one of them
  // switched off the line could not be tied to its variations. A missing key field fails here, at
  // field creation, rather than at the first load or post.
  if (!VariationsActive()) return;
  if (HeadId()) {
    if (!FixedFiller()) throw Exception(u"Need FixedFiller-field for _TBaseVariationTable");
    KeepSwitchedOn(HeadId());
    KeepSwitchedOn(FixedFiller());
  } else {
    if (!RecordId()) throw Exception(u"Need RecordId-Field for _TBaseVariationTable");
    KeepSwitchedOn(RecordId());
  }
}

// Switching all fields off would also take away the fields LineVariationKey reads, so the key is
// switched on again afterwards: the record id where there is one, otherwise the head id and the
// filler that carries the fixed line number.
void TBaseVariationTable::SetAllFields(bool value) {
  TTableBaseSerial::SetAllFields(value);
  if (value) return;
  if (RecordId()) {
    RecordId()->SetActive(true);
  } else {
    if (HeadId()) HeadId()->SetActive(true);
    if (FixedFiller()) FixedFiller()->SetActive(true);
  }
}

void TBaseVariationTable::DoLookupFields() {
  TTableBaseSerial::DoLookupFields();
  if (!VariationsActive()) return;
  LoadVariations();
  FillVariationFields();
}

// Acts only while calculated fields are off. With them on, DoLookupFields has the same two steps,
// and loading here too would read the rows twice.
void TBaseVariationTable::LoadVariation() {
  if (!BoolProp(tbpDoNotCalcFields) || !VariationsActive()) return;
  LoadVariations();
  FillVariationFields();
}

void TBaseVariationTable::FillVariationFields() {
  // One visible field is enough to fill them all; the early return saves building the text and the
  // sum when none is on.
  if (!FieldOn(fVariationString) && !FieldOn(fVariationTotalQuantity) &&
      !FieldOn(fVariationQuantityMismatch)) {
    return;
  }
  String text = fVariations->AsString();
  if (fVariationTransType == TComboBox_InVariatinTransType::_invTransTypeSoBackorder) {
    const String delivered = fVariations->DeliveredAsString();
    if (!delivered.empty()) text += u"\n" + delivered;
  }
  fVariationString->SetAsString(text);
  const double total = fVariations->QuantitySum();
  fVariationTotalQuantity->SetAsFloat(total);
  if (QuantityField) {
    // Too much and too little both count: totals of 4 and 6 against a line quantity of 5 each
    // differ by 1. The tolerance keeps floating-point rounding from being reported as a mismatch.
    // Without a QuantityField the flag is not set.
    fVariationQuantityMismatch->SetAsBoolean(std::fabs(total - QuantityField->GetAsFloat()) >=
                                             kVariationQuantityEpsilon);
  }
}

void TBaseVariationTable::DoFieldChange(TvqField& field) {
  TTableBaseSerial::DoFieldChange(field);
  // Only a line still being inserted is refilled. An existing line in edit keeps its counts when
  // its item, warehouse or date changes.
  if (!VariationsActive() || !CountsQuantities() || State() != dsInsert) return;
  if (&field != WareHouseField && &field != ItemCodeField() && &field != CountedDateField) return;
  // The fill below only adds items, so the stock of the former item or warehouse must go first.
  // Counts already typed on the new line are lost with it.
  fVariations->Clear();
  LoadVariationInventOnHand(false);
}

// --- the collection follows the row ---

void TBaseVariationTable::InternalCancel() {
  TTableBaseSerial::InternalCancel();
  // Drops unsaved changes to the collection by reading the stored rows again; LoadVariations does
  // its own check that variations are on.
  LoadVariations();
}

void TBaseVariationTable::InternalEdit() {
  TTableBaseSerial::InternalEdit();
  if (VariationsActive()) LoadVariations();
}

void TBaseVariationTable::InternalInsert() {
  TTableBaseSerial::InternalInsert();
  // Without this a new line would start with the items of the row that was current before it.
  fVariations->Clear();
}

TVariationItem* TBaseVariationTable::AddVariation(const String& subGroup1, const String& subGroup2,
                                                  double quantity,
                                                  double quantityDeliveredOrOnHandForCounting) {
  if (!VariationsActive()) return nullptr;
  if (CountsQuantities()) {
    return fVariations->AddVariationItem(subGroup1, subGroup2, quantity, 0,
                                         quantityDeliveredOrOnHandForCounting, false);
  }
  return fVariations->AddVariationItem(subGroup1, subGroup2, quantity,
                                       quantityDeliveredOrOnHandForCounting, 0, false);
}

std::unique_ptr<TVariationCollection> TBaseVariationTable::GetVariation() const {
  if (!VariationsActive() || fVariations->Count() == 0) return nullptr;
  auto copy = std::make_unique<TVariationCollection>();
  copy->AssignVariationCollection(fVariations.get());
  copy->IsCountingVariation = fVariations->IsCountingVariation;
  copy->VarGroup = fVariations->VarGroup;
  return copy;
}

void TBaseVariationTable::SetVariation(const TVariationCollection* value) {
  if (VariationsActive()) fVariations->AssignVariationCollection(value);
}

void TBaseVariationTable::LoadVariationInventOnHand(bool justAssignInventOnHand) {
  if (!VariationsActive()) return;
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  const String itemCode = ItemCodeField() ? ItemCodeField()->GetAsString() : String();
  const String warehouse = WareHouseField ? WareHouseField->GetAsString() : String();
  const bool counting = CountsQuantities();
  std::unique_ptr<TVariationCollection> stock;
  if (counting) {
    const int32_t countDate = CountedDateField ? CountedDateField->GetAsInteger() : 0;
    stock = database.InVentOnHandVariation(itemCode, warehouse, countDate, 0);
  } else {
    const TvqField* document = RecordId() ? RecordId() : HeadId();
    stock = database.InVentOnHandVariation(itemCode, warehouse, static_cast<int32_t>(UtcTodayRec()),
                                           document ? document->GetAsInteger() : 0);
  }
  for (int32_t i = 0; i < stock->Count(); ++i) {
    const TVariationItem& item = stock->GetVariationItems(i);
    const double onHand = item.InventOnHand;
    // With 10 on hand, a new count starts at 10, so an untouched item means no difference. With
    // justAssignInventOnHand, or on a line that does not count, the quantity is 0 and only the
    // on-hand figure is carried.
    const double quantity = counting && !justAssignInventOnHand ? onHand : 0;
    fVariations->AddVariationItem(item.SubGroup1, item.SubGroup2, quantity, 0, onHand, false);
  }
}

// --- loading and writing ---

TBaseVariationTable::VariationKey TBaseVariationTable::LineVariationKey() const {
  if (RecordId()) return {fMasterVariationTableId, RecordId()->GetAsInteger(), 0};
  const TvqField* filler = FixedFiller();
  const int32_t line =
      filler && HasLineFixedNumber(*filler) ? static_cast<int32_t>(LineFixedSeqNumber(*filler)) : 0;
  return {fMasterVariationTableId, HeadId() ? HeadId()->GetAsInteger() : 0, line};
}

void TBaseVariationTable::OpenVariationTrans() {
  if (!VariationsActive()) return;
  if (!fTableINVariationTrans) {
    auto table = std::make_unique<TTableINVariationTrans>();
    table->SetDatabase(Database());
    fTableINVariationTrans = table.release();  // the database frees it should it go first
  }
  if (!fTableINVariationTrans->Active()) fTableINVariationTrans->Open();
  // Zero means no id was set. The id is the leading part of the key and keeps the rows of
  // different line tables apart, since a record number may occur in several of them.
  if (fMasterVariationTableId == 0) {
    throw Exception(u"Need MasterVariationTableId for _TBaseVariationTable");
  }
}

bool TBaseVariationTable::VariationsWritable() const {
  return VariationsActive() && !(Database() && Database()->Destroying()) && ItemUsesVariations();
}

void TBaseVariationTable::LoadVariations() {
  if (!VariationsActive() || (Database() && Database()->Destroying())) return;
  // Clearing comes before the item test, so a line whose item has no variations ends with an empty
  // collection and not with the items of the previous row.
  fVariations->Clear();
  if (!ItemUsesVariations()) return;
  OpenVariationTrans();
  const bool counting = CountsQuantities();
  const bool ownStock = TableID() == IDTABLEINTRANSACTIONS;
  // Must run before the rows are read: outside the inventory transactions table, the loop takes
  // each item's on-hand figure from the stock items placed here.
  if (counting && !ownStock) LoadVariationInventOnHand(true);
  const VariationKey key = LineVariationKey();
  TTableINVariationTrans& rows = *fTableINVariationTrans;
  const INVariationTransObject& row = *rows.Obj();
  rows.SetIndexNumber(1);
  rows.FindNearest({Variant::Integer(key.masterTableId), Variant::Integer(key.recordId),
                    Variant::Integer(key.lineId)},
                   true);
  const bool byRecordId = RecordId() != nullptr;
  for (; !rows.Eof(); rows.Next()) {
    if (row.MasterTableId()->GetAsInteger() != key.masterTableId) break;
    if (row.MasterTableRecId()->GetAsInteger() != key.recordId) break;
    const int32_t lineId = row.MasterTableLineId()->GetAsInteger();
    if (byRecordId ? lineId != 0 : (lineId < 0 || lineId != key.lineId)) break;
    const String subGroup1 = row.SubGroup1()->GetAsString();
    const String subGroup2 = row.SubGroup2()->GetAsString();
    if (counting) {
      double onHand = 0;
      if (ownStock) {
        onHand = row.InventOnHand()->GetAsFloat();
      } else if (const TVariationItem* inStock =
                     fVariations->GetVariationItem(subGroup1, subGroup2)) {
        onHand = inStock->InventOnHand;
      }
      // The counted quantity is read back as the item's quantity, because WriteVariationItem
      // stores the difference from stock in the Quantity column of a counting row.
      fVariations->AddVariationItem(subGroup1, subGroup2, row.CountedQuantity()->GetAsFloat(), 0,
                                    onHand, false);
    } else {
      fVariations->AddVariationItem(subGroup1, subGroup2, row.Quantity()->GetAsFloat(),
                                    row.QuantityDelivered()->GetAsFloat(),
                                    row.InventOnHand()->GetAsFloat(), false);
    }
  }
  fVariations->IsCountingVariation = counting;
}

void TBaseVariationTable::WriteVariationItem(const VariationKey& key, const TVariationItem& item) {
  TTableINVariationTrans& rows = *fTableINVariationTrans;
  const INVariationTransObject& row = *rows.Obj();
  rows.Insert();
  row.MasterTableId()->SetAsInteger(key.masterTableId);
  row.MasterTableRecId()->SetAsInteger(key.recordId);
  row.MasterTableLineId()->SetAsInteger(key.lineId);
  row.SubGroup1()->SetAsString(item.SubGroup1);
  row.SubGroup2()->SetAsString(item.SubGroup2);
  if (CountsQuantities()) {
    row.InventOnHand()->SetAsFloat(item.InventOnHand);
    row.CountedQuantity()->SetAsFloat(item.Quantity);
    // Stores the adjustment, not the count: 10 on hand and 7 counted gives -3, while 12 counted
    // gives 2.
    row.Quantity()->SetAsFloat(item.Quantity - item.InventOnHand);
  } else {
    row.Quantity()->SetAsFloat(item.Quantity);
    row.QuantityDelivered()->SetAsFloat(item.QuantityDelivered);
  }
  row.TransType()->SetAsInteger(static_cast<int32_t>(fVariationTransType));
  // These values are copies of the line's own fields. They stay in step because each rewrite of
  // the rows takes them afresh from the line.
  if (ItemCodeField()) row.ItemCode()->SetAsString(ItemCodeField()->GetAsString());
  if (WareHouseField) row.Warehouse()->SetAsString(WareHouseField->GetAsString());
  if (NumberOfPackagesField)
    row.NumberOfPackages()->SetAsFloat(NumberOfPackagesField->GetAsFloat());
  if (NetWeightField) row.NetWeight()->SetAsFloat(NetWeightField->GetAsFloat());
  rows.Post();
}

void TBaseVariationTable::InternalUpdateVariations(bool deleting) {
  if (!VariationsWritable()) return;
  OpenVariationTrans();
  TTableINVariationTrans& rows = *fTableINVariationTrans;
  // The variation table is kept between calls, so both settings are passed on again before its
  // rows are deleted or inserted.
  rows.SetInFixMode(fInFixMode);
  rows.SetPostedTableinvolved(BoolProp(tbpIsPostedTable));
  const VariationKey key = LineVariationKey();
  rows.SetIndexNumber(1);
  rows.SetRange({Variant::Integer(key.masterTableId), Variant::Integer(key.recordId),
                 Variant::Integer(key.lineId)});
  // There is no Next in the loop: a delete leaves the table on the following row, and stepping on
  // would skip every other one.
  for (rows.First(); !rows.Eof();) rows.Delete();
  // LoadVariations searches this same table for other lines, which a remaining range would hide
  // from it.
  rows.CancelRange();
  if (deleting) return;
  for (int32_t i = 0; i < fVariations->Count(); ++i) {
    const TVariationItem& item = fVariations->GetVariationItems(i);
    // An item is left out only when all three figures are practically zero. A count of 0 against
    // 10 on hand is still written, as an adjustment of -10.
    if (std::fabs(item.Quantity) < kVariationQuantityEpsilon &&
        std::fabs(item.InventOnHand) < kVariationQuantityEpsilon &&
        std::fabs(item.QuantityDelivered) < kVariationQuantityEpsilon) {
      continue;
    }
    WriteVariationItem(key, item);
  }
}

void TBaseVariationTable::InternalPost() {
  if (!VariationsActive() || HeadIsRefreshingDetails()) {
    TTableBaseSerial::InternalPost();
    return;
  }
  TransactionScope transaction(*Database());
  // The line is posted first, so the key is read from the line as the post left it, including any
  // number it was given on the way.
  TTableBaseSerial::InternalPost();
  InternalUpdateVariations(false);
  transaction.Commit();
}

void TBaseVariationTable::InternalDelete() {
  if (!VariationsActive()) {
    TTableBaseSerial::InternalDelete();
    return;
  }
  TransactionScope transaction(*Database());
  // The variation rows go first, while the key fields still belong to the line being deleted.
  // After the inherited delete another row may be current, and its variations would be removed
  // instead.
  InternalUpdateVariations(true);
  TTableBaseSerial::InternalDelete();
  transaction.Commit();
}

}  // namespace brennic
