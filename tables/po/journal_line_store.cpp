// What storing and deleting a goods-receipt line do:
// the receipt-journal quantity of its stock row follows every open item line, a booked line
// keeps its inventory transaction in step (with the item's prices and vendor link when the
// receipt changes them), and the memo goes with the line. Every write runs in one transaction.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/item_classes.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/in/items_table.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"
#include "tables/po/purchasing_fields.h"
#include "tables/po/purchasing_keys.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the price-change origin and transaction code of a receipt, a key and the settings
// read here.
constexpr int32_t kPriceChangeOfReceipt = 3;
constexpr int32_t kTransByItemAndDate = 2;
constexpr int32_t kReceiptTransactionCode = 5;
constexpr int32_t kCtrlNoUpdateAtCost = 18003;     // "POJ-ALLOWINVENTORYUPDATECOST"
constexpr int32_t kCtrlWopPurchaseCost = 25767;    // "INWOPPURCHASECOST"
constexpr int32_t kCtrlIsbn = 158;                 // "IN-USEISBN-AS"

using po::SameCode;

}  // namespace

// The origin is the first part of the key that ties an inventory transaction to its line, so open
// and posted receipts never find each other's transactions.
int32_t TTablePOrderJournalLine::ReceiptOrigin() const {
  return IsPostedLine() ? po::kOriginPostedReceipt : po::kOriginOpenReceipt;
}

// The number is read from the record's fixed filler, not from SequenceNumber. Transactions and
// memos are keyed by this number, while the serial-number calls take HeadId and SequenceNumber, so
// the two must not be swapped.
int32_t TTablePOrderJournalLine::LineNumber() const {
  return static_cast<int32_t>(LineFixedSeqNumber(*fObj->FixedFiller()));
}

// --- post ---

// The editable items and item-vendor tables, made and opened on first need.
template <class T>
static T& OpenEditable(TvqDatabase* database, T*& table) {
  // The table is made once and kept in the caller's own pointer. The callback sets that same
  // pointer to null, after which the next call makes a new table.
  if (table == nullptr) {
    table = new T();
    table->SetBoolProp(tbpDoNotCalcFields, true);
    LinkTableVariable(table, [&table] { table = nullptr; });
  }
  return *OpenTableForDatabase(database, table, false);
}

TTableINItems& TTablePOrderJournalLine::EditableItems() { return OpenEditable(Database(), fEditItems); }
TTableInItemVendor& TTablePOrderJournalLine::EditableItemVendors() {
  return OpenEditable(Database(), fEditItemVendors);
}

// Only an edit of an open line can be refused here; inserts pass, and so do the booking run and
// callers that set AllowEditOnBookedToIntrans.
void TTablePOrderJournalLine::RefuseChangeOfBookedLine() {
  if (IsPostedLine() || State() != dsEdit || InBookingProcess || AllowEditOnBookedToIntrans) return;
  // The stored value decides, not the current one, so clearing the flag in the same edit does not
  // get round the refusal.
  if (!OldValue(*fObj->BookedToIntrans()).AsBoolean()) return;
  throw Exception(FormatCatalogMessage(u"Þessi vörumóttökulína [%s,%s] er skráð inn á lager. Ekki má breyta henni.",
                                       {fObj->POJournalFixedNumber()->GetAsString(), IntToStr(LineNumber())},
                                       3019354));
}

// Every insert, edit and delete moves the receipt-journal quantity by the line's own change.
void TTablePOrderJournalLine::MoveJournalQuantity() {
  // Posted lines no longer count in the receipt-journal quantity, so they leave it alone.
  if (IsPostedLine()) return;
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  POrderJournalHeadObject* head = HeadObj();
  // A line without a head is treated as direction 0.
  const int32_t direction = head != nullptr ? head->DebCred()->GetAsInteger() : 0;
  const bool isItem = line.LineInputType()->GetAsInteger() == po::kItemLine;
  const String item = line.InputCode()->GetAsString();
  const String warehouse = line.Warehouse()->GetAsString();
  const double quantity = line.Quantity()->GetAsFloat();
  if (State() == dsInsert) {
    if (isItem) company.UpdateWarehouse_PoJline(item, warehouse, quantity, direction);
    return;
  }
  // From here on the line is being edited, and the stored values tell what it added to the stock
  // row earlier.
  const bool wasItem = OldValue(*line.LineInputType()).AsInteger() == po::kItemLine;
  const String oldItem = OldValue(*line.InputCode()).AsString();
  const String oldWarehouse = OldValue(*line.Warehouse()).AsString();
  const double oldQuantity = OldValueFloat(*line.Quantity());
  // With the same item and warehouse only the difference is sent: a quantity going from 10 to 15
  // moves the row by 5.
  if (isItem && wasItem && SameCode(item, oldItem) && SameCode(warehouse, oldWarehouse)) {
    company.UpdateWarehouse_PoJline(item, warehouse, quantity - oldQuantity, direction);
    return;
  }
  // When the item, warehouse or line type changed, the old row gives back its whole quantity and
  // the new row takes the new one. A line of 10 in A that becomes 12 in B sends -10 to A and 12 to
  // B. A line that stops being an item line only gives back.
  if (wasItem) company.UpdateWarehouse_PoJline(oldItem, oldWarehouse, -oldQuantity, direction);
  if (isItem) company.UpdateWarehouse_PoJline(item, warehouse, quantity, direction);
}

// Spreads a changed line text to the vendor link, the item and the vendor's catalogue, but only
// where the description there is still empty, so a text already entered is never overwritten.
void TTablePOrderJournalLine::TakeTextIntoEmptyDescriptions() {
  POrderJournalLineObject& line = *fObj;
  const String text = line.Text()->GetAsString();
  if (OldValue(*line.Text()).AsString() == text) return;
  EditableItemVendors();
  fEditItemVendors->SetIndexNumber(1);
  // Without a link between this item and vendor nothing is filled, not even the item's own
  // description.
  if (!fEditItemVendors->Findkey({line.InputCode()->GetAsVariant(), line.Vendor()->GetAsVariant()})) return;
  // Each row is put in edit and posted on its own, and only after the field proved empty, so a row
  // that already has a description is not written at all.
  const auto fill = [&](TvqTable& table, const char16_t* field) {
    if (!table.vqFieldByName(field)->GetAsString().empty()) return;
    table.Edit();
    table.vqFieldByName(field)->SetAsString(text);
    table.Post();
  };
  fill(*fEditItemVendors, u"VendorItemDescription");
  EditableItems();
  fEditItems->SetIndexNumber(1);
  if (fEditItems->Findkey({line.InputCode()->GetAsVariant()})) fill(*fEditItems, u"Description");
  // The look-up leaves the vendor's catalogue on the row it found.
  TvqDefaultDatabase& company = Company();
  if (company.VendorInventoryItemExists(line.Vendor()->GetAsString(),
                                        line.InputCode()->GetAsString(), false)) {
    fill(tables::APVendorInventoryTable(company), u"ItemDescription");
  }
}

void TTablePOrderJournalLine::InternalPost() {
  POrderJournalLineObject& line = *fObj;
  // The changed flags and the memo text are read before anything is written, because the memo
  // itself is stored only after the line's record.
  const bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  const bool locationChanged = fItemLocationCode != nullptr && fItemLocationCode->Modified();
  TvqDefaultDatabase* company = CompanyOrNull();
  RunInTransaction(*Database(), [&] {
    if (State() == dsInsert) {
      // A new line keeps the number of its original receipt in the filler's ExtraNumber. This must
      // happen before the base post, which writes the record.
      TvqHeadLineFixedFillerRec filler = GetAsHeadLineFixedFiller(*line.FixedFiller());
      filler.ExtraNumber = Calc(u"OrginalPoFixedNumber")->GetAsInteger();
      SetAsHeadLineFixedFiller(*line.FixedFiller(), filler);
    }
    // This comes before the base post because it compares the current fields with the stored ones
    // to find the line's change.
    if (company != nullptr) MoveJournalQuantity();
    if (State() == dsEdit) {
      const bool wasBooked = OldValue(*line.BookedToIntrans()).AsBoolean();
      // Clearing the booked flag on an open line takes its transaction away first. BookToInventory
      // then finds none and leaves the line unbooked, unless BookToInTrans asks for a new booking.
      if (!IsPostedLine() && wasBooked && !line.BookedToIntrans()->GetAsBoolean()) RemoveTransaction();
      const bool itemChanged = !SameCode(OldValue(*line.InputCode()).AsString(), line.InputCode()->GetAsString());
      const bool isItem = line.LineInputType()->GetAsInteger() == po::kItemLine;
      // Serial numbers belong to the item they were entered for, so they go when the line gets
      // another item or stops being an item line.
      if (company != nullptr && (itemChanged || !isItem)) {
        company->DeleteInSerialNumbers(ReceiptOrigin(), line.HeadId()->GetAsInteger(),
                                       line.SequenceNumber()->GetAsInteger(), *Database());
      }
      if (company != nullptr && !IsPostedLine() && isItem && !itemChanged) TakeTextIntoEmptyDescriptions();
    }
    // BookToInventory sets BookedToIntrans on the line, so it has to run before the base post for
    // the flag to be stored with the record.
    if (company != nullptr) BookToInventory(false);
    if (locationChanged && company != nullptr) {
      company->UpdateItemLocation(line.InputCode()->GetAsString(), line.Warehouse()->GetAsString(),
                                  fItemLocationCode->GetAsString());
    }
    BaseLineTable::InternalPost();
    if (memoChanged && company != nullptr) {
      company->InsertUpdateGeMemo(TableID(), line.HeadId()->GetAsInteger(), LineNumber(),
                                  po::kLineMemoPage, memo, po::kLineMemoAction, Database());
    }
  });
  // An exception that leaves the transaction skips this line, so a failed post keeps its pending
  // recalculation.
  RecalcPriceNeeded = false;
}

// --- booking ---

void TTablePOrderJournalLine::RemoveTransaction() {
  fTrans->SetIndexNumber(inventory::kTransByOrigin);
  if (fTrans->Findkey({Variant::Integer(po::kOriginOpenReceipt),
                       fObj->POJournalFixedNumber()->GetAsVariant(),
                       Variant::Integer(LineNumber())})) {
    fTrans->Delete();
  }
  AssignValueNoChangeEvent(fObj->BookedToIntrans(), Variant::Boolean(false));
}

// Tells whether the item has a receipt dated after this one; BookToInventory then leaves the
// item's newer prices alone. The search uses fTransLookup because fTrans already stands on the row
// that WriteTransaction will edit.
bool TTablePOrderJournalLine::LaterReceiptExists() {
  POrderJournalHeadObject* head = HeadObj();
  // The date is the given booking date, else the head's received date, else today.
  uint32_t date = IntransDate;
  if (date == 0 && head != nullptr) date = head->ReceivedDate()->GetAsDate();
  if (date == 0) date = UtcTodayRec();
  // The range starts the day after: for a receipt of 10 March it begins on 11 March, so other
  // receipts of the same day do not count as later. The end key holds the item alone and thus
  // leaves the date open upwards.
  date = DateTimeToDateRec(DateRecToDateTime(date) + 1);
  const Variant item = fObj->InputCode()->GetAsVariant();
  fTransLookup->SetIndexNumber(kTransByItemAndDate);
  fTransLookup->SetRange({item, Variant::UInt32(date)}, {item});
  bool found = false;
  for (fTransLookup->First(); !fTransLookup->Eof() && !found; fTransLookup->Next()) {
    InTransObject& row = *fTransLookup->Obj();
    const int32_t code = row.TransactionCode()->GetAsInteger();
    // Only rows that add stock count, and transaction codes 1, 3 and 4 are passed over. The loop
    // stops at the first row that qualifies.
    found = row.Quantity()->GetAsFloat() > 0 && code != 1 && code != 3 && code != 4;
  }
  fTransLookup->CancelRange();
  return found;
}

// Needs fEditItems to stand on the line's item, which BookToInventory has just made sure of.
// Purchase and cost price are first turned from the line's unit into the item's own unit.
void TTablePOrderJournalLine::UpdateItemFromLine(InItemObject& item, POrderJournalHeadObject& head) {
  POrderJournalLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const double purchasePrice = MapToUnitCode(line.PurchasePrice()->GetAsFloat());
  const double costPrice = MapToUnitCode(line.CostPrice()->GetAsFloat());
  const bool withTax = head.PriceCalcInputWithTax()->GetAsBoolean();
  (void)item;
  TTableINItems& items = *fEditItems;
  InItemObject& row = *items.Obj();
  items.PriceChange.Origin = kPriceChangeOfReceipt;
  items.PriceChange.LinkId = line.POJournalFixedNumber()->GetAsInteger();
  items.Edit();
  // For lines of create type 1, when the setting is on, the cost price also serves as purchase
  // price and the factor is set to 1. Otherwise an existing factor is kept and only a zero one
  // becomes 1.
  if (line.LineCreateType()->GetAsInteger() == 1 && company.GetGeCtrlNumber(kCtrlWopPurchaseCost) != 0) {
    row.Purchasefactor()->SetAsFloat(1);
    row.PurchasePrice()->SetAsFloat(costPrice);
  } else {
    if (row.Purchasefactor()->IsZero()) row.Purchasefactor()->SetAsFloat(1);
    row.PurchasePrice()->SetAsFloat(purchasePrice);
  }
  row.CurrencyCode()->SetAsString(head.CurrencyCode()->GetAsString());
  row.Exchange()->SetAsFloat(head.Exchange()->GetAsFloat());
  row.CostPrice()->SetAsFloat(costPrice);
  // The head decides whether the three sales prices go over with or without tax; only that set is
  // written here.
  const std::pair<TvqField*, TvqField*> prices[] = {
      {withTax ? row.UnitPrice1WithTax() : row.UnitPrice1(), withTax ? line.SelectedPrice1WithTax() : line.SelectedPrice1()},
      {withTax ? row.UnitPrice2WithTax() : row.UnitPrice2(), withTax ? line.SelectedPrice2WithTax() : line.SelectedPrice2()},
      {withTax ? row.UnitPrice3WithTax() : row.UnitPrice3(), withTax ? line.SelectedPrice3WithTax() : line.SelectedPrice3()}};
  for (const auto& [to, from] : prices) to->SetAsFloat(from->GetAsFloat());
  // Supplier and publish date follow posted receipts only, and only when the setting is 1. Without
  // a received date, today is used.
  if (IsPostedLine() && company.GetGeCtrlNumber(kCtrlIsbn) == 1) {
    row.PrimarySupplier()->SetAsString(head.Vendor()->GetAsString());
    const uint32_t received = head.ReceivedDate()->GetAsDate();
    row.PublishDate()->SetAsDate(received != 0 ? received : UtcTodayRec());
  }
  items.Post();
}

// Records the latest purchase on the link between item and head vendor. No link is made when none
// exists.
void TTablePOrderJournalLine::UpdateVendorLinkFromLine(POrderJournalHeadObject& head) {
  POrderJournalLineObject& line = *fObj;
  EditableItemVendors();
  fEditItemVendors->SetIndexNumber(1);
  if (!fEditItemVendors->Findkey({line.InputCode()->GetAsVariant(), head.Vendor()->GetAsVariant()})) return;
  TvqDefaultDatabase& company = Company();
  InItemObject& item = *Initemsobj();
  const String code = line.InputCode()->GetAsString();
  const String unit = line.UnitCode()->GetAsString();
  InItemVendorObject& link = *fEditItemVendors->Obj();
  fEditItemVendors->Edit();
  // The last purchase price is kept per stock unit, while the vendor's price further down is kept
  // per purchase unit, so the two conversions have different targets.
  link.LastPurchasePrice()->SetAsFloat(company.MapItemUnitFromTo(code, unit, item.UnitCode()->GetAsString(),
                                                                 line.PurchasePrice()->GetAsFloat(), u"UnitCode"));
  link.LastPurchaseQuantity()->SetAsFloat(line.Quantity()->GetAsFloat());
  const uint32_t received = head.ReceivedDate()->GetAsDate();
  if (received != 0) {
    link.LastPurchaseDate()->SetAsDate(received);
  } else {
    link.LastPurchaseDate()->SetAsDateTime(Now());
  }
  link.LastPurchaseDiscount()->SetAsFloat(line.VendorDiscount()->GetAsFloat());
  // A line without a vendor price leaves the price on the link as it was.
  if (!line.VendorPrice()->IsZero()) {
    link.VendorItemPrice()->SetAsFloat(company.MapItemUnitFromTo(
        code, unit, item.PurchaseUnitCode()->GetAsString(), line.VendorPrice()->GetAsFloat(), u"UnitCode"));
  }
  fEditItemVendors->Post();
}

// Writes the transaction of the line, new or existing. When exists is true, fTrans must still
// stand on the row that BookToInventory found, so nothing between the two may move that table.
void TTablePOrderJournalLine::WriteTransaction(InItemObject& item, POrderJournalHeadObject& head, bool exists) {
  POrderJournalLineObject& line = *fObj;
  InTransObject& trans = *fTrans->Obj();
  if (exists) {
    fTrans->Edit();
  } else {
    fTrans->Insert();
  }
  trans.Origin()->SetAsInteger(ReceiptOrigin());
  trans.HeadId()->SetAsInteger(line.POJournalFixedNumber()->GetAsInteger());
  trans.SequenceNumber()->SetAsInteger(LineNumber());
  for (auto [to, from] : {std::pair{trans.Vendor(), line.Vendor()}, {trans.ItemCode(), line.InputCode()},
                          {trans.Text(), line.Text()}, {trans.Warehouse(), line.Warehouse()},
                          {trans.Voucher(), head.Voucher()}, {trans.Dim1(), line.Dim1()},
                          {trans.Dim2(), line.Dim2()}, {trans.Dim3(), line.Dim3()}}) {
    to->SetAsString(from->GetAsString());
  }
  // The date is set only on a new transaction; booking the line again keeps the date it first got.
  if (!exists) {
    uint32_t date = IntransDate != 0 ? IntransDate : head.ReceivedDate()->GetAsDate();
    trans.JournalDate()->SetAsDate(date != 0 ? date : UtcTodayRec());
  }
  trans.TransactionCode()->SetAsInteger(kReceiptTransactionCode);
  trans.JournalHType()->SetAsInteger(1);
  trans.CurrencyCode()->SetAsString(head.CurrencyCode()->GetAsString());
  trans.Exchange()->SetAsFloat(head.Exchange()->GetAsFloat());
  const bool inward = head.DebCred()->GetAsInteger() == 0;
  // Outward receipts turn the signs: a quantity of 4 is written as -4, and -4 as 4. The cost
  // amount takes the same sign.
  const double sign = inward ? 1 : -1;
  const double quantity = line.Quantity()->GetAsFloat();
  trans.Quantity()->SetAsFloat(sign * quantity);
  trans.TypeOfInTransaction()->SetAsInteger(SpecialTypeOfInTransaction ? 4 : inward ? 0 : 2);
  // Posted lines, and open ones while the setting is 0, are booked at the line's own cost.
  // Otherwise the item's present cost price is used, so 3 pieces at 50 give a cost amount of 150.
  const bool atLineCost = IsPostedLine() || Company().GetGeCtrlNumber(kCtrlNoUpdateAtCost) == 0;
  if (atLineCost) {
    trans.CostAmount()->SetAsFloat(line.TotalCostAmount()->GetAsFloat() * sign);
    trans.CostPrice()->SetAsFloat(MapToUnitCode(line.CostPrice()->GetAsFloat()));
  } else {
    trans.CostAmount()->SetAsFloat(item.CostPrice()->GetAsFloat() * quantity * sign);
    trans.CostPrice()->SetAsFloat(item.CostPrice()->GetAsFloat());
  }
  trans.NetWeight()->SetAsFloat(line.NetWeight()->GetAsFloat());
  // The volume uses the size of the quantity without its sign, so it stays a plain amount on
  // outward receipts too.
  trans.UnitVolume()->SetAsFloat(item.UnitVolume()->GetAsFloat() * std::abs(sign * quantity));
  trans.SalesAmount()->SetAsFloat(0);
  trans.VendorPrice()->SetAsFloat(MapToUnitCode(line.VendorPrice()->GetAsFloat()));
  trans.VendorDiscount()->SetAsFloat(line.VendorDiscount()->GetAsFloat());
  trans.PurchasePrice()->SetAsFloat(MapToUnitCode(line.PurchasePrice()->GetAsFloat()));
  trans.BatchNumber()->SetAsString(line.BatchNumber()->GetAsString());
  trans.BatchExpiryDate()->SetAsVariant(line.BatchExpiryDate()->GetAsVariant());
  trans.NumberOfPackages()->SetAsFloat(line.PUnitQuantity()->GetAsFloat());
  trans.UnitCode()->SetAsString(item.UnitCode()->GetAsString());
  trans.INPUnitCode()->SetAsString(line.UnitCode()->GetAsString());
  trans.PoBatchId()->SetAsInteger(Calc(u"OrginalPoFixedNumber")->GetAsInteger());
  trans.JobNumber()->SetAsString(line.Jobnumber()->GetAsString());
  // The line's own reference goes first; the head's is used when the line has none.
  const String reference = line.Reference()->GetAsString();
  trans.Reference()->SetAsString(reference.empty() ? head.Reference()->GetAsString() : reference);
  fTrans->SetSerialNumbers(&SerialNumbers());
  fTrans->SetVariation(&Variations());
  fTrans->Post();
  fLastPostedInTransRecordId = trans.RecordId()->GetAsInteger();
}

// Brings the inventory in line with the receipt line: deletes, skips, adds or rewrites its
// transaction, and updates item and vendor prices on the way. InternalPost calls it with false and
// InternalDelete with true. It sets fields on the line, so it must run before the line's record is
// written or deleted.
void TTablePOrderJournalLine::BookToInventory(bool remove) {
  POrderJournalLineObject& line = *fObj;
  fTrans->SetIndexNumber(inventory::kTransByOrigin);
  const bool exists = fTrans->Findkey({Variant::Integer(ReceiptOrigin()), line.POJournalFixedNumber()->GetAsVariant(),
                                       Variant::Integer(LineNumber())});
  const int32_t kind = line.LineInputType()->GetAsInteger();
  InItemObject& item = *Initemsobj();
  // Initemsobj answers a miss with an empty row, so an empty item code means that the item was not
  // found.
  if (kind == po::kItemLine && item.ItemCode()->GetAsString().empty()) {
    throw Exception(FormatCatalogMessage(u"Finn ekki vörunúmer %s", {line.InputCode()->GetAsString()}, 3040835));
  }
  // Set before any delete or post of the transaction, so that both follow the line's setting.
  fTrans->AllowNegativeInventory = AllowNegativeInventory;
  // Lines that are not items, and service items, hold no stock: a transaction left from an earlier
  // state of the line is deleted and the flag cleared.
  if (remove || kind != po::kItemLine ||
      item.ItemClass()->GetAsInteger() == inventory::kServiceItem) {
    AssignValueNoChangeEvent(line.BookedToIntrans(), Variant::Boolean(false));
    if (exists) fTrans->Delete();
    return;
  }
  // An open line that was never booked stays so until BookToInTrans is set or the flag is on.
  // Posted lines always go on to the booking.
  if (!exists && !IsPostedLine() && !BookToInTrans && !line.BookedToIntrans()->GetAsBoolean()) {
    AssignValueNoChangeEvent(line.BookedToIntrans(), Variant::Boolean(false));
    return;
  }
  AssignValueNoChangeEvent(line.BookedToIntrans(), Variant::Boolean(true));
  POrderJournalHeadObject* headObj = HeadObj();
  if (headObj == nullptr) throw Exception(u"Error _TTablePOrderJournalLine.BookToInventory: no head");
  POrderJournalHeadObject& head = *headObj;
  EditableItems();
  fEditItems->SetIndexNumber(1);
  // The look-up may still hold an item that is gone from the file; the editable table would then
  // stand on another item, whose prices the booking writes.
  if (!fEditItems->Findkey({line.InputCode()->GetAsVariant()})) {
    throw Exception(FormatCatalogMessage(u"Finn ekki vörunúmer %s", {line.InputCode()->GetAsString()}, 3040835));
  }
  // Posted receipts may always update prices. Open ones may only when the setting is 0 and the
  // head has a calculation method other than 0.
  const bool mayUpdate = IsPostedLine() || (Company().GetGeCtrlNumber(kCtrlNoUpdateAtCost) == 0 &&
                                            head.POJournalCalcMethod()->GetAsInteger() != 0);
  const int32_t direction = head.DebCred()->GetAsInteger();
  // Prices are taken only from goods coming in: any line of direction 0, or one of direction 1
  // with a negative quantity, such as -2.
  const bool rightWay = direction == 0 || (direction == 1 && line.Quantity()->GetAsFloat() < 0);
  const bool pricesGiven = !line.PurchasePrice()->IsZero() && !line.CostPrice()->IsZero();
  // The search for later receipts stands last because it reads the transaction file, and the
  // cheaper tests often settle the matter. Both prices must be given, so that a zero never
  // replaces a price on the item.
  if (mayUpdate && !DoNoUpdateItemPrice && rightWay && pricesGiven && !LaterReceiptExists()) {
    UpdateItemFromLine(item, head);
  }
  // The vendor link follows posted receipts only. Unlike the item's prices, it does not look for
  // later receipts or ask for a cost price.
  if (mayUpdate && !DoNoUpdateItemPrice && rightWay && IsPostedLine() && !line.PurchasePrice()->IsZero()) {
    UpdateVendorLinkFromLine(head);
  }
  WriteTransaction(item, head, exists);
}

// --- delete ---

void TTablePOrderJournalLine::InternalDelete() {
  POrderJournalLineObject& line = *fObj;
  // Refused before the transaction starts, so nothing has been removed when the exception is
  // thrown.
  if (!IsPostedLine() && line.BookedToIntrans()->GetAsBoolean() && !InBookingProcess && !AllowEditOnBookedToIntrans) {
    throw Exception(FormatCatalogMessage(u"Þessi vörumóttökulína [%s,%s] er skráð inn á lager. Ekki má fella hana.",
                                         {line.POJournalFixedNumber()->GetAsString(), IntToStr(LineNumber())},
                                         3019353));
  }
  TvqDefaultDatabase* company = CompanyOrNull();
  RunInTransaction(*Database(), [&] {
    if (company != nullptr) {
      company->DeleteGeMemo(TableID(), line.HeadId()->GetAsInteger(), Database(), LineNumber(),
                            po::kLineMemoPage);
    }
    if (company != nullptr && !IsPostedLine()) {
      POrderJournalHeadObject* head = HeadObj();
      const int32_t direction = head != nullptr ? head->DebCred()->GetAsInteger() : 0;
      const double quantity = line.Quantity()->GetAsFloat();
      const int32_t headId = line.HeadId()->GetAsInteger();
      const int32_t number = line.SequenceNumber()->GetAsInteger();
      // A line that brought goods in, such as 5 with direction 0 or -5 with another direction, has
      // incoming serial numbers to delete; the opposite cases have credit ones.
      if ((direction == 0 && quantity >= 0) || (direction != 0 && quantity < 0)) {
        company->DeleteInSerialNumbers(po::kOriginOpenReceipt, headId, number, *Database());
      } else {
        company->DeleteCreditInSerialNumbers(po::kOriginOpenReceipt, headId, number, *Database());
      }
    }
    // The inventory transaction is removed while the line is still the current record, since its
    // key and item are read from the line's fields.
    if (company != nullptr) BookToInventory(true);
    if (company != nullptr && !IsPostedLine() &&
        line.LineInputType()->GetAsInteger() == po::kItemLine) {
      POrderJournalHeadObject* head = HeadObj();
      // The line's full quantity goes back with its sign turned, undoing what MoveJournalQuantity
      // added over the line's life.
      company->UpdateWarehouse_PoJline(line.InputCode()->GetAsString(), line.Warehouse()->GetAsString(),
                                       -line.Quantity()->GetAsFloat(), head != nullptr ? head->DebCred()->GetAsInteger() : 0);
    }
    // The record goes last, because every step above reads its fields.
    BaseLineTable::InternalDelete();
  });
  RecalcPriceNeeded = false;
}

}  // namespace brennic
