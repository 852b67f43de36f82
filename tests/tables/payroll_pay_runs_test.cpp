// A pay run goes with its year's payroll entries, each through the entry's own delete, or not
// at all; the posted journal also binds its own record definition.
#include <gtest/gtest.h>

#include <vector>

#include "db/field/field.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "tables/payroll_rows_fixture.h"
#include "tables/pr/pay_run_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Proves that deleting a pay run is all or nothing by repeating the delete with a different write
// refused each time, until one attempt meets no refusal. After each refused attempt the run, its
// memo, the entries and their lines must all still be there; after the last one only rows of
// another year or another run number remain. The fixture plants entries with one line each and
// reads ids back for comparison. A second test compares the open and the posted journal through
// their shared base type.
constexpr int32_t kRunMemo = 0;

class PayrollPayRuns : public PayrollRowsTest {
 protected:
  PayrollPayRuns()
      : PayrollRowsTest({u"PRPAYRUN", u"PRPRJOUR", u"PRPPRJOU", u"PRPIHEAD", u"PRPILINE",
                         u"PRPSHEAD", u"PRPSLINE", u"GEMEMO", u"GEDEFREC", u"GECTRLN", u"GECTRLS",
                         u"USERS"}) {}

  // An entry names its run by number and year, not by record id. The line repeats the head's id in
  // HeadId, so one list of expected ids fits both tables.
  int32_t AddEntry(const char16_t* employee, int32_t run, const char16_t* year) {
    const int32_t id = AddPlainRow(IDTABLEPRPAYMENTINFOHEAD,
                                   {{u"Employee", Variant::Str(RightAlignedEmployee(employee))},
                                    {u"PayRunNumber", I(run)},
                                    {u"Year", S(year)}});
    AddPlainRow(IDTABLEPRPAYMENTINFOLINE, {{u"HeadId", I(id)}, {u"SequenceNumber", I(1)}});
    return id;
  }
  // Uses a table of its own, so reading does not move the cursor of the table under test. The
  // expected lists are written in the order index 0 gives, which is the order the rows were added.
  std::vector<int32_t> Ids(int32_t tableId, const char16_t* field) {
    auto table = database->Factory(tableId, u"COMPANY");
    std::vector<int32_t> ids;
    table->SetIndexNumber(0);
    for (table->First(); !table->Eof(); table->Next()) {
      ids.push_back(table->vqFieldByName(field)->GetAsInteger());
    }
    return ids;
  }
};

TEST_F(PayrollPayRuns, ARunGoesWithItsYearsEntriesOrNotAtAll) {
  const int32_t run = AddPlainRow(IDTABLEPRPAYRUN, {{u"Number", I(3)}, {u"Year", S(u"2024")}});
  const int32_t lastYears =
      AddPlainRow(IDTABLEPRPAYRUN, {{u"Number", I(3)}, {u"Year", S(u"2023")}});
  database->InsertUpdateGeMemo(IDTABLEPRPAYRUN, run, kRunMemo, 0, u"Athugasemd", 0, nullptr);
  const int32_t first = AddEntry(u"E1", 3, u"2024");
  const int32_t second = AddEntry(u"E2", 3, u"2024");
  // Each of these two differs from the deleted run in one part only, the year here and the number
  // in the next, so a delete that matched on just one of them would be caught.
  const int32_t kept = AddEntry(u"E1", 3, u"2023");
  const int32_t otherRun = AddEntry(u"E1", 4, u"2024");
  const std::vector<int32_t> entries{first, second, kept, otherRun};
  auto runs = Open<TTablePrPayRun>();
  runs->SetIndexNumber(0);
  int refused = 0;
  for (;; ++refused) {
    SCOPED_TRACE(refused);
    ASSERT_TRUE(runs->Findkey({I(run)}));
    // Must be in place before the delete and lives until the end of the round. With n writes in a
    // delete, rounds 0 to n - 1 each lose one and round n runs through.
    const RefusedWrite refusal(refused);
    const String raised = RaisedMessage([&] { runs->Delete(); });
    // Nothing was refused, so the counter has passed the last write and this delete was complete;
    // it must not have raised anything.
    if (!RefusedWrite::Refused()) {
      EXPECT_EQ(raised, kNothingRaised);
      break;
    }
    // These are assertions that stop the test, because a further round on half-deleted rows would
    // prove nothing.
    ASSERT_TRUE(runs->Findkey({I(run)}));
    ASSERT_TRUE(database->HasGeMemo(IDTABLEPRPAYRUN, run, kRunMemo, 0));
    ASSERT_EQ(Ids(IDTABLEPRPAYMENTINFOHEAD, u"RecordId"), entries);
    ASSERT_EQ(Ids(IDTABLEPRPAYMENTINFOLINE, u"HeadId"), entries);
  }
  // The memo, two entries with a line each and the run.
  EXPECT_GE(refused, 6);
  EXPECT_FALSE(runs->Findkey({I(run)}));
  EXPECT_TRUE(runs->Findkey({I(lastYears)}));
  EXPECT_FALSE(database->HasGeMemo(IDTABLEPRPAYRUN, run, kRunMemo, 0));
  EXPECT_EQ(Ids(IDTABLEPRPAYMENTINFOHEAD, u"RecordId"), (std::vector<int32_t>{kept, otherRun}));
  EXPECT_EQ(Ids(IDTABLEPRPAYMENTINFOLINE, u"HeadId"), (std::vector<int32_t>{kept, otherRun}));
}

TEST_F(PayrollPayRuns, TheJournalsShowTheirVoucherRightAlignedAndHideTheirExportMark) {
  auto journal = Open<TTablePrPayRunJournal>();
  auto posted = Open<TTablePrPostedPayRunJournal>();
  for (TTablePrPayRunJournal* table :
       {journal.get(), static_cast<TTablePrPayRunJournal*>(posted.get())}) {
    table->Insert();
    table->vqFieldByName(u"Voucher")->SetAsString(u"12");
    // The voucher follows the same rule as an employee number: 12 is filled with ten spaces to 12
    // characters.
    EXPECT_EQ(table->vqFieldByName(u"Voucher")->GetAsString(), RightAlignedEmployee(u"12"));
    EXPECT_FALSE(table->vqFieldByName(u"KIPosted")->VisibleSystemState());
    EXPECT_TRUE(table->vqFieldByName(u"Description")->VisibleSystemState());
    table->Cancel();
  }
  ASSERT_NE(posted->PostedObj(), nullptr);
  // Compares field pointers, not values: the posted record object must hand out the very field the
  // table finds by name.
  EXPECT_EQ(posted->PostedObj()->Voucher(), posted->vqFieldByName(u"Voucher"));
}

}  // namespace
}  // namespace brennic::test
