// The sales-line fixture of the stock tests: a company with items A1 and B2 in warehouse AÐAL,
// customer C1 and one stored head (invoice 5001), over real files.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {

// Stores a small company in table files and gives the tests one open head and ready-made lines to
// work on. The constructor fills customer, warehouse, items and head, and leaves the head on its
// stored record; NewLine then builds unsaved lines that carry that head's id. Transactions and
// OnBackOrder open their table anew on each call, so they report stored rows and not what a line
// object holds in memory. The shared date goes into each new line, where a test can compare it
// with what was written elsewhere.
inline const uint32_t kStockLineDate = PackDateRec(2024, 3, 15);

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
    // Each item needs its stock row as well as its master row: OnBackOrder reads its figure there,
    // and a movement in a warehouse without one is refused.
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
    // Only the open line class itself is tied to the head; another class, such as
    // TTableSoPostedLine, just gets the head's id below. This is a plain if, so the call must
    // compile for each Lines used.
    if (std::is_same_v<Lines, TTableSoLine>) lines->ActiveMaster(head.get(), false);
    lines->Append();
    SOLineObject& line = *lines->Obj();
    line.HeadId()->SetAsInteger(head->RecordId()->GetAsInteger());
    line.LineIdentifier()->SetAsInteger(21);
    line.ItemCode()->SetAsString(u"A1");
    line.ItemDescription()->SetAsString(u"Vara");
    line.Warehouse()->SetAsString(u"AÐAL");
    line.Customer()->SetAsString(u"C1");
    line.InvoiceDate()->SetAsInteger(static_cast<int32_t>(kStockLineDate));
    line.Quantity()->SetAsFloat(3);
    // Cost and net amount carry a third decimal so that rounding shows: a stock transaction holds
    // 30 for this 30.004, while the sales totals keep 30.004.
    line.CostPrice()->SetAsFloat(4.005);
    line.NetAmount()->SetAsFloat(30.004);
    // Runs last so that the caller's values win over the defaults; nullptr gives an empty function
    // and leaves them as they are.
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
    // Marks an item without a stock row, so that a missing row cannot pass for a reservation of
    // zero.
    return -999;
  }

  // ActiveMaster is handed a plain pointer to this table, so it has to outlive the lines that use
  // it.
  std::unique_ptr<TTableSoHead> head;
};

}  // namespace brennic::test
