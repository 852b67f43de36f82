// Deductions: the bank account an employee brings, the checks of a deduction (its date only
// while it is new), and the subtraction types' descriptions.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "platform/datetime.h"
#include "support/collected_validation.h"
#include "support/pinned_clock.h"
#include "tables/payroll_rows_fixture.h"
#include "tables/pr/deduction_table.h"
#include "tables/pr/employee_subtraction_table.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::S;

// Tests deductions and subtractions over one pay code, one bank and employee 7, whose own bank
// account is complete. Setting a deduction's employee copies his name, account and id into the
// row, and the checks then judge what the row holds. The clock is pinned, so the rule against past
// dates gives the same answer on any day, and a test moves the clock itself when a deduction has
// to grow old.
class PayrollDeductions : public PayrollRowsTest {
 protected:
  PayrollDeductions()
      : PayrollRowsTest({u"PRDEDUCT", u"PRSUBTR", u"GEEMPL", u"PRGENPC", u"BANKS", u"GEGROUPS",
                         u"GECTRLN", u"GECTRLS", u"USERS"}) {
    AddPlainRow(IDTABLEPRGENERALPAYMENTCODES,
                {{u"Code", S(u"700")}, {u"Description", S(u"Meðlag")}});
    // The bank goes under COMMON instead of the company that the other rows are added to.
    AddPlainRow(IDTABLEBANKS, {{u"Code", S(u"0101")}}, u"COMMON");
    // The number is stored right-aligned, while the tests give the deduction a plain 7. The
    // refusal for employee 8 prints the number with its leading blanks, so the padded form is what
    // the row is checked with.
    AddPlainRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(RightAlignedEmployee(u"7"))},
                                     {u"Name", S(u"Jón")},
                                     {u"SSNumber", S(u"1203604379")},
                                     {u"BankCode", S(u"0101")},
                                     {u"BankAccGroup", S(u"26")},
                                     {u"BankAccount", S(u"1234")}});
  }

  // A deduction of employee 7 that passes every check on the pinned day.
  void FillValid(TTablePrDeduction& deductions, uint32_t date) {
    // The bank account and the id, which the checks also require, are not set here; they come with
    // the employee.
    deductions.Obj()->Employee()->SetAsString(u"7");
    deductions.Obj()->PaymentCode()->SetAsString(u"700");
    deductions.Obj()->Date()->SetAsInteger(static_cast<int32_t>(date));
    deductions.Obj()->Amount()->SetAsFloat(1500);
  }

  // 10 May 2024, midday.
  test_support::PinnedClock clock{EncodeDate(2024, 5, 10) + 0.5};
};

TEST_F(PayrollDeductions, AnEmployeeBringsTheAccountHisDeductionsArePaidTo) {
  // Both accounts are filled in for each employee, with different values, so a field taken from
  // the wrong account shows up. In the last case the second account has no owner, and the
  // employee's own id is expected in the owner's place.
  const struct {
    const char* name;
    bool useSecond;
    const char16_t* secondOwner;
    const char16_t *bank, *group, *account, *owner, *iban;
  } cases[] = {
      {"first account", false, u"", u"0111", u"15", u"1111", u"0101302989", u"IS11"},
      {"second account", true, u"0202302989", u"0222", u"26", u"2222", u"0202302989", u"IS22"},
      {"second account without owner", true, u"", u"0222", u"26", u"2222", u"1505602989", u"IS22"},
  };
  int number = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter is raised before use, so the cases get employees 21, 22 and 23 and none finds
    // the row of an earlier one.
    const String employee = IntToStr(++number);
    AddPlainRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(RightAlignedEmployee(employee))},
                                     {u"Name", S(u"Gunna")},
                                     {u"SSNumber", S(u"1505602989")},
                                     {u"UseBank2ForFishingPrepay", Variant::Boolean(c.useSecond)},
                                     {u"BankCode", S(u"0111")},
                                     {u"BankAccGroup", S(u"15")},
                                     {u"BankAccount", S(u"1111")},
                                     {u"BankAccOwnerSSnumer", S(u"0101302989")},
                                     {u"Bank1IBANNumber", S(u"IS11")},
                                     {u"Bank2Code", S(u"0222")},
                                     {u"Bank2AccGroup", S(u"26")},
                                     {u"Bank2Account", S(u"2222")},
                                     {u"Bank2AccOwnerSSnumer", S(c.secondOwner)},
                                     {u"Bank2IBANNumber", S(u"IS22")}});
    auto deductions = Open<TTablePrDeduction>();
    deductions->Insert();
    // The copying happens when the employee is set, so the fields can be read without posting the
    // row.
    deductions->Obj()->Employee()->SetAsString(employee);
    const PRDeductionObject& row = *deductions->Obj();
    EXPECT_EQ(row.EmployeeName()->GetAsString(), u"Gunna");
    EXPECT_EQ(row.BankCode()->GetAsString(), c.bank);
    EXPECT_EQ(row.BankAccGroup()->GetAsString(), c.group);
    EXPECT_EQ(row.BankAccount()->GetAsString(), c.account);
    // The id on the deduction is that of the account's owner, unlike Reference below, which stays
    // with the employee.
    EXPECT_EQ(row.SSNumber()->GetAsString(), c.owner);
    EXPECT_EQ(row.BankIBANNumber()->GetAsString(), c.iban);
    // Always the employee's own id, whoever owns the account.
    EXPECT_EQ(row.Reference()->GetAsString(), u"1505602989");
    // A number that is no employee leaves the row as it is.
    deductions->Obj()->Employee()->SetAsString(u"99");
    EXPECT_EQ(row.BankAccount()->GetAsString(), c.account);
    // Nothing is stored; the test looks only at what setting the employee fills in.
    deductions->Cancel();
  }
}

TEST_F(PayrollDeductions, ADeductionNeedsAnEmployeeCodeDateAmountAndAccount) {
  auto deductions = Open<TTablePrDeduction>();
  // The clock stands at midday, yet a deduction dated the same day passes, so the comparison is by
  // day and not by time. The case of employee 8 gives bank, account and id by hand, since an
  // unknown employee brings none; its pay code is unknown too, and the employee's message is the
  // one expected. The case of bank 0999 names the bank after the employee, because setting the
  // employee writes bank 0101 into the row.
  ExpectRefusals(*deductions, {{"complete, dated today",
                                {{u"Employee", u"7"},
                                 {u"PaymentCode", u"700"},
                                 {u"Date", u"10.05.2024"},
                                 {u"Amount", u"10"}},
                                u""},
                               {"dated yesterday",
                                {{u"Employee", u"7"},
                                 {u"PaymentCode", u"700"},
                                 {u"Date", u"09.05.2024"},
                                 {u"Amount", u"10"}},
                                u"Dagsetningin 09.05.2024 er í fortíðinni #3029945"},
                               {"no amount",
                                {{u"Employee", u"7"},
                                 {u"PaymentCode", u"700"},
                                 {u"Date", u"10.05.2024"},
                                 {u"Amount", u"0"}},
                                u"Upphæð er ekki lögleg #3029946"},
                               {"an unknown employee and pay code",
                                {{u"Employee", u"8"},
                                 {u"PaymentCode", u"701"},
                                 {u"Date", u"10.05.2024"},
                                 {u"Amount", u"10"},
                                 {u"BankCode", u"0101"},
                                 {u"BankAccGroup", u"26"},
                                 {u"BankAccount", u"1"},
                                 {u"SSNumber", u"1"}},
                                u"Launþeginn            8 er ekki til #3029860"},
                               {"an unknown bank",
                                {{u"Employee", u"7"},
                                 {u"PaymentCode", u"700"},
                                 {u"Date", u"10.05.2024"},
                                 {u"Amount", u"10"},
                                 {u"BankCode", u"0999"}},
                                u"Bankinn 0999 er ekki til #3029864"}});
  // Collected, an empty deduction gets all eight, on the employee that failed first.
  deductions->Insert();
  // Collecting goes on past the first failure, where the cases above see a single message. The
  // order of the messages is part of what is compared. An empty date gets the message for a
  // missing date and not also the one for a past date.
  const CollectedValidation empty = CollectValidation(*database, *deductions);
  deductions->Cancel();
  EXPECT_EQ(CollectedMessages(empty.text),
            (std::vector<String>{u"Nauðsynlegt að fylla út launþega #3029859",
                                 u"Nauðsynlegt að fylla út launalið #3029861",
                                 u"Nauðsynlegt að fylla út dagsetningu #3029944",
                                 u"Upphæð er ekki lögleg #3029946",
                                 u"Nauðsynlegt að fylla út bankanúmer #3029863",
                                 u"Nauðsynlegt að fylla út höfuðbók #3029865",
                                 u"Nauðsynlegt að fylla út bankareikning #3029866",
                                 u"Nauðsynlegt að fylla út kennitölu #3029867"}));
  EXPECT_EQ(empty.focus, u"Employee");
}

TEST_F(PayrollDeductions, AnOldDeductionSavesUnchangedButNotMovedIntoThePast) {
  auto deductions = Open<TTablePrDeduction>();
  deductions->Insert();
  // 20 May lies after the pinned 10 May, so the deduction passes as a new one.
  FillValid(*deductions, PayrollDay(2024, 5, 20));
  deductions->Post();
  const int32_t id = deductions->Obj()->RecordId()->GetAsInteger();
  // From 1 June on, the stored date of 20 May is in the past.
  clock.Set(EncodeDate(2024, 6, 1));
  deductions->SetIndexNumber(0);
  // The row is found again by its record id, so the edit works on the deduction as it was stored.
  ASSERT_TRUE(deductions->Findkey({Variant::Integer(id)}));
  deductions->Edit();
  // Only the amount changes. The past date is accepted because it is still the one the row was
  // stored with.
  deductions->Obj()->Amount()->SetAsFloat(2000);
  EXPECT_EQ(Refusal(*deductions), u"");
  // 25 May is later than the stored 20 May but still before 1 June. A changed date is measured
  // against today and not against the old date, so it is refused.
  deductions->Obj()->Date()->SetAsString(u"25.05.2024");
  ExpectRefusal(*deductions, u"Dagsetningin 25.05.2024 er í fortíðinni #3029945");
  deductions->Cancel();
}

TEST_F(PayrollDeductions, ASubtractionShowsTheDescriptionOfItsType) {
  // S1 belongs to group type 18 and S2 to type 17. Both have a description in the file, so an
  // empty answer for S2 can come only from its type.
  AddPlainRow(IDTABLEGEGROUPS, {{u"GroupType", Variant::Integer(18)},
                                {u"Group", S(u"S1")},
                                {u"Description", S(u"Stéttarfélag")}});
  AddPlainRow(
      IDTABLEGEGROUPS,
      {{u"GroupType", Variant::Integer(17)}, {u"Group", S(u"S2")}, {u"Description", S(u"Annað")}});
  // S1 is added first, and the test relies on that: First is expected to land on S1 and Next on
  // S2.
  for (const char16_t* group : {u"S1", u"S2"}) {
    AddPlainRow(IDTABLEPREMPLOYEESUBTRACTION, {{u"Employee", S(u"7")}, {u"Group", S(group)}});
  }
  auto subtractions = Open<TTablePrEmployeeSubtraction>();
  // The subtraction rows are stored with just an employee and a group; the description is looked
  // up by this field, which is switched on before a row is read.
  subtractions->GroupDescription()->SetActive(true);
  subtractions->SetIndexNumber(0);
  subtractions->First();
  EXPECT_EQ(subtractions->GroupDescription()->GetAsString(), u"Stéttarfélag");
  EXPECT_EQ(subtractions->GroupDescription()->DisplayLabel(), u"Tegund #3027582");
  // Only the subtraction types are its types.
  subtractions->Next();
  EXPECT_EQ(subtractions->GroupDescription()->GetAsString(), u"");
}

}  // namespace
}  // namespace brennic::test
