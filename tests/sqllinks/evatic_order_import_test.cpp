// The import of outside orders into a small company with two accounting periods.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/text.h"
#include "records/base/scope_guards.h"
#include "sqllinks/evatic_link_fixture.h"
#include "sqllinks/outside_tables.h"
#include "sqllinks/sql_result_set.h"
#include "support/bare_customer.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_journal_line.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

using test::InsertRowInto;

// Sets up what an import needs on both sides: periods, items, a warehouse, customers and the
// connection row in the company, and a customer name in the outside database. The helpers write
// outside headings and lines, read their statuses back and open company tables for checking. A
// test adds its orders first, then runs CreateSalesOrders, then compares the company's rows with
// the outside statuses.
class EvaticOrderImportTest : public test::EvaticLinkTest {
 protected:
  EvaticOrderImportTest() {
    // The heading's invoice date must fall in one of these two years. A date outside both, such as
    // 2018-12-31, leaves the order where it is.
    for (const auto& [id, year] : {std::pair{u"2023", 2023}, std::pair{u"2024", 2024}})
      InsertRowInto(tables::GeAccountPeriodTable(*database),
                    {{u"PeriodId", Variant::Str(id)},
                     {u"FromDate", Variant::UInt32(PackDateRec(year, 1, 1))},
                     {u"ToDate", Variant::UInt32(PackDateRec(year, 12, 31))}});
    // The class decides whether a line that is not invoiced reaches a journal: I0 and I4 do, while
    // I1 of class 1 does not.
    for (const auto& [code, itemClass] :
         {std::pair{u"I0", 0}, std::pair{u"I4", 4}, std::pair{u"I1", 1}}) {
      AddItem({{u"ItemCode", Variant::Str(code)}, {u"ItemClass", Variant::Integer(itemClass)}});
      // The stored line's stock transaction needs the item in the line's warehouse.
      InsertRowInto(*database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY"),
                    {{u"ItemCode", Variant::Str(code)}, {u"Warehouse", Variant::Str(u"W1")}});
    }
    InsertRowInto(tables::InWarehouseTable(*database), {{u"Code", Variant::Str(u"W1")}});
    // Only this number has a name outside. The name ends up in the head's CName, while an order
    // for C9 leaves it empty.
    outside.ExecuteCommand(u"INSERT INTO CUSTOMER VALUES ('123456789000', 'Anna')");
    // The heads' customers (numbers cut to the field): a head is stored only for a known one.
    for (const char16_t* customer : {u"1234567890", u"C9"}) {
      // Both 123456789000 and 1234567890001 come down to 1234567890 when cut, so one customer
      // serves orders 82 and 83.
      test::AddBareCustomer(*database, customer);
    }
    // The link finds the outside database through this row, so it has to be there before any
    // import runs.
    AddConnectionRow();
  }

  void AddHeading(int orderNo, const char16_t* status, const char16_t* customer,
                  const char16_t* invoiceType, const char16_t* date) {
    // The date parameter is used twice, the due date being 31 days later: an invoice of 5 March is
    // due on 5 April. The two differ so that the test can tell which one the head took.
    outside.ExecuteCommand(
        u"INSERT INTO EXTERNAL_ORDER_HEADING (COMPANY, ORDER_NO, DEPT, INVOICE_NO, INVOICE_TYPE, "
        u"STATUS, CUSTOMER_NO, ORDER_TYPE, INVOICE_DATE, DUE_DATE, DELIVERY_NAME, "
        u"CUSTOMER_REFERENCE) VALUES ('001', $1, '001', 1, $2, $3, $4, 'A', $5::timestamp, "
        u"$5::timestamp + interval '31 days', 'Móttaka', 'Ref')",
        {Variant::Integer(orderNo), Variant::Str(invoiceType), Variant::Str(status),
         Variant::Str(customer), Variant::Str(date)});
  }
  // article empty: a description line.
  void AddLine(int orderNo, int lineNo, const char16_t* article, const char16_t* invoiceable,
               double quantity, const String& description = u"", const char16_t* stock = u"W1") {
    // NULLIF stores an empty article as NULL, which is how a description line looks outside.
    outside.ExecuteCommand(
        u"INSERT INTO EXTERNAL_ORDER_LINE (COMPANY, ORDER_NO, LINE_NO, ARTICLE_NO, DESCRIPTION, "
        u"UNIT, SALES_PRICE, QTY_DELIVERED, INVOICEABLE, STOCK_NO) VALUES ('001', $1, $2, "
        u"NULLIF($3, ''), $4, 'STK', 10, $5, $6, $7)",
        {Variant::Integer(orderNo), Variant::Integer(lineNo), Variant::Str(article),
         Variant::Str(description), Variant::Double(quantity), Variant::Str(invoiceable),
         Variant::Str(stock)});
  }
  std::map<int, String> Statuses() {
    std::map<int, String> statuses;
    auto rows = test::OutsideRows(outside, u"SELECT ORDER_NO, STATUS FROM EXTERNAL_ORDER_HEADING");
    for (rows->First(); !rows->Eof(); rows->Next())
      statuses[rows->FieldByName(u"order_no").AsInteger()] = rows->FieldByName(u"status").AsString();
    return statuses;
  }
  template <class Table>
  std::unique_ptr<Table> Opened() {
    auto table = database->Factory<Table>();
    // The factory's table may be open already, so it is opened only when it is not.
    if (!table->Active()) table->Open();
    return table;
  }
  static String Field(TvqTable& table, const char16_t* name) {
    return table.vqFieldByName(name)->GetAsString();
  }
};

TEST_F(EvaticOrderImportTest, ImportsHeadingsWithLinesAndMarksOnlyThose) {
  // Order 82 holds one line of each sort, so a single heading gives a sales head, a journal line
  // and lines that are dropped.
  AddHeading(82, u"F", u"123456789000", u"I", u"2024-03-05");
  // Marked invoiceable, so it becomes a sales line with its quantity unchanged.
  AddLine(82, 1, u"I0", u"1", 2);
  AddLine(82, 2, u"", u"", 0, u"Afhent á lager");
  // The leading asterisk marks an internal remark, which must not reach the memo of the sales
  // order.
  AddLine(82, 3, u"", u"", 0, u"*innri athugasemd");
  // Not invoiceable, so it goes to the journal as -3, and its unknown warehouse is replaced by the
  // default one.
  AddLine(82, 4, u"I0", u"0", 3, u"", u"NOWH");
  // An item of class 1 that is not invoiced leaves no trace, and neither does the next line, whose
  // item the company does not have.
  AddLine(82, 5, u"I1", u"0", 7);
  AddLine(82, 6, u"NOPE", u"0", 7);
  AddHeading(84, u"F", u"C9", u"I", u"2024-03-06");  // no lines yet
  // Nothing here is invoiceable, so order 83 gets journal lines but no sales head, and its text
  // line has nowhere to go. It still counts as taken.
  AddHeading(83, u"F", u"1234567890001", u"I", u"2023-06-01");
  AddLine(83, 1, u"I4", u"0", 1);
  AddLine(83, 2, u"I0", u"0", 5);
  AddLine(83, 3, u"", u"", 0, u"Texti án reiknings");
  // No period covers this date, so the order is passed over whole, even though its line is
  // invoiceable.
  AddHeading(86, u"F", u"C9", u"I", u"2018-12-31");
  AddLine(86, 1, u"I0", u"1", 1);
  // The second pair of status and type: FP has to become EP, and invoice type 2 gives a sales
  // order of type 1.
  AddHeading(90, u"FP", u"C9", u"2", u"2024-01-10");
  AddLine(90, 1, u"I0", u"1", 1);
  AddLine(90, 2, u"I4", u"0", 4);

  TEvaticDatabase link;
  // Started at -1 so that the checks fail if the import leaves either count unset.
  int32_t heads = -1, journalLines = -1;
  link.CreateSalesOrders(heads, journalLines);
  // Orders 82 and 90 have invoiceable lines and get a head each.
  EXPECT_EQ(heads, 2);
  // Two lines come from order 83, one from order 82 and one from order 90.
  EXPECT_EQ(journalLines, 4);
  // F becomes E and FP becomes EP for the orders taken. Order 84 without lines and order 86
  // without a period keep their F, so a later import can still find them.
  EXPECT_EQ(Statuses(), (std::map<int, String>{{82, u"E"}, {83, u"E"}, {84, u"F"}, {86, u"F"},
                                               {90, u"EP"}}));

  auto soHeads = Opened<TTableSoHead>();
  ASSERT_EQ(soHeads->GetRecordCount(), 2);
  std::map<String, int32_t> headIdOfOrder;
  // CustomerOrderNo holds the outside order number, which makes it the way back from a head to its
  // order.
  for (soHeads->First(); !soHeads->Eof(); soHeads->Next())
    headIdOfOrder[Field(*soHeads, u"CustomerOrderNo")] =
        soHeads->vqFieldByName(u"RecordId")->GetAsInteger();
  // Index 0 is the one by RecordId, so the ids collected above can be used as keys.
  soHeads->SetIndexNumber(0);
  ASSERT_TRUE(soHeads->Findkey({Variant::Integer(headIdOfOrder[u"82"])}));
  EXPECT_EQ(Field(*soHeads, u"Customer"), u"  1234567890");  // right-justified by the head
  EXPECT_EQ(Field(*soHeads, u"CName"), u"Anna");
  EXPECT_EQ(Field(*soHeads, u"IRName") + Field(*soHeads, u"Reference"), u"MóttakaRef");
  EXPECT_EQ(Field(*soHeads, u"SalesPerson"), u"100");
  EXPECT_EQ(soHeads->vqFieldByName(u"InvoiceDate")->GetAsInteger(), int32_t(PackDateRec(2024, 3, 5)));
  // The heading's DUE_DATE counts only while the head leaves its due date 0; the head's own
  // rule has already taken the invoice date by then.
  EXPECT_EQ(soHeads->vqFieldByName(u"InvoiceDueDate")->GetAsInteger(), int32_t(PackDateRec(2024, 3, 5)));
  EXPECT_EQ(soHeads->vqFieldByName(u"TypeOfSalesOrder")->GetAsInteger(), 0);
  ASSERT_TRUE(soHeads->Findkey({Variant::Integer(headIdOfOrder[u"90"])}));
  EXPECT_EQ(soHeads->vqFieldByName(u"TypeOfSalesOrder")->GetAsInteger(), 1);
  EXPECT_EQ(Field(*soHeads, u"CName"), u"");

  auto soLines = Opened<TTableSoLine>();
  // Entries under one head stay in the order they were added, so the entry after the item line is
  // the text line.
  std::multimap<int32_t, String> linesOfHead;
  for (soLines->First(); !soLines->Eof(); soLines->Next())
    linesOfHead.emplace(soLines->vqFieldByName(u"HeadId")->GetAsInteger(),
                        Field(*soLines, u"ItemCode") + u"|" + Field(*soLines, u"ItemDescription") +
                            u"|" + Field(*soLines, u"Warehouse") + u"|" +
                            Field(*soLines, u"Quantity"));
  EXPECT_EQ(linesOfHead.count(headIdOfOrder[u"82"]), 2u);
  // The parts are item, description, warehouse and quantity. The description is empty because the
  // outside line gave none.
  EXPECT_EQ(linesOfHead.find(headIdOfOrder[u"82"])->second, u"I0||W1|2");
  // The text line names no warehouse: a new line takes its head's.
  EXPECT_EQ(std::next(linesOfHead.find(headIdOfOrder[u"82"]))->second,
            u"Text|Texti með reikningi|BG1|0");
  // Order 90 has no description lines, so it gets no text line besides its item.
  EXPECT_EQ(linesOfHead.count(headIdOfOrder[u"90"]), 1u);
  // The text line keeps the heading's texts (not the internal one) as its memo.
  int textLines = 0;
  for (soLines->First(); !soLines->Eof(); soLines->Next()) {
    const int32_t headId = soLines->vqFieldByName(u"HeadId")->GetAsInteger();
    // Leaves just the text line of order 82, whose line identifier is part of the memo's key.
    if (headId != headIdOfOrder[u"82"] || Field(*soLines, u"ItemCode") != u"Text") continue;
    ++textLines;
    EXPECT_EQ(database->GetGeMemo(IDTABLESOLINE, headId,
                                  soLines->vqFieldByName(u"LineIdentifier")->GetAsInteger(), 101),
              u"Afhent á lager\r\n");
  }
  // Without this count the memo check would pass unnoticed if the loop found no text line at all.
  EXPECT_EQ(textLines, 1);

  // One journal per accounting period, the later heading of 2024 reusing the first one.
  auto journals = Opened<TTableInJournalHead>();
  // Orders 82 and 90 both fall in 2024 and share a journal, and order 83 has the one for 2023.
  ASSERT_EQ(journals->GetRecordCount(), 2);
  std::map<String, int32_t> journalOfPeriod;
  for (journals->First(); !journals->Eof(); journals->Next()) {
    EXPECT_EQ(Field(*journals, u"Description") + Field(*journals, u"InventoryCode"), u"Evatic0");
    // The period is unique among the journals here, so it can serve as the key for finding each
    // one again.
    journalOfPeriod[Field(*journals, u"AccountPeriod")] =
        journals->vqFieldByName(u"RecordId")->GetAsInteger();
  }
  auto journalLineRows = Opened<TTableInJournalLine>();
  std::multimap<int32_t, String> journalLinesOf;
  for (journalLineRows->First(); !journalLineRows->Eof(); journalLineRows->Next())
    journalLinesOf.emplace(journalLineRows->vqFieldByName(u"HeadId")->GetAsInteger(),
                           Field(*journalLineRows, u"ItemCode") + u"|" +
                               Field(*journalLineRows, u"Qantity") + u"|" +
                               Field(*journalLineRows, u"Reference") + u"|" +
                               Field(*journalLineRows, u"TypeOfInTransaction") + u"|" +
                               Field(*journalLineRows, u"Warehouse"));
  EXPECT_EQ(journalLinesOf.count(journalOfPeriod[u"2023"]), 2u);
  EXPECT_EQ(journalLinesOf.count(journalOfPeriod[u"2024"]), 2u);
  // The quantity is negated, because what was delivered leaves the stock: 1 delivered gives -1.
  // The third part is the outside order number.
  EXPECT_EQ(journalLinesOf.find(journalOfPeriod[u"2023"])->second, u"I4|-1|83|5|W1");
  // A warehouse the company does not have gives way to the default one.
  EXPECT_EQ(journalLinesOf.find(journalOfPeriod[u"2024"])->second,
            u"I0|-3|82|5|" + database->GetDefaultWareHouse());

  // Each journal counts the lines the import gave it, each under a number of its own, and a line
  // added later through the journal follows them.
  std::map<int32_t, std::vector<int32_t>> sequencesOf;
  for (journalLineRows->First(); !journalLineRows->Eof(); journalLineRows->Next()) {
    sequencesOf[journalLineRows->vqFieldByName(u"HeadId")->GetAsInteger()].push_back(
        journalLineRows->vqFieldByName(u"SequenceNumber")->GetAsInteger());
  }
  journals->SetIndexNumber(0);
  for (const auto& [period, journalId] : journalOfPeriod) {
    SCOPED_TRACE(ToUtf8(period));
    ASSERT_TRUE(journals->Findkey({Variant::Integer(journalId)}));
    EXPECT_EQ(journals->vqFieldByName(u"LineCounter")->GetAsInteger(), 2);
    const std::vector<int32_t>& sequences = sequencesOf[journalId];
    // A set drops duplicates, so a size of 2 means that the two lines have different numbers.
    EXPECT_EQ(std::set<int32_t>(sequences.begin(), sequences.end()).size(), 2u);
  }
  const std::vector<int32_t>& imported = sequencesOf[journalOfPeriod[u"2024"]];
  // The journal must be the current record before the lines are tied to it, since the new line
  // takes its head from there.
  ASSERT_TRUE(journals->Findkey({Variant::Integer(journalOfPeriod[u"2024"])}));
  journalLineRows->ActiveMaster(journals.get(), true);
  // This line goes in by the ordinary way and not through the import. It shows that the counter
  // the import left behind can be carried on from.
  journalLineRows->Insert();
  journalLineRows->vqFieldByName(u"ItemCode")->SetAsString(u"I0");
  journalLineRows->vqFieldByName(u"Qantity")->SetAsFloat(1);
  journalLineRows->Post();
  // Numbers handed out later must lie above the imported ones, or two lines of a journal could
  // share one.
  EXPECT_GT(journalLineRows->vqFieldByName(u"SequenceNumber")->GetAsInteger(),
            *std::max_element(imported.begin(), imported.end()));
  // Unties the lines before the journal table is moved again.
  journalLineRows->ActiveMaster(nullptr, true);
  // Found afresh so that the counter is read from the stored head, which now counts the added line
  // as well.
  ASSERT_TRUE(journals->Findkey({Variant::Integer(journalOfPeriod[u"2024"])}));
  EXPECT_EQ(journals->vqFieldByName(u"LineCounter")->GetAsInteger(), 3);
}

// Lets the whole import run and fails only at the company's commit, the point between storing the
// rows and marking the heading outside.
class FailingCommitLink : public TEvaticDatabase {
 protected:
  void CommitCompanyTransaction(TransactionScope&) override {
    throw Exception(u"commit failed");
  }
};

TEST_F(EvaticOrderImportTest, AFailedCompanyCommitLeavesTheHeadingUntaken) {
  AddHeading(82, u"F", u"123456789000", u"I", u"2024-03-05");
  // One invoiceable line and one that is not, so both a sales head and a journal line are pending
  // when the commit fails.
  AddLine(82, 1, u"I0", u"1", 2);
  AddLine(82, 2, u"I0", u"0", 2);
  FailingCommitLink link;
  int32_t heads = 0, journalLines = 0;
  EXPECT_THROW(link.CreateSalesOrders(heads, journalLines), Exception);
  // The outside status may change only once the company's rows are committed. Marked earlier, the
  // order would count as taken with nothing stored for it.
  EXPECT_EQ(Statuses(), (std::map<int, String>{{82, u"F"}}));
  // The rows written before the failure must be rolled back, or the second import would store the
  // order twice.
  EXPECT_EQ(Opened<TTableSoHead>()->GetRecordCount(), 0);
  EXPECT_EQ(Opened<TTableInJournalLine>()->GetRecordCount(), 0);

  TEvaticDatabase again;
  // The same order is taken by a fresh link with no repair in between.
  again.CreateSalesOrders(heads, journalLines);
  // One sales head and one journal line, just what an import without the failure would have given.
  EXPECT_EQ(heads + journalLines, 2);
  EXPECT_EQ(Statuses(), (std::map<int, String>{{82, u"E"}}));
}

}  // namespace
}  // namespace brennic
