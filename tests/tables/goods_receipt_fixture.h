// A company with the files of goods receipts: heads and lines (open and posted), their cost
// invoices, cost types, vendors, purchase persons, currencies and the stock rows the lines'
// warehouse counters live in. The receipt head is opened through its class with the open line
// table attached; rows of other tables go in through the plain tables.
#pragma once

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/ap_records.h"
#include "support/row_insert.h"
#include "tables/planned_tables_fixture.h"
#include "tables/po/cost_invoice_tables.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"

namespace brennic::test {

// PERSISTENT: company settings of the receipt's price calculation.
inline constexpr int32_t kCtrlSelection1 = 17158;
inline constexpr int32_t kCtrlTolerance1 = 17159;
inline constexpr int32_t kCtrlBasis = 17990;

class GoodsReceiptTest : public PlannedTablesTest {
 protected:
  // PERSISTENT: LineInputType of item and cost lines.
  static constexpr int32_t kItemLine = 0;
  static constexpr int32_t kCostLine = 1;
  // PERSISTENT: the origin of the item price log rows a calculated receipt writes.
  static constexpr int32_t kReceiptPriceOrigin = 3;

  GoodsReceiptTest()
      : PlannedTablesTest(
            {u"GECTRLN",  u"GECTRLS",  u"GECTRLU",  u"POJHEAD",  u"PPOJHEAD", u"POJLINE",
             u"PPOJLINE", u"POJLAPI",  u"POPJLAPL", u"POJTYPES", u"APVEND",   u"GEPPERSN",
             u"GELINKS",  u"SOHMISC",  u"GEMEMO",   u"GEFILELI", u"CURHEADS", u"CURLINES",
             u"INITEMS",  u"INITMWH",  u"INWHOUSE", u"APIHEAD",  u"APPIHEAD", u"GENUMBER",
             u"USERS",    u"GEDEFREC", u"GEUBLHE",  u"GLACCNTS", u"GEPERIOD", u"GEDIM1",
             u"GEDIM2",   u"GEEMPL",   u"USERCOMP", u"ARPTERM",  u"INGROUPS", u"INCPWH",
             u"GETAX",    u"GETAXOLD", u"DOFUNDS",  u"INTRANS",  u"INITMVND", u"INPRTRAN",
             u"INBARCOD", u"INSERIAL", u"INSERLTR", u"INVATRAN", u"INVAITWH", u"INTOTALS",
             u"APVENDIN", u"INPLCODE", u"INBATCH",  u"PJJOB",    u"PJPHASES", u"PJTASKS",
             u"PJJOBPHA", u"GEREQUES", u"INSLCODE", u"GETAXCOD", u"INUCLINK", u"GEIMLINK",
             u"INCUPRIC", u"POHEAD",   u"POPHEAD"}) {}

  int32_t AddRow(int32_t tableId, FieldValues values) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    return InsertRowInto(*table, values);
  }

  // The head table with the line table attached once a head is current.
  void OpenReceipts() {
    heads = Open<TTablePOrderJournalHead>();
    lines = Open<TTablePOrderJournalLine>();
  }
  // A stored head with the values; it stays current with its lines attached.
  int32_t NewHead(FieldValues values) {
    if (!heads) OpenReceipts();
    const int32_t id = InsertRowInto(*heads, values);
    heads->ActiveDetail(lines.get());
    return id;
  }
  void Line(int32_t kind, const String& code, const String& warehouse, double quantity,
            double amountInput, FieldValues more = {}) {
    // An item line counts its quantity in its item's stock row: both must be there.
    if (kind == kItemLine) EnsureStockRow(code, warehouse);
    // The values as they stand: the line's entry rules would work them out anew.
    lines->Insert();
    SetRaw(*lines, u"LineInputType", Variant::Integer(kind));
    SetRaw(*lines, u"InputCode", Variant::Str(code));
    SetRaw(*lines, u"Warehouse", Variant::Str(warehouse));
    SetRaw(*lines, u"Quantity", Variant::Double(quantity));
    SetRaw(*lines, u"TotalAmountInput", Variant::Double(amountInput));
    for (const auto& [field, value] : more) SetRaw(*lines, field, value);
    lines->Post();
  }
  // A stock row of the item in the warehouse (the item row beside it).
  void StockRow(const String& item, const String& warehouse) {
    AddRow(IDTABLEINITEMWAREHOUSE,
           {{u"ItemCode", Variant::Str(item)}, {u"Warehouse", Variant::Str(warehouse)}});
  }
  void EnsureStockRow(const String& item, const String& warehouse) {
    if (!RowExists(IDTABLEINITEMS, {{u"ItemCode", item}})) {
      AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(item)}});
    }
    if (!RowExists(IDTABLEINWAREHOUSE, {{u"Code", warehouse}})) {
      AddRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(warehouse)}});
    }
    if (!RowExists(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", item}, {u"Warehouse", warehouse}})) {
      StockRow(item, warehouse);
    }
  }
  bool RowExists(int32_t tableId, std::initializer_list<std::pair<const char16_t*, String>> values) {
    std::unique_ptr<TvqTable> rows = database->Factory(tableId, u"COMPANY");
    for (rows->First(); !rows->Eof(); rows->Next()) {
      bool all = true;
      for (const auto& [field, value] : values) all = all && rows->vqFieldByName(field)->GetAsString() == value;
      if (all) return true;
    }
    return false;
  }
  double InJournals(const String& item, const String& warehouse) {
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (rows->vqFieldByName(u"ItemCode")->GetAsString() == item &&
          rows->vqFieldByName(u"Warehouse")->GetAsString() == warehouse) {
        return rows->vqFieldByName(u"QuantityInPoJournals")->GetAsFloat();
      }
    }
    return -99999;
  }

  static void Set(TvqTable& table, const char16_t* field, const Variant& value) {
    table.vqFieldByName(field)->SetAsVariant(value);
  }
  static void SetRaw(TvqTable& table, const char16_t* field, const Variant& value) {
    table.AssignValueNoChangeEvent(table.vqFieldByName(field), value);
  }
  double HeadFloat(const char16_t* field) { return heads->vqFieldByName(field, true)->GetAsFloat(); }
  // The head's field set in an edit of its own, stored.
  void EditHead(FieldValues values) {
    heads->Edit();
    for (const auto& [field, value] : values) Set(*heads, field, value);
    heads->Post();
  }

  std::unique_ptr<TTablePOrderJournalHead> heads;
  std::unique_ptr<TTablePOrderJournalLine> lines;
};

}  // namespace brennic::test
