// The purchase-order line's validation and what its post and delete do to the stock rows'
// on-order quantities, its memo and the sales-order links, over real files.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/string_list.h"
#include "support/raised_message.h"
#include "tables/purchase_order_fixture.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

class POLineStore : public PurchaseOrderTest {
 protected:
  POLineStore() {
    database->SetGeCtrlNumber(17426, 1);  // lines need no vendor link
    database->ClearStoreValue();
    Vendor(u"V1");
    for (const char16_t* warehouse : {u"W1", u"W2"}) {
      Plain(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(warehouse)}});
    }
    Item(u"A", {u"W1", u"W2"}, {{u"MaxInventOnHand", Variant::Double(10)}});
    Item(u"B", {u"W1", u"W2"});
    Item(u"S", {u"W1"}, {{u"ItemClass", Variant::Integer(2)}});
    Item(u"Z", {u"W1"}, {{u"Inactive", Variant::Boolean(true)}});
    heads = NewHead(u"V1");
    lines = Open<TTablePOLine>();
    heads->ActiveDetail(lines.get());
  }
  ~POLineStore() override { heads->ActiveDetail(nullptr); }

  // The messages Validate collects for the current line, as their catalogue ids.
  std::vector<String> Messages() {
    String shown;
    database->OnShowValidateErrorEvent = [&shown](TvqTable*, const String& text) { shown = text; };
    const String raised = RaisedMessage([&] { lines->Validate(nullptr); });
    database->OnShowValidateErrorEvent = nullptr;
    std::vector<String> ids;
    const String all = shown + raised;
    for (size_t at = all.find(u'#'); at != String::npos; at = all.find(u'#', at + 1)) {
      ids.push_back(all.substr(at + 1, 7));
    }
    return ids;
  }

  std::unique_ptr<TTablePOHead> heads;
  std::unique_ptr<TTablePOLine> lines;
};

TEST_F(POLineStore, ValidationStopsTheItemChecksAtTheFirstButRunsTheOthers) {
  const struct {
    const char* name;
    const char16_t* item;
    const char16_t* warehouse;
    double quantity;
    const char16_t* job;
    std::vector<String> expected;
  } cases[] = {
      {"a good line", u"A", u"W1", 5, u"", {}},
      {"no item code", u"", u"W1", 5, u"", {u"3018311"}},
      {"no such item, and an unknown job", u"NONE", u"W1", 5, u"J9", {u"3018312", u"3029753"}},
      {"inactive item", u"Z", u"W1", 5, u"", {u"3018313"}},
      {"item of another class", u"S", u"W1", 5, u"", {u"3018314"}},
      {"warehouse module off, item not in the warehouse", u"B", u"W9", 5, u"", {u"3018318"}},
      {"nothing ordered", u"B", u"W1", 0, u"", {u"3018320"}},
      {"stock reaching the maximum", u"A", u"W1", 10, u"", {}},
      {"stock above the maximum", u"A", u"W1", 11, u"", {u"3050319"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    lines->Obj()->ItemCode()->SetAsString(c.item);
    lines->Obj()->Warehouse()->SetAsString(c.warehouse);
    lines->Obj()->Quantity()->SetAsFloat(c.quantity);
    lines->Obj()->PUnitQuantity()->SetAsFloat(c.quantity);
    lines->Obj()->Jobnumber()->SetAsString(c.job);
    EXPECT_EQ(Messages(), c.expected);
    lines->Cancel();
  }
  database->SetGeCtrlNumber(17428, 1);
  lines->Insert();
  lines->Obj()->ItemCode()->SetAsString(u"A");
  lines->Obj()->Warehouse()->SetAsString(u"W1");
  lines->Obj()->Quantity()->SetAsFloat(11);
  lines->Obj()->PUnitQuantity()->SetAsFloat(11);
  EXPECT_EQ(Messages(), std::vector<String>{});
  lines->Cancel();
}

// The on-order quantity of every stock row equals the sum of the open lines on order there,
// whatever the lines went through.
TEST_F(POLineStore, TheOnOrderQuantityFollowsEveryInsertEditAndDelete) {
  const String items[] = {u"A", u"B"};
  const String warehouses[] = {u"W1", u"W2"};
  std::mt19937 random(1937);
  const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  const auto check = [&] {
    std::map<std::pair<String, String>, double> expected;
    auto stored = database->Factory(IDTABLEPOLINE, u"COMPANY");
    for (stored->First(); !stored->Eof(); stored->Next()) {
      if (stored->vqFieldByName(u"DeliveryStatus")->GetAsInteger() != 0) continue;
      expected[{stored->vqFieldByName(u"ItemCode")->GetAsString(),
                stored->vqFieldByName(u"Warehouse")->GetAsString()}] +=
          stored->vqFieldByName(u"Quantity")->GetAsFloat();
    }
    for (const String& item : items) {
      for (const String& warehouse : warehouses) {
        EXPECT_DOUBLE_EQ(OnOrder(item, warehouse), (expected[{item, warehouse}]))
            << ToUtf8(item) << " " << ToUtf8(warehouse);
      }
    }
  };
  int count = 0;
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE(step);
    const int action = count == 0 ? 0 : pick(3);
    if (action == 0) {
      AddLine(*lines, items[pick(2)], 1 + pick(9), warehouses[pick(2)], pick(2));
      ++count;
    } else {
      lines->First();
      for (int skip = pick(count); skip > 0; --skip) lines->Next();
      if (action == 1) {
        lines->Delete();
        --count;
      } else {
        lines->Edit();
        PurchaseOrderLineObject& line = *lines->Obj();
        switch (pick(4)) {
          case 0: line.Warehouse()->SetAsString(warehouses[pick(2)]); break;
          case 1: line.ItemCode()->SetAsString(items[pick(2)]); break;
          case 2: line.DeliveryStatus()->SetAsInteger(pick(2)); break;
          default:
            line.Quantity()->SetAsFloat(1 + pick(9));
            line.PUnitQuantity()->SetAsFloat(line.Quantity()->GetAsFloat());
        }
        lines->Post();
      }
    }
    check();
  }
}

TEST_F(POLineStore, AFailedMemoWriteLeavesLineQuantityAndLinksAsBefore) {
  AddLine(*lines, u"A", 4, u"W1");
  const String key = lines->Obj()->HeadId()->GetAsString() + u";" +
                     lines->Obj()->FixedLineSeqNumber()->GetAsString();
  database->SetGeLinksValue(TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToPoLine, u"SO1", key, 7,
                            0);
  lines->Edit();
  lines->Obj()->Quantity()->SetAsFloat(9);
  lines->MemoText()->SetAsString(u"Texti");
  TvqTable& memos = tables::GeMemoTable(*database);
  memos.AfterPostDelete = [](TvqTable&) { throw Exception(u"injected"); };
  EXPECT_NE(RaisedMessage([&] { lines->Post(); }).find(u"injected"), String::npos);
  if (lines->State() != dsBrowse) lines->Cancel();
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W1"), 4);
  lines->Refresh();
  lines->First();
  EXPECT_DOUBLE_EQ(lines->Obj()->Quantity()->GetAsFloat(), 4);
  EXPECT_EQ(Rows(IDTABLEGELINKS), 1);
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
  memos.AfterPostDelete = nullptr;
  lines->Refresh();
  lines->First();
  lines->Edit();
  lines->MemoText()->SetAsString(u"Texti");
  lines->Post();
  EXPECT_EQ(database->GeMemoCount(IDTABLEPOLINE, heads->RecordId()->GetAsInteger(),
                                  lines->Obj()->FixedLineSeqNumber()->GetAsInteger()),
            1);
  lines->Delete();
  EXPECT_EQ(Rows(IDTABLEGELINKS), 0);
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W1"), 0);
}

TEST_F(POLineStore, ALocationEnteredOnTheLineBecomesTheItemsLocationInTheWarehouse) {
  database->SetGeCtrlNumber(10, 1);  // warehouses on
  database->ClearStoreValue();
  lines->Location()->SetActive(true);
  lines->Insert();
  lines->Obj()->Warehouse()->SetAsString(u"W2");
  lines->Obj()->ItemCode()->SetAsString(u"B");
  lines->Location()->SetAsString(u"H-12");
  lines->Post();
  EXPECT_EQ(database->ItemLocation(u"B", u"W2"), u"H-12");
  EXPECT_EQ(database->ItemLocation(u"B", u"W1"), u"");
}

TEST_F(POLineStore, LinesOfAPostedOrderNeverMoveTheOnOrderQuantity) {
  auto posted = NewHead<TTablePOPHead>(u"V1");
  auto postedLines = Open<TTablePOPLine>();
  posted->ActiveDetail(postedLines.get());
  AddLine(*postedLines, u"A", 3, u"W1");
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W1"), 0);
  postedLines->Delete();
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W1"), 0);
  posted->ActiveDetail(nullptr);
}

}  // namespace
}  // namespace brennic::test
