// The old company's purchase orders and proposition through the upgrade: no step converts them
// and no confirmed sales order names their item, so orders, lines, memos, links and the stock row
// keep their bytes; on the upgraded company the open order's line reads its memo and sales link,
// and deleting the order through the company's getter takes its lines, memos, link and file link
// along and lowers the quantity on purchase orders by exactly the line still on order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/po_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/po/po_line_tables.h"
#include "tables/po/proposition_tables.h"
#include "records/definitions/generated/ap_records.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SamplePurchaseOrderRows, TheOrdersPropositionAndTheirRowsComeThroughByteEqual) {
  const std::pair<const char16_t*, size_t> tables[] = {
      {u"POHEAD", 1}, {u"POPHEAD", 1}, {u"POLINE", 2}, {u"POPLINE", 1},
      {u"POPROHEA", 1}, {u"POPROLIN", 2}};
  for (const auto& [table, rows] : tables) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
  const struct {
    const char16_t* table;
    const char16_t* field;
    String value;
    size_t rows;
  } shared[] = {
      {u"INITEMS", u"ItemCode", sample::kSampleOrderedItem, 1},
      {u"INITMWH", u"ItemCode", sample::kSampleOrderedItem, 1},
      {u"GEMEMO", u"TableId", IntToStr(IDTABLEPOHEAD), 1},
      {u"GEMEMO", u"TableId", IntToStr(IDTABLEPOLINE), 1},
      {u"GEFILELI", u"TableId", IntToStr(IDTABLEPOHEAD), 1},
      {u"GELINKS", u"SystemUnit", u"22", 1},
  };
  for (const auto& s : shared) ExpectRowsKept(s.table, s.field, s.value, s.rows);
}

class UpgradedPurchaseOrders : public ::testing::Test {
 protected:
  UpgradedPurchaseOrders() { ConnectToCompany(forn, copy, u"FORN"); }

  // The rows of FORN's file (through a plain table) that pass the test.
  int Count(int32_t tableId, const std::function<bool(TvqTable&)>& test) {
    std::unique_ptr<TvqTable> rows = forn.Factory(tableId, u"COMPANY");
    int count = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) count += test(*rows) ? 1 : 0;
    return count;
  }
  static std::function<bool(TvqTable&)> Is(const char16_t* field, const String& value) {
    return [=](TvqTable& row) { return row.vqFieldByName(field)->GetAsString() == value; };
  }
  // The memos, file links and lines of the open order, and its line's sales link.
  int OrderRows() {
    const String order = IntToStr(sample::kSampleOpenOrder);
    const auto ofOrder = [&](const char16_t* tableField, int32_t tableId) {
      return [=](TvqTable& row) {
        return row.vqFieldByName(tableField)->GetAsInteger() == tableId &&
               row.vqFieldByName(u"TableRecordId")->GetAsString() == order;
      };
    };
    return Count(IDTABLEGEMEMO, ofOrder(u"TableId", IDTABLEPOHEAD)) +
           Count(IDTABLEGEMEMO, ofOrder(u"TableId", IDTABLEPOLINE)) +
           Count(IDTABLEGEFILELINKS, ofOrder(u"TableId", IDTABLEPOHEAD)) +
           Count(IDTABLEPOLINE, Is(u"HeadId", order)) +
           Count(IDTABLEGELINKS, Is(u"KeyTo", order + u";1"));
  }
  double OnOrder() {
    std::unique_ptr<TvqTable> stock = forn.Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
    for (stock->First(); !stock->Eof(); stock->Next()) {
      if (stock->vqFieldByName(u"ItemCode")->GetAsString() == sample::kSampleOrderedItem) {
        return stock->vqFieldByName(u"QuantityPoOrders")->GetAsFloat();
      }
    }
    return -1;
  }

  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
};

TEST_F(UpgradedPurchaseOrders, TheOpenLineReadsItsMemoAndSalesLink) {
  auto lines = forn.Factory<TTablePOLine>();
  lines->MemoText()->SetActive(true);
  lines->SoLineLink()->SetActive(true);
  lines->SetIndexNumber(0);
  ASSERT_TRUE(lines->Findkey({Variant::Integer(sample::kSampleOpenOrder), Variant::Integer(1)}));
  EXPECT_EQ(lines->MemoText()->GetAsString(), u"Rautt lok");
  // The sales orders the line was ordered for, by number.
  EXPECT_EQ(lines->SoLineLink()->GetAsString(), IntToStr(sample::kSampleOrderSalesOrderNumber));
}

TEST_F(UpgradedPurchaseOrders, ThePropositionsLinesReadThroughTheirClass) {
  auto heads = forn.Factory<TTablePoPropositionHead>();
  auto lines = forn.Factory<TTablePoPropositionLine>();
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(sample::kSampleProposition)}));
  heads->ActiveDetail(lines.get());
  lines->VendorName()->SetActive(true);
  lines->LastQuantityOrdered()->SetActive(true);
  lines->First();
  ASSERT_FALSE(lines->Eof());
  EXPECT_EQ(lines->VendorName()->GetAsString(), u"Birgir med minnispunkt");
  EXPECT_DOUBLE_EQ(lines->LastQuantityOrdered()->GetAsFloat(), 0);  // never received
  lines->Next();
  EXPECT_DOUBLE_EQ(lines->Obj()->Quantity()->GetAsFloat(), 18);
}

TEST_F(UpgradedPurchaseOrders, DeletingTheOpenOrderTakesItsRowsAndItsLineOnOrder) {
  ASSERT_EQ(OrderRows(), 6);  // two memos, the file link, two lines and the sales link
  ASSERT_DOUBLE_EQ(OnOrder(), sample::kSampleOrderedQuantity);
  TvqTable& heads = tables::POHeadTable(forn);
  heads.SetIndexNumber(0);
  ASSERT_TRUE(heads.Findkey({Variant::Integer(sample::kSampleOpenOrder)}));
  heads.Delete();

  EXPECT_EQ(Count(IDTABLEPOHEAD, Is(u"RecordId", IntToStr(sample::kSampleOpenOrder))), 0);
  EXPECT_EQ(OrderRows(), 0);
  EXPECT_DOUBLE_EQ(OnOrder(), 0);
  // The received part stays.
  EXPECT_EQ(Count(IDTABLEPOPLINE, Is(u"HeadId", IntToStr(sample::kSamplePostedOrder))), 1);
}

}  // namespace
}  // namespace brennic::test
