// The import of the outside orders. State of one call: the four company tables (opened once,
// each line table bound to its head table), the journals made during the call, and per pass the
// orders taken over so far. Per heading: one company transaction and one outside transaction on
// one connection; the outside status update commits right after the company commit and rolls
// back with it. A failure between the two commits leaves the heading to be imported again.
#include "sqllinks/evatic_order_import.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "records/base/scope_guards.h"
#include "sqllinks/evatic_data_tables.h"
#include "sqllinks/sql_connection.h"
#include "sqllinks/text_wrap.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_journal_line.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

// Headings dated before this day belong to the outside system's history and are never read.
const TDateTime kFirstInvoiceDate = EncodeDate(2019, 1, 1);
// Only the part of the outside number after these characters is tested for "00";
// EvaticCustomerNumber cuts at the same place.
constexpr size_t kCustomerNumberLength = 10;

// A null or empty column reads as an empty text, so callers test for missing values with empty()
// alone.
String TextOf(const SqlResultSet& rows, const String& column) {
  const Variant& value = rows.FieldByName(column);
  return value.IsEmptyOrNull() ? String() : value.AsString();
}

double FloatOf(const SqlResultSet& rows, const String& column) {
  const Variant& value = rows.FieldByName(column);
  return value.IsEmptyOrNull() ? 0 : value.AsDouble();
}

// Converts the outside date to the company's packed form. A missing date gives 0, the value
// MakeSoHead also tests for when it looks for a due date not yet set.
uint32_t DateOf(const SqlResultSet& rows, const String& column) {
  const Variant& value = rows.FieldByName(column);
  return value.IsEmptyOrNull() ? 0 : DateTimeToDateRec(value.AsDouble());
}

// The field must exist in the table, since the looked-up pointer is used at once. AddTextLines
// looks up its optional field by itself for that reason.
void Set(TvqTable& table, const char16_t* field, const Variant& value) {
  table.vqFieldByName(field)->SetAsVariant(value);
}

template <class Table>
std::unique_ptr<Table> OpenedTable(TvqDefaultDatabase& db) {
  auto table = db.Factory<Table>();
  if (!table->Active()) table->Open();
  return table;
}

}  // namespace

// With "123456789000" the rest after ten characters is "00", so "1234567890" is returned.
// "12345678900" leaves only "0" and stays whole, as does a number of ten characters or fewer. The
// size test comes first so that substr is not asked for a start beyond the end.
String EvaticCustomerNumber(const String& outsideNumber) {
  if (outsideNumber.size() > kCustomerNumberLength &&
      outsideNumber.substr(kCustomerNumberLength) == u"00")
    return outsideNumber.substr(0, kCustomerNumberLength);
  return outsideNumber;
}

// The two counters are the caller's own variables, held by reference and raised as records are
// posted, so they must outlive this object. Each head table is opened before its line table is
// bound to it; from then on, inserted lines go under the head that table stands on.
EvaticOrderImport::EvaticOrderImport(TEvaticDatabase& link, int32_t& soHeadsCreated,
                                     int32_t& journalLinesCreated)
    : fLink(link),
      fDb(ThreadDatabase()),
      fSoHeadsCreated(soHeadsCreated),
      fJournalLinesCreated(journalLinesCreated) {
  fSoHeads = OpenedTable<TTableSoHead>(fDb);
  fSoLines = OpenedTable<TTableSoLine>(fDb);
  fSoLines->ActiveMaster(fSoHeads.get(), true);
  fJournalHeads = OpenedTable<TTableInJournalHead>(fDb);
  fJournalLines = OpenedTable<TTableInJournalLine>(fDb);
  fJournalLines->ActiveMaster(fJournalHeads.get(), true);
}

// The line tables let go of their heads here because the members are destroyed only after this
// body, so all four tables still exist when the bindings are undone.
EvaticOrderImport::~EvaticOrderImport() {
  fSoLines->ActiveMaster(nullptr, true);
  fJournalLines->ActiveMaster(nullptr, true);
}

// Selects the headings by their present status and imports them one at a time, each in its own
// pair of transactions. The left join keeps headings whose customer is not in the Customer table;
// their CUSTOMER_NAME is null and reads as empty.
void EvaticOrderImport::RunPass(const String& status, const String& newStatus) {
  TEXTERNAL_ORDER_HEADING_Table& headings = fLink.EXTERNAL_ORDER_HEADING_Table();
  const String& table = headings.TableName();
  const auto rows = fLink.GetDataSetByQuery(
      u"SELECT " + headings.SelectFields() + u",Customer.CUSTOMER_NAME AS CUSTOMER_NAME FROM " +
          table + u" LEFT JOIN Customer ON Customer.CUSTOMER_NO=" + table + u".CUSTOMER_NO WHERE " +
          table + u".STATUS=$1 AND (INVOICE_DATE>=$2) AND (INVOICE_DATE IS NOT NULL)",
      {Variant::Str(status), Variant::Date(kFirstInvoiceDate)});
  for (rows->First(); !rows->Eof(); rows->Next()) ImportHeading(*rows, newStatus);
  // The next pass writes another status, so orders left in the list would be marked with that one
  // as well.
  fTakenOrders.clear();
}

// Takes one heading over as a whole. Article lines go either to a sales order or to an inventory
// journal, text lines are held back until the end, and the outside status is written last. The
// document date and period set here are read by MakeSoHead, FindJournalOfPeriod, MakeJournal and
// AddJournalLine, so they must be set before any of these run.
void EvaticOrderImport::ImportHeading(const SqlResultSet& heading, const String& newStatus) {
  fTextLines.clear();
  fDocumentDate = DateOf(heading, u"INVOICE_DATE");
  fPeriodId = fDb.AccountPeriodIdForDate(fDocumentDate);
  const double orderNo = FloatOf(heading, u"ORDER_NO");
  const auto lines = fLink.GetDataSetByQuery(
      u"SELECT * FROM " + fLink.EXTERNAL_ORDER_LINE_Table().TableName() +
          u" WHERE ORDER_NO=$1 ORDER BY LINE_NO",
      {Variant::Double(orderNo)});
  // A heading whose lines are not there yet stays as it is until they come.
  if (lines->RecordCount() == 0) return;
  // Listed before MarkTakenOrders runs, so this heading is part of its own status update. A
  // heading with lines is marked even when none of them leads to a record.
  fTakenOrders.push_back(orderNo);

  const auto outside = fLink.OpenConnection();
  // The outside transaction must be open before MarkTakenOrders, or its update would take effect
  // at once and could not be undone when the company commit fails.
  outside->Execute(u"BEGIN");
  TransactionScope transaction(fDb);
  bool soHeadMade = false;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    const String article = TextOf(*lines, u"ARTICLE_NO");
    // A line without an article is plain text. It is kept for AddTextLines unless it starts with
    // "*": "Pump replaced" is kept, "*Pump replaced" is dropped.
    if (article.empty()) {
      const String description = TextOf(*lines, u"DESCRIPTION");
      if (description.rfind(u"*", 0) != 0) fTextLines.push_back(description);
    } else if (TextOf(*lines, u"INVOICEABLE") == u"1") {
      // The head is made at the first invoiceable line, so an order with only text or stock lines
      // gets no empty sales order.
      if (!soHeadMade) MakeSoHead(heading);
      soHeadMade = true;
      AddSoLine(*lines);
    } else if (fDb.ItemExists(article, false)) {
      // Nothing here positions the items table, so this read depends on the ItemExists call just
      // before it. Keep the two together and in this order.
      const int32_t itemClass = tables::InItemsTable(fDb).vqFieldByName(u"ItemClass")->GetAsInteger();
      // Lines that are not invoiceable reach the journal only for these two item classes; other
      // classes are passed over without a record.
      if (itemClass == 0 || itemClass == 4) AddJournalLine(*lines, orderNo);
    }
  }
  // Texts come after all invoiceable lines, whatever their LINE_NO. Without a sales order there is
  // no head to put them under, so they are dropped.
  if (soHeadMade) AddTextLines();
  // The update runs before the company commit, so an error from the outside server is thrown while
  // the company's records can still be rolled back.
  MarkTakenOrders(*outside, newStatus);
  fLink.CommitCompanyTransaction(transaction);
  outside->Execute(u"COMMIT");
}

// Builds and posts the head that AddSoLine and AddTextLines then write under. It has to be posted
// before the first line is inserted, because the line table is bound to the head's current record.
void EvaticOrderImport::MakeSoHead(const SqlResultSet& heading) {
  TTableSoHead& head = *fSoHeads;
  head.Insert();
  Set(head, u"Customer", Variant::Str(EvaticCustomerNumber(TextOf(heading, u"CUSTOMER_NO"))));
  Set(head, u"CName", Variant::Str(TextOf(heading, u"CUSTOMER_NAME")));
  Set(head, u"IRName", Variant::Str(TextOf(heading, u"DELIVERY_NAME")));
  Set(head, u"IRAddress1", Variant::Str(TextOf(heading, u"DELIVERY_ADDRESS1")));
  Set(head, u"IRAddress2", Variant::Str(TextOf(heading, u"DELIVERY_ADDRESS2")));
  Set(head, u"IRAddress3", Variant::Str(TextOf(heading, u"DELIVERY_ADDRESS3")));
  Set(head, u"IRZipCode", Variant::Str(TextOf(heading, u"DELIVERY_POSTALCODE")));
  Set(head, u"Reference", Variant::Str(TextOf(heading, u"CUSTOMER_REFERENCE")));
  Set(head, u"CustomerOrderNo", Variant::Str(FloatToStr(FloatOf(heading, u"ORDER_NO"))));
  const String salesPerson = TextOf(heading, u"SALESMAN_CODE");
  // A heading without a salesman goes to sales person "100".
  Set(head, u"SalesPerson", Variant::Str(salesPerson.empty() ? u"100" : salesPerson));
  Set(head, u"InvoiceDate", Variant::UInt32(fDocumentDate));
  // Read after the customer and invoice date are set: a due date the head already has by then is
  // kept, and the outside DUE_DATE only fills a 0.
  if (head.vqFieldByName(u"InvoiceDueDate")->GetAsInteger() == 0)
    Set(head, u"InvoiceDueDate", Variant::UInt32(DateOf(heading, u"DUE_DATE")));
  // Only "2" gives 1; any other type, a missing one included, gives 0.
  Set(head, u"TypeOfSalesOrder", Variant::Integer(TextOf(heading, u"INVOICE_TYPE") == u"2" ? 1 : 0));
  head.Post();
  ++fSoHeadsCreated;
}

// A stock number the company does not know falls back to the default warehouse, so the line is
// still imported.
String EvaticOrderImport::WarehouseOf(const SqlResultSet& line) {
  const String stockNo = TextOf(line, u"STOCK_NO");
  return fDb.InWarehouseExists(stockNo, false) ? stockNo : fDb.GetDefaultWareHouse();
}

// Needs the head from MakeSoHead as the current record. Prices, discount and quantity are taken as
// delivered, with 0 for a missing number.
void EvaticOrderImport::AddSoLine(const SqlResultSet& line) {
  TTableSoLine& lines = *fSoLines;
  lines.Insert();
  Set(lines, u"ItemCode", Variant::Str(TextOf(line, u"ARTICLE_NO")));
  Set(lines, u"Warehouse", Variant::Str(WarehouseOf(line)));
  Set(lines, u"ItemDescription", Variant::Str(TextOf(line, u"DESCRIPTION")));
  Set(lines, u"UnitCode", Variant::Str(TextOf(line, u"UNIT")));
  Set(lines, u"CostPrice", Variant::Double(FloatOf(line, u"COST_PRICE")));
  Set(lines, u"UnitPrice", Variant::Double(FloatOf(line, u"SALES_PRICE")));
  Set(lines, u"DiscountPercent", Variant::Double(FloatOf(line, u"DISCOUNT")));
  Set(lines, u"Quantity", Variant::Double(FloatOf(line, u"QTY_DELIVERED")));
  lines.Post();
}

// TextLineMemos turns the collected texts into memos, and each memo becomes a sales line of its
// own with zero amounts, so the order's total is not touched.
void EvaticOrderImport::AddTextLines() {
  if (fTextLines.empty()) return;
  TTableSoLine& lines = *fSoLines;
  // The line's post stores its memo text (page 101) once the text is shown on the line.
  for (const String& memo : TextLineMemos(fTextLines)) {
    lines.Insert();
    Set(lines, u"ItemCode", Variant::Str(u"Text"));
    Set(lines, u"ItemDescription", Variant::Str(u"Texti með reikningi"));
    Set(lines, u"UnitCode", Variant::Str(u""));
    for (const char16_t* zero : {u"CostPrice", u"UnitPrice", u"DiscountPercent", u"Quantity"})
      Set(lines, zero, Variant::Double(0));
    lines.Post();
    // The line is posted first and then edited to receive its memo. Where the table has no such
    // field, the line stays without one.
    if (TvqField* memoText = lines.vqFieldByName(u"MemoText", true)) {
      memoText->SetActive(true);
      lines.Edit();
      memoText->SetAsString(memo);
      lines.Post();
    }
  }
}

// Tries the current journal first, then the others made in this call. With headings of periods 5,
// 6 and 5, the third finds the first journal again instead of making another.
bool EvaticOrderImport::FindJournalOfPeriod() {
  TTableInJournalHead& heads = *fJournalHeads;
  const String period = FromUtf8(std::to_string(fPeriodId));
  const auto ofPeriod = [&] { return heads.vqFieldByName(u"AccountPeriod")->GetAsString() == period; };
  // Tested before the current record is looked at: until this call has made a journal, one that
  // the table happens to stand on must not be taken for ours.
  if (fJournalIds.empty()) return false;
  if (!heads.IsEmpty() && ofPeriod()) return true;
  // The search below passes a RecordId as the key, so the index has to be chosen first.
  heads.SetIndexNumber(0);
  for (int32_t recordId : fJournalIds)
    if (heads.Findkey({Variant::Integer(recordId)}) && ofPeriod()) return true;
  return false;
}

// Leaves the table on the new journal, which is where AddJournalLine needs it. The id is read
// after the post and remembered for later headings, those of the second pass included.
void EvaticOrderImport::MakeJournal() {
  TTableInJournalHead& heads = *fJournalHeads;
  heads.Insert();
  Set(heads, u"InventoryCode", Variant::Str(u"0"));
  Set(heads, u"Description", Variant::Str(u"Evatic"));
  Set(heads, u"AccountPeriod", Variant::Str(FromUtf8(std::to_string(fPeriodId))));
  heads.Post();
  fJournalIds.push_back(heads.vqFieldByName(u"RecordId")->GetAsInteger());
}

void EvaticOrderImport::AddJournalLine(const SqlResultSet& line, double orderNo) {
  if (!FindJournalOfPeriod()) MakeJournal();
  // Under the positioned journal, which numbers the line and counts it.
  TTableInJournalLine& lines = *fJournalLines;
  lines.Insert();
  Set(lines, u"ItemCode", Variant::Str(TextOf(line, u"ARTICLE_NO")));
  Set(lines, u"Warehouse", Variant::Str(WarehouseOf(line)));
  Set(lines, u"JournalDate", Variant::UInt32(fDocumentDate));
  Set(lines, u"Reference", Variant::Str(FloatToStr(orderNo)));
  // Delivered goods leave the stock, so the sign is turned: 3 delivered is written as -3, and a
  // return of -2 as 2.
  Set(lines, u"Qantity", Variant::Double(-FloatOf(line, u"QTY_DELIVERED")));
  Set(lines, u"TypeOfInTransaction", Variant::Integer(5));
  lines.Post();
  ++fJournalLinesCreated;
}

// Writes the new status to all orders of the pass so far, the earlier ones receiving the same
// value again. For orders 7 and 9 the status is $1 and the condition tests ORDER_NO=$2 OR
// ORDER_NO=$3, with 7 and 9 appended to the values.
void EvaticOrderImport::MarkTakenOrders(SqlConnection& outside, const String& newStatus) {
  // An empty list would leave nothing after WHERE.
  if (fTakenOrders.empty()) return;
  // Built from STATUS alone, whatever values the heading table held before.
  TEXTERNAL_ORDER_HEADING_Table& headings = fLink.EXTERNAL_ORDER_HEADING_Table();
  headings.ClearFieldValues();
  headings.SetFieldValue(u"STATUS", Variant::Str(newStatus));
  SqlStatement update = headings.UpdateStatement();
  String condition;
  for (double orderNo : fTakenOrders) {
    // The value is added before its placeholder is written, so the new size of the list is the
    // placeholder's number.
    update.values.push_back(Variant::Double(orderNo));
    condition += (condition.empty() ? u"" : u" OR ") + headings.TableName() + u".ORDER_NO=$" +
                 FromUtf8(std::to_string(update.values.size()));
  }
  outside.Execute(update.text + u" WHERE " + condition, update.values);
  // The heading table belongs to the link and is used again, so no field may stay marked for a
  // later update.
  headings.SetModifiedAllOn(false);
}

void TEvaticDatabase::CommitCompanyTransaction(TransactionScope& transaction) {
  transaction.Commit();
}

// The counters are cleared before the link is tested, so a link that is off reports 0 and 0. Both
// passes share one import object, which lets the second add lines to journals made by the first.
void TEvaticDatabase::CreateSalesOrders(int32_t& numbersOfSOHeadCreated,
                                        int32_t& numbersOfINJLineCreated) {
  numbersOfSOHeadCreated = numbersOfINJLineCreated = 0;
  if (!LinkIsOn()) return;
  EvaticOrderImport import(*this, numbersOfSOHeadCreated, numbersOfINJLineCreated);
  import.RunPass(u"F", u"E");
  import.RunPass(u"FP", u"EP");
}

}  // namespace brennic
