// The sold quantity of an item over real rows of one quarter: posted lines of quantity 1, monthly
// totals of 1000 (January), 10000 (February) and 100000 (March), and two old sales of 1000000
// (15 January) and 10000000 (5 March). Each answer is read back as the sources it came from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

using Values = std::initializer_list<std::pair<const char16_t*, Variant>>;

// The dates all fall in 2026; an open end of an interval is passed as a plain 0, not through Day.
int32_t Day(int month, int day) { return static_cast<int32_t>(PackDateRec(2026, month, day)); }

// "lines <n>, totals <months>, old <months>" of a quantity made as the rows above make it.
String Sources(double quantity) {
  // Rounded first, so that a sum of doubles a hair under 5 is not cut to 4. The last three digits
  // count the posted lines and each digit above them stands for one source: 11010005 gives 5
  // lines, then 0, 1, 0 for the totals (Feb) and 1, 1 for the old sales (Jan, Mar).
  auto sold = static_cast<int64_t>(std::llround(quantity));
  String text = u"lines " + IntToStr(static_cast<int32_t>(sold % 1000)) + u", totals";
  sold /= 1000;
  // Each pass takes the lowest digit left, so the months must stand in the order of their units:
  // 1000, 10000, 100000.
  for (const char16_t* month : {u" Jan", u" Feb", u" Mar"}) {
    if (sold % 10 != 0) text += month;
    sold /= 10;
  }
  text += u", old";
  // No old sale lies in February, so the digit after January's is already March's.
  for (const char16_t* month : {u" Jan", u" Mar"}) {
    if (sold % 10 != 0) text += month;
    sold /= 10;
  }
  return text;
}

// Built anew for each test. I1 carries the amounts that Sources tells apart; every quantity of I3
// is 7, so a row of the wrong item, whichever table it comes from, shows up as 7 extra lines.
class ItemSalesTotals : public PlannedTablesTest {
 protected:
  ItemSalesTotals()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD",
                           u"SOPLINE", u"SOPLINEX", u"SOTOTALS", u"CROLDSAL", u"GEDEFREC",
                           // a sales line lays out its fields by the user's rights and currencies
                           u"USERS", u"CURHEADS", u"INSLCODE", u"INPLCODE", u"CURLINES", u"INITMWH", u"INCPWH",
                           u"ARCUST"}) {
    AddClassRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")}});
    int32_t sequence = 0;
    // Several days lie on the edge of a month or of a tested interval, so both bounds must count:
    // 10 January to 20 March takes January 10, 20 and 31 and March 1 and 20, five lines.
    const std::vector<std::pair<int, int>> days = {{1, 5}, {1, 10}, {1, 20}, {1, 31}, {2, 1},
                                                   {2, 5},  {2, 15}, {3, 1},  {3, 20}, {3, 31}};
    for (const auto& [month, day] : days) {
      Add(IDTABLESOPOSTEDLINE, {{u"HeadId", Variant::Integer(1)},
                                {u"SequenceNumber", Variant::Integer(++sequence)},
                                {u"ItemCode", Variant::Str(u"I1")},
                                {u"InvoiceDate", Variant::Integer(Day(month, day))},
                                {u"Quantity", Variant::Double(1)}});
    }
    Add(IDTABLESOPOSTEDLINE, {{u"HeadId", Variant::Integer(2)},
                              {u"SequenceNumber", Variant::Integer(1)},
                              {u"ItemCode", Variant::Str(u"I3")},
                              {u"InvoiceDate", Variant::Integer(Day(1, 20))},
                              {u"Quantity", Variant::Double(7)}});
    Total(u"I1", 202601, 1000);
    Total(u"I1", 202602, 10000);
    Total(u"I1", 202603, 100000);
    Total(u"I3", 202602, 7);
    OldSale(u"I1", Day(1, 15), 1000000);
    OldSale(u"I1", Day(3, 5), 10000000);
    OldSale(u"I3", Day(1, 15), 7);
  }
  void Add(int32_t tableId, Values values) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
  }
  void Total(const char16_t* item, int32_t period, double quantity) {
    Add(IDTABLESOTOTALS, {{u"Period", Variant::Integer(period)},
                          {u"ItemCode", Variant::Str(item)},
                          {u"Quantity", Variant::Double(quantity)}});
  }
  void OldSale(const char16_t* item, int32_t date, double quantity) {
    Add(IDTABLECRMOLDSALESHISTORY, {{u"ItemCode", Variant::Str(item)},
                                    {u"InvoiceDate", Variant::Integer(date)},
                                    {u"Quantity", Variant::Double(quantity)}});
  }
};

TEST_F(ItemSalesTotals, AnIntervalTakesWholeMonthsFromTheTotalsAndPartMonthsFromTheLines) {
  struct Case {
    const char* what;
    const char16_t* item;
    int32_t from;
    int32_t to;
    const char16_t* expected;
  };
  const std::vector<Case> cases = {
      {"whole months", u"I1", Day(1, 1), Day(3, 31), u"lines 0, totals Jan Feb Mar, old Jan Mar"},
      {"part months at both ends", u"I1", Day(1, 10), Day(3, 20),
       u"lines 5, totals Feb, old Jan Mar"},
      {"the end of one month", u"I1", Day(1, 15), Day(1, 31), u"lines 2, totals, old Jan"},
      {"one whole month", u"I1", Day(1, 1), Day(1, 31), u"lines 0, totals Jan, old Jan"},
      {"two part months", u"I1", Day(1, 10), Day(2, 5), u"lines 5, totals, old Jan"},
      {"the start of one month", u"I1", Day(3, 1), Day(3, 20), u"lines 2, totals, old Mar"},
      {"dates the wrong way round", u"I1", Day(2, 5), Day(1, 10), u"lines 0, totals, old"},
      {"no dates", u"I1", 0, 0, u"lines 0, totals Jan Feb Mar, old Jan Mar"},
      {"no end date", u"I1", Day(2, 1), 0, u"lines 0, totals Feb Mar, old Mar"},
      {"no start date", u"I1", 0, Day(1, 20), u"lines 3, totals, old Jan"},
      {"an item that does not exist", u"I9", 0, 0, u"lines 0, totals, old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Sources(database->TotalPeriodSaleForItem(c.item, c.from, c.to, true)), c.expected);
  }
  // Without an interval the three totals make 111000 and the old sales stay out.
  EXPECT_EQ(Sources(database->TotalSaleForItem(u"I1")), u"lines 0, totals Jan Feb Mar, old");
}

TEST_F(ItemSalesTotals, ThePostedLinesGetBackEveryFieldTheirBlockAndNoRange) {
  // Part months at both ends make this call need the posted lines, not just the totals.
  database->TotalPeriodSaleForItem(u"I1", Day(1, 10), Day(3, 20), false);
  TvqTable& lines = tables::SoLinePostedTable(*database);
  EXPECT_TRUE(lines.AllFields());
  EXPECT_TRUE(lines.vqFieldByName(u"ItemCode")->Active());
  EXPECT_EQ(lines.MaxReadRecordCount, 0);
  int rows = 0;
  for (lines.First(); !lines.Eof(); lines.Next()) ++rows;
  // Ten lines of I1 and one of I3; a range left on this item and interval would show only 5.
  EXPECT_EQ(rows, 11);
}

}  // namespace
}  // namespace brennic::test
