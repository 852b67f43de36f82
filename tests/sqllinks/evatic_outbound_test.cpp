// The link's outbound rows, the comparisons with the outside lists and the test order, over a
// small company and the test server.
#include <gtest/gtest.h>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/thread_databases.h"
#include "sqllinks/evatic_data_tables.h"
#include "sqllinks/evatic_link_fixture.h"
#include "sqllinks/outside_tables.h"
#include "sqllinks/sql_result_set.h"
#include "tables/ar/customer_table.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

using test::InsertRowInto;
using test::OutsideRowCount;
using test::OutsideRows;

// The tables counted after a switched-off link has run. The outside lists CUSTOMER and ARTICLE are
// left out, since only the comparison test puts rows in them.
const char16_t* const kOutsideTables[] = {u"EXTERNAL_CUSTOMER", u"EXTERNAL_ADDRESS",
                                          u"EXTERNAL_ARTICLE", u"EXTERNAL_STOCK_QTY",
                                          u"EXTERNAL_ORDER_HEADING", u"EXTERNAL_ORDER_LINE"};

// Adds to the link fixture two open company tables and look-ups that hand a test the row object
// the link's insert and update calls take. The rows themselves must have been added first, through
// AddCustomer and AddItem.
class EvaticOutbound : public test::EvaticLinkTest {
 protected:
  EvaticOutbound() {
    customers = database->Factory<TTableARCustomer>();
    if (!customers->Active()) customers->Open();
    items = database->Factory<TTableINItems>();
    if (!items->Active()) items->Open();
  }
  // Finds the customer by its exact number, leading spaces included, along index 1, which has to
  // be chosen before Findkey. A miss marks the test as failed but does not stop it, so the
  // reference is only meaningful when the row exists.
  ARCustomerObject& Customer(const String& number) {
    customers->SetIndexNumber(1);
    EXPECT_TRUE(customers->Findkey({Variant::Str(number)}));
    return *customers->Obj();
  }
  InItemObject& Item(const String& code) {
    items->SetIndexNumber(1);
    EXPECT_TRUE(items->Findkey({Variant::Str(code)}));
    return *items->Obj();
  }
  std::unique_ptr<SqlResultSet> Rows(const String& query) { return OutsideRows(outside, query); }

  // As members of the derived class these are destroyed before the base fixture's members, so the
  // tables are gone before the database whose factory made them.
  std::unique_ptr<TTableARCustomer> customers;
  std::unique_ptr<TTableINItems> items;
};

// Shows a missing value as "<null>", so that joined texts such as "0<null><null>" still tell an
// unset column from one with a value.
String Text(const SqlResultSet& rows, const String& column) {
  const Variant& value = rows.FieldByName(column);
  return value.IsEmptyOrNull() ? u"<null>" : value.AsString();
}

// Calls the link's operations twice, first with no connection row and then with a disabled one,
// and expects the outside tables to stay as they were seeded. The customer, the item and the order
// exist, so an operation that did run would have something to work on.
TEST_F(EvaticOutbound, NoRowOrADisabledRowMakesEveryOperationANoOp) {
  AddCustomer({{u"Number", Variant::Str(u"C1")}, {u"Name", Variant::Str(u"Anna")}});
  AddItem({{u"ItemCode", Variant::Str(u"A1")}});
  // One order heading and its line, in status F. They give CreateSalesOrders an order to pick up,
  // and the status is read again at the end of each pass to show that it was left alone.
  outside.ExecuteCommand(u"INSERT INTO EXTERNAL_ORDER_HEADING (COMPANY, ORDER_NO, DEPT, "
                         u"INVOICE_NO, INVOICE_TYPE, STATUS, CUSTOMER_NO, ORDER_TYPE, INVOICE_DATE) "
                         u"VALUES ('001', 5, '001', 1, 'I', 'F', 'C1', 'A', '2024-02-01')");
  outside.ExecuteCommand(u"INSERT INTO EXTERNAL_ORDER_LINE (COMPANY, ORDER_NO, LINE_NO, "
                         u"ARTICLE_NO, INVOICEABLE, QTY_DELIVERED) VALUES ('001', 5, 1, 'A1', '1', 2)");
  // The order of the passes matters: the row added in the second pass is not taken away again, so
  // the case without a row has to come first.
  for (const bool withDisabledRow : {false, true}) {
    SCOPED_TRACE(withDisabledRow ? "disabled row" : "no row");
    if (withDisabledRow) AddConnectionRow(true);
    // Built anew in each pass, after the connection row is in place, so each link starts out with
    // the state under test.
    TEvaticDatabase link;
    link.InsertCustomer(Customer(u"C1"));
    link.UpdateCustomer(Customer(u"C1"));
    link.DeleteCustomer(u"C1");
    link.InsertArticle(Item(u"A1"));
    link.UpdateArticle(Item(u"A1"));
    link.DeleteArticle(u"A1");
    link.UpdateItemWarehouseQuantity(u"A1", u"W1", 3);
    link.InsertTestExternalOrderHead();
    // Starting at -1 shows that the calls set their outputs even when they do nothing: untouched,
    // the two counts here would add up to -2 and the three below to -3.
    int32_t heads = -1, lines = -1, count = -1, inserts = -1, updates = -1;
    link.CreateSalesOrders(heads, lines);
    EXPECT_EQ(heads + lines, 0);
    EXPECT_EQ(link.CheckCreatevqCustomers(true, count, inserts, updates), nullptr);
    EXPECT_EQ(count + inserts + updates, 0);
    // The customer comparison has just set these to 0, so they go back to -1 to make the item
    // comparison prove the same.
    count = inserts = updates = -1;
    EXPECT_EQ(link.CheckCreatevqItems(true, count, inserts, updates), nullptr);
    EXPECT_EQ(count + inserts + updates, 0);
    // The heading and line tables must still hold just the seeded row, so
    // InsertTestExternalOrderHead added nothing either; the other four must be empty.
    for (const char16_t* table : kOutsideTables)
      EXPECT_EQ(OutsideRowCount(outside, table), table == String(u"EXTERNAL_ORDER_HEADING") ||
                                                         table == String(u"EXTERNAL_ORDER_LINE")
                                                     ? 1
                                                     : 0)
          << ToUtf8(table);
    EXPECT_EQ(Text(*Rows(u"SELECT STATUS FROM EXTERNAL_ORDER_HEADING"), u"status"), u"F");
  }
}

// Runs insert, delete and update through one link object, in that order, so that values left over
// from an earlier call would show up in a later row. The delete row must have no name or e-mail,
// and the update row no sales person, although the insert before them wrote these.
TEST_F(EvaticOutbound, CustomerRowsCarryOnlyTheirOwnValues) {
  // The link is built without being handed a database, so this makes sure the thread's database is
  // the fixture's own, where the rows below are added.
  ASSERT_EQ(&ThreadDatabase(), database.get());
  // The customer holds only the codes S1 and 101; these two rows supply the names that go with
  // them, so S1 is expected to come out as Sigga.
  InsertRowInto(tables::GeSalesPersonTable(*database),
                {{u"Number", Variant::Str(u"S1")}, {u"NameOnSalesOrders", Variant::Str(u"Sigga")}});
  InsertRowInto(tables::PostCodesTable(*database),
                {{u"PostCode", Variant::Str(u"101")}, {u"City", Variant::Str(u"Reykjavík")}});
  // The number has two leading spaces, and the outside rows are expected to carry it without them,
  // as "123". The apostrophe in the name must arrive single, not doubled.
  AddCustomer({{u"Number", Variant::Str(u"  123")}, {u"Name", Variant::Str(u"Jón O'Brien")},
               {u"Email", Variant::Str(u"jon@example.is")}, {u"Blocked", Variant::Boolean(true)},
               {u"SalesPerson", Variant::Str(u"S1")}, {u"ZipCode", Variant::Str(u"101")},
               {u"Address1", Variant::Str(u"Gata 1")}, {u"Phone", Variant::Str(u"5551234")}});
  AddConnectionRow();
  TEvaticDatabase link;
  link.InsertCustomer(Customer(u"  123"));
  link.DeleteCustomer(u"  123");
  link.UpdateCustomer(Customer(u"  123"));

  auto rows = Rows(u"SELECT * FROM EXTERNAL_CUSTOMER");
  ASSERT_EQ(rows->RecordCount(), 3);
  // One expected outside row: the status used to find it, then its values in the same order as the
  // columns array below. Both arrays have nine entries, and a new column has to be added to both
  // at the same place.
  struct Expected {
    const char16_t* status;
    const char16_t* columns[9];  // external status, status, number, organization, name, e-mail,
                                 // sales person, its name, open for invoice
  };
  const Expected expected[] = {
      {u"OA_Insert", {u"OA_Insert", u"C", u"123", u"123", u"Jón O'Brien", u"jon@example.is", u"S1", u"Sigga", u"0"}},
      {u"OA_Delete", {u"OA_Delete", u"0", u"123", u"123", u"<null>", u"<null>", u"<null>", u"<null>", u"<null>"}},
      {u"OA_Update", {u"OA_Update", u"C", u"123", u"123", u"Jón O'Brien", u"jon@example.is", u"<null>", u"<null>", u"0"}},
  };
  const char16_t* const columns[] = {u"external_status", u"status", u"customer_no",
                                     u"organization_no", u"customer_name", u"e_mail",
                                     u"salesman_code", u"salesman_name", u"open_for_invoice"};
  for (const Expected& row : expected) {
    SCOPED_TRACE(ToUtf8(row.status));
    // The rows are found by status because the query gives them no order. The last argument,
    // false, asks for a match in exact case.
    ASSERT_TRUE(rows->Locate(u"external_status", Variant::Str(row.status), false));
    for (size_t i = 0; i < std::size(columns); ++i)
      EXPECT_EQ(Text(*rows, columns[i]), row.columns[i]) << ToUtf8(columns[i]);
    EXPECT_EQ(Text(*rows, u"company") + Text(*rows, u"dept"), u"001001");
  }

  // The three calls leave two address rows, both marked OA_Insert. They differ in their invoice,
  // delivery and visit flags, so sorting on INVOICE with nulls last puts the flagged row first and
  // lets the loop below expect them in a fixed order.
  rows = Rows(u"SELECT * FROM EXTERNAL_ADDRESS ORDER BY INVOICE NULLS LAST");
  ASSERT_EQ(rows->RecordCount(), 2);
  // The three flags joined: "111" for the first row, all unset for the second. The other columns
  // checked are the same in both rows.
  for (const char16_t* uses : {u"111", u"<null><null><null>"}) {
    EXPECT_EQ(Text(*rows, u"external_status"), u"OA_Insert");
    EXPECT_EQ(Text(*rows, u"row_no"), u"0");
    EXPECT_EQ(Text(*rows, u"customer_no"), u"123");
    EXPECT_EQ(Text(*rows, u"postal_code"), u"101");
    // Compared with the database's own look-up, not a fixed text, so the test follows whatever
    // form PostCodeName gives the place name.
    EXPECT_EQ(Text(*rows, u"post_location"), database->PostCodeName(u"101"));
    EXPECT_EQ(Text(*rows, u"area_description"), database->PostCodeName(u"101"));
    EXPECT_EQ(Text(*rows, u"address_code") + Text(*rows, u"address_name"), u"MJón O'Brien");
    EXPECT_EQ(Text(*rows, u"address_1") + Text(*rows, u"phone_no"), u"Gata 15551234");
    EXPECT_EQ(Text(*rows, u"invoice") + Text(*rows, u"delivery") + Text(*rows, u"visit"), uses);
    EXPECT_EQ(Text(*rows, u"letter"), u"<null>");
    // Moves the result set on in step with the loop over the expected flags.
    rows->Next();
  }
}

// Checks an insert followed by a delete through one link: the delete row must have no description,
// unit or cost price, though the insert just wrote them. An inactive item still gets article
// status 0.
TEST_F(EvaticOutbound, ArticleAndStockRows) {
  // The cost price has three decimals on purpose: a value cut to two would arrive as 1234567.89
  // and fail the exact comparison below.
  AddItem({{u"ItemCode", Variant::Str(u"A1")}, {u"Description", Variant::Str(u"Skrúfa")},
           {u"UnitPrice1", Variant::Double(10.5)}, {u"UnitPrice2", Variant::Double(9)},
           {u"UnitPrice3", Variant::Double(8)}, {u"CostPrice", Variant::Double(1234567.891)},
           {u"UnitCode", Variant::Str(u"STK")}, {u"Inactive", Variant::Boolean(true)}});
  AddConnectionRow();
  TEvaticDatabase link;
  link.InsertArticle(Item(u"A1"));
  // Unlike a customer number, an article number keeps its leading spaces; the delete row is
  // expected to hold "  A1" as given.
  link.DeleteArticle(u"  A1");
  link.UpdateItemWarehouseQuantity(u"A1", u"W1", 12.25);

  auto rows = Rows(u"SELECT * FROM EXTERNAL_ARTICLE");
  ASSERT_EQ(rows->RecordCount(), 2);
  ASSERT_TRUE(rows->Locate(u"external_status", Variant::Str(u"OA_Insert"), false));
  // The one description fills both the search name and the description. The bars keep neighbouring
  // values apart, so a shifted value cannot pass unnoticed.
  EXPECT_EQ(Text(*rows, u"article_no") + u"|" + Text(*rows, u"article_status") + u"|" +
                Text(*rows, u"article_searchname") + u"|" + Text(*rows, u"article_description") +
                u"|" + Text(*rows, u"unit"),
            u"A1|0|Skrúfa|Skrúfa|STK");
  EXPECT_EQ(rows->FieldByName(u"sales_price_1").AsDouble(), 10.5);
  EXPECT_EQ(rows->FieldByName(u"sales_price_3").AsDouble(), 8);
  EXPECT_EQ(rows->FieldByName(u"cost_price").AsDouble(), 1234567.891);
  ASSERT_TRUE(rows->Locate(u"external_status", Variant::Str(u"OA_Delete"), false));
  EXPECT_EQ(Text(*rows, u"article_no"), u"  A1");
  EXPECT_EQ(Text(*rows, u"article_status") + Text(*rows, u"article_description") +
                Text(*rows, u"unit"),
            u"0<null><null>");
  EXPECT_TRUE(rows->FieldByName(u"cost_price").IsEmptyOrNull());

  rows = Rows(u"SELECT * FROM EXTERNAL_STOCK_QTY");
  ASSERT_EQ(rows->RecordCount(), 1);
  EXPECT_EQ(Text(*rows, u"article_no") + Text(*rows, u"stock_no"), u"A1W1");
  EXPECT_EQ(rows->FieldByName(u"qty").AsDouble(), 12.25);
}

// Covers how the comparisons match our numbers against the outside lists, what they count, and
// that only a refresh writes rows.
TEST_F(EvaticOutbound, ComparisonsCountFoundAndMissingAndInsertTheMissing) {
  // C1 matches c1 despite the case, C2 matches C200 through a second look-up with "00" added, and
  // C3 matches nothing.
  outside.ExecuteCommand(u"INSERT INTO CUSTOMER VALUES ('c1', 'Anna'), ('C200', 'Bjarni')");
  // A1 matches a1. B200 is there to show that B2 is not looked up again as B200, so B2 counts as
  // missing.
  outside.ExecuteCommand(u"INSERT INTO ARTICLE VALUES ('a1', 'Skrúfa'), ('B200', 'Bolti')");
  for (const char16_t* number : {u"C1", u"C2", u"C3"}) AddCustomer({{u"Number", Variant::Str(number)}});
  for (const char16_t* code : {u"A1", u"B2"}) AddItem({{u"ItemCode", Variant::Str(code)}});
  AddConnectionRow();
  TEvaticDatabase link;
  // The counting pass comes first and the outside rows are read after both passes. Had it inserted
  // too, C3 and B2 would each be there twice.
  for (const bool doRefresh : {false, true}) {
    SCOPED_TRACE(doRefresh ? "refresh" : "count only");
    int32_t count = 0, inserts = 0, updates = 0;
    auto source = link.CheckCreatevqCustomers(doRefresh, count, inserts, updates);
    ASSERT_NE(source, nullptr);
    // The data source returned holds the outside list, here its two rows, and stands on the first
    // of them.
    EXPECT_EQ(source->DataSet->RecordCount(), 2);
    EXPECT_EQ(Text(*source->DataSet, u"customer_no"), u"c1");
    // Three customers compared, one missing (C3), two found (C1 and C2). The item call below
    // reuses the same variables and expects 2, 1, 1, so the counts are set anew and not added up.
    EXPECT_EQ(std::vector<int32_t>({count, inserts, updates}), std::vector<int32_t>({3, 1, 2}));
    source = link.CheckCreatevqItems(doRefresh, count, inserts, updates);
    ASSERT_NE(source, nullptr);
    // Items get no second look-up with "00".
    EXPECT_EQ(std::vector<int32_t>({count, inserts, updates}), std::vector<int32_t>({2, 1, 1}));
  }
  // Found customers are counted as updates but get no row, so C3 is alone here; the same goes for
  // B2 among the articles.
  auto rows = Rows(u"SELECT CUSTOMER_NO FROM EXTERNAL_CUSTOMER");
  ASSERT_EQ(rows->RecordCount(), 1);
  EXPECT_EQ(Text(*rows, u"customer_no"), u"C3");
  rows = Rows(u"SELECT ARTICLE_NO FROM EXTERNAL_ARTICLE");
  ASSERT_EQ(rows->RecordCount(), 1);
  EXPECT_EQ(Text(*rows, u"article_no"), u"B2");
}

// Checks the fixed test order, then that a link built while the row was enabled stops writing once
// the row is disabled.
TEST_F(EvaticOutbound, TestOrderAndALivingLinkSeesTheRowSwitchedOff) {
  AddConnectionRow();
  TEvaticDatabase link;
  link.InsertTestExternalOrderHead();
  auto rows = Rows(u"SELECT *, INVOICE_DATE::date::text AS invoice_day, CURRENT_DATE AT TIME "
                   u"ZONE 'UTC' AS today FROM EXTERNAL_ORDER_HEADING");
  ASSERT_EQ(rows->RecordCount(), 1);
  // Joined without separators: order and invoice number together give 821000, followed by type I,
  // status new, order type A and the test customer's number.
  EXPECT_EQ(Text(*rows, u"order_no") + Text(*rows, u"invoice_no") + Text(*rows, u"invoice_type") +
                Text(*rows, u"status") + Text(*rows, u"order_type") + Text(*rows, u"customer_no"),
            String(u"821000InewA") + TEvaticDatabase::kTestCustomerNumber);
  EXPECT_EQ(rows->FieldByName(u"due_date").AsDouble(), rows->FieldByName(u"invoice_date").AsDouble());
  rows = Rows(u"SELECT * FROM EXTERNAL_ORDER_LINE");
  ASSERT_EQ(rows->RecordCount(), 1);
  EXPECT_EQ(Text(*rows, u"article_no") + u"|" + Text(*rows, u"description") + u"|" +
                Text(*rows, u"qty_delivered") + u"|" + Text(*rows, u"invoiceable") + u"|" +
                Text(*rows, u"line_no"),
            u"001K70542|Test Item|250|1|1");

  // The link object stays the same, so it has to look at the row again on each call.
  // DeleteCustomer needs only a number, and with an enabled row it would have written an OA_Delete
  // row.
  SetConnectionDisabled(true);
  link.DeleteCustomer(u"C1");
  EXPECT_EQ(OutsideRowCount(outside, u"EXTERNAL_CUSTOMER"), 0);
}

}  // namespace
}  // namespace brennic
