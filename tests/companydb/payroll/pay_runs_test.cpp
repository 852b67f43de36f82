// Pay runs: the period each covers, the runs of a month, deleting a run with its links, an
// employee's unpaid bank transfers, and pay-slip lines posted or not.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/payroll/payroll_fixture.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "foundation/value_lists.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/pr_records.h"
#include "records/values/generated/value_objects.h"
#include "tables/ge/payment_batch_line_table.h"
#include "tables/ge/payment_batch_table.h"

namespace brennic {
namespace {

using test::Day;
using test::S;
using test::I;
using test::D;

// The table list goes well beyond the runs themselves, because these tests also follow a run's
// links into trips, prepayment periods, deductions, bank transfers with their batch lines, and pay
// slips. Rows are read back with Text, which also serves the derived fixture for bank transfers.
class PayRuns : public test::PayrollTablesTest {
 protected:
  PayRuns()
      : PayrollTablesTest({u"PRPAYRUN", u"PRFISTRP", u"PRFISTPP", u"PRDEDUCT", u"PRBATRAN",
                           u"PRBATRDE", u"GEPAYBAT", u"GEPAYBAL", u"GEPAYLNK", u"PRPSLINE", u"PRPPSLIN",
                           u"PRPSHEAD", u"PRPPSHEA", u"GEMEMO", u"GEDEFREC", u"GECTRLN",
                           u"GECTRLS", u"GEEMPL", u"PRGENPC", u"PRPIHEAD", u"PRPILINE"}) {}

  // Finds a row by its id and returns one field as text. Index 0 is selected first, since an
  // earlier call may have left the shared table on another one. A missing row gives "(gone)",
  // which keeps a deleted row apart from a field that was cleared to empty. The table stays on the
  // row found, and callers may read further fields from it.
  String Text(const char16_t* property, int32_t id, const char16_t* field) {
    TvqTable& table = Table(property);
    table.SetIndexNumber(0);
    if (!table.Findkey({I(id)})) return u"(gone)";
    return table.vqFieldByName(field)->GetAsString();
  }
};

TEST_F(PayRuns, ThePeriodIsTheFirstSetFrequencysPairForTheCalculationType) {
  // Each case describes one run. Calculation 1 takes the BP dates and calculations 0 and 2 the AP
  // dates, while another calculation or no frequency flag gives no pair at all.
  struct Case {
    const char* name;
    const char16_t* flag;  // null: none set
    int32_t calculation;
    uint32_t apFrom;
    // Without a pair all three are -1. An empty start is different: the monthly pair is still
    // chosen, so frequency is 0 and from is 0.
    int32_t frequency, from, to;  // GetLastPayRunInformation
    // Here an empty start counts as not found, although GetLastPayRunInformation still reports the
    // frequency and the end date for the same run.
    bool datesFound;              // PrPayRunDatesFromTo
  } cases[] = {
      {"monthly, calculation 1: BP", u"Monthly", 1, Day(2024, 3, 1), 0,
       static_cast<int32_t>(Day(2024, 2, 1)), static_cast<int32_t>(Day(2024, 2, 29)), true},
      {"monthly, calculation 0: AP", u"Monthly", 0, Day(2024, 3, 1), 0,
       static_cast<int32_t>(Day(2024, 3, 1)), static_cast<int32_t>(Day(2024, 3, 31)), true},
      {"weekly, calculation 2: AP", u"Weekly", 2, Day(2024, 3, 1), 3,
       static_cast<int32_t>(Day(2024, 3, 1)), static_cast<int32_t>(Day(2024, 3, 31)), true},
      {"no frequency", nullptr, 0, Day(2024, 3, 1), -1, -1, -1, false},
      {"another calculation type", u"Monthly", 5, Day(2024, 3, 1), -1, -1, -1, false},
      {"an empty period start", u"Monthly", 0, 0, 0, 0, static_cast<int32_t>(Day(2024, 3, 31)), false},
  };
  int32_t number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Numbers rise within one year, so the run just added is the last one in every round and the
    // earlier cases can stay in the table.
    ++number;
    TvqTable& runs = Table(u"PrPayRunTable");
    runs.Insert();
    runs.vqFieldByName(u"Number")->SetAsInteger(number);
    runs.vqFieldByName(u"Year")->SetAsString(u"2024");
    runs.vqFieldByName(u"Description")->SetAsString(u"Keyrsla");
    runs.vqFieldByName(u"Calculation")->SetAsInteger(c.calculation);
    if (c.flag != nullptr) runs.vqFieldByName(c.flag)->SetAsBoolean(true);
    // With no flag the monthly dates are filled in all the same, so the -1 results come from the
    // missing flag and not from missing dates.
    const String kind = c.flag == nullptr ? String(u"Monthly") : String(c.flag);
    // The field name is put together from the flag: Weekly gives APWeeklyPeriodFrom. The AP dates
    // lie in March and the BP dates in February, so the result tells which pair was read.
    runs.vqFieldByName(u"AP" + kind + u"PeriodFrom")->SetAsInteger(static_cast<int32_t>(c.apFrom));
    runs.vqFieldByName(u"AP" + kind + u"PeriodTo")->SetAsInteger(static_cast<int32_t>(Day(2024, 3, 31)));
    runs.vqFieldByName(u"BP" + kind + u"PeriodFrom")->SetAsInteger(static_cast<int32_t>(Day(2024, 2, 1)));
    runs.vqFieldByName(u"BP" + kind + u"PeriodTo")->SetAsInteger(static_cast<int32_t>(Day(2024, 2, 29)));
    runs.Post();
    int32_t year, from, to, calculation, frequency, runNumber;
    String description;
    ASSERT_TRUE(database->GetLastPayRunInformation(year, from, to, calculation, frequency,
                                                   runNumber, description));
    EXPECT_EQ(year, 2024);
    EXPECT_EQ(runNumber, number);
    EXPECT_EQ(calculation, c.calculation);
    EXPECT_EQ(description, u"Keyrsla");
    EXPECT_EQ(frequency, c.frequency);
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(to, c.to);
    // Both start at 1, so the sum of 0 checked below shows that the call cleared them when it
    // found no pair.
    uint32_t dateFrom = 1, dateTo = 1;
    EXPECT_EQ(database->PrPayRunDatesFromTo(number, u"2024", dateFrom, dateTo), c.datesFound);
    if (c.frequency == -1) {
      EXPECT_EQ(dateFrom + dateTo, 0u);
    }
    // 15 March lies inside the AP period of 1 to 31 March but outside the BP period of 1 to 29
    // February, so the first case has dates and still answers false.
    EXPECT_EQ(database->PrPayRunDatesInsideBounds(number, u"2024", Day(2024, 3, 15)),
              c.datesFound && c.from == static_cast<int32_t>(Day(2024, 3, 1)));
    // The value object is handed over to the caller, who owns it through the unique_ptr.
    const std::unique_ptr<PrPayRunValueObject> last = database->PrGetLastPayRun();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Number, number);
    ASSERT_NE(database->GetLastPayRunObject(), nullptr);
  }
  // Run 1 exists without the flag and run 99 does not exist; both answer false and neither raises.
  EXPECT_FALSE(database->PrPayRunIsVoid(1, u"2024"));
  EXPECT_FALSE(database->PrPayRunIsVoid(99, u"2024"));
}

TEST_F(PayRuns, AnEmptyTableHasNoLastRunAndAYearThatIsNoNumberRaises) {
  int32_t year, from, to, calculation, frequency, number;
  // A text is set beforehand so that the check for empty proves the method clears it even when
  // there is no run.
  String description = u"x";
  EXPECT_FALSE(database->GetLastPayRunInformation(year, from, to, calculation, frequency, number,
                                                  description));
  EXPECT_EQ(year, -1);
  EXPECT_TRUE(description.empty());
  EXPECT_EQ(database->PrGetLastPayRun(), nullptr);
  EXPECT_EQ(database->GetLastPayRunObject(), nullptr);
  // Year is stored as text and returned as a number, so a year that cannot be converted raises
  // instead of giving the -1 of an empty table.
  Add(u"PrPayRunTable", {{u"Number", I(1)}, {u"Year", S(u"20x4")}});
  EXPECT_ANY_THROW(database->GetLastPayRunInformation(year, from, to, calculation, frequency,
                                                      number, description));
}

TEST_F(PayRuns, TheRunsOfAMonthCompareTheMonthOfEachPeriodEndOnly) {
  // Both period ends of run 1 fall in March, yet the run is listed only once.
  Add(u"PrPayRunTable", {{u"Number", I(1)}, {u"Year", S(u"2024")},
                         {u"APMonthlyPeriodTo", D(Day(2024, 3, 31))},
                         {u"BPMonthlyPeriodTo", D(Day(2024, 3, 15))}});
  // The period end is in March 2019 while the run's Year is 2024. It is listed, because the year
  // comes from the Year field and only the month from the period end.
  Add(u"PrPayRunTable", {{u"Number", I(2)}, {u"Year", S(u"2024")},
                         {u"BPWeeklyPeriodTo", D(Day(2019, 3, 8))}});
  Add(u"PrPayRunTable", {{u"Number", I(3)}, {u"Year", S(u"2024")},
                         {u"APMonthlyPeriodTo", D(Day(2024, 4, 30))}});
  // The month matches but the Year field is 2023, which keeps this run out of the list for 2024.
  Add(u"PrPayRunTable", {{u"Number", I(4)}, {u"Year", S(u"2023")},
                         {u"APMonthlyPeriodTo", D(Day(2023, 3, 31))}});
  EXPECT_EQ(database->PrPayRunNumberListInMonth(u"2024", 3), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(database->PrPayRunNumberListInMonth(u"2024", 5), std::vector<int32_t>{});
}

TEST_F(PayRuns, DeletingARunClearsTheLinksOfItsTypeOnly) {
  // Type 1 clears trips and type 2 clears prepayment periods. Every case links rows of both kinds
  // to its run, so a link of the wrong kind that gets cleared would show.
  const struct {
    const char* name;
    int32_t type;
    bool tripsCleared, prepayCleared;
  } cases[] = {{"fishing trips", 1, true, false},
               {"prepayment periods", 2, false, true},
               {"no links", 0, false, false}};
  int32_t number = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++number;
    Add(u"PrPayRunTable", {{u"Number", I(number)}, {u"Year", S(u"2024")}, {u"PayRunType", I(c.type)}});
    // Adds a row linked to the current run with its refresh flag set, and returns its id. The id
    // is read after Post, while the table is still on the new row. The prepayment period passes an
    // empty trip number, and the field is then not touched.
    const auto linked = [&](const char16_t* property, const String& tripNumber) {
      TvqTable& table = Table(property);
      table.Insert();
      table.vqFieldByName(u"PayRunYear")->SetAsString(u"2024");
      table.vqFieldByName(u"PayRunNumber")->SetAsInteger(number);
      table.vqFieldByName(u"PayRunRefreshPending")->SetAsBoolean(true);
      if (!tripNumber.empty()) table.vqFieldByName(u"TripNumber")->SetAsString(tripNumber);
      table.Post();
      return table.vqFieldByName(u"RecordId")->GetAsInteger();
    };
    const int32_t trip1 = linked(u"PrFishingTripsTable", IntToStr(number) + u"a");
    // Two trips, and two deductions below, so that clearing must go on past the first row it
    // finds.
    const int32_t trip2 = linked(u"PrFishingTripsTable", IntToStr(number) + u"b");
    const int32_t period = linked(u"PrFishingPrepayTable", String());
    const int32_t deduction1 = Add(u"PrDeductionTable", {{u"PayRunYear", S(u"2024")}, {u"PayRunNumber", I(number)}});
    const int32_t deduction2 = Add(u"PrDeductionTable", {{u"PayRunYear", S(u"2024")}, {u"PayRunNumber", I(number)}});
    EXPECT_TRUE(database->PrDeletePayRun(u"2024", number));
    EXPECT_FALSE(database->PrPayRunExists(number, u"2024", false));
    // Deductions are released with either kind of link, but stay linked when a run of type 0 is
    // deleted.
    const bool deductionsCleared = c.tripsCleared || c.prepayCleared;
    for (int32_t trip : {trip1, trip2}) {
      EXPECT_EQ(Text(u"PrFishingTripsTable", trip, u"PayRunYear").empty(), c.tripsCleared);
      // This reads the row on which Text left the table in the line before, so the two checks must
      // stay in this order. The flag goes off together with the link.
      EXPECT_NE(Table(u"PrFishingTripsTable").vqFieldByName(u"PayRunRefreshPending")->GetAsBoolean(),
                c.tripsCleared);
    }
    EXPECT_EQ(Text(u"PrFishingPrepayTable", period, u"PayRunYear").empty(), c.prepayCleared);
    for (int32_t deduction : {deduction1, deduction2}) {
      EXPECT_EQ(Text(u"PrDeductionTable", deduction, u"PayRunYear").empty(), deductionsCleared);
    }
  }
}

TEST_F(PayRuns, DeletingAMissingRunRaisesAndChangesNothing) {
  Add(u"PrPayRunTable", {{u"Number", I(1)}, {u"Year", S(u"2024")}, {u"PayRunType", I(1)}});
  // The trip points to run 2, which does not exist, while run 1 does. If links were cleared before
  // the run was looked up, this one would be lost.
  Add(u"PrFishingTripsTable", {{u"PayRunYear", S(u"2024")}, {u"PayRunNumber", I(2)}});
  EXPECT_THROW(database->PrDeletePayRun(u"2024", 2), Exception);
  EXPECT_EQ(Count(u"PrPayRunTable"), 1);
  EXPECT_EQ(Text(u"PrFishingTripsTable", 1, u"PayRunYear"), u"2024");
}

TEST_F(PayRuns, MarkingADeductionLinksItAndAMissingOneRaises) {
  const int32_t id = Add(u"PrDeductionTable", {{u"Employee", S(u"E1")}});
  database->PrMarkDeduction(id, u"2024", 3);
  EXPECT_EQ(Text(u"PrDeductionTable", id, u"PayRunYear"), u"2024");
  // A plain catch is used here because the message is checked too: it must name the id that was
  // not found.
  try {
    database->PrMarkDeduction(99, u"2024", 3);
    ADD_FAILURE() << "nothing raised";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"Finn ekki frádráttarlínu með auðkennið 99");
  }
}

// Everything here belongs to run 5 of 2024. The constructor adds one payment batch, whose id ties
// the lines made by Transfer to a head; Run then deletes the transfers of employee E1.
class EmployeeBankTransfers : public PayRuns {
 protected:
  EmployeeBankTransfers() {
    auto batches = database->Factory<TTableGePaymentBatch>();
    batch = test::InsertRowInto(*batches, {{u"BatchType", I(3)}});
  }
  // In these tests transfers with status 0 or 1 are unpaid and get deleted, while those with
  // status 2 or 3 are paid and stay. The employee number is stored with leading blanks and must be
  // passed in the same form when deleting.
  int32_t Transfer(int32_t status, double amount, bool withLine, const char16_t* employee = u"  E1") {
    const int32_t id = Add(u"PrBankTransactionsRecordsTable",
                           {{u"PayRunYear", S(u"2024")}, {u"PayRunNumber", I(5)},
                            {u"Employee", S(employee)}, {u"Status", I(status)},
                            {u"Amount", Variant::Double(amount)}});
    if (withLine) {
      auto lines = database->Factory<TTableGePaymentBatchLine>();
      // LinkID holds the transfer's id, which is how the line is found when its transfer is
      // deleted.
      test::InsertRowInto(*lines, {{u"HeadId", I(batch)}, {u"LinkID", I(id)},
                                   {u"Amount", Variant::Double(amount)}});
    }
    return id;
  }
  // A deduction of the same employee and run, which loses its link when the transfers are deleted.
  int32_t Deduction() {
    return Add(u"PrDeductionTable", {{u"Employee", S(u"  E1")}, {u"PayRunYear", S(u"2024")},
                                     {u"PayRunNumber", I(5)}});
  }
  void Run(TMessageListStringList* messages) {
    database->DeleteEmployeeBankTrans(5, u"2024", u"  E1", messages);
  }
  // Reads UpdateLinkedRecords from the shared line table. The tests want it true after a delete
  // that succeeds and after one that raises, since a value left false would stay in force for
  // later users of the table. The cast is to a reference, so a table of another class throws
  // instead of giving null.
  bool SwitchOn() {
    return dynamic_cast<TTableGePaymentBatchLine&>(Table(u"GePaymentBatchLineTable"))
        .UpdateLinkedRecords;
  }

  int32_t batch = 0;
};

TEST_F(EmployeeBankTransfers, UnpaidTransfersGoWithTheirLinesAndThePaidAmountIsWarnedOfFirst) {
  const int32_t paid = Transfer(3, 1234567, false);
  const int32_t unpaid = Transfer(0, 500, true);
  const int32_t onError = Transfer(1, 700, true);
  const int32_t deduction1 = Deduction();
  const int32_t deduction2 = Deduction();
  TMessageListStringList messages;
  // A message already in the list must end up second, because the warning is put in front of it.
  messages.Add(u"fyrri");
  Run(&messages);
  EXPECT_EQ(Text(u"PrBankTransactionsRecordsTable", paid, u"Status"), u"3");
  EXPECT_EQ(Text(u"PrBankTransactionsRecordsTable", unpaid, u"Status"), u"(gone)");
  EXPECT_EQ(Text(u"PrBankTransactionsRecordsTable", onError, u"Status"), u"(gone)");
  EXPECT_EQ(Count(u"GePaymentBatchLineTable"), 0);
  EXPECT_TRUE(Text(u"PrDeductionTable", deduction1, u"PayRunYear").empty());
  EXPECT_TRUE(Text(u"PrDeductionTable", deduction2, u"PayRunYear").empty());
  ASSERT_EQ(messages.Count(), 2);
  // The employee is passed as two blanks and E1, but the message shows the number without the
  // blanks.
  EXPECT_NE(messages[0].find(u"Búið var að greiða launþega E1 "), String::npos) << ToUtf8(messages[0]);
  // Only the last group of 1234567 is matched, so the check does not depend on which separator is
  // used.
  EXPECT_NE(messages[0].find(u"567 kr og því ekki hægt"), String::npos) << ToUtf8(messages[0]);
  EXPECT_EQ(messages[0].find(u"1234567"), String::npos) << "the digits are grouped";
  EXPECT_TRUE(SwitchOn());
}

// Each employee's transfers go alone, and the shared transfer table is left on the employee's
// range of the run's index, which is all a later reader of it sees.
TEST_F(EmployeeBankTransfers, TwoEmployeesOfOneRunLoseOnlyTheirOwnUnpaidTransfers) {
  const int32_t paid1 = Transfer(3, 100, false, u"  E1");
  const int32_t unpaid1 = Transfer(0, 200, true, u"  E1");
  const int32_t paid2 = Transfer(2, 300, false, u"  E2");
  const int32_t unpaid2 = Transfer(1, 400, true, u"  E2");
  // This transfer has no batch line, and it must be deleted all the same.
  const int32_t unpaid2b = Transfer(0, 500, false, u"  E2");
  const struct {
    const char16_t* employee;
    std::vector<int32_t> shown;  // what the shared table holds in view afterwards
    std::vector<int32_t> left;   // every transfer stored afterwards
  } steps[] = {
      {u"  E1", {paid1}, {paid1, paid2, unpaid2, unpaid2b}},
      {u"  E2", {paid2}, {paid1, paid2}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(ToUtf8(step.employee));
    database->DeleteEmployeeBankTrans(5, u"2024", step.employee, nullptr);
    TvqTable& transfers = Table(u"PrBankTransactionsRecordsTable");
    EXPECT_EQ(static_cast<int>(transfers.IndexNumber()), 8);
    // The rows in view are collected before Text is called below, because Text selects index 0 and
    // so changes the state being checked.
    std::vector<int32_t> shown;
    for (transfers.First(); !transfers.Eof(); transfers.Next()) {
      shown.push_back(transfers.vqFieldByName(u"RecordId")->GetAsInteger());
    }
    EXPECT_EQ(shown, step.shown);
    std::vector<int32_t> left;
    for (const int32_t id : {paid1, unpaid1, paid2, unpaid2, unpaid2b}) {
      // Text looks each id up in the whole table, so this list also holds the other employee's
      // transfers, which are out of view above.
      if (Text(u"PrBankTransactionsRecordsTable", id, u"Status") != u"(gone)") left.push_back(id);
    }
    EXPECT_EQ(left, step.left);
  }
  EXPECT_EQ(Count(u"GePaymentBatchLineTable"), 0);
}

TEST_F(EmployeeBankTransfers, OnlyUnpaidTransfersOrNoListMeanNoWarning) {
  Transfer(0, 500, true);
  TMessageListStringList messages;
  Run(&messages);
  EXPECT_EQ(messages.Count(), 0);
  Transfer(3, 900, false);
  // Without a list the warning is dropped and the paid transfer stays. The count of 1 is that
  // transfer, as the unpaid one went in the first run.
  Run(nullptr);
  EXPECT_EQ(Count(u"PrBankTransactionsRecordsTable"), 1);
}

TEST_F(EmployeeBankTransfers, AnErrorInTheSecondLineDeleteUndoesEverything) {
  Transfer(0, 500, true);
  Transfer(0, 600, true);
  Deduction();
  Deduction();
  int deletes = 0;
  TvqTable& lines = Table(u"GePaymentBatchLineTable");
  // The first line is deleted before the second one raises, so the counts of 2 below can only hold
  // if the earlier delete was rolled back.
  lines.BeforeDelete = [&](DataSetCore&) {
    if (++deletes == 2) throw Exception(u"injected");
  };
  EXPECT_THROW(Run(nullptr), Exception);
  // The hook refers to a local counter while the table belongs to the fixture, so it is removed
  // before the counter goes out of scope.
  lines.BeforeDelete = nullptr;
  EXPECT_EQ(Count(u"PrBankTransactionsRecordsTable"), 2);
  EXPECT_EQ(Count(u"GePaymentBatchLineTable"), 2);
  EXPECT_EQ(Text(u"PrDeductionTable", 1, u"PayRunYear"), u"2024");
  EXPECT_EQ(Text(u"PrDeductionTable", 2, u"PayRunYear"), u"2024");
  // The switch must be on again after the exception too, not only after a normal end.
  EXPECT_TRUE(SwitchOn());
}

TEST_F(PayRuns, APostedLineRequestFallsBackToTheUnpostedLine) {
  Add(u"PrPaySlipLineTable", {{u"HeadId", I(1)}, {u"SequenceNumber", I(1)}, {u"Description", S(u"opin")}});
  Add(u"PrPostedPaySlipLineTable", {{u"HeadId", I(2)}, {u"SequenceNumber", I(1)}, {u"Description", S(u"bokud")}});
  // Head 1 has only an unposted line. Asking for a posted one finds nothing posted and goes on to
  // this line, and the shared table is left on it, which the check of the description relies on.
  PrPaySlipLineObject* line = database->GetPrPaySlipLineObject(1, 1, true);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(Table(u"PrPaySlipLineTable").vqFieldByName(u"Description")->GetAsString(), u"opin");
  ASSERT_NE(database->GetPrPaySlipLineObject(2, 1, true), nullptr);
  // There is no fallback the other way: a request for an unposted line does not find the posted
  // one.
  EXPECT_EQ(database->GetPrPaySlipLineObject(2, 1, false), nullptr);
  EXPECT_EQ(database->GetPrPaySlipLineObject(3, 1, true), nullptr);
}

TEST_F(PayRuns, PaySlipHeadsAndTheLastPayDayPreferThePostedSlips) {
  const auto head = [&](const char16_t* property, const char16_t* employee, int32_t run,
                        uint32_t periodTo) {
    Add(property, {{u"Employee", S(employee)}, {u"Year", S(u"2024")}, {u"PayRunNumber", I(run)},
                   {u"PeriodTo", D(periodTo)}});
  };
  head(u"PrPostedPaySlipHeadTable", u"E1", 3, Day(2024, 3, 31));
  head(u"PrPaySlipHeadTable", u"E1", 4, Day(2024, 4, 30));
  head(u"PrPaySlipHeadTable", u"E2", 4, Day(2024, 4, 30));
  // E1 also has an unposted slip to 30 April, but the posted one to 31 March wins although it is
  // older. Unposted slips count only for an employee with no posted one, such as E2.
  EXPECT_EQ(database->PrEmployeeLastPayDate(u"E1"), Day(2024, 3, 31));
  EXPECT_EQ(database->PrEmployeeLastPayDate(u"E2"), Day(2024, 4, 30));
  EXPECT_EQ(database->PrEmployeeLastPayDate(u"E3"), 0u);
  EXPECT_TRUE(database->PrIsUnpostedPayslip(u"E2"));
  EXPECT_FALSE(database->PrIsUnpostedPayslip(u"E3"));
  EXPECT_NE(database->GetPrPaySlipHeadObject(u"E1", u"2024", 3, true), nullptr);
  // Slip 3 is posted, so it is not found when an unposted slip is asked for.
  EXPECT_EQ(database->GetPrPaySlipHeadObject(u"E1", u"2024", 3, false), nullptr);
  EXPECT_NE(database->GetPrPaySlipHeadObject(u"E1", u"2024", 4, false), nullptr);
}

TEST_F(PayRuns, AVoidRunIsToldByItsFlag) {
  Add(u"PrPayRunTable", {{u"Number", I(1)}, {u"Year", S(u"2024")}, {u"VoidPay", Variant::Boolean(true)}});
  Add(u"PrPayRunTable", {{u"Number", I(2)}, {u"Year", S(u"2024")}});
  EXPECT_TRUE(database->PrPayRunIsVoid(1, u"2024"));
  EXPECT_FALSE(database->PrPayRunIsVoid(2, u"2024"));
  // Run numbers repeat between years, so the year is part of the lookup; run 1 of 2023 does not
  // exist and is not void.
  EXPECT_FALSE(database->PrPayRunIsVoid(1, u"2023"));
}

}  // namespace
}  // namespace brennic
