// What a sales line keeps in step with itself besides its record, over real files and inside a
// transaction of the test: its stock transaction, its item's back-order quantity, for posted
// lines the monthly sales totals, and what follows the line to its posted copy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/base/head_line_fillers.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/raised_message.h"
#include "support/sample/table_file_reader.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_extended_lines.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

constexpr int32_t kBackOrderDeliveryFields = 24633, kNewInvoiceLook = 25868;
const uint32_t kDate = PackDateRec(2024, 3, 15);

// Stand-ins for the extended-line classes whose post or delete fails.
class RefusingPostedExtendedLines : public TTableSoPostedLineExtended {
 protected:
  void InternalPost() override { throw Exception(u"injected"); }
};
class RefusingExtendedLines : public TTableSoLineExtended {
 protected:
  void InternalDelete() override { throw Exception(u"injected"); }
};

class SalesLineStock : public PlannedTablesTest {
 protected:
  SalesLineStock()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GENUMBER", u"ARCUST",
                           u"GESPERSN", u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"SOPLINE",
                           u"SOPHEAD", u"USERS", u"GEEMPL", u"CURHEADS", u"INITEMS", u"INBARCOD",
                           u"INBATCH", u"GLJTEXT", u"INITMWH", u"INWHOUSE", u"GEGROUPS", u"INCPWH",
                           u"INTRANS", u"INTOTALS", u"SOTOTALS", u"PJTRANS", u"PJPJLINE",
                           u"PJJLINE", u"PJJOB", u"PJJBAL", u"PJTAXCOD", u"INGROUPS", u"SOLINEX",
                           u"SOPLINEX", u"GEMEMO", u"GELINKS", u"INSERLTR", u"INSERIAL", u"INVATRAN",
                           u"INVAITWH"}) {
    AddBareCustomer(*database, u"C1");
    AddPlainRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"AÐAL")}});
    for (const char16_t* item : {u"A1", u"B2"}) {
      AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(item)}});
      AddPlainRow(IDTABLEINITEMWAREHOUSE,
                  {{u"ItemCode", Variant::Str(item)}, {u"Warehouse", Variant::Str(u"AÐAL")}});
    }
    AddClassRow(IDTABLESOHEAD, {{u"Customer", Variant::Str(u"C1")},
                                {u"Exchange", Variant::Double(1)},
                                {u"InvoiceNumber", Variant::Integer(5001)},
                                {u"Reference", Variant::Str(u"HAUS")},
                                {u"Warehouse", Variant::Str(u"AÐAL")}});
    head = Open<TTableSoHead>();
    head->First();
  }

  // A new line of 3 A1 at 10 under the head, changed by the caller, in insert state.
  template <class Lines = TTableSoLine>
  std::unique_ptr<Lines> NewLine(const std::function<void(SOLineObject&)>& change) {
    auto lines = Open<Lines>();
    lines->NoCalc = true;
    if (std::is_same_v<Lines, TTableSoLine>) lines->ActiveMaster(head.get(), false);
    lines->Append();
    SOLineObject& line = *lines->Obj();
    line.HeadId()->SetAsInteger(head->RecordId()->GetAsInteger());
    line.LineIdentifier()->SetAsInteger(21);
    line.ItemCode()->SetAsString(u"A1");
    line.ItemDescription()->SetAsString(u"Vara");
    line.Warehouse()->SetAsString(u"AÐAL");
    line.Customer()->SetAsString(u"C1");
    line.InvoiceDate()->SetAsInteger(static_cast<int32_t>(kDate));
    line.Quantity()->SetAsFloat(3);
    line.CostPrice()->SetAsFloat(4.005);
    line.NetAmount()->SetAsFloat(30.004);
    if (change) change(line);
    return lines;
  }

  // The stock transactions: origin, head id, sequence, quantity, code, sales amount.
  using Row = std::tuple<int32_t, int32_t, int32_t, double, int32_t, double>;
  std::vector<Row> Transactions() {
    std::vector<Row> rows;
    auto t = database->Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    for (t->First(); !t->Eof(); t->Next()) {
      rows.emplace_back(t->vqFieldByName(u"Origin")->GetAsInteger(),
                        t->vqFieldByName(u"HeadId")->GetAsInteger(),
                        t->vqFieldByName(u"SequenceNumber")->GetAsInteger(),
                        t->vqFieldByName(u"Quantity")->GetAsFloat(),
                        t->vqFieldByName(u"TransactionCode")->GetAsInteger(),
                        t->vqFieldByName(u"SalesAmount")->GetAsFloat());
    }
    return rows;
  }

  double OnBackOrder(const char16_t* item) {
    auto rows = database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (rows->vqFieldByName(u"ItemCode")->GetAsString() == item) {
        return rows->vqFieldByName(u"QuantityOnBackOrders")->GetAsFloat();
      }
    }
    return -999;
  }

  // The file's records as stored, in key order.
  using Rows = std::vector<std::vector<uint8_t>>;
  Rows StoredRows(const char16_t* table) {
    return TableFileReader(installation.CompanyTableFile(u"ALFA", table)).Records();
  }

  // The open line (fixed number 4) and its posted copy (head 99, fixed number 7), both inserting.
  std::pair<std::unique_ptr<TTableSoLine>, std::unique_ptr<TTableSoLine>> LineAndPostedCopy() {
    auto lines = NewLine(nullptr);
    SetLineFixedSeqNumber(*lines->Obj()->FixedFiller(), 4);
    auto posted = NewLine([](SOLineObject& l) { l.HeadId()->SetAsInteger(99); });
    SetLineFixedSeqNumber(*posted->Obj()->FixedFiller(), 7);
    return {std::move(lines), std::move(posted)};
  }

  void AddExtendedRow(int32_t fixedNumber, const char16_t* customerItemCode) {
    AddPlainRow(IDTABLESOLINEEX, {{u"HeadId", head->RecordId()->GetAsVariant()},
                                  {u"SequenceNumber", Variant::Integer(fixedNumber)},
                                  {u"CustItemCode", Variant::Str(customerItemCode)},
                                  {u"TheriakDoctor", Variant::Str(u"Læknir")},
                                  {u"SIAmount", Variant::Double(12.5)}});
  }

  std::unique_ptr<TTableSoHead> head;
};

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
    head->Edit();
    head->Obj()->TypeOfSalesOrder()->SetAsInteger(c.typeOfSalesOrder);
    auto lines = NewLine([&](SOLineObject& l) { l.SalesType()->SetAsInteger(c.salesType); });
    lines->AddToInTrans = c.addToInTrans;
    lines->InternalUpdateInTrans(false);
    EXPECT_EQ(Transactions(), c.expected);
    lines->Cancel();
    head->Cancel();
  }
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
  EXPECT_EQ(std::vector<String>({text(u"ItemCode"), text(u"Warehouse"), text(u"Dim1"),
                                 text(u"Customer"), text(u"Text"), text(u"Reference"),
                                 text(u"BatchNumber"), text(u"Vendor")}),
            std::vector<String>({u"A1", u"AÐAL", u"D1",
                                 String(lines->Obj()->Customer()->GetAsString()), u"Vara",
                                 u"HAUS", u"L1", u""}));
  EXPECT_EQ(t->vqFieldByName(u"JournalDate")->GetAsDate(), kDate);
  EXPECT_EQ(t->vqFieldByName(u"FabricationNumber")->GetAsInteger(), 77);
  EXPECT_DOUBLE_EQ(number(u"CostPrice"), 4.005);
  EXPECT_DOUBLE_EQ(number(u"CostAmount"), -12.02);
  EXPECT_DOUBLE_EQ(number(u"PurchasePrice"), 0);
  lines->Cancel();
}

TEST_F(SalesLineStock, AStoredLinesTransactionIsRewrittenAndDeletedWithIt) {
  TransactionScope transaction(*database);
  auto lines = NewLine(nullptr);
  lines->InternalUpdateInTrans(false);
  lines->Obj()->Quantity()->SetAsFloat(5);
  lines->InternalUpdateInTrans(false);
  const int32_t headId = head->RecordId()->GetAsInteger();
  EXPECT_EQ(Transactions(), (std::vector<Row>{{7, headId, 21, -5, 4, 30}}));
  lines->InternalUpdateInTrans(true);
  EXPECT_TRUE(Transactions().empty());
  lines->Obj()->LineIdentifier()->SetAsInteger(0);
  EXPECT_NE(RaisedMessage([&] { lines->InternalUpdateInTrans(false); })
                .find(u"InternalUpdateInTrans - LineIdentifier er 0"),
            String::npos);
  lines->Cancel();
}

TEST_F(SalesLineStock, AProjectLinesTransactionFollowsItsPostedCopy) {
  TransactionScope transaction(*database);
  head->Edit();
  head->Obj()->Origin()->SetAsInteger(4);
  auto lines = NewLine([](SOLineObject& l) { l.SalesType()->SetAsInteger(4); });
  lines->InternalUpdateInTrans(false);
  const int32_t headId = head->RecordId()->GetAsInteger();
  ASSERT_EQ(Transactions(), (std::vector<Row>{{11, headId, 21, -3, 4, 30}}));
  auto posted = NewLine([](SOLineObject& l) {
    l.HeadId()->SetAsInteger(99);
    l.LineIdentifier()->SetAsInteger(31);
  });
  lines->ReLinkTo(*posted->Obj(), *head->Obj());
  EXPECT_EQ(Transactions(), (std::vector<Row>{{11, 99, 31, -3, 4, 30}}));
  // Another kind keeps its transaction where it is.
  lines->Obj()->SalesType()->SetAsInteger(0);
  posted->Obj()->HeadId()->SetAsInteger(98);
  lines->Obj()->HeadId()->SetAsInteger(99);
  lines->Obj()->LineIdentifier()->SetAsInteger(31);
  lines->ReLinkTo(*posted->Obj(), *head->Obj());
  EXPECT_EQ(Transactions(), (std::vector<Row>{{11, 99, 31, -3, 4, 30}}));
  posted->Cancel();
  lines->Cancel();
  head->Cancel();
}

TEST_F(SalesLineStock, TheExtendedRowMovesToThePostedLinesKey) {
  AddExtendedRow(4, u"VN-7");
  AddExtendedRow(5, u"ANNAR");
  const auto open = StoredRows(u"SOLINEX");
  ASSERT_EQ(open.size(), 2u);
  auto [lines, posted] = LineAndPostedCopy();
  lines->ReLinkTo(*posted->Obj(), *head->Obj());
  EXPECT_EQ(StoredRows(u"SOLINEX"), Rows{open[1]});
  const auto moved = StoredRows(u"SOPLINEX");
  ASSERT_EQ(moved.size(), 1u);
  const sample::SampleTableDef& table = sample::SampleTable(u"SOPLINEX");
  EXPECT_EQ(IntegerField(table, moved[0], u"HeadId"), 99);
  EXPECT_EQ(IntegerField(table, moved[0], u"SequenceNumber"), 7);
  // Past the key (two 4-byte numbers) the row is byte for byte the open one, stamps and all.
  EXPECT_EQ(std::vector(moved[0].begin() + 8, moved[0].end()),
            std::vector(open[0].begin() + 8, open[0].end()));
  // Without a row of its own the line writes nothing.
  lines->ReLinkTo(*posted->Obj(), *head->Obj());
  EXPECT_EQ(StoredRows(u"SOLINEX"), Rows{open[1]});
  EXPECT_EQ(StoredRows(u"SOPLINEX"), moved);
  posted->Cancel();
  lines->Cancel();
}

TEST_F(SalesLineStock, AFailedMoveOfTheExtendedRowLeavesBothFilesToTheRolledBackPost) {
  struct Case {
    const char* name;
    TableClassInfo standIn, original;
  };
  const Case cases[] = {
      {"the copy refused",
       {u"_TTableSoPostedLineExtended", IDTABLESOPOSTEDLINEEX,
        &NewTable<RefusingPostedExtendedLines>},
       {u"_TTableSoPostedLineExtended", IDTABLESOPOSTEDLINEEX,
        &NewTable<TTableSoPostedLineExtended>}},
      {"the open row's delete refused after the copy",
       {u"_TTableSoLineExtended", IDTABLESOLINEEX, &NewTable<RefusingExtendedLines>},
       {u"_TTableSoLineExtended", IDTABLESOLINEEX, &NewTable<TTableSoLineExtended>}},
  };
  AddExtendedRow(4, u"VN-7");
  const auto open = StoredRows(u"SOLINEX");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterTableClass(c.standIn);
    const RestoreOnExit registerAgain([&c] { RegisterTableClass(c.original); });
    {
      TransactionScope transaction(*database);
      auto [lines, posted] = LineAndPostedCopy();
      EXPECT_NE(RaisedMessage([&] { lines->ReLinkTo(*posted->Obj(), *head->Obj()); })
                    .find(u"injected"),
                String::npos);
      posted->Cancel();
      lines->Cancel();
    }
    EXPECT_EQ(StoredRows(u"SOLINEX"), open);
    EXPECT_TRUE(StoredRows(u"SOPLINEX").empty());
  }
}

TEST_F(SalesLineStock, ARefusedTransactionLeavesNothingBehindTheRolledBackPost) {
  {
    TransactionScope transaction(*database);
    // No stock row of the item in this warehouse: the transaction table refuses the movement.
    auto lines = NewLine([](SOLineObject& l) { l.Warehouse()->SetAsString(u"ANNAR"); });
    EXPECT_NE(RaisedMessage([&] { lines->InternalUpdateInTrans(false); }), kNothingRaised);
    lines->Cancel();
  }
  EXPECT_TRUE(Transactions().empty());
}

TEST_F(SalesLineStock, BackOrdersReserveTheirQuantityInBothModes) {
  struct Step {
    const char* name;
    std::function<void(TTableSoLine&)> act;
    double a1, b2;
  };
  const auto edit = [](double quantity, const char16_t* item, int32_t status) {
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
  const auto remove = [](TTableSoLine& l) {
    l.First();
    l.UpdateBackOrderReservation(true);
  };
  for (const int32_t deliveryFields : {0, 1}) {
    SCOPED_TRACE(deliveryFields);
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
      l.SequenceNumber()->SetAsInteger(1);
    });
    for (const char16_t* serial : {u"SN-1", u"SN-2"}) {
      lines->SerialNumbers().AddSerialNumberItem(c.item, serial, String(), 0);
    }
    lines->AddVariation(u"M", String(), 2, 0);
    lines->Post();
    const auto fixedNumber = static_cast<int32_t>(LineFixedSeqNumber(*lines->Obj()->FixedFiller()));
    auto stock = database->Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    stock->First();
    ASSERT_FALSE(stock->Eof());
    const int32_t stockId = stock->vqFieldByName(u"RecordId")->GetAsInteger();
    // The line's rows, and the same on its stock transaction, which takes the stock out.
    std::vector<Serial> expectedSerials;
    if (c.serials) {
      expectedSerials = {{IDTABLESOLINE, headId, 1, u"SN-1"},
                         {IDTABLESOLINE, headId, 1, u"SN-2"},
                         {IDTABLEINTRANSACTIONS, stockId, 0, u"SN-1"},
                         {IDTABLEINTRANSACTIONS, stockId, 0, u"SN-2"}};
    }
    std::vector<Variation> expectedVariations;
    if (c.variations) {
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
  lines->UpdateSalesTotals(true);
  totals->Last();
  EXPECT_EQ(totals->vqFieldByName(u"Quantity")->GetAsFloat(), 0);
}

}  // namespace
}  // namespace brennic::test
