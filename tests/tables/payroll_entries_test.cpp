// Payroll entries: what an entry's delete takes with it (this run's pay slips only), all or
// nothing; a posted entry's delete touches no open table; the lines' rates and checks.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "db/field/field.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "tables/control_settings.h"
#include "tables/payroll_rows_fixture.h"
#include "tables/pr/pay_slip_tables.h"
#include "tables/pr/payroll_entry_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// PERSISTENT: the company switch of the payroll's payment system.
constexpr int32_t kPrPaymentSystemSwitch = 24856;
// Entries and slips use the same memo number, so the writes and the later lookups must agree on
// it.
constexpr int32_t kEntryMemo = 0;

// Builds payroll entries, pay slips, lines, memos and bank transfers, and compares snapshots of
// the files before and after a delete. An entry is tied to its lines by head id, but to its slips
// and transfers by employee, year and run, so the helpers take those values and the tests vary
// them one at a time. The line tests need no snapshot: they set fields on a line, some with an
// entry linked as its master, and read back the values or the refusal.
class PayrollEntries : public PayrollRowsTest {
 protected:
  PayrollEntries()
      : PayrollRowsTest({u"PRPIHEAD", u"PRPPIHEA", u"PRPILINE", u"PRPSHEAD", u"PRPSLINE",
                         u"PRPPSHEA", u"PRPPSLIN", u"PRBATRAN", u"PRBATRDE", u"PRDEDUCT",
                         u"GEPAYBAT", u"GEPAYBAL", u"GEPAYLNK", u"PRGENPC",  u"PRPTHEAD",
                         u"PRPTLINE", u"PREMPEXJ", u"GEDIM1",   u"GEDIM2",   u"DOFUNDS",
                         u"GEMEMO",   u"GEDEFREC", u"GECTRLN",  u"GECTRLS",  u"USERS"}) {}

  // Employee numbers are stored right-aligned, so each row that has to match on the employee must
  // go through here.
  static Variant Employee(const char16_t* number) {
    return Variant::Str(RightAlignedEmployee(number));
  }
  int32_t AddEntry(int32_t tableId, const char16_t* employee, int32_t run, const char16_t* year) {
    const int32_t id = AddPlainRow(
        tableId,
        {{u"Employee", Employee(employee)}, {u"PayRunNumber", I(run)}, {u"Year", S(year)}});
    // A memo is found by table id and record id together. An open and a posted entry may therefore
    // share a record id and still have a memo each.
    database->InsertUpdateGeMemo(tableId, id, kEntryMemo, 0, u"Athugasemd", 0, nullptr);
    return id;
  }
  void AddLines(int32_t tableId, int32_t head, int count) {
    for (int seq = 1; seq <= count; ++seq) {
      AddPlainRow(tableId, {{u"HeadId", I(head)}, {u"SequenceNumber", I(seq)}});
    }
  }
  // A slip holds its run number as text, while an entry holds it as a number, so run 3 is stored
  // as "3" here. Each slip gets two lines and a memo, which makes four rows to delete with its
  // head.
  int32_t AddSlip(int32_t tableId, int32_t lineTableId, const char16_t* employee, int32_t run) {
    const int32_t id = AddPlainRow(tableId, {{u"Employee", Employee(employee)},
                                             {u"Year", S(u"2024")},
                                             {u"PayRunNumber", S(IntToStr(run).c_str())}});
    database->InsertUpdateGeMemo(tableId, id, kEntryMemo, 0, u"Launaseðill", 0, nullptr);
    AddLines(lineTableId, id, 2);
    return id;
  }
  // The year and run are fixed at 2024 and 3, the run of the entry that the tests delete; the
  // status is what sets a paid transfer apart from an unpaid one.
  int32_t AddTransfer(const char16_t* employee, int32_t status) {
    return AddPlainRow(IDTABLEPRBANKTRANSACTIONRECORDS, {{u"Employee", Employee(employee)},
                                                         {u"PayRunYear", S(u"2024")},
                                                         {u"PayRunNumber", S(u"3")},
                                                         {u"Status", I(status)}});
  }

  // Every row of the payroll files and every memo, by file: the key fields of each row.
  using Snapshot = std::map<int32_t, std::vector<String>>;
  // A file gets its place in the map with its first row, so an emptied file is absent and not an
  // empty list. Rows are described by their key fields, which shows added and missing rows but not
  // a changed amount or text.
  Snapshot Rows() {
    Snapshot rows;
    for (int32_t tableId :
         {IDTABLEPRPAYMENTINFOHEAD, IDTABLEPRPOSTEDPAYMENTINFOHEAD, IDTABLEPRPAYMENTINFOLINE,
          IDTABLEPRPAYSLIPHEAD, IDTABLEPRPAYSLIPLINE, IDTABLEPRPOSTEDPAYSLIPHEAD,
          IDTABLEPRPOSTEDPAYSLIPLINE, IDTABLEPRBANKTRANSACTIONRECORDS, IDTABLEGEMEMO}) {
      auto table = database->Factory(tableId, u"COMPANY");
      table->SetIndexNumber(0);
      for (table->First(); !table->Eof(); table->Next()) {
        String row;
        for (const char16_t* name :
             {u"RecordId", u"HeadId", u"SequenceNumber", u"TableId", u"TableRecordId"}) {
          // The files do not share one set of key fields, so a name that a file lacks is skipped.
          // A line with head 5 and sequence 2 contributes "5/2/".
          if (TvqField* field = table->vqFindField(name)) {
            row += field->GetAsString() + u"/";
          }
        }
        rows[tableId].push_back(row);
      }
    }
    return rows;
  }
};

TEST_F(PayrollEntries, AnEntryGoesWithItsRunsSlipsLinesMemoAndUnpaidTransfersOrNotAtAll) {
  const struct {
    const char* name;
    int32_t paymentSystem;
  } cases[] = {{"without the payment system", 0}, {"with the payment system", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The switch decides whether the entry's unpaid transfer goes with it, so it has to be set
    // before the delete.
    database->SetGeCtrlNumber(kPrPaymentSystemSwitch, c.paymentSystem);
    const int32_t entry = AddEntry(IDTABLEPRPAYMENTINFOHEAD, u"E1", 3, u"2024");
    AddLines(IDTABLEPRPAYMENTINFOLINE, entry, 2);
    const int32_t otherRun = AddEntry(IDTABLEPRPAYMENTINFOHEAD, u"E1", 4, u"2024");
    AddLines(IDTABLEPRPAYMENTINFOLINE, otherRun, 1);
    // Two slips of this run, one of another open run and one of another employee.
    const int32_t slip1 = AddSlip(IDTABLEPRPAYSLIPHEAD, IDTABLEPRPAYSLIPLINE, u"E1", 3);
    const int32_t slip2 = AddSlip(IDTABLEPRPAYSLIPHEAD, IDTABLEPRPAYSLIPLINE, u"E1", 3);
    const int32_t otherRunSlip = AddSlip(IDTABLEPRPAYSLIPHEAD, IDTABLEPRPAYSLIPLINE, u"E1", 4);
    const int32_t otherEmployeeSlip = AddSlip(IDTABLEPRPAYSLIPHEAD, IDTABLEPRPAYSLIPLINE, u"E2", 3);
    // Both transfers belong to the same employee and run, so only the status, 0 or 3, can decide
    // which one goes.
    const int32_t unpaid = AddTransfer(u"E1", 0);
    const int32_t paid = AddTransfer(u"E1", 3);
    const Snapshot before = Rows();

    auto entries = Open<TTablePrPaymentInfoHead>();
    entries->SetIndexNumber(0);
    // Every write of the delete refused in turn leaves all as it was.
    int refused = 0;
    // Each turn refuses one later write than the turn before, counting from 0. When the delete
    // makes fewer writes than that, nothing is refused and it goes through, so at the break the
    // counter equals the number of writes the delete made.
    for (;; ++refused) {
      SCOPED_TRACE(refused);
      // The failed delete of the turn before may have moved the cursor, so the entry is looked up
      // again.
      ASSERT_TRUE(entries->Findkey({I(entry)}));
      const RefusedWrite refusal(refused);
      const String raised = RaisedMessage([&] { entries->Delete(); });
      if (!RefusedWrite::Refused()) {
        EXPECT_EQ(raised, kNothingRaised);
        break;
      }
      EXPECT_NE(raised, kNothingRaised);
      // This stops the test, because a partly deleted entry would spoil the start of the turns
      // that follow.
      ASSERT_EQ(Rows(), before);
    }
    // The memo, two slips with their lines and memos, two lines, the head at least.
    EXPECT_GE(refused, 12);
    EXPECT_FALSE(entries->Findkey({I(entry)}));
    EXPECT_TRUE(entries->Findkey({I(otherRun)}));
    EXPECT_FALSE(database->HasGeMemo(IDTABLEPRPAYMENTINFOHEAD, entry, kEntryMemo, 0));
    auto slips = Open<TTablePrPaySlipHead>();
    slips->SetIndexNumber(0);
    for (int32_t slip : {slip1, slip2}) {
      EXPECT_FALSE(slips->Findkey({I(slip)}));
      EXPECT_FALSE(database->HasGeMemo(IDTABLEPRPAYSLIPHEAD, slip, kEntryMemo, 0));
    }
    EXPECT_TRUE(slips->Findkey({I(otherRunSlip)}));
    EXPECT_TRUE(slips->Findkey({I(otherEmployeeSlip)}));
    const Snapshot after = Rows();
    // The other run's entry line and the two kept slips' lines.
    EXPECT_EQ(after.at(IDTABLEPRPAYMENTINFOLINE).size(), 1u);
    // Two kept slips with two lines each give 4.
    EXPECT_EQ(after.at(IDTABLEPRPAYSLIPLINE).size(), 4u);
    auto transfers = database->Factory(IDTABLEPRBANKTRANSACTIONRECORDS, u"COMPANY");
    transfers->SetIndexNumber(0);
    // The unpaid transfer is found only with the payment system off; with it on, the delete took
    // it.
    EXPECT_EQ(transfers->Findkey({I(unpaid)}), c.paymentSystem == 0);
    EXPECT_TRUE(transfers->Findkey({I(paid)}));
    // The next case starts from empty files.
    for (auto* table : {transfers.get()}) {
      // There is no Next in these loops: they end because a delete leaves the cursor on the row
      // that follows. The clearing matters because the line counts above cover whole files, and
      // rows left over from the first case would raise them in the second.
      for (table->First(); !table->Eof();) table->Delete();
    }
    slips->First();
    while (!slips->Eof()) slips->Delete();
    entries->First();
    while (!entries->Eof()) entries->Delete();
  }
}

TEST_F(PayrollEntries, APostedEntryOrSlipTakesOnlyItsOwnRows) {
  // With the switch on, deleting an open entry would take the unpaid transfer too. Its survival
  // here shows that a posted entry's delete leaves it alone.
  database->SetGeCtrlNumber(kPrPaymentSystemSwitch, 1);
  // Open rows with the same record ids and employee as the posted ones.
  const int32_t open = AddEntry(IDTABLEPRPAYMENTINFOHEAD, u"E1", 3, u"2024");
  AddLines(IDTABLEPRPAYMENTINFOLINE, open, 2);
  const int32_t openSlip = AddSlip(IDTABLEPRPAYSLIPHEAD, IDTABLEPRPAYSLIPLINE, u"E1", 3);
  AddTransfer(u"E1", 0);
  const int32_t posted = AddEntry(IDTABLEPRPOSTEDPAYMENTINFOHEAD, u"E1", 3, u"2024");
  const int32_t postedSlip =
      AddSlip(IDTABLEPRPOSTEDPAYSLIPHEAD, IDTABLEPRPOSTEDPAYSLIPLINE, u"E1", 3);
  // Equal ids are what give this test its force: a delete that looked in the open files by record
  // id would hit the open rows. With different ids it would pass without showing that.
  ASSERT_EQ(posted, open);
  ASSERT_EQ(postedSlip, openSlip);
  // The expected state is this snapshot less the posted rows, which are taken out below.
  Snapshot expected = Rows();

  auto entries = Open<TTablePrPostedPaymentInfoHead>();
  entries->SetIndexNumber(0);
  ASSERT_TRUE(entries->Findkey({I(posted)}));
  entries->Delete();
  auto slips = Open<TTablePrPostedPaySlipHead>();
  slips->SetIndexNumber(0);
  ASSERT_TRUE(slips->Findkey({I(postedSlip)}));
  slips->Delete();

  // The whole key is removed because a file without rows has no key in the snapshot, and an empty
  // list would not compare equal.
  expected.erase(IDTABLEPRPOSTEDPAYMENTINFOHEAD);
  expected.erase(IDTABLEPRPOSTEDPAYSLIPHEAD);
  expected.erase(IDTABLEPRPOSTEDPAYSLIPLINE);
  std::vector<String>& memos = expected[IDTABLEGEMEMO];
  // Open entry, open slip, posted entry and posted slip have one memo each. Keeping the first two
  // depends on the open rows having been added before the posted ones.
  ASSERT_EQ(memos.size(), 4u);
  memos.resize(2);  // the open rows' memos, written first
  EXPECT_EQ(Rows(), expected);
}

TEST_F(PayrollEntries, ALineNeedsAKnownCodeAndAPayTableUnlessItsCodeTakesNone) {
  // With dimension 1 on, a line must have a department, so the cases that test something else give
  // D1.
  database->SetGeCtrlNumber(kGeDim1, 1);
  AddPlainRow(IDTABLEGEDIMENSION1, {{u"Number", S(u"D1")}});
  // The two codes differ in EnterType: 0 asks for a pay table, 2 does without one.
  AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"100")}, {u"EnterType", I(0)}});
  AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"200")}, {u"EnterType", I(2)}});
  // Pay table 5 has a plain version from 2023 and a title from 2024. The newest version decides,
  // so the table is refused although the older one could be used.
  AddPlainRow(IDTABLEPRPAYTABLEHEAD,
              {{u"Number", S(u"5")}, {u"FromDate", Variant::UInt32(PayrollDay(2023, 1, 1))}});
  AddPlainRow(IDTABLEPRPAYTABLEHEAD, {{u"Number", S(u"5")},
                                      {u"FromDate", Variant::UInt32(PayrollDay(2024, 1, 1))},
                                      {u"IsTitle", Variant::Boolean(true)}});
  AddPlainRow(IDTABLEPRPAYTABLEHEAD,
              {{u"Number", S(u"6")}, {u"FromDate", Variant::UInt32(PayrollDay(2024, 1, 1))}});
  auto lines = Open<TTablePrPaymentInfoLine>();
  // Code 200 does without a pay table, but a number given with it is still checked, as tables 5
  // and 7 show. The unknown department is entered as "D 9" and reported as D9, so the blank is
  // gone by the time the message is made.
  ExpectRefusals(
      *lines,
      {{"a code and a pay table",
        {{u"GeneralPaymentCode", u"100"}, {u"PayTableNumber", u"6"}, {u"Dim1", u"D1"}},
        u""},
       {"a code that takes no pay table", {{u"GeneralPaymentCode", u"200"}, {u"Dim1", u"D1"}}, u""},
       {"a code that needs a pay table",
        {{u"GeneralPaymentCode", u"100"}, {u"Dim1", u"D1"}},
        u"Slá verður inn númer launatöflu. #3049999"},
       {"a title as the newest version",
        {{u"GeneralPaymentCode", u"200"}, {u"PayTableNumber", u"5"}, {u"Dim1", u"D1"}},
        u"Innslegin launatafla er af gerðinni fyrirsögn. #3048026"},
       {"an unknown pay table",
        {{u"GeneralPaymentCode", u"200"}, {u"PayTableNumber", u"7"}, {u"Dim1", u"D1"}},
        u"Innslegin launatafla er ekki til. #3011214"},
       {"no code",
        {{u"PayTableNumber", u"6"}, {u"Dim1", u"D1"}},
        u"Slá verður inn númer launaliðs. #3050000"},
       {"an unknown code",
        {{u"GeneralPaymentCode", u"300"}, {u"PayTableNumber", u"6"}, {u"Dim1", u"D1"}},
        u"Launaliðurinn 300 er ekki til. #3050001"},
       {"no department", {{u"GeneralPaymentCode", u"200"}}, u"Deild má ekki vera tóm #3050002"},
       {"an unknown department",
        {{u"GeneralPaymentCode", u"200"}, {u"Dim1", u"D 9"}},
        u"Deild D9 finnst ekki #3043113"}});
}

TEST_F(PayrollEntries, ALinesExtraJobIsOneOfItsHeadsEmployee) {
  // This code needs no pay table, which leaves the extra job as the only thing in the two cases
  // that differs.
  AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"200")}, {u"EnterType", I(2)}});
  AddPlainRow(IDTABLEPREMPLOYEEEXTRAJOB, {{u"Employee", Employee(u"E1")}, {u"ExtraJobID", I(5)}});
  // Job 6 exists but belongs to E2, so a check that looked only for the job's number would wrongly
  // accept it.
  AddPlainRow(IDTABLEPREMPLOYEEEXTRAJOB, {{u"Employee", Employee(u"E2")}, {u"ExtraJobID", I(6)}});
  const int32_t entry = AddEntry(IDTABLEPRPAYMENTINFOHEAD, u"E1", 3, u"2024");
  auto entries = Open<TTablePrPaymentInfoHead>();
  entries->SetIndexNumber(0);
  ASSERT_TRUE(entries->Findkey({I(entry)}));
  auto lines = Open<TTablePrPaymentInfoLine>();
  // The line itself names no employee; he comes from the linked entry, so the link must be in
  // place before the checks run. The link is a plain pointer, and entries has to outlive it.
  lines->ActiveMaster(entries.get(), true);
  ExpectRefusals(*lines,
                 {{"his own job", {{u"GeneralPaymentCode", u"200"}, {u"ExtraJobID", u"5"}}, u""},
                  {"another's job", {{u"GeneralPaymentCode", u"200"}, {u"ExtraJobID", u"6"}},
                   u"Aukastarf með þessu auðkenni er ekki skráð á launþegann . #3047617"}});
  lines->ActiveMaster(nullptr, false);
}

TEST_F(PayrollEntries, ALineTakesTheRateOfThePayTableValidAtItsEndDate) {
  AddPlainRow(IDTABLEPRGENERALPAYMENTCODES,
              {{u"Code", S(u"100")}, {u"Description", S(u"Dagvinna")}});
  const int32_t version =
      AddPlainRow(IDTABLEPRPAYTABLEHEAD,
                  {{u"Number", S(u"6")}, {u"FromDate", Variant::UInt32(PayrollDay(2024, 1, 1))}});
  // The rate sits on a line of the version and is reached through the version's record id, with
  // the payment code picking the line.
  AddPlainRow(IDTABLEPRPAYTABLELINE, {{u"HeadId", I(version)},
                                      {u"SequenceNumber", I(1)},
                                      {u"GeneralPaymentCode", S(u"100")},
                                      {u"UnitRate", Variant::Double(2500)}});
  auto lines = Open<TTablePrPaymentInfoLine>();
  lines->Insert();
  PrPaymentInfoLineObject& line = *lines->Obj();
  const struct {
    const char* name;
    const char16_t* field;
    const char16_t* value;
    const char16_t* description;
    double rate;
  } steps[] = {
      {"a code before the table", u"GeneralPaymentCode", u"100", u"Dagvinna", 0},
      {"the table at no date", u"PayTableNumber", u"6", u"Dagvinna", 0},
      {"an end date the version covers", u"ToDate", u"31.01.2024", u"Dagvinna", 2500},
      {"an end date before the first version", u"ToDate", u"31.12.2023", u"Dagvinna", 0},
      {"back into the version", u"ToDate", u"29.02.2024", u"Dagvinna", 2500},
      {"an unknown code", u"GeneralPaymentCode", u"101", u"", 0},
  };
  // The steps build on one another in a single line that is never posted. Code, table and end date
  // are all needed before a rate appears: 31.01.2024 completes them and gives 2500, 31.12.2023
  // falls before the version of 1 January 2024 and takes the rate back to 0, and 29.02.2024
  // restores it. Code 101 at the end clears both the description and the rate.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    lines->vqFieldByName(step.field)->SetAsString(step.value);
    EXPECT_EQ(line.Description()->GetAsString(), step.description);
    EXPECT_EQ(line.UnitRate()->GetAsFloat(), step.rate);
  }
  lines->Cancel();
}

TEST_F(PayrollEntries, ANewLineTakesItsHeadsPeriodAndDimensions) {
  database->SetGeCtrlNumber(kGeDim2, 1);
  const int32_t entry = AddPlainRow(IDTABLEPRPAYMENTINFOHEAD,
                                    {{u"Employee", Employee(u"E1")},
                                     {u"PeriodFrom", Variant::UInt32(PayrollDay(2024, 3, 1))},
                                     {u"PeriodTo", Variant::UInt32(PayrollDay(2024, 3, 31))},
                                     {u"Dim1", S(u"D1")},
                                     {u"Dim2", S(u"P1")}});
  auto entries = Open<TTablePrPaymentInfoHead>();
  entries->SetIndexNumber(0);
  ASSERT_TRUE(entries->Findkey({I(entry)}));
  auto lines = Open<TTablePrPaymentInfoLine>();
  // The head is linked before the insert, because the new line takes its period and dimensions at
  // that moment.
  lines->ActiveMaster(entries.get(), true);
  lines->Insert();
  PrPaymentInfoLineObject& line = *lines->Obj();
  EXPECT_EQ(line.FromDate()->GetAsInteger(), static_cast<int32_t>(PayrollDay(2024, 3, 1)));
  EXPECT_EQ(line.ToDate()->GetAsInteger(), static_cast<int32_t>(PayrollDay(2024, 3, 31)));
  EXPECT_EQ(line.Dim1()->GetAsString(), u"D1");
  EXPECT_EQ(line.Dim2()->GetAsString(), u"P1");
  // The line's own department replaces the D1 it got from its head.
  line.Dim1()->SetAsString(u"D2");
  lines->Post();
  // The head changes; the stored line keeps its own values when it is edited.
  entries->Edit();
  // The three values tell the sources apart afterwards: D1 is the head's first value, D2 the
  // line's own, and D3 would show that the edit had copied from the head again.
  entries->Obj()->Dim1()->SetAsString(u"D3");
  entries->Post();
  lines->First();
  lines->Edit();
  // The edit changes a field unrelated to the head, so a changed department could come only from
  // the edit or the post.
  line.Units()->SetAsFloat(2);
  lines->Post();
  EXPECT_EQ(line.Dim1()->GetAsString(), u"D2");
  lines->ActiveMaster(nullptr, false);
}

}  // namespace
}  // namespace brennic::test
