// The look-up fields of a variation transaction: what the document the row belongs to says of
// it (date, item, text, warehouse, kind, origin, prices), found by the row's master table.
#include <functional>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "records/base/head_line_fillers.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/stock_tables.h"
#include "tables/in/variation_trans_table.h"
#include "tables/po/journal_line_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the origins (value list 29) and look-up kinds the documents give.
constexpr int32_t kOriginNotApplicable = 17;
// The kinds share one number range: sales lines give 1 to 6, JournalType 7 to 10, and the last
// three constants 11 to 13. Posted sales use 1, like an open head of sales type 0. A new kind
// needs a free number.
constexpr int32_t kPostedSaleType = 1, kTransactionType = 13, kPurchaseOrderType = 11,
                  kGoodsReceiptType = 12;

// The table entry and SetUseCalcFields must both use this constant, because the comparison there
// is of addresses and not of text.
constexpr const char16_t* kLookupOrigin = u"LookupOrigin";

// One calculated field as DoCreateCalcFields adds it. The caption goes to the message catalog with
// its message number, and comboKey is 0 for a field without a value list.
struct LookupField {
  const char16_t* name;
  const char16_t* caption;
  int32_t message;
  TFieldType type;
  int32_t size, comboKey;
};
constexpr LookupField kLookupFields[] = {
    {u"LookupDate", u"Dagsetning", 3021261, ftDate, 4, 0},
    {u"LookupItemCode", u"Vörunúmer", 3021262, ftString, 21, 0},
    {u"LookupDescription", u"Lýsing", 3021263, ftString, 31, 0},
    {u"LookupWarehouse", u"Birgðageymsla", 3021264, ftString, 5, 0},
    {u"LookupTransType", u"Tegund hreyfingar", 3021265, ftInteger, 4, 296},
    {kLookupOrigin, u"Uppruni", 3021266, ftInteger, 4, 29},
    {u"LookupPurchasePrice", u"Innkaupsverð", 3021267, ftFloat, 8, 0},
    {u"LookupCostPrice", u"Kostn.verð", 3021268, ftFloat, 8, 0},
    {u"LookupCostAmount", u"Kostn.upphæð", 3021269, ftFloat, 8, 0},
    {u"LookupSalesAmount", u"Söluupphæð", 3021270, ftFloat, 8, 0},
    {u"LookupInventOnHand", u"Magn á lager", 3021271, ftFloat, 8, 0},
};

// Where a document line keeps what the look-ups show; an empty name shows 0, and an empty cost
// amount is the line's quantity times its cost price.
struct LineFields {
  const char16_t *date, *item, *description, *warehouse;
  const char16_t *purchasePrice, *costPrice, *costAmount, *salesAmount, *quantity;
};
constexpr LineFields kSalesLine = {
    u"InvoiceDate", u"ItemCode", u"ItemDescription", u"Warehouse", u"",
    u"CostPrice",   u"",         u"NetAmount",       u"Quantity"};
constexpr LineFields kJournalLine = {u"JournalDate",   u"ItemCode",  u"Text", u"Warehouse",
                                     u"PurchasePrice", u"CostPrice", u"",     u"",
                                     u"Qantity"};
constexpr LineFields kTransaction = {u"JournalDate", u"ItemCode",      u"Text",
                                     u"Warehouse",   u"PurchasePrice", u"CostPrice",
                                     u"CostAmount",  u"SalesAmount",   u"Quantity"};
// This line has a cost amount of its own, so Show never reads the quantity and its name can be
// empty; the receipt line below works the same way.
constexpr LineFields kOrderLine = {u"PurchaseOrderDate", u"ItemCode", u"ItemDescription",
                                   u"Warehouse",         u"",         u"CostPrice",
                                   u"CostAmount",        u"",         u""};
constexpr LineFields kReceiptLine = {
    u"InvoiceDate", u"InputCode",       u"Text", u"Warehouse", u"PurchasePrice",
    u"CostPrice",   u"TotalCostAmount", u"",     u""};

double Value(TvqTable& table, const char16_t* name) {
  return *name == u'\0' ? 0 : table.vqFieldByName(name)->GetAsFloat();
}

// The look-up fields of the table, found by name once per calculation.
struct Lookups {
  explicit Lookups(TvqTable& table) : table(table) {}
  TvqField* Field(const char16_t* name) { return table.vqFieldByName(name, true); }
  // Fills what the line itself knows. Kind and origin are left to the caller, as they can depend
  // on the head, and stock on hand to DoOnCalcFields, which needs the item and warehouse written
  // here.
  void Show(TvqTable& line, const LineFields& fields) {
    // The date, item, description and warehouse names are used without the empty-name test in
    // Value, so each LineFields must give them.
    Field(u"LookupDate")->SetAsDate(line.vqFieldByName(fields.date)->GetAsDate());
    Field(u"LookupItemCode")->SetAsString(line.vqFieldByName(fields.item)->GetAsString());
    Field(u"LookupDescription")->SetAsString(line.vqFieldByName(fields.description)->GetAsString());
    Field(u"LookupWarehouse")->SetAsString(line.vqFieldByName(fields.warehouse)->GetAsString());
    Field(u"LookupPurchasePrice")->SetAsFloat(Value(line, fields.purchasePrice));
    Field(u"LookupCostPrice")->SetAsFloat(Value(line, fields.costPrice));
    // With no cost amount field, a sales line of 3 pieces at a cost price of 250 shows 3 * 250 =
    // 750.
    const double costAmount = *fields.costAmount != u'\0'
                                  ? Value(line, fields.costAmount)
                                  : Value(line, fields.costPrice) * Value(line, fields.quantity);
    Field(u"LookupCostAmount")->SetAsFloat(costAmount);
    Field(u"LookupSalesAmount")->SetAsFloat(Value(line, fields.salesAmount));
  }
  void Origin(int32_t origin) { Field(kLookupOrigin)->SetAsInteger(origin); }
  void Type(int32_t type) { Field(u"LookupTransType")->SetAsInteger(type); }
  TvqTable& table;
};

// Stands the lines on the head's first line whose fixed number is lineId (0 or more); the
// range on the head is gone again when it returns.
bool FindLine(TvqTable& heads, TvqTable& lines, int32_t headId, int32_t lineId,
              const std::function<void()>& show) {
  if (lineId < 0) return false;
  heads.SetIndexNumber(0);
  if (!heads.Findkey({Variant::Integer(headId)})) return false;
  lines.SetIndexNumber(0);
  lines.SetRange({Variant::Integer(headId)});
  RestoreOnExit cancel([&lines] { lines.CancelRange(); });
  // The fixed number has to be unpacked from FixedFiller for each row, so the head's lines are
  // walked one by one until one matches.
  for (lines.First(); !lines.Eof(); lines.Next()) {
    if (static_cast<int32_t>(LineFixedSeqNumber(*lines.vqFieldByName(u"FixedFiller"))) != lineId) {
      continue;
    }
    // Runs while both tables still stand on the matched head and line. Callers copy their values
    // inside it, because cancelling the range on return may move the lines.
    show();
    return true;
  }
  return false;
}

// The kind of an inventory journal line by the journal's kind.
int32_t JournalType(int32_t inventoryCode) {
  // Journal kinds 0 to 3 become 7 to 10, so 2 gives 7 + 2 = 9; another value gives 0.
  return inventoryCode >= 0 && inventoryCode <= 3 ? 7 + inventoryCode : 0;
}

// A sales line through the database's shared look-ups; the open head's sales type 0..5 gives
// the kinds 1..6.
void LookupSalesLine(TvqDatabase& database, Lookups& lookups, bool posted, int32_t headId,
                     int32_t lineId) {
  // The cast gives both branches the common type TvqTable&. The tables are shared through the
  // database, so the search below changes index and position for their other users too.
  TvqTable& heads =
      posted ? static_cast<TvqTable&>(database.RegisterLookupTable<TTableSoPostedHeadLookup>())
             : database.RegisterLookupTable<TTableSoHeadLookup>();
  TvqTable& lines =
      posted ? static_cast<TvqTable&>(database.RegisterLookupTable<TTableSoPostedLineLookup>())
             : database.RegisterLookupTable<TTableSoLineLookup>();
  FindLine(heads, lines, headId, lineId, [&] {
    lookups.Show(lines, kSalesLine);
    lookups.Origin(heads.vqFieldByName(u"Origin")->GetAsInteger());
    const int32_t salesType = heads.vqFieldByName(u"SalesType")->GetAsInteger();
    // A posted line gets the same kind whatever its sales type. For an open head, a sales type
    // outside 0 to 5 writes no kind.
    if (posted) {
      lookups.Type(kPostedSaleType);
    } else if (salesType >= 0 && salesType <= 5) {
      lookups.Type(salesType + 1);
    }
  });
}

// A goods-receipt line: the head by RecordId, then its line by the head's fixed number and lineId.
void LookupReceiptLine(TvqTable& heads, TvqTable& lines, Lookups& lookups, int32_t headId,
                       int32_t lineId) {
  constexpr int32_t kLinesByHeadNumber = 8;
  heads.SetIndexNumber(0);
  if (!heads.Findkey({Variant::Integer(headId)})) return;
  lines.SetIndexNumber(kLinesByHeadNumber);
  // The key takes the head's fixed number, not its record id, which is why the head must be found
  // first. One Findkey on both parts replaces the walk in FindLine, so there is no range to
  // cancel.
  if (lines.Findkey({heads.vqFieldByName(u"POJournalFixedNumber")->GetAsVariant(),
                     Variant::Integer(lineId)})) {
    lookups.Show(lines, kReceiptLine);
  }
}

}  // namespace

void TTableINVariationTrans::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  for (const LookupField& f : kLookupFields) {
    AddLookupField(f.name, FormatCatalogMessage(f.caption, {}, f.message), f.type, f.size, nullptr,
                   false, f.comboKey, 0);
  }
}

void TTableINVariationTrans::SetUseCalcFields(bool value) {
  fUseCalcFields = value;
  for (const LookupField& f : kLookupFields) {
    // LookupOrigin is not switched here for either value. A field that does not exist yet is
    // passed over, but the flag is kept for DoOnCalcFields.
    if (f.name == kLookupOrigin) continue;
    if (auto* field = dynamic_cast<TvqField*>(FindField(f.name))) field->SetActive(value);
  }
}

TvqTable& TTableINVariationTrans::DocumentTable(int32_t tableId) {
  // A reference to the slot, so the table opened into it is found again under the same id. The
  // result refers to the table and not the slot, so two can be held at once, as for journal heads
  // and lines.
  TvqTable*& table = fDocuments[tableId];
  OpenTableById(Database(), table, tableId, u"COMPANY", true);
  return *table;
}

void TTableINVariationTrans::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  if (!fUseCalcFields || Database() == nullptr) return;
  // Comes first, because the item and warehouse read next are the ones it writes. If either is
  // empty there is no stock row to look for, and stock on hand is not written.
  LookupDocument();
  Lookups lookups(*this);
  const String item = lookups.Field(u"LookupItemCode")->GetAsString();
  const String warehouse = lookups.Field(u"LookupWarehouse")->GetAsString();
  if (item.empty() || warehouse.empty()) return;
  const int32_t stockRow = StockRowOf(item, warehouse);
  // Set up before the search, so a range put on the variation stock by FindVariationRow is
  // cancelled whether or not a row is found.
  RestoreOnExit cancel([this] { VariationStock().CancelRange(); });
  if (FindVariationRow(stockRow)) {
    const double onHand = VariationStock().Obj()->Quantity()->GetAsFloat();
    lookups.Field(u"LookupInventOnHand")->SetAsFloat(onHand);
  }
}

void TTableINVariationTrans::LookupDocument() {
  Lookups lookups(*this);
  // The origin for a master table without a case below; cases that know a better one overwrite it.
  lookups.Origin(kOriginNotApplicable);
  const int32_t recordId = fObj->MasterTableRecId()->GetAsInteger();
  const int32_t lineId = fObj->MasterTableLineId()->GetAsInteger();
  const int32_t master = fObj->MasterTableId()->GetAsInteger();
  switch (master) {
    case IDTABLESOHEAD:
    case IDTABLESOPOSTEDHEAD:
      LookupSalesLine(*Database(), lookups, master == IDTABLESOPOSTEDHEAD, recordId, lineId);
      break;
    case IDTABLEINJOURNALHEAD:
    case IDTABLEINPOSTEDJOURNALHEAD: {
      const bool posted = master == IDTABLEINPOSTEDJOURNALHEAD;
      lookups.Origin(5);
      TvqTable& heads = DocumentTable(posted ? IDTABLEINPOSTEDJOURNALHEAD : IDTABLEINJOURNALHEAD);
      TvqTable& lines = DocumentTable(posted ? IDTABLEINPOSTEDJOURNALLINE : IDTABLEINJOURNALLINE);
      // The kind is written inside the callback, so a journal line that is not found has origin 5
      // but gets no kind.
      FindLine(heads, lines, recordId, lineId, [&] {
        lookups.Show(lines, kJournalLine);
        lookups.Type(JournalType(heads.vqFieldByName(u"InventoryCode")->GetAsInteger()));
      });
      break;
    }
    case IDTABLEINTRANSACTIONS: {
      // Written before the search, so the kind is set even when the transaction is not found. The
      // transaction row is itself the document, so lineId is not used.
      lookups.Type(kTransactionType);
      auto& transactions = Database()->RegisterLookupTable<TTableINTransLookup>();
      transactions.SetIndexNumber(0);
      if (transactions.Findkey({Variant::Integer(recordId)})) {
        lookups.Show(transactions, kTransaction);
        lookups.Origin(transactions.vqFieldByName(u"Origin")->GetAsInteger());
      }
      break;
    }
    case IDTABLEPOHEAD:
      lookups.Origin(kOriginNotApplicable);
      lookups.Type(kPurchaseOrderType);
      FindLine(DocumentTable(IDTABLEPOHEAD), DocumentTable(IDTABLEPOLINE), recordId, lineId,
               [&] { lookups.Show(DocumentTable(IDTABLEPOLINE), kOrderLine); });
      break;
    case IDTABLEPOJHEAD:
    case IDTABLEPOPOSTEDJHEAD: {
      const bool posted = master == IDTABLEPOPOSTEDJHEAD;
      // The origin tells a posted receipt (27) from an open one (26), while the kind is the same
      // for both.
      lookups.Origin(posted ? 27 : 26);
      lookups.Type(kGoodsReceiptType);
      // Through the line's own look-up class: index 8 takes its second part from inside the
      // fixed filler, which a table of the bare file does not.
      TvqTable& lines =
          posted ? static_cast<TvqTable&>(
                       Database()->RegisterLookupTable<TTablePPostedOrderJournalLineLookup>())
                 : Database()->RegisterLookupTable<TTablePOrderJournalLineLookup>();
      LookupReceiptLine(DocumentTable(posted ? IDTABLEPOPOSTEDJHEAD : IDTABLEPOJHEAD), lines,
                        lookups, recordId, lineId);
      break;
    }
    default:
      break;
  }
}

}  // namespace brennic
