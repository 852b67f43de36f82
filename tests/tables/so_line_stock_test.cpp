// What a sales line keeps in step with itself besides its record, over real files and inside a
// transaction of the test: its stock transaction with its serial and variation rows, its item's
// back-order quantity and, for posted lines, the monthly sales totals.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "db/field/text_justify.h"
#include "records/base/head_line_fillers.h"
#include "records/base/scope_guards.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/so_line_stock_fixture.h"

namespace brennic::test {
namespace {

// Drives sales lines through their update calls or a full Post, then reads the touched tables back
// through separate table objects and compares the stored rows. The tests that store line data do
// so inside a TransactionScope that is left without a commit, so the rows vanish at its end and
// the next case starts from the fixture's data. Kinds of line are chosen by SalesType, in places
// together with a field of the head, which is edited but not posted. Lines and head left in edit
// or insert state are cancelled before the scope closes.
constexpr int32_t kBackOrderDeliveryFields = 24633;

// The line's SalesType picks the origin of the transaction, and the head's TypeOfSalesOrder can
// turn the movement round. An ordinary sale of 3 gives -3 with code 4 and amount 30; a settlement
// gives +3 with code 7 and amount 0. The third value in each row is the line's LineIdentifier, 21
// from NewLine, although the column is called SequenceNumber.
TEST_F(SalesLineStock, TheLineWritesTheTransactionItsKindAsks) {
  const int32_t headId = head->RecordId()->GetAsInteger();
  struct Case {
    const char* name;
    int32_t salesType, typeOfSalesOrder;
    bool addToInTrans;
    std::vector<Row> expected;
  };
  const Case cases[] = {
      {"an invoice", 0, 0, true, {{7, headId, 21, -3, 4, 30}}},
      {"a settlement brings stock back", 0, 3, true, {{7, headId, 21, 3, 7, 0}}},
      {"a reversed settlement too", 5, 4, true, {{7, headId, 21, 3, 7, 0}}},
      {"an undispatched order", 7, 0, true, {{44, headId, 21, -3, 4, 30}}},
      {"a prescription", 8, 0, true, {{50, headId, 21, -3, 4, 30}}},
      {"a project line", 4, 0, true, {{7, headId, 21, -3, 4, 30}}},
      {"a project line kept out", 4, 0, false, {}},
      {"a quotation", 2, 0, true, {}},
      {"a back order", 1, 0, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransactionScope transaction(*database);
    // The head stays in edit state, so the line has to take the order type from the open head
    // object and not from the stored row.
    head->Edit();
    head->Obj()->TypeOfSalesOrder()->SetAsInteger(c.typeOfSalesOrder);
    auto lines = NewLine([&](SOLineObject& l) { l.SalesType()->SetAsInteger(c.salesType); });
    // Decides the outcome for the project line: the same type 4 writes a row with true and none
    // with false.
    lines->AddToInTrans = c.addToInTrans;
    lines->InternalUpdateInTrans(false);
    EXPECT_EQ(Transactions(), c.expected);
    lines->Cancel();
    head->Cancel();
  }
  // Every case's scope has closed by now, so an empty table shows that the rows above went with
  // their transactions.
  EXPECT_TRUE(Transactions().empty());
}

TEST_F(SalesLineStock, TheTransactionTakesTheLinesValuesAndTheHeadsReference) {
  TransactionScope transaction(*database);
  auto lines = NewLine([](SOLineObject& l) {
    l.Dim1()->SetAsString(u"D1");
    l.BatchNumber()->SetAsString(u"L1");
    l.FabricationNumber()->SetAsInteger(77);
  });
  lines->InternalUpdateInTrans(false);
  auto t = database->Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
  t->First();
  ASSERT_FALSE(t->Eof());
  const auto text = [&](const char16_t* name) { return t->vqFieldByName(name)->GetAsString(); };
  const auto number = [&](const char16_t* name) { return t->vqFieldByName(name)->GetAsFloat(); };
  // Reference comes from the head, Text from the line's item description, and Customer is stored
  // right-justified to 12 characters, so a comparison with plain C1 would fail. Vendor stays
  // empty.
  EXPECT_EQ(std::vector<String>({text(u"ItemCode"), text(u"Warehouse"), text(u"Dim1"),
                                 text(u"Customer"), text(u"Text"), text(u"Reference"),
                                 text(u"BatchNumber"), text(u"Vendor")}),
            std::vector<String>({u"A1", u"AÐAL", u"D1",
                                 RightJustified(lines->Obj()->Customer()->GetAsString(), 12),
                                 u"Vara", u"HAUS", u"L1", u""}));
  EXPECT_EQ(t->vqFieldByName(u"JournalDate")->GetAsDate(), kStockLineDate);
  EXPECT_EQ(t->vqFieldByName(u"FabricationNumber")->GetAsInteger(), 77);
  EXPECT_DOUBLE_EQ(number(u"CostPrice"), 4.005);
  // Quantity times cost price, rounded to two decimals and negative because the goods leave: 3 x
  // 4.005 = 12.015, stored as -12.02. The cost price itself keeps its third decimal.
  EXPECT_DOUBLE_EQ(number(u"CostAmount"), -12.02);
  EXPECT_DOUBLE_EQ(number(u"PurchasePrice"), 0);
  lines->Cancel();
}

TEST_F(SalesLineStock, AStoredLinesTransactionIsRewrittenAndDeletedWithIt) {
  TransactionScope transaction(*database);
  auto lines = NewLine(nullptr);
  lines->InternalUpdateInTrans(false);
  lines->Obj()->Quantity()->SetAsFloat(5);
  // The second call must find the row of the first by the line's keys and rewrite it. The quantity
  // becomes -5 in a single row, and the amount stays 30 because only the quantity was changed.
  lines->InternalUpdateInTrans(false);
  const int32_t headId = head->RecordId()->GetAsInteger();
  EXPECT_EQ(Transactions(), (std::vector<Row>{{7, headId, 21, -5, 4, 30}}));
  // With true the call removes the line's transaction instead of writing it.
  lines->InternalUpdateInTrans(true);
  EXPECT_TRUE(Transactions().empty());
  // The identifier is part of what ties a transaction to its line, so writing with 0 is refused
  // with an error that names the method.
  lines->Obj()->LineIdentifier()->SetAsInteger(0);
  EXPECT_NE(RaisedMessage([&] { lines->InternalUpdateInTrans(false); })
                .find(u"InternalUpdateInTrans - LineIdentifier er 0"),
            String::npos);
  lines->Cancel();
}

TEST_F(SalesLineStock, AProjectLinesTransactionFollowsItsPostedCopy) {
  TransactionScope transaction(*database);
  head->Edit();
  // With head origin 4 the project line's transaction gets origin 11, where the same line type
  // gave 7 under the unchanged head.
  head->Obj()->Origin()->SetAsInteger(4);
  auto lines = NewLine([](SOLineObject& l) { l.SalesType()->SetAsInteger(4); });
  lines->InternalUpdateInTrans(false);
  const int32_t headId = head->RecordId()->GetAsInteger();
  ASSERT_EQ(Transactions(), (std::vector<Row>{{11, headId, 21, -3, 4, 30}}));
  auto posted = NewLine([](SOLineObject& l) {
    l.HeadId()->SetAsInteger(99);
    l.LineIdentifier()->SetAsInteger(31);
  });
  // Moves the existing transaction to the posted copy's head id and line identifier, from (headId,
  // 21) to (99, 31); origin, quantity, code and amount stay the same.
  lines->ReLinkTo(*posted->Obj(), *head->Obj());
  EXPECT_EQ(Transactions(), (std::vector<Row>{{11, 99, 31, -3, 4, 30}}));
  // Another kind keeps its transaction where it is.
  lines->Obj()->SalesType()->SetAsInteger(0);
  posted->Obj()->HeadId()->SetAsInteger(98);
  // The line now carries the keys the transaction has after the move, so a wrong second move would
  // find it and show up as head id 98.
  lines->Obj()->HeadId()->SetAsInteger(99);
  lines->Obj()->LineIdentifier()->SetAsInteger(31);
  lines->ReLinkTo(*posted->Obj(), *head->Obj());
  EXPECT_EQ(Transactions(), (std::vector<Row>{{11, 99, 31, -3, 4, 30}}));
  posted->Cancel();
  lines->Cancel();
  head->Cancel();
}

TEST_F(SalesLineStock, ARefusedTransactionLeavesNothingBehindTheRolledBackPost) {
  {
    TransactionScope transaction(*database);
    // No stock row of the item in this warehouse: the transaction table refuses the movement.
    auto lines = NewLine([](SOLineObject& l) { l.Warehouse()->SetAsString(u"ANNAR"); });
    // Only the fact that something was raised is checked, not the wording.
    EXPECT_NE(RaisedMessage([&] { lines->InternalUpdateInTrans(false); }), kNothingRaised);
    lines->Cancel();
  }
  // Read after the inner block has ended, so it sees the state once the transaction has been
  // rolled back.
  EXPECT_TRUE(Transactions().empty());
}

// The steps act on one stored line and build on each other, so their order matters. The figures
// are the totals after each step: from 5, an edit to 8 must give 8 and not 13, and a change of
// item must take 8 off A1 and put it on B2.
TEST_F(SalesLineStock, BackOrdersReserveTheirQuantityInBothModes) {
  struct Step {
    const char* name;
    std::function<void(TTableSoLine&)> act;
    double a1, b2;
  };
  const auto edit = [](double quantity, const char16_t* item, int32_t status) {
    // Captures by value because the returned function runs after edit's own parameters are gone;
    // the item pointer stays valid since it points to a string literal.
    return [=](TTableSoLine& l) {
      l.First();
      l.Edit();
      l.Obj()->Quantity()->SetAsFloat(quantity);
      l.Obj()->ItemCode()->SetAsString(item);
      l.Obj()->DeliveryStatus()->SetAsInteger(status);
      // The line's own post keeps the reservation.
      l.Post();
    };
  };
  // Only releases the reservation; the line's record itself is not deleted here.
  const auto remove = [](TTableSoLine& l) {
    l.First();
    l.UpdateBackOrderReservation(true);
  };
  for (const int32_t deliveryFields : {0, 1}) {
    SCOPED_TRACE(deliveryFields);
    // Set before the transaction opens, so each pass runs wholly in one mode.
    database->SetGeCtrlNumber(kBackOrderDeliveryFields, deliveryFields);
    database->ClearStoreValue();
    TransactionScope transaction(*database);
    auto lines = NewLine([](SOLineObject& l) {
      l.SalesType()->SetAsInteger(1);
      l.Quantity()->SetAsFloat(5);
    });
    lines->Post();
    EXPECT_EQ(OnBackOrder(u"A1"), 5);
    // With the delivery fields a delivered line reserves nothing.
    const double delivered = deliveryFields ? 0 : 8;
    const Step steps[] = {
        {"more of the same", edit(8, u"A1", 0), 8, 0},
        {"another item", edit(8, u"B2", 0), 0, 8},
        {"delivered", edit(8, u"B2", 1), 0, delivered},
        {"deleted", remove, 0, 0},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(s.name);
      s.act(*lines);
      EXPECT_EQ(OnBackOrder(u"A1"), s.a1);
      EXPECT_EQ(OnBackOrder(u"B2"), s.b2);
    }
  }
}

// Both conditions must hold: the item is flagged for serial numbers and the line is of type 0, 4,
// 5 or 7. Type 8 asks for none even though such a line writes an outgoing stock transaction. No
// line is posted, so no transaction scope is needed.
TEST_F(SalesLineStock, KindsThatTakeStockOutNeedTheSerialNumbersOfAnItemThatKeepsThem) {
  AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"SER")},
                               {u"UseSerialNumbers", Variant::Boolean(true)}});
  for (const auto& [item, salesType, required] :
       {std::tuple{u"SER", 0, true}, std::tuple{u"SER", 4, true}, std::tuple{u"SER", 5, true},
        std::tuple{u"SER", 7, true}, std::tuple{u"SER", 1, false}, std::tuple{u"SER", 2, false},
        std::tuple{u"SER", 8, false}, std::tuple{u"A1", 0, false}}) {
    SCOPED_TRACE(testing::Message() << ToUtf8(item) << " " << salesType);
    auto lines = NewLine([&](SOLineObject& l) {
      l.ItemCode()->SetAsString(item);
      l.SalesType()->SetAsInteger(salesType);
    });
    EXPECT_EQ(lines->SerialNumbersRequired(), required);
    lines->Cancel();
  }
}

TEST_F(SalesLineStock, APostWritesTheSerialAndVariationRowsOnlyOfAnItemThatKeepsThem) {
  AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"SER")},
                               {u"UseSerialNumbers", Variant::Boolean(true)}});
  AddPlainRow(IDTABLEINITEMS,
              {{u"ItemCode", Variant::Str(u"VAR")}, {u"Variation", Variant::Str(u"STÆRÐ")}});
  // The post writes a stock transaction, which is refused for an item without a stock row in the
  // line's warehouse.
  for (const char16_t* item : {u"SER", u"VAR"}) {
    AddPlainRow(IDTABLEINITEMWAREHOUSE,
                {{u"ItemCode", Variant::Str(item)}, {u"Warehouse", Variant::Str(u"AÐAL")}});
  }
  const int32_t headId = head->RecordId()->GetAsInteger();
  // Serial rows: (table, record or head id, line, serial); variation rows: (master, record or
  // head id, line, subgroup, quantity).
  using Serial = std::tuple<int32_t, int32_t, int32_t, String>;
  using Variation = std::tuple<int32_t, int32_t, int32_t, String, double>;
  const struct {
    const char* name;
    const char16_t* item;
    bool serials, variations;
  } cases[] = {{"a plain item", u"A1", false, false},
               {"a serial-numbered item", u"SER", true, false},
               {"a variation item", u"VAR", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TransactionScope transaction(*database);
    // Every line is given serial numbers and a variation; only its item decides what is kept.
    auto lines = NewLine([&](SOLineObject& l) {
      l.ItemCode()->SetAsString(c.item);
      l.Quantity()->SetAsFloat(2);
      // Serial rows of the line are keyed by this sequence number, while its variation rows use
      // the fixed number kept in the filler; the two must not be mixed up in the expectations.
      l.SequenceNumber()->SetAsInteger(1);
    });
    for (const char16_t* serial : {u"SN-1", u"SN-2"}) {
      lines->SerialNumbers().AddSerialNumberItem(c.item, serial, String(), 0);
    }
    lines->AddVariation(u"M", String(), 2, 0);
    lines->Post();
    // Taken from the line after the post, for the key of the expected variation row.
    const auto fixedNumber = static_cast<int32_t>(LineFixedSeqNumber(*lines->Obj()->FixedFiller()));
    auto stock = database->Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    // The first row is this case's own transaction, since earlier cases were rolled back.
    stock->First();
    ASSERT_FALSE(stock->Eof());
    const int32_t stockId = stock->vqFieldByName(u"RecordId")->GetAsInteger();
    // The line's rows, and the same on its stock transaction, which takes the stock out.
    std::vector<Serial> expectedSerials;
    // Two serial numbers give four rows, two for the line and two for its stock transaction, which
    // carry line id 0. The comparison is by position, so the order read back counts too.
    if (c.serials) {
      expectedSerials = {{IDTABLESOLINE, headId, 1, u"SN-1"},
                         {IDTABLESOLINE, headId, 1, u"SN-2"},
                         {IDTABLEINTRANSACTIONS, stockId, 0, u"SN-1"},
                         {IDTABLEINTRANSACTIONS, stockId, 0, u"SN-2"}};
    }
    std::vector<Variation> expectedVariations;
    if (c.variations) {
      // The line keeps the quantity as entered, 2, and the stock transaction the outgoing one, -2.
      expectedVariations = {{8960, headId, fixedNumber, u"M", 2},
                            {IDTABLEINTRANSACTIONS, stockId, 0, u"M", -2}};
    }
    std::vector<Serial> serials;
    auto links = database->Factory(IDTABLEINSERIALTRANSACTION, u"COMPANY");
    for (links->First(); !links->Eof(); links->Next()) {
      serials.emplace_back(links->vqFieldByName(u"LinkToTable")->GetAsInteger(),
                           links->vqFieldByName(u"LinkToRecordId")->GetAsInteger(),
                           links->vqFieldByName(u"LinkToLineId")->GetAsInteger(),
                           links->vqFieldByName(u"SerialNumber")->GetAsString());
    }
    EXPECT_EQ(serials, expectedSerials);
    std::vector<Variation> variations;
    auto rows = database->Factory(IDTABLEINVARIATIONITEMTRANS, u"COMPANY");
    for (rows->First(); !rows->Eof(); rows->Next()) {
      variations.emplace_back(rows->vqFieldByName(u"MasterTableId")->GetAsInteger(),
                              rows->vqFieldByName(u"MasterTableRecId")->GetAsInteger(),
                              rows->vqFieldByName(u"MasterTableLineId")->GetAsInteger(),
                              rows->vqFieldByName(u"SubGroup1")->GetAsString(),
                              rows->vqFieldByName(u"Quantity")->GetAsFloat());
    }
    EXPECT_EQ(variations, expectedVariations);
  }
}

TEST_F(SalesLineStock, AnEditedPostedLineMovesItsFiguresInTheSalesTotals) {
  database->SetGeCtrlNumber(kNewInvoiceLook, 1);
  database->ClearStoreValue();
  TransactionScope transaction(*database);
  // The line's own post moves the totals.
  auto lines = NewLine<TTableSoPostedLine>(nullptr);
  lines->Post();
  lines->First();
  lines->Edit();
  // Changing the item must take 3 and 30.004 off A1 and add them to B2. The A1 row remains with
  // zeros and is not removed.
  lines->Obj()->ItemCode()->SetAsString(u"B2");
  lines->Post();
  std::vector<std::tuple<String, double, double>> rows;
  auto totals = database->Factory(IDTABLESOTOTALS, u"COMPANY");
  for (totals->First(); !totals->Eof(); totals->Next()) {
    rows.emplace_back(totals->vqFieldByName(u"ItemCode")->GetAsString(),
                      totals->vqFieldByName(u"Quantity")->GetAsFloat(),
                      totals->vqFieldByName(u"NetAmount")->GetAsFloat());
  }
  EXPECT_EQ(rows, (std::vector<std::tuple<String, double, double>>{{u"A1", 0, 0},
                                                                  {u"B2", 3, 30.004}}));
  lines->First();
  // With true the line's figures are withdrawn. B2 is the last row in the order read above, so
  // Last lands on it and its quantity must be back to 0.
  lines->UpdateSalesTotals(true);
  totals->Last();
  EXPECT_EQ(totals->vqFieldByName(u"Quantity")->GetAsFloat(), 0);
}

}  // namespace
}  // namespace brennic::test
