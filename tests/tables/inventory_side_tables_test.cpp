// The period totals' period arithmetic and balance updates, the computers' warehouse rules and
// the batch stock's expiry from the batch register, over real files.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "support/row_insert.h"
#include "tables/in/batch_stock_table.h"
#include "tables/in/computers_in_warehouse_table.h"
#include "tables/in/batch_number_table.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/period_totals_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Drives the IN table classes through rows stored in tables that the fixture's base class is given
// by name in the constructor. Seed rows go in through a table object from the database's factory
// or through the class under test, and results are read back by field name. Totals() opens its own
// table object on each call, so it reports stored rows and not the current record of the table
// being tested. The period arithmetic needs no tables and is tested as plain static calls outside
// the fixture.
class InventorySideTables : public PlannedTablesTest {
 protected:
  InventorySideTables() : PlannedTablesTest({u"INTOTALS", u"INCPWH", u"INWHOUSE", u"GECTRLN", u"GECTRLS", u"INITBHWH", u"INBATCH"}) {}

  // Writes each row as period:item=quantity/cost; in the order the table gives, so one string
  // comparison checks both the values and the number of rows. An empty table gives an empty
  // string. A difference in any other field does not show here.
  String Totals() {
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINTOTALS, u"COMPANY");
    String text;
    for (rows->First(); !rows->Eof(); rows->Next()) {
      text += IntToStr(rows->vqFieldByName(u"Period")->GetAsInteger()) + u":" +
              rows->vqFieldByName(u"ItemCode")->GetAsString() + u"=" +
              FloatToStr(rows->vqFieldByName(u"Quantity")->GetAsFloat()) + u"/" +
              FloatToStr(rows->vqFieldByName(u"CostAmount")->GetAsFloat()) + u";";
    }
    return text;
  }
};

TEST(PeriodArithmetic, PeriodsCountMonthsAcrossYears) {
  const uint32_t march15 = PackDateRec(2024, 3, 15);
  // A period is year times 100 plus month: 2024 * 100 + 3 = 202403, the day being dropped. Type 1
  // puts 10000000 on top. Stepping must carry at month 12: thirteen on from 202312 is twelve
  // months to 202412 and one more to 202501. The two directions treat a negative count
  // differently: DecPeriod goes back by its size, IncPeriod does not move.
  const struct {
    const char* what;
    int32_t got, expected;
  } cases[] = {
      {"a date's period", TTableINTotals::AJustPeriod(march15, 0), 202403},
      {"a date's period of type 1", TTableINTotals::AJustPeriod(march15, 1), 10202403},
      {"another type adds nothing", TTableINTotals::AJustPeriod(march15, 2), 202403},
      {"one back over the new year", TTableINTotals::DecPeriod(202401, 1), 202312},
      {"a negative count goes back too", TTableINTotals::DecPeriod(202403, -2), 202401},
      {"no count back", TTableINTotals::DecPeriod(202403, 0), 202403},
      {"one on over the new year", TTableINTotals::IncPeriod(202312, 1), 202401},
      {"thirteen on", TTableINTotals::IncPeriod(202312, 13), 202501},
      {"a negative count on leaves it", TTableINTotals::IncPeriod(202312, -1), 202312},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(InventorySideTables, ABalanceUpdateAddsToItsPeriodAndADeleteMakesNoRow) {
  auto totals = Open<TTableINTotals>();
  const uint32_t march = PackDateRec(2024, 3, 15), april = PackDateRec(2024, 4, 1);
  // With no cost and a quantity this near zero there is nothing to record, so no row may appear.
  totals->UpdateBalance(march, u"I1", u"A", 0.00005, 0, false);
  EXPECT_EQ(Totals(), u"");
  // A delete for a period without a row must not create one, even with amounts well above zero.
  totals->UpdateBalance(march, u"I1", u"A", -2, -5, true);
  EXPECT_EQ(Totals(), u"");
  totals->UpdateBalance(march, u"I1", u"A", 3, 7.5, false);
  // The last day of March falls in the same period as the 15th, so this adds to the row above: 3 +
  // 2 = 5 and 7.5 + 1 = 8.5.
  totals->UpdateBalance(PackDateRec(2024, 3, 31), u"I1", u"A", 2, 1, false);
  // April has no row, so the delete leaves no trace, and it must not be taken from March either.
  totals->UpdateBalance(april, u"I1", u"A", -1, -2, true);
  EXPECT_EQ(Totals(), u"202403:I1=5/8,5;");
}

TEST_F(InventorySideTables, AComputerNeedsANameAndAnExistingWarehouse) {
  std::unique_ptr<TvqTable> warehouses = database->Factory(IDTABLEINWAREHOUSE, u"COMPANY");
  // The only warehouse in the table, which is what makes X below unknown.
  InsertRowInto(*warehouses, {{u"Code", Variant::Str(u"A")}});
  auto computers = Open<TTableInComputersInWarehouse>();
  EXPECT_FALSE(computers->Obj()->FixedWarehouse()->VisibleSystemState());
  // An empty handler: the test gets its refusals from OnThrowValidateMessage instead.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  const struct {
    const char16_t* name;
    const char16_t* warehouse;
    const char16_t* refusals;  // the texts raised, in order; empty: accepted
    // Name of the field handed over with the refusal. With both fields empty it is the computer
    // name, the first of the two.
    const char16_t* focus;
  } cases[] = {
      {u"TOLVA1", u"A", u"", u""},
      {u"", u"", u"Slá verður inn heiti útstöðvar (tölvu).|Slá verður inn birgðageymslu.",
       u"ComputerName"},
      {u"TOLVA1", u"X", u"Innslegin birgðageymsla er ekki til.", u"Warehouse"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.name) + u"/" + c.warehouse));
    String raised, focus;
    // Set anew for each case because it captures that round's local strings by reference. Each
    // call overwrites the text, so two refusals in one case must arrive together in a single
    // message.
    computers->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      raised = text;
      focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    computers->Insert();
    computers->Obj()->ComputerName()->SetAsString(c.name);
    computers->Obj()->Warehouse()->SetAsString(c.warehouse);
    computers->Validate(nullptr);
    const String expected = c.refusals;
    size_t from = 0;
    // Cuts the expected texts at each bar and looks for every part within the raised message. When
    // no bar is left, the part runs to the end and the loop stops.
    while (from < expected.size()) {
      const size_t bar = expected.find(u'|', from);
      const String part = expected.substr(from, bar == String::npos ? String::npos : bar - from);
      EXPECT_NE(raised.find(part), String::npos) << ToUtf8(raised);
      from = bar == String::npos ? expected.size() : bar + 1;
    }
    // The loop above never runs for an accepted row, so silence needs its own check.
    if (expected.empty()) {
      EXPECT_EQ(raised, u"");
    }
    EXPECT_EQ(focus, c.focus);
    // Drops the pending row, so the next case starts from a new one.
    computers->Cancel();
  }
}

TEST_F(InventorySideTables, ABatchRowShowsItsBatchsExpiryAndClosedMark) {
  const uint32_t expires = PackDateRec(2025, 5, 31);
  {
    // Stored as it stands: the batch's own rules would want its item.
    auto batches = database->Factory(IDTABLEINBATCHNUMBERS, u"COMPANY");
    // Item and batch number together identify the batch. The cases below reuse B1 under another
    // item to show that the number alone finds nothing.
    InsertRowInto(*batches, {{u"ItemCode", Variant::Str(u"V1")}, {u"BatchNumber", Variant::Str(u"B1")},
                             {u"ExpiryDate", Variant::Integer(static_cast<int32_t>(expires))},
                             {u"Closed", Variant::Boolean(true)}});
  }
  auto stock = Open<TTableInItemBatchWarehouse>();
  const struct {
    const char* what;
    const char16_t* item;
    const char16_t* batch;
    uint32_t expiry;
    bool closed;
  } cases[] = {
      {"a batch in the register", u"V1", u"B1", expires, true},
      {"the same batch number of another item", u"V2", u"B1", 0, false},
      {"a batch missing from the register", u"V1", u"B9", 0, false},
  };
  for (const auto& c : cases) {
    // Expiry and closed mark are not given here, so what the fields read later must come from the
    // register.
    InsertRowInto(*stock, {{u"ItemCode", Variant::Str(c.item)}, {u"BatchNumber", Variant::Str(c.batch)},
                           {u"Warehouse", Variant::Str(u"A")}});
  }
  TvqField* expiry = stock->vqFieldByName(u"ExpiryDate", true);
  TvqField* closed = stock->vqFieldByName(u"Closed", true);
  expiry->SetActive(true);
  closed->SetActive(true);
  // The index whose key is item, batch and warehouse, in the order Findkey passes them below.
  stock->SetIndexNumber(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Stops the test if the row is not found, since the fields would then be read from some other
    // position.
    ASSERT_TRUE(stock->Findkey({Variant::Str(c.item), Variant::Str(c.batch), Variant::Str(u"A")}));
    // A batch without a match in the register reads as date 0 and not closed, and raises no error.
    EXPECT_EQ(expiry->GetAsDate(), c.expiry);
    EXPECT_EQ(closed->GetAsBoolean(), c.closed);
    // Stays empty even for V1/B1, which does have an expiry date.
    EXPECT_EQ(stock->vqFieldByName(u"ExpiryDateString", true)->GetAsString(), u"");
  }
  // The captions are the register's own.
  auto batches = Open<TTableInBatchNumber>();
  EXPECT_EQ(expiry->DisplayLabel(), batches->vqFieldByName(u"ExpiryDate")->DisplayLabel());
}

}  // namespace
}  // namespace brennic::test
