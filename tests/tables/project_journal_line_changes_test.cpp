// The field-change reactions of project journal lines: hours from start, end and break and their
// split into day time and overtime, and what a job, an item, a price or a text brings to a line.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "tables/control_settings.h"
#include "tables/system/holidays_table.h"
#include "tables/project_journal_line_fixture.h"

namespace brennic::test {
namespace {

// With 0 a time journal line takes the job's name as its text; with 1 the line takes the
// description of the job's phase, in time and cost journals alike.
constexpr int32_t kDescriptionSource = 176;

uint32_t At(int hour, int minute) { return PackTimeRec(hour, minute, 0, 0); }

// An end before the start counts as past midnight only for a plausible span: 22:00 to 2:00 gives 4
// hours and 23:40 to 0:20 gives 40 minutes, 0.67, but 10:40 to 10:20 gives 0 instead of 23.67.
// Results are rounded to two decimals: 9:10 to 17:00 less 45 minutes is 7 h 5 min, 7.08. A missing
// end, or a break longer than the span, gives 0 and not a negative number.
TEST(LineWorkedHours, HoursFromStartEndAndBreak) {
  const struct {
    uint32_t from, to, breakTime;
    double hours;
  } cases[] = {
      {At(8, 0), At(17, 0), At(0, 30), 8.5},   {At(22, 0), At(2, 0), 0, 4},
      {At(10, 40), At(10, 20), 0, 0},          {At(23, 40), At(0, 20), 0, 0.67},
      {At(9, 10), At(17, 0), At(0, 45), 7.08}, {At(9, 10), At(17, 0), At(1, 0), 6.83},
      {At(8, 0), 0, 0, 0},                     {At(8, 0), At(8, 10), At(0, 30), 0},
  };
  for (const auto& c : cases) {
    // The trace prints the packed values in hex, so a failing case is found by its packed times,
    // not by clock times.
    SCOPED_TRACE(testing::Message() << std::hex << c.from << "-" << c.to << "/" << c.breakTime);
    EXPECT_DOUBLE_EQ(LineWorkedHours(c.from, c.to, c.breakTime), c.hours);
  }
}

class JournalLineChanges : public JournalLineTest {
 protected:
  // The employee and job J1 come from the base constructor, so this override only switches phases
  // on, which the cases of job J3 need for the line to take phase P1.
  void SetUp() override {
    database->SetGeCtrlNumber(kPhasesOn, 1);
    database->ClearStoreValue();
  }
};

// The hours are worked out first and then measured against the day's standard: 8:00 to 17:00 less
// half an hour is 8.5, of which E1's Monday standard of 8 is day time and 0.5 overtime. Without a
// standard all 8.5 go to overtime, and 4 hours stay within the 8.
TEST_F(JournalLineChanges, TimesSplitIntoDayTimeAndOvertimeByTheStandardDay) {
  // 4 March 2024 is a Monday (standard 8 hours), 9 March a Saturday, 5 March a bank holiday.
  auto holidays = Open<TTableHoliDays>();
  holidays->Insert();
  holidays->vqFieldByName(u"HoliDay")->SetAsDate(PackDateRec(2024, 3, 5));
  holidays->vqFieldByName(u"Description")->SetAsString(u"Frídagur");
  holidays->vqFieldByName(u"BankHoliday")->SetAsBoolean(true);
  holidays->Post();
  const struct {
    const char* name;
    uint32_t date, from, to, breakTime;
    double dayTime, overTime;
  } cases[] = {
      {"a Monday of 8 standard hours", PackDateRec(2024, 3, 4), At(8, 0), At(17, 0), At(0, 30), 8,
       0.5},
      {"a Saturday without standard hours", PackDateRec(2024, 3, 9), At(8, 0), At(17, 0),
       At(0, 30), 0, 8.5},
      {"a bank holiday", PackDateRec(2024, 3, 5), At(8, 0), At(17, 0), At(0, 30), 0, 8.5},
      {"past midnight within the standard", PackDateRec(2024, 3, 4), At(22, 0), At(2, 0), 0, 4, 0},
  };
  OpenJournal(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PjJournalLineObject& line = NewLine();
    line.EmployeeNumber()->SetAsString(u"E1");
    // Replaces the 4 March that NewLine has set; the date is in place before the times because it
    // decides which standard applies.
    line.JournalDate()->SetAsDate(c.date);
    line.FromTime()->SetAsTime(c.from);
    line.SubtractTime()->SetAsTime(c.breakTime);
    // The end is set last, so this assignment completes the span with the date, start and break
    // already on the line.
    line.ToTime()->SetAsTime(c.to);
    EXPECT_DOUBLE_EQ(line.QuantityDayTime()->GetAsFloat(), c.dayTime);
    EXPECT_DOUBLE_EQ(line.QuantityOverTime()->GetAsFloat(), c.overTime);
    // The line is dropped unposted, so all cases can insert under the one head opened above.
    lines->Cancel();
  }
}

TEST_F(JournalLineChanges, AJobBringsItsPhaseTextAndBilling) {
  AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"P1")}, {u"Description", Variant::Str(u"Grunnur")}});
  AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J3")},
                    {u"Name", Variant::Str(u"Innanhúss")},
                    {u"JobType", Variant::Integer(3)},
                    {u"PhaseId", Variant::Str(u"P1")},
                    {u"ServiceChargeForTools", Variant::Integer(4)}});
  // Job J1 is of type 1 and has no phase; J3 is of type 3, has phase P1 and a tools fee of 4, and
  // is not billed.
  const struct {
    const char* name;
    int32_t journalCode, description;
    const char16_t* job;
    const char16_t *text, *phase;
    bool billed;
    int32_t toolsFee;
  } cases[] = {
      {"the job's name in a time journal", 0, 0, u"J1", u"Brúarsmíði", u"", true, 0},
      {"no job name in a cost journal", 1, 0, u"J1", u"", u"", true, 0},
      {"the phase's description in a time journal", 0, 1, u"J3", u"Grunnur", u"P1", false, 4},
      {"and in a cost journal", 1, 1, u"J3", u"Grunnur", u"P1", false, 4},
      {"an unknown job changes only the tools fee", 0, 0, u"J9", u"", u"", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    database->SetGeCtrlNumber(kDescriptionSource, c.description);
    OpenJournal(c.journalCode);
    // A plain insert is used because NewLine would name a job first, and that job's reactions
    // would already have filled the line.
    lines->Insert();
    PjJournalLineObject& line = *lines->Obj();
    // The fee starts at a value no case expects, so the 0 for the unknown job J9 shows that the
    // reaction wrote it and did not just leave the field alone.
    line.ToolsFeeType()->SetAsInteger(7);
    line.JobNumber()->SetAsString(c.job);
    EXPECT_EQ(line.Text()->GetAsString(), c.text);
    EXPECT_EQ(line.PhaseId()->GetAsString(), c.phase);
    EXPECT_EQ(line.ShouldBeBilled()->GetAsBoolean(), c.billed);
    EXPECT_EQ(line.ToolsFeeType()->GetAsInteger(), c.toolsFee);
    lines->Cancel();
    // OpenJournal replaces the head before the lines, so the link is cut here before either table
    // goes.
    heads->ActiveDetail(nullptr);
  }
}

TEST_F(JournalLineChanges, PricesQuantitiesAndDiscountsRecomputeTheAmounts) {
  AddItem(u"V100", {{u"Description", Variant::Str(u"Steypa")}, {u"UnitCode", Variant::Str(u"m3")}});
  OpenJournal(1);
  PjJournalLineObject& line = NewLine();
  line.ItemNumber()->SetAsString(u"V100");
  EXPECT_EQ(line.Text()->GetAsString(), u"Steypa");
  EXPECT_EQ(line.UnitCode()->GetAsString(), u"m3");
  EXPECT_DOUBLE_EQ(line.CostPrice()->GetAsFloat(), 600);
  EXPECT_DOUBLE_EQ(line.Exchange()->GetAsFloat(), 1);
  // The price is read back from the line, so the sums below follow whatever the item brought.
  const double price = line.Price()->GetAsFloat();
  line.QuantityItem()->SetAsFloat(2);
  EXPECT_DOUBLE_EQ(line.Amount()->GetAsFloat(), price * 2);
  EXPECT_DOUBLE_EQ(line.CostAmount()->GetAsFloat(), 1200);
  // MarginRatio is an amount, sales less cost; MarginRatioPercent further down is that amount as a
  // share of the sales.
  EXPECT_DOUBLE_EQ(line.MarginRatio()->GetAsFloat(), price * 2 - 1200);
  // The mark-up sets the price from the cost; the discount and the rate act on the amounts.
  line.ProfitRatio()->SetAsFloat(50);
  // 600 plus 50 % is 900, and 2 units make 1800. The margin is then 600 of 1800, 33.33 after
  // rounding.
  EXPECT_DOUBLE_EQ(line.Price()->GetAsFloat(), 900);
  EXPECT_DOUBLE_EQ(line.Amount()->GetAsFloat(), 1800);
  EXPECT_DOUBLE_EQ(line.MarginRatioPercent()->GetAsFloat(), 33.33);
  EXPECT_TRUE(line.NoReCalcAllowed()->GetAsBoolean() == false);
  line.Exchange()->SetAsFloat(2);
  line.DiscountPercent()->SetAsFloat(10);
  // 1800 less 10 % is 1620; the rate of 2 leaves this local amount alone.
  EXPECT_DOUBLE_EQ(line.Amount()->GetAsFloat(), 1620);
  EXPECT_DOUBLE_EQ(line.CurAmount()->GetAsFloat(), 810);  // local amount / rate
  // A zero rate counts as 1, so the currency amount equals the local one and nothing is divided by
  // zero.
  line.Exchange()->SetAsFloat(0);
  line.DiscountPercent()->SetAsFloat(0);
  EXPECT_DOUBLE_EQ(line.CurAmount()->GetAsFloat(), line.Amount()->GetAsFloat());
  // A cost by hand marks the line; back to the item's cost the mark stays.
  line.CostPrice()->SetAsFloat(650);
  EXPECT_TRUE(line.NoReCalcAllowed()->GetAsBoolean());
  EXPECT_DOUBLE_EQ(line.CostAmount()->GetAsFloat(), 1300);
  line.CostPrice()->SetAsFloat(600);
  EXPECT_TRUE(line.NoReCalcAllowed()->GetAsBoolean());
  lines->Cancel();
}

TEST_F(JournalLineChanges, AShortCodeBecomesItsStandardText) {
  AddRow(u"GLJTEXT", {{u"Code", Variant::Str(u"MÆL")}, {u"Text", Variant::Str(u"Mæling á staðnum")},
                      {u"StopOnEndOfText", Variant::Boolean(true)}});
  // This code has a row of its own, yet it stays as typed: three characters are looked up, five
  // are not.
  AddRow(u"GLJTEXT", {{u"Code", Variant::Str(u"MÆLIR")}, {u"Text", Variant::Str(u"Of langt")}});
  OpenJournal(0);
  // As a form that types into the line has them.
  lines->EnableControls();
  const struct {
    const char16_t *typed, *text;
    bool stop;
  } cases[] = {{u"MÆL", u"Mæling á staðnum", true}, {u"MÆLIR", u"MÆLIR", false},
               {u"XY", u"XY", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.typed));
    PjJournalLineObject& line = NewLine();
    line.Text()->SetAsString(c.typed);
    EXPECT_EQ(line.Text()->GetAsString(), c.text);
    // The line table is shared by the cases, so false after the first case also shows that its
    // stop flag does not carry over.
    EXPECT_EQ(lines->StopInText, c.stop);
    lines->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
