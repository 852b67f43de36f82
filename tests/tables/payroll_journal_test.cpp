// The payroll journal: what an employee and a pay code bring to a line, the line's checks (the
// same for posted lines), and who made a head and when.
#include <gtest/gtest.h>

#include "companydb/database_cache.h"
#include "db/field/field.h"
#include "platform/datetime.h"
#include "records/definitions/generated/pr_records.h"
#include "support/collected_validation.h"
#include "support/pinned_clock.h"
#include "tables/control_settings.h"
#include "tables/payroll_rows_fixture.h"
#include "tables/pr/payroll_journal_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Runs journal lines and heads through opened table objects over a few planted rows. The
// constructor stores one dimension of each kind, pay table 10 with a single line, and pay code
// 100, so a test adds just the employees and payroll entries it needs. The first two tests insert
// a line, set fields through its record object, read back what setting the employee or the pay
// code brought along, and cancel. The line checks run the same cases over the open and the posted
// table, and the last test looks at a freshly inserted head. Expected texts end in a catalogue id
// because the base fixture's format hook appends it.
class PayrollJournal : public PayrollRowsTest {
 protected:
  PayrollJournal()
      : PayrollRowsTest({u"PRJHEAD", u"PRPJHEAD", u"PRJLINE", u"PRPJLINE", u"GEEMPL", u"PRGENPC",
                         u"PRPTHEAD", u"PRPTLINE", u"PRPIHEAD", u"GEDIM1", u"GEDIM2", u"DOFUNDS",
                         u"GEMEMO", u"GEDEFREC", u"GECTRLN", u"GECTRLS", u"USERS"}) {
    AddPlainRow(IDTABLEGEDIMENSION1, {{u"Number", S(u"D1")}});
    AddPlainRow(IDTABLEGEDIMENSION2, {{u"Number", S(u"P1")}});
    AddPlainRow(IDTABLEGEDIMENSION3, {{u"FundCode", S(u"F1")}});
    // The head goes in first because the line below refers to it by the record id returned here,
    // not by its number 10.
    const int32_t version = AddPlainRow(
        IDTABLEPRPAYTABLEHEAD,
        {{u"Number", S(u"10")}, {u"FromDate", Variant::UInt32(PayrollDay(2024, 1, 1))}});
    // The rate 3000 and the amount 120 are stored here and not on the pay code row, so a journal
    // line that shows them got them from this pay table line.
    AddPlainRow(IDTABLEPRPAYTABLELINE, {{u"HeadId", I(version)},
                                        {u"SequenceNumber", I(1)},
                                        {u"GeneralPaymentCode", S(u"100")},
                                        {u"UnitRate", Variant::Double(3000)},
                                        {u"Amount", Variant::Double(120)}});
    AddPlainRow(IDTABLEPRGENERALPAYMENTCODES,
                {{u"Code", S(u"100")}, {u"Description", S(u"Dagvinna")}});
  }
  // The number is stored filled to 12 characters, so E1 becomes ten spaces and E1. The salary code
  // is stored as given, which lets a test plant one that no pay table has, such as 99.
  void AddEmployee(const char16_t* number, const char16_t* salaryCode) {
    AddPlainRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(RightAlignedEmployee(number))},
                                     {u"SalaryCode", S(salaryCode)},
                                     {u"Dim1", S(u"D1")},
                                     {u"Dim2", S(u"P1")},
                                     {u"Dim3", S(u"F1")}});
  }
};

TEST_F(PayrollJournal, AnEmployeeBringsHisPayTableDimensionsAndEntryPeriod) {
  AddEmployee(u"E1", u"10");
  AddEmployee(u"E2", u"");
  AddEmployee(u"E3", u"99");
  // Only E1 gets an entry. PayrollDay packs a date as year * 65536 + month * 256 + day, so 1 March
  // 2024 is 132644864 + 768 + 1 = 132645633.
  AddPlainRow(IDTABLEPRPAYMENTINFOHEAD, {{u"Employee", Variant::Str(RightAlignedEmployee(u"E1"))},
                                         {u"PeriodFrom", Variant::UInt32(PayrollDay(2024, 3, 1))},
                                         {u"PeriodTo", Variant::UInt32(PayrollDay(2024, 3, 31))}});
  const struct {
    const char* name;
    const char16_t* employee;
    bool dim2On;
    const char16_t *payTable, *dim2;
    uint32_t from;
  } cases[] = {
      {"a pay table and an entry", u"E1", true, u"10", u"P1", PayrollDay(2024, 3, 1)},
      {"the project switched off", u"E1", false, u"10", u"", PayrollDay(2024, 3, 1)},
      {"no salary code", u"E2", true, u"", u"P1", 0},
      {"a salary code that is no pay table", u"E3", true, u"", u"P1", 0},
  };
  // The switches as the company has them (the answers are kept once asked).
  database->DatabaseCache().PutVisibleMap(kGeDim1, true);
  // Dimensions 1 and 3 stay on for all cases; only dimension 2 changes inside the loop.
  database->DatabaseCache().PutVisibleMap(kGeDim3, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    database->DatabaseCache().PutVisibleMap(kGeDim2, c.dim2On);
    // Opened anew for each case, after the switch is set, so no case works on a table opened under
    // the previous one's setting.
    auto lines = Open<TTablePrJournalLine>();
    lines->Insert();
    PrJournalLineObject& line = *lines->Obj();
    // 77 and P9 are put in first so that an empty result proves clearing. Choosing E2 must empty
    // the 77, and with dimension 2 switched off the P9 must go too, not merely stay unreplaced.
    line.PayTableNumber()->SetAsString(u"77");
    line.Dim2()->SetAsString(u"P9");
    line.Employee()->SetAsString(c.employee);
    EXPECT_EQ(line.PayTableNumber()->GetAsString(), c.payTable);
    EXPECT_EQ(line.Dim1()->GetAsString(), u"D1");
    EXPECT_EQ(line.Dim2()->GetAsString(), c.dim2);
    EXPECT_EQ(line.Dim3()->GetAsString(), u"F1");
    EXPECT_EQ(line.Dim2()->VisibleSystemState(), c.dim2On);
    // The date is compared in its packed integer form; 0 is the blank date expected for employees
    // without an entry.
    EXPECT_EQ(static_cast<uint32_t>(line.FromDate()->GetAsInteger()), c.from);
    lines->Cancel();
  }
}

TEST_F(PayrollJournal, APayCodeBringsItsTextUnlessTheLineHasOneAndAlwaysTheRate) {
  auto lines = Open<TTablePrJournalLine>();
  const struct {
    const char* name;
    const char16_t *description, *expected;
  } cases[] = {{"no text", u"", u"Dagvinna"}, {"its own text", u"Yfirvinna", u"Yfirvinna"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    PrJournalLineObject& line = *lines->Obj();
    // The pay table has to be on the line before the code is set, since the rate belongs to table
    // 10's line for code 100. No employee is needed for this.
    line.PayTableNumber()->SetAsString(u"10");
    // Set before the code, because setting the code is what fills an empty text. The other way
    // round, the "no text" case would blank the text just brought.
    line.Description()->SetAsString(c.description);
    line.GeneralPaymentCode()->SetAsString(u"100");
    EXPECT_EQ(line.Description()->GetAsString(), c.expected);
    // Checked in both cases: a line that keeps its own text still takes the rate and the amount.
    EXPECT_EQ(line.UnitRate()->GetAsFloat(), 3000);
    EXPECT_EQ(line.Amount()->GetAsFloat(), 120);
    lines->Cancel();
  }
}

TEST_F(PayrollJournal, OpenAndPostedLinesNeedAKnownEmployeeAndPayCode) {
  AddEmployee(u"E1", u"10");
  AddEmployee(u"E2", u"10");
  // E2 is left without an entry on purpose. The "known" case below uses E2, which shows that the
  // ordinary check does not ask for one.
  AddPlainRow(IDTABLEPRPAYMENTINFOHEAD, {{u"Employee", Variant::Str(RightAlignedEmployee(u"E1"))}});
  auto open = Open<TTablePrJournalLine>();
  auto posted = Open<TTablePrPostedJournalLine>();
  // The posted table derives from the open one, so one loop serves both; the cast gives the list a
  // single element type.
  for (TTablePrJournalLine* lines : {open.get(), static_cast<TTablePrJournalLine*>(posted.get())}) {
    SCOPED_TRACE(ToUtf8(lines->TableName()));
    // The wide gap in the unknown employee's message is the stored form of the number: one space
    // from the sentence, then the ten that fill E9 to 12 characters.
    ExpectRefusals(
        *lines,
        {{"known", {{u"Employee", u"E2"}, {u"GeneralPaymentCode", u"100"}}, u""},
         {"no employee",
          {{u"GeneralPaymentCode", u"100"}},
          u"Nauðsynlegt að fylla út launþega #3029859"},
         {"an unknown employee",
          {{u"Employee", u"E9"}, {u"GeneralPaymentCode", u"100"}},
          u"Launþeginn           E9 er ekki til #3029860"},
         {"no pay code", {{u"Employee", u"E1"}}, u"Nauðsynlegt að fylla út launalið #3029861"},
         {"an unknown pay code",
          {{u"Employee", u"E1"}, {u"GeneralPaymentCode", u"101"}},
          u"Launaliðurinn 101 er ekki til #3029862"}});
    // The full check also asks for the employee's payroll entry, naming no field of its own.
    lines->UseMaxValidation = true;
    // The same two known employees now part ways: E1 has an entry and passes, E2 is refused. This
    // message prints the number without its fill.
    ExpectRefusals(*lines,
                   {{"with an entry", {{u"Employee", u"E1"}, {u"GeneralPaymentCode", u"100"}}, u""},
                    {"without one",
                     {{u"Employee", u"E2"}, {u"GeneralPaymentCode", u"100"}},
                     u"Launþeginn E2 er ekki í launakeyrslu #3040251"}});
    lines->Insert();
    Fill(*lines, {{u"Employee", u"E2"}, {u"GeneralPaymentCode", u"100"}});
    EXPECT_EQ(CollectValidation(*database, *lines).focus, u"(none)");
    // Only the code changes, so E2 still lacks an entry. With both faults present the focus goes
    // to the pay code, the one that names a field.
    Fill(*lines, {{u"GeneralPaymentCode", u"101"}});
    EXPECT_EQ(CollectValidation(*database, *lines).focus, u"GeneralPaymentCode");
    lines->Cancel();
    lines->UseMaxValidation = false;
  }
  // The posted lines use the open lines' record definition; the posted property is what tells the
  // two tables apart.
  EXPECT_EQ(posted->TableDefFileName(), u"PRJLINE");
  EXPECT_TRUE(posted->BoolProp(tbpIsPostedTable));
  EXPECT_FALSE(open->BoolProp(tbpIsPostedTable));
  // Both labels read the same to a user. Only the appended ids, 3037907 and 3037906, show that
  // each table takes its own catalogue text.
  EXPECT_EQ(posted->PayTableDescription()->DisplayLabel(), u"Heiti launatöflu #3037907");
  EXPECT_EQ(open->PayTableDescription()->DisplayLabel(), u"Heiti launatöflu #3037906");
}

TEST_F(PayrollJournal, ANewHeadCarriesItsUserAndTheLocalTimeItWasMade) {
  // In POSIX notation UTC-1 lies one hour east of UTC, so local time and UTC differ here and a
  // head stamped in UTC would be an hour off.
  const test_support::PinnedClock clock(EncodeDate(2024, 5, 10) + EncodeTime(14, 30, 0, 0), 60,
                                        "UTC-1");
  auto heads = Open<TTablePrJournalHead>();
  heads->Insert();
  EXPECT_EQ(heads->Obj()->UserName()->GetAsString(), database->UserId);
  EXPECT_EQ(heads->Obj()->PrJournalType()->GetAsInteger(), 0);
  EXPECT_DOUBLE_EQ(heads->Obj()->CreatedDate()->GetAsDateTime(),
                   EncodeDate(2024, 5, 10) + EncodeTime(14, 30, 0, 0));
  heads->Cancel();
  auto posted = Open<TTablePrPostedJournalHead>();
  // Unlike the posted lines, the posted head does not carry the posted property.
  EXPECT_FALSE(posted->BoolProp(tbpIsPostedTable));
  ASSERT_NE(posted->PostedObj(), nullptr);
}

}  // namespace
}  // namespace brennic::test
