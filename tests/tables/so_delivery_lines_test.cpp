// The delivered part of a sales-order line made a line of its own order, over real files.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/trade/delivery_lines.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

// Checks when CreateDeliverySoLine adds a line for the delivered quantity, and that the line it
// was given stays as it was. The constructor stores a customer, a warehouse, an item and one order
// head, whose record id ties the lines to the order. For each case OrderLine stores a line and
// returns its table still open, the call under test receives that table's record, and LineRows
// reads the whole line file before and after. The setting held in this constant turns the
// behaviour on or off.
constexpr int32_t kSoDeliveryFields = 24633;

class SoDeliveryLines : public PlannedTablesTest {
 protected:
  SoDeliveryLines()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"GENUMBER", u"ARCUST",
                           u"GESPERSN", u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"SOLINEX", u"SOPLINE",
                           u"SOPHEAD", u"USERS", u"GEEMPL", u"CURHEADS", u"INITEMS", u"INBARCOD",
                           u"INBATCH", u"GLJTEXT", u"INITMWH", u"INWHOUSE", u"GEGROUPS", u"INCPWH",
                           u"INTRANS", u"INTOTALS", u"SOTOTALS", u"PJTRANS", u"PJPJLINE",
                           u"PJJLINE", u"PJJOB", u"PJJBAL", u"PJTAXCOD", u"INGROUPS"}) {
    AddBareCustomer(*database, u"C1");
    AddPlainRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"AÐAL")}});
    AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"A1")}});
    AddPlainRow(IDTABLEINITEMWAREHOUSE,
                {{u"ItemCode", Variant::Str(u"A1")}, {u"Warehouse", Variant::Str(u"AÐAL")}});
    // The head comes after the customer and the warehouse it refers to, and its record id is read
    // back from the file, where it is the only head.
    AddClassRow(IDTABLESOHEAD, {{u"Customer", Variant::Str(u"C1")},
                                {u"Exchange", Variant::Double(1)},
                                {u"InvoiceNumber", Variant::Integer(5001)},
                                {u"Warehouse", Variant::Str(u"AÐAL")}});
    auto heads = Open<TTableSoHead>();
    heads->First();
    headId = heads->RecordId()->GetAsInteger();
  }

  // The order line of 10 with what has been delivered of it, stored at sequence 1.
  std::unique_ptr<TTableSoLine> OrderLine(double delivered) {
    auto lines = Open<TTableSoLine>();
    lines->NoCalc = true;
    lines->Append();
    SOLineObject& line = *lines->Obj();
    line.HeadId()->SetAsInteger(headId);
    // The order line takes sequence 1, so a delivery line added behind it is expected at sequence
    // 2.
    line.SequenceNumber()->SetAsInteger(1);
    line.ItemCode()->SetAsString(u"A1");
    line.Warehouse()->SetAsString(u"AÐAL");
    line.Customer()->SetAsString(u"C1");
    line.Quantity()->SetAsFloat(10);
    line.QuantityDelivered()->SetAsFloat(delivered);
    lines->Post();
    return lines;
  }

  // sequence, quantity, quantity delivered, delivery status, confirmed delivery date.
  using Row = std::tuple<int32_t, double, double, int32_t, int32_t>;
  std::vector<Row> LineRows() {
    // Reads through a separate table, so the rows compared are those in the file and not the
    // record held by the open lines table.
    auto t = database->Factory(IDTABLESOLINE, u"COMPANY");
    std::vector<Row> rows;
    for (t->First(); !t->Eof(); t->Next()) {
      rows.emplace_back(t->vqFieldByName(u"SequenceNumber")->GetAsInteger(),
                        t->vqFieldByName(u"Quantity")->GetAsFloat(),
                        t->vqFieldByName(u"QuantityDelivered")->GetAsFloat(),
                        t->vqFieldByName(u"DeliveryStatus")->GetAsInteger(),
                        t->vqFieldByName(u"ConfirmedDeliveryDate")->GetAsInteger());
    }
    return rows;
  }

  int32_t headId = 0;
};

TEST_F(SoDeliveryLines, OnlyALinePartlyDeliveredWhileTheFieldsAreOnGetsADeliveryLine) {
  const int32_t date = static_cast<int32_t>(PackDateRec(2026, 4, 9));
  // The last case alone meets both conditions. The others have the setting off, nothing delivered,
  // or all 10 delivered.
  const struct {
    bool fieldsOn;
    double delivered;
    bool makesLine;
  } cases[] = {{false, 6, false}, {true, 0, false}, {true, 10, false}, {true, 6, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fieldsOn << " " << c.delivered);
    database->SetGeCtrlNumber(kSoDeliveryFields, c.fieldsOn ? 1 : 0);
    auto lines = OrderLine(c.delivered);
    const std::vector<Row> before = LineRows();
    CreateDeliverySoLine(*database, *lines->Obj(), date);
    std::vector<Row> expected = before;
    // With 6 of 10 delivered, the new row is sequence 2, quantity 6, delivered 6, status 1 and the
    // given date. The rows read before are kept in the expectation, so the order line must still
    // say 10 ordered and 6 delivered.
    if (c.makesLine) expected.emplace_back(2, c.delivered, c.delivered, 1, date);
    EXPECT_EQ(LineRows(), expected);
    auto all = database->Factory(IDTABLESOLINE, u"COMPANY");
    // There is no Next in this loop, because deleting a row makes the following one current. The
    // file has to be empty before the next case stores its own line at sequence 1.
    for (all->First(); !all->Eof();) all->Delete();
  }
}

}  // namespace
}  // namespace brennic::test
