// One partial delivery of a purchase-order line into the posted orders (and the open order while
// its delivery fields are on), and of a sales-order line into its own order, over real files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/trade/delivery_lines.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "foundation/variation_collection.h"
#include "platform/datetime.h"
#include "support/pinned_clock.h"
#include "support/plain_table.h"
#include "support/raised_message.h"
#include "tables/purchase_order_fixture.h"

namespace brennic::test {
namespace {

// Checks how CreateDeliveryPoLine splits a delivered part off a purchase-order line. The fixture
// stores one order with one line of 10; Delivered notes on that line how much has come, and the
// service then writes that part to the posted head and line files. When the setting numbered here
// is on, it also adds a line for the part to the open order. Results are read back through
// separate tables by LineRows and PostedTotalUnits, so they show what is stored and not what the
// fixture's own tables hold.
constexpr int32_t kPoDeliveryFields = 24634;

class PoDeliveryLines : public PurchaseOrderTest {
 protected:
  PoDeliveryLines() {
    database->SetGeCtrlNumber(17426, 1);  // lines need no vendor link
    database->ClearStoreValue();
    Vendor(u"V1");
    Plain(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"W1")}});
    Item(u"A", {u"W1"});
    heads = NewHead(u"V1");
    lines = Open<TTablePOLine>();
    heads->ActiveDetail(lines.get());
    AddLine(*lines, u"A", 10, u"W1");
  }
  // Both tables are members and the lines are destroyed first, so the head must let go of them
  // here.
  ~PoDeliveryLines() override { heads->ActiveDetail(nullptr); }

  // The ordered line (sequence 1) with what has been delivered of it, stored.
  PurchaseOrderLineObject& Delivered(double quantity, int32_t requested = 0) {
    // The ordered line is the first row of the head's lines because delivered parts get higher
    // numbers. The table may stand elsewhere after an earlier step, so it is moved back each time.
    lines->First();
    lines->Edit();
    lines->Obj()->QuantityDelivered()->SetAsFloat(quantity);
    lines->Obj()->PUnitQuantityDelivered()->SetAsFloat(quantity);
    // With this price the stored unit amount of the ordered line is 10 x 2.5 = 25, and a delivery
    // of 4 comes to 10.
    lines->Obj()->UnitPrice()->SetAsFloat(2.5);
    lines->Obj()->RequestedArrivalDate()->SetAsInteger(requested);
    lines->Post();
    return *lines->Obj();
  }

  // head id, sequence, quantity, delivery status, unit amount of each row of the table.
  using Row = std::tuple<int32_t, int32_t, double, int32_t, double>;
  // Opens a table of its own and walks the whole file, so rows of other heads are included and the
  // cursor of the fixture's lines stays where it is.
  std::vector<Row> LineRows(int32_t tableId) {
    auto t = database->Factory(tableId, u"COMPANY");
    std::vector<Row> rows;
    for (t->First(); !t->Eof(); t->Next()) {
      rows.emplace_back(t->vqFieldByName(u"HeadId")->GetAsInteger(),
                        t->vqFieldByName(u"SequenceNumber")->GetAsInteger(),
                        t->vqFieldByName(u"Quantity")->GetAsFloat(),
                        t->vqFieldByName(u"DeliveryStatus")->GetAsInteger(),
                        t->vqFieldByName(u"UnitAmount")->GetAsFloat());
    }
    return rows;
  }
  double PostedTotalUnits() {
    auto t = database->Factory(IDTABLEPOPHEAD, u"COMPANY");
    // Reads the first posted head only, so it fits tests that have made just one.
    t->First();
    return t->vqFieldByName(u"TotalUnitAmount")->GetAsFloat();
  }
  int32_t HeadId() { return heads->RecordId()->GetAsInteger(); }
  // The sequence number the line class gave the ordered line.
  int32_t OrderedSeq() {
    // This moves the line table, and with it any reference to its record object that a test still
    // holds.
    lines->First();
    return lines->Obj()->SequenceNumber()->GetAsInteger();
  }

  std::unique_ptr<TTablePOHead> heads;
  std::unique_ptr<TTablePOLine> lines;
};

TEST_F(PoDeliveryLines, TheDeliveredPartGoesToThePostedOrderAndWithTheFieldsOnToTheOpenOne) {
  // The setting is off in the first round and on in the second, both over the same order and
  // ordered line.
  for (const bool fieldsOn : {false, true}) {
    SCOPED_TRACE(fieldsOn);
    database->SetGeCtrlNumber(kPoDeliveryFields, fieldsOn ? 1 : 0);
    PurchaseOrderLineObject& ordered = Delivered(4);
    const int32_t headId = HeadId();
    CreateDeliveryPoLine(*database, ordered, nullptr, PackDateRec(2026, 5, 6));

    const int32_t seq = OrderedSeq();
    // The ordered line keeps its full quantity of 10 and status 0; the delivery does not reduce
    // it.
    std::vector<Row> open{{headId, seq, 10, 0, 25}};
    // The split-off part follows the ordered line directly, with status 1 and 4 x 2.5 = 10 as its
    // amount.
    if (fieldsOn) open.emplace_back(headId, seq + 1, 4, 1, 10);
    EXPECT_EQ(LineRows(IDTABLEPOLINE), open);
    ASSERT_EQ(Rows(IDTABLEPOPHEAD), 1);
    const std::vector<Row> posted = LineRows(IDTABLEPOPLINE);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(std::get<1>(posted[0]), seq + 1);
    EXPECT_EQ(std::get<2>(posted[0]), 4);
    EXPECT_EQ(std::get<3>(posted[0]), 1);
    EXPECT_DOUBLE_EQ(PostedTotalUnits(), 10);
    if (fieldsOn) break;
    // Start the second round from an empty posted order and one open line.
    for (int32_t table : {IDTABLEPOPHEAD, IDTABLEPOPLINE}) {
      auto t = database->Factory(table, u"COMPANY");
      // The loop has no step of its own: the delete leaves the table on the row that follows, and
      // a Next here would skip every other row.
      for (t->First(); !t->Eof();) t->Delete();
    }
  }
}

TEST_F(PoDeliveryLines, ASecondDeliveryAddsALineAndItsAmountsToTheSamePostedHead) {
  PurchaseOrderLineObject& ordered = Delivered(4);
  CreateDeliveryPoLine(*database, ordered, nullptr, 0);
  // Delivered sets the quantity and does not add to it, so this call delivers 3 more and not 7.
  // The two amounts, 4 x 2.5 = 10 and 3 x 2.5 = 7.5, meet in the one posted head as 17.5.
  CreateDeliveryPoLine(*database, Delivered(3), nullptr, 0);
  EXPECT_EQ(Rows(IDTABLEPOPHEAD), 1);
  const std::vector<Row> posted = LineRows(IDTABLEPOPLINE);
  ASSERT_EQ(posted.size(), 2u);
  const int32_t seq = OrderedSeq();
  EXPECT_EQ(std::get<1>(posted[0]), seq + 1);
  EXPECT_EQ(std::get<1>(posted[1]), seq + 2);  // seq + 1 is taken under the posted head
  EXPECT_DOUBLE_EQ(PostedTotalUnits(), 17.5);
}

TEST_F(PoDeliveryLines, TheNewOpenLineTakesTheFirstFreeNumberAfterTheOrderedLine) {
  database->SetGeCtrlNumber(kPoDeliveryFields, 1);
  const int32_t seq = OrderedSeq();
  AddLine(*lines, u"A", 1, u"W1");
  lines->Last();
  lines->Edit();
  // The second line is forced onto the number the delivered part would otherwise take, so the
  // search has to go on to seq + 2.
  lines->Obj()->SequenceNumber()->SetAsInteger(seq + 1);
  lines->Post();
  CreateDeliveryPoLine(*database, Delivered(4), nullptr, 0);
  const std::vector<Row> open = LineRows(IDTABLEPOLINE);
  ASSERT_EQ(open.size(), 3u);
  EXPECT_EQ(std::get<1>(open[2]), seq + 2);
  EXPECT_EQ(std::get<2>(open[2]), 4);
}

TEST_F(PoDeliveryLines, TheRequestedArrivalDateComesFromTheLineTheArgumentOrToday) {
  database->SetGeCtrlNumber(kPoDeliveryFields, 1);
  // The clock stands at noon, so the last case also shows that the time of day is dropped from the
  // stored date.
  test_support::PinnedClock clock(EncodeDate(2026, 7, 8) + 0.5);
  // The line's own date wins even when an argument is given, the argument comes next, and with
  // both at 0 the day of the clock is used.
  const struct {
    int32_t line, argument;
    uint32_t expected;
  } cases[] = {{static_cast<int32_t>(PackDateRec(2026, 1, 2)), static_cast<int32_t>(PackDateRec(2026, 3, 4)), PackDateRec(2026, 1, 2)},
               {0, static_cast<int32_t>(PackDateRec(2026, 3, 4)), PackDateRec(2026, 3, 4)},
               {0, 0, PackDateRec(2026, 7, 8)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    CreateDeliveryPoLine(*database, Delivered(1, c.line), nullptr, c.argument);
    auto t = database->Factory(IDTABLEPOLINE, u"COMPANY");
    // Each round adds one more delivered line, and the newest has the highest number, so it is the
    // last row.
    t->Last();
    EXPECT_EQ(static_cast<uint32_t>(t->vqFieldByName(u"RequestedArrivalDate")->GetAsInteger()),
              c.expected);
  }
}

TEST_F(PoDeliveryLines, VariationItemsCarryTheDeliveredQuantityForTheCallerToo) {
  TVariationCollection variation;
  variation.AddVariationItem(u"RAUÐ", u"L", 5, 2, 0, false);
  CreateDeliveryPoLine(*database, Delivered(2), &variation, 0);
  // The caller's collection itself is changed: the entry went in with 5 and 2, and its Quantity is
  // now the delivered 2. A caller that still needs the 5 must keep it before the call.
  EXPECT_EQ(variation.GetVariationItems(0).Quantity, 2);
  EXPECT_EQ(variation.GetVariationItems(0).QuantityDelivered, 2);
}

TEST_F(PoDeliveryLines, AMissingOrderedLineOrHeadStopsTheDeliveryWithNothingWritten) {
  database->SetGeCtrlNumber(kPoDeliveryFields, 1);
  const int32_t headId = HeadId();
  // The first case sets number 9 only in the unposted edit, yet the message names 9: the service
  // looks up the stored line by what the passed object holds. The order of the cases matters,
  // because the head deleted in the second is not put back.
  const struct {
    const char* what;
    std::function<void(PurchaseOrderLineObject&)> lose;  // on the ordered line, before the delivery
    String message;
  } cases[] = {
      {"the line", [](PurchaseOrderLineObject& ordered) { ordered.SequenceNumber()->SetAsInteger(9); },
       u"Finn ekki innkaupalínu með auðkenni " + IntToStr(headId) + u" og línuauðkenni 9 #3021361"},
      // The head row goes without the rules of its class, which would take its lines along.
      {"the head",
       [&](PurchaseOrderLineObject&) {
         auto plainHeads = OpenPlainTable(database.get(), u"POHEAD");
         ASSERT_TRUE(plainHeads->Findkey({Variant::Integer(headId)}));
         plainHeads->Delete();
       },
       u"Finn ekki innkaupahaus með auðkenni " + IntToStr(headId) + u" #3021362"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PurchaseOrderLineObject& ordered = Delivered(4);
    const std::vector<Row> before = LineRows(IDTABLEPOLINE);
    // The line is put in edit so that the changed number can be cancelled afterwards; posted, it
    // would alter the very rows compared with the earlier copy.
    lines->Edit();
    c.lose(ordered);
    EXPECT_EQ(ToUtf8(RaisedMessage([&] { CreateDeliveryPoLine(*database, ordered, nullptr, 0); })),
              ToUtf8(c.message));
    lines->Cancel();
    EXPECT_EQ(LineRows(IDTABLEPOLINE), before);
    EXPECT_EQ(Rows(IDTABLEPOPHEAD), 0);
    EXPECT_EQ(Rows(IDTABLEPOPLINE), 0);
  }
}

TEST_F(PoDeliveryLines, ALineOfAnyHeadIsDelivered) {
  database->SetGeCtrlNumber(kPoDeliveryFields, 1);
  // The fixture's head and lines are unlinked first, so the service has only the passed line to
  // tell it which order is meant.
  heads->ActiveDetail(nullptr);
  auto second = NewHead(u"V1");
  auto secondLines = Open<TTablePOLine>();
  second->ActiveDetail(secondLines.get());
  AddLine(*secondLines, u"A", 6, u"W1");
  secondLines->First();
  secondLines->Edit();
  secondLines->Obj()->QuantityDelivered()->SetAsFloat(3);
  secondLines->Obj()->PUnitQuantityDelivered()->SetAsFloat(3);
  secondLines->Post();
  const int32_t secondId = second->RecordId()->GetAsInteger();
  const int32_t seq = secondLines->Obj()->SequenceNumber()->GetAsInteger();
  CreateDeliveryPoLine(*database, *secondLines->Obj(), nullptr, 0);
  // The second line table is declared after its head and so is destroyed first; the link has to go
  // before the test ends.
  second->ActiveDetail(nullptr);
  std::vector<Row> open = LineRows(IDTABLEPOLINE);
  // The three are the 10 of the first order, the 6 of the second and the delivered 3, which must
  // carry the second head's id.
  ASSERT_EQ(open.size(), 3u);
  EXPECT_EQ(std::get<0>(open[2]), secondId);
  EXPECT_EQ(std::get<1>(open[2]), seq + 1);
  EXPECT_EQ(std::get<2>(open[2]), 3);
  const std::vector<Row> posted = LineRows(IDTABLEPOPLINE);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(std::get<2>(posted[0]), 3);
}

TEST_F(PoDeliveryLines, AnOrderOfTheSameNumberButAnotherVendorGetsAPostedHeadOfItsOwn) {
  CreateDeliveryPoLine(*database, Delivered(4), nullptr, 0);
  auto posted = database->Factory(IDTABLEPOPHEAD, u"COMPANY");
  posted->First();
  posted->Edit();
  // Only the vendor of the posted head changes. Its order number still fits the next delivery, so
  // a match by number alone would leave one head.
  posted->vqFieldByName(u"Vendor")->SetAsString(u"ANNAR");
  posted->Post();
  CreateDeliveryPoLine(*database, Delivered(3), nullptr, 0);
  EXPECT_EQ(Rows(IDTABLEPOPHEAD), 2);
}

TEST_F(PoDeliveryLines, TheOrdersMemosGoWithTheDeliveryToThePostedOrder) {
  PurchaseOrderLineObject& ordered = Delivered(4);
  const int32_t headId = HeadId();
  // Line memos are keyed by the fixed line number, not by the sequence number, on the open and on
  // the posted side.
  const int32_t fixedSeq = ordered.FixedLineSeqNumber()->GetAsInteger();
  database->InsertUpdateGeMemo(IDTABLEPOHEAD, headId, 401, 0, u"Afhending\r\n", 0, nullptr);
  database->InsertUpdateGeMemo(IDTABLEPOLINE, headId, fixedSeq, 101, u"Lína\r\n", 0, nullptr);
  CreateDeliveryPoLine(*database, ordered, nullptr, 0);
  auto posted = database->Factory(IDTABLEPOPHEAD, u"COMPANY");
  posted->First();
  const int32_t postedId = posted->vqFieldByName(u"RecordId")->GetAsInteger();
  auto postedLine = database->Factory(IDTABLEPOPLINE, u"COMPANY");
  postedLine->First();
  const int32_t postedSeq = postedLine->vqFieldByName(u"FixedLineSeqNumber")->GetAsInteger();
  EXPECT_EQ(database->GetGeMemo(IDTABLEPOPHEAD, postedId, 401, 0), u"Afhending\r\n");
  // The order has no memo 300, and the copy does not bring forth one.
  EXPECT_EQ(database->GetGeMemo(IDTABLEPOPHEAD, postedId, 300, 0), u"");
  EXPECT_EQ(database->GetGeMemo(IDTABLEPOPLINE, postedId, postedSeq, 101), u"Lína\r\n");
}

}  // namespace
}  // namespace brennic::test
