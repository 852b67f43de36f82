// The delivery of backorders by sales orders over real files: open heads and lines, the
// delivered backorders' heads and lines, and the memos of the backorder's head.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "support/bare_customer.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

using Lines = std::vector<std::pair<const char16_t*, double>>;  // item, quantity

// Helpers here build open documents and read both the open and the delivered side back as short
// texts, so that a test can compare whole documents in one line.
class Backorders : public PlannedTablesTest {
 protected:
  Backorders()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GEDEFREC", u"GEMEMO", u"SOHEAD",
                           u"SOLINE", u"SOPHBQ", u"SOPLBQ", u"ARCUST", u"GESPERSN", u"SOHMISC", u"GETASKS",
                           u"USERS", u"INCPWH", u"ARPTERM", u"ARPMODE", u"ARDLVRER", u"GEFILELI",
                           u"SOCLAIM", u"GELINKS", u"ARTRANS", u"SORUPAY", u"SOPAAUTH", u"GEFILEDA",
                           u"GEFILEPA", u"GEMEMOHE", u"GEMEMOLI",
                           u"INITEMS", u"INTRANS", u"INITMWH", u"INWHOUSE", u"INBARCOD",
                           u"SOLINEX", u"SOPLINEX", u"SOPLBQEX", u"SOTOTALS", u"PJTRANS",
                           u"PJPJLINE", u"PJJLINE", u"PJJOB", u"PJJBAL", u"PJTAXCOD", u"GEEMPL",
                           u"GENUMBER", u"CURHEADS", u"INGROUPS", u"INTOTALS", u"INBATCH",
                           u"GEGROUPS", u"GLJTEXT", u"INSERIAL", u"INSERLTR", u"GEPERIOD"}) {
    AddBareCustomer(*database, u"C1");
    // The lines' items and warehouse, for the stock transactions of the lines the delivery edits.
    AddPlainRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"W1")}});
    // Every item used in any test's lines needs an item row and a row for warehouse W1, since Head
    // puts all lines in W1. A test with a new item must add it here.
    for (const char16_t* item : {u"A", u"B", u"C"}) {
      AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(item)}});
      AddPlainRow(IDTABLEINITEMWAREHOUSE,
                  {{u"ItemCode", Variant::Str(item)}, {u"Warehouse", Variant::Str(u"W1")}});
    }
  }
  // In these tests sales type 1 is a backorder and 0 an order. The total is a fixed 990, unrelated
  // to the lines, so that a total copied to the delivered head would be noticed. Returns the
  // record id, which is not the invoice number.
  int32_t Head(int32_t salesType, int32_t number, const Lines& lines) {
    const int32_t head = AddClassRow(IDTABLESOHEAD, {{u"SalesType", Variant::Integer(salesType)},
                                                     {u"Customer", Variant::Str(u"C1")},
                                                     {u"InvoiceNumber", Variant::Integer(number)},
                                                     {u"TotalAmount", Variant::Double(990)}});
    // Braced lists are evaluated from left to right, so the increment for SequenceNumber is done
    // before LineIdentifier reads the counter. Both get the same number: 1 for the first line, 2
    // for the second.
    int32_t seq = 0;
    for (const auto& [item, quantity] : lines) {
      AddPlainRow(IDTABLESOLINE, {{u"HeadId", Variant::Integer(head)},
                                  {u"SequenceNumber", Variant::Integer(++seq)},
                                  {u"LineIdentifier", Variant::Integer(seq)},
                                  {u"InvoiceNumber", Variant::Integer(number)},
                                  {u"ItemCode", Variant::Str(item)},
                                  {u"Warehouse", Variant::Str(u"W1")},
                                  {u"Quantity", Variant::Double(quantity)}});
    }
    return head;
  }
  // Item:quantity of every line of the head, in sequence order.
  String LinesOf(int32_t tableId, int32_t headId) {
    std::unique_ptr<TvqTable> lines = database->Factory(tableId, u"COMPANY");
    lines->SetIndexNumber(0);
    // The same head id at both ends limits the walk to one document. Open and delivered lines are
    // both read this way, so the table is chosen by the caller.
    lines->SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
    // Each line adds a trailing blank, so expected texts end in one, as in "A:6 ". A head without
    // lines gives an empty text.
    String text;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      text += lines->vqFieldByName(u"ItemCode")->GetAsString() + u":" +
              FloatToStr(lines->vqFieldByName(u"Quantity")->GetAsFloat()) + u" ";
    }
    return text;
  }
  // The delivered backorder's head id of the number and its lines, or "none".
  String Delivered(int32_t number) {
    std::unique_ptr<TvqTable> heads = database->Factory(IDTABLESOPOSTEDHEADBQ, u"COMPANY");
    heads->SetIndexNumber(2);
    // The key is sales type 1 and the number. "none" means there is no delivered head, which
    // differs from the empty text of a head without lines.
    if (!heads->Findkey({Variant::Integer(1), Variant::Integer(number)})) return u"none";
    return LinesOf(IDTABLESOPOSTEDLINEBQ, heads->vqFieldByName(u"RecordId")->GetAsInteger());
  }
  // Looks up by record id, because an order may carry the same invoice number as the backorder and
  // would be mistaken for it.
  bool OpenHeadExists(int32_t recordId) {
    std::unique_ptr<TvqTable> heads = database->Factory(IDTABLESOHEAD, u"COMPANY");
    heads->SetIndexNumber(0);
    return heads->Findkey({Variant::Integer(recordId)});
  }
};

// The texts are in the form LinesOf returns: what is left on the open backorder, and what the
// delivered one holds. The last field tells whether the backorder's own head survives.
struct Delivery {
  const char* what;
  Lines backorder, order;
  String left, delivered;
  bool headStays;
};

TEST_F(Backorders, AnOrderTakesWhatItDeliversOutOfTheBackorder) {
  // Per item, the smaller of ordered and outstanding quantity moves over, line by line in
  // sequence. An order of 7 against two lines of 5 takes the whole first line and 2 of the second:
  // 3 stay open and two delivered lines, 5 and 2, are written. An order of 12 against 10 moves 10,
  // and the extra 2 leave no trace. A quantity of 0 moves nothing and creates no delivered head.
  const std::vector<Delivery> cases = {
      {"10 delivered by 4 keeps 6", {{u"A", 10}}, {{u"A", 4}}, u"A:6 ", u"A:4 ", true},
      {"10 delivered by 10 goes", {{u"A", 10}, {u"B", 1}}, {{u"A", 10}}, u"B:1 ", u"A:10 ", true},
      {"10 delivered by 12: the archive gets 10", {{u"A", 10}, {u"B", 1}}, {{u"A", 12}}, u"B:1 ", u"A:10 ", true},
      {"the last line takes its head along", {{u"A", 10}}, {{u"A", 10}}, u"", u"A:10 ", false},
      {"4 over two lines of 5 leaves 1 and 5 and archives 4", {{u"B", 5}, {u"B", 5}}, {{u"B", 4}},
       u"B:1 B:5 ", u"B:4 ", true},
      {"7 over two lines of 5 leaves 3 and archives 7", {{u"B", 5}, {u"B", 5}}, {{u"B", 7}}, u"B:3 ",
       u"B:5 B:2 ", true},
      {"another item or nothing to deliver changes nothing", {{u"A", 10}}, {{u"C", 4}, {u"A", 0}},
       u"A:10 ", u"none", true},
  };
  int32_t number = 100;
  for (const Delivery& c : cases) {
    // A fresh number per case keeps the delivered documents of earlier cases, which stay in the
    // table, from being found again.
    ++number;
    const int32_t backorder = Head(1, number, c.backorder);
    const int32_t order = Head(0, number, c.order);
    // The backorder is found by its number, the order by its record id.
    database->DoSoUpdateBackorderFromSalesOrder(number, order);
    EXPECT_EQ(LinesOf(IDTABLESOLINE, backorder), c.left) << c.what;
    EXPECT_EQ(Delivered(number), c.delivered) << c.what;
    EXPECT_EQ(OpenHeadExists(backorder), c.headStays) << c.what;
  }
  // Checked once after all cases, including the one that changes nothing: no path may leave a
  // transaction open.
  EXPECT_FALSE(database->TransactionActive());
}

TEST_F(Backorders, NothingHappensWithoutBothDocuments) {
  const int32_t backorder = Head(1, 7, {{u"A", 10}});
  // Its line would fit the backorder, so only the sales type, 2 instead of 0, can keep the
  // delivery from happening.
  const int32_t notAnOrder = Head(2, 8, {{u"A", 4}});
  database->DoSoUpdateBackorderFromSalesOrder(7, notAnOrder);
  // Here the order is a proper one, but no backorder has number 6.
  database->DoSoUpdateBackorderFromSalesOrder(6, Head(0, 9, {{u"A", 4}}));
  EXPECT_EQ(LinesOf(IDTABLESOLINE, backorder), u"A:10 ");
  EXPECT_EQ(Delivered(7), u"none");
  EXPECT_EQ(Delivered(6), u"none");
}

TEST_F(Backorders, TheNewDeliveredHeadStartsWithoutTotalsAndWithTheMemos) {
  const int32_t backorder = Head(1, 7, {{u"A", 10}});
  database->InsertUpdateGeMemo(IDTABLESOHEAD, backorder, 0, 1, u"Sent með bíl", 0, nullptr);
  // Two orders deliver from the same backorder in turn. The first creates the delivered head; the
  // second must add its line to that head and not start another.
  database->DoSoUpdateBackorderFromSalesOrder(7, Head(0, 8, {{u"A", 4}}));
  database->DoSoUpdateBackorderFromSalesOrder(7, Head(0, 9, {{u"A", 1}}));
  EXPECT_EQ(Delivered(7), u"A:4 A:1 ");
  std::unique_ptr<TvqTable> heads = database->Factory(IDTABLESOPOSTEDHEADBQ, u"COMPANY");
  EXPECT_EQ(heads->GetRecordCount(), 1);
  heads->First();
  // The open head carried 990, so 0 shows that the total was not taken along.
  EXPECT_EQ(heads->vqFieldByName(u"TotalAmount")->GetAsFloat(), 0);
  const int32_t delivered = heads->vqFieldByName(u"RecordId")->GetAsInteger();
  // The memo is now found under the delivered head's table and id, and a line break ends the text.
  // It appears once, although two deliveries were made.
  EXPECT_EQ(database->GetGeMemo(IDTABLESOPOSTEDHEADBQ, delivered, 0, 1), u"Sent með bíl\r\n");
}

// Delivered lines whose second write fails.
class FailingDeliveredLines : public TTableSOPostedLineBQ {
 public:
  FailingDeliveredLines() {
    // The hook runs before the row is written, so the first line goes through and the second is
    // refused.
    BeforePost = [](DataSetCore&) {
      if (++posts == 2) throw std::runtime_error("disk full");
    };
  }
  // Static because the delivery creates the table objects itself and the test has no hold on them.
  // The count carries over between tables, so it must be set to 0 before use.
  static inline int posts = 0;
};

TEST_F(Backorders, AnErrorOnTheSecondDeliveredLineLeavesBothAsTheyWere) {
  const int32_t backorder = Head(1, 7, {{u"A", 10}, {u"B", 3}});
  const int32_t order = Head(0, 8, {{u"A", 4}, {u"B", 3}});
  FailingDeliveredLines::posts = 0;
  // From here on the registry creates the failing class for this table id, also inside the
  // delivery. The real class must be registered again afterwards, or reading the delivered lines
  // and later tests would get the failing one.
  RegisterTableClass({u"_TTableSOPostedLineBQ", IDTABLESOPOSTEDLINEBQ, &NewTable<FailingDeliveredLines>});
  EXPECT_THROW(database->DoSoUpdateBackorderFromSalesOrder(7, order), std::runtime_error);
  RegisterTableClass({u"_TTableSOPostedLineBQ", IDTABLESOPOSTEDLINEBQ, &NewTable<TTableSOPostedLineBQ>});
  // Two attempts prove that the first delivered line had already been written when the error came,
  // so the checks below really show it being undone.
  EXPECT_EQ(FailingDeliveredLines::posts, 2);
  EXPECT_EQ(LinesOf(IDTABLESOLINE, backorder), u"A:10 B:3 ");
  EXPECT_EQ(Delivered(7), u"none");
  EXPECT_FALSE(database->TransactionActive());
}

}  // namespace
}  // namespace brennic::test
