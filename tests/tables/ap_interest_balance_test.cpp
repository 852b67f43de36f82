// The payables interest tables (notes with their lines, terms and dated rates) and the monthly
// vendor balances.
#include <gtest/gtest.h>

#include <string>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "records/base/head_line_fillers.h"
#include "tables/ap/interest_tables.h"
#include "tables/ap/vendor_balance_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Checks the payables interest tables and the vendor balances by driving table objects directly
// and reading back fields, refusal messages and row counts. The fixture opens the planned tables
// and hooks message formatting so that a refusal carries its message number, which lets the
// validation tests expect a number instead of a wording. Records under validation are filled in an
// inserted row and compared with what the table refuses. The balance tests call UpdateBalance and
// then read the month totals from the same table object, which stands on the updated row. The hook
// is global, so the destructor takes it down again.
class APInterestAndBalances : public PlannedTablesTest {
 protected:
  APInterestAndBalances()
      : PlannedTablesTest({u"APINHEAD", u"APINLINE", u"APPINHEA", u"APPINLIN", u"APINTRST",
                           u"APINTDAT", u"APVBAL", u"GECTRLN", u"GECTRLS", u"USERS"}) {
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
  }
  ~APInterestAndBalances() override { MessageFormatHook = nullptr; }

  // The rows stored in the file of the class.
  template <class Lines>
  int32_t RowCount() {
    // Counts on a table object of its own, so the cursor of the table the test is working with
    // does not move.
    auto lines = Open<Lines>();
    int32_t count = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) ++count;
    return count;
  }
};

TEST_F(APInterestAndBalances, ATermNeedsItsCodeAndTextAndNoNegativeAmounts) {
  auto terms = Open<TTableAPInterestTerm>();
  ExpectRefusals(*terms, {
      {"blank code", {{u"Code", u" "}, {u"InterestTxt", u"Vextir"}}, u"#3024537"},
      {"blank text", {{u"Code", u"V1"}}, u"#3024538"},
  });
  // Zero is the accepted limit, shown by the Rate row with an empty refusal. The three others sit
  // one hundredth below it and get a different number for each field, so a mixed-up check shows.
  const struct {
    const char16_t* field;
    double value;
    const char16_t* refusal;
  } amounts[] = {
      {u"Rate", 0, u""},
      {u"AmountMinimum", -0.01, u"#3024539"},
      {u"InterestMinimum", -0.01, u"#3024540"},
      {u"Rate", -0.01, u"#3024541"},
  };
  for (const auto& a : amounts) {
    SCOPED_TRACE(ToUtf8(a.field));
    // Code and text are filled first, because a blank one would be refused for its own reason and
    // hide the amount check. Cancel drops the row, so V1 is free again for the next round.
    terms->Insert();
    Fill(*terms, {{u"Code", u"V1"}, {u"InterestTxt", u"Vextir"}});
    terms->vqFieldByName(a.field)->SetAsFloat(a.value);
    ExpectRefusal(*terms, a.refusal);
    terms->Cancel();
  }
}

TEST_F(APInterestAndBalances, ATermDateNeedsAnOrderedRangeThatNoOtherRowOfTheTermHas) {
  auto dates = Open<TTableAPInterestTermDate>();
  // This stored row, V1 from 01.01.2025 to 30.06.2025, is what the cases below are measured
  // against. "same from" repeats only its first day and "same to" only its last, so the two
  // duplicate checks are told apart by number. "other term" repeats both days under V2 and passes,
  // since the comparison stays within one code.
  dates->Insert();
  Fill(*dates, {{u"Code", u"V1"}, {u"InterestDateFrom", u"01.01.2025"},
                {u"InterestDateTo", u"30.06.2025"}, {u"Rate", u"9"}});
  dates->Post();
  ExpectRefusals(*dates, {
      {"next range", {{u"Code", u"V1"}, {u"InterestDateFrom", u"01.07.2025"},
                      {u"InterestDateTo", u"31.12.2025"}}, u""},
      {"other term", {{u"Code", u"V2"}, {u"InterestDateFrom", u"01.01.2025"},
                      {u"InterestDateTo", u"30.06.2025"}}, u""},
      {"blank code", {{u"InterestDateFrom", u"01.07.2025"}, {u"InterestDateTo", u"31.12.2025"}},
       u"#3043075"},
      {"no from", {{u"Code", u"V1"}, {u"InterestDateTo", u"31.12.2025"}}, u"#3024202"},
      {"no to", {{u"Code", u"V1"}, {u"InterestDateFrom", u"01.07.2025"}}, u"#3024203"},
      {"same day", {{u"Code", u"V1"}, {u"InterestDateFrom", u"01.07.2025"},
                    {u"InterestDateTo", u"01.07.2025"}}, u"#3024204"},
      {"negative rate", {{u"Code", u"V1"}, {u"InterestDateFrom", u"01.07.2025"},
                         {u"InterestDateTo", u"31.12.2025"}, {u"Rate", u"-1"}}, u"#3024205"},
      {"same from", {{u"Code", u"V1"}, {u"InterestDateFrom", u"01.01.2025"},
                     {u"InterestDateTo", u"31.12.2025"}}, u"#3043092"},
      {"same to", {{u"Code", u"V1"}, {u"InterestDateFrom", u"01.02.2025"},
                   {u"InterestDateTo", u"30.06.2025"}}, u"#3043093"},
  });
  // The stored row edited keeps its own dates and is stored again.
  dates->First();
  dates->Edit();
  // Only the rate changes, from 9 to 10. The dates still equal those in the file, so a duplicate
  // check that did not leave out the row being edited would refuse it here.
  dates->vqFieldByName(u"Rate")->SetAsFloat(10);
  ExpectRefusal(*dates, u"");
  dates->Post();
}

TEST_F(APInterestAndBalances, ANoteDeletesItsLinesOfItsOwnKind) {
  EXPECT_EQ(Open<TTableAPInterestHead>()->DetailTableClass()->name, u"_TTableAPInterestLine");
  EXPECT_EQ(Open<TTableAPPostedInterestHead>()->DetailTableClass()->name,
            u"_TTableAPPostedInterestLine");
  EXPECT_TRUE(Open<TTableAPPostedInterestLine>()->BoolProp(tbpIsPostedTable));
  auto heads = Open<TTableAPPostedInterestHead>();
  auto lines = Open<TTableAPPostedInterestLine>();
  // The lines below set nothing but their vendor. What ties them to the head comes from this
  // attachment, which therefore has to be in place before they are inserted.
  lines->ActiveMaster(heads.get(), true);
  heads->Insert();
  heads->Obj()->Vendor()->SetAsString(u"V1");
  heads->Post();
  for (int line = 0; line < 2; ++line) {
    lines->Insert();
    lines->Obj()->Vendor()->SetAsString(u"V1");
    lines->Post();
  }
  EXPECT_EQ(RowCount<TTableAPPostedInterestLine>(), 2);
  String why;
  EXPECT_TRUE(heads->CanDelete(why));
  heads->Delete();
  EXPECT_EQ(RowCount<TTableAPPostedInterestLine>(), 0);
  // Lets go of the raw head pointer before the two tables are destroyed.
  lines->ActiveMaster(nullptr, false);
}

TEST_F(APInterestAndBalances, ANewHeadForInsertedLinesStartsItsLineNumbersAtOne) {
  auto heads = Open<TTableAPInterestHead>();
  heads->Insert();
  // Values a used head would carry, 7 as the next line number and 5 as the record id, so that the
  // reset to 1 and 0 is visible.
  SetHeadLineNextSeqNumber(*heads->FixedFiller(), 7);
  heads->RecordId()->SetAsInteger(5);
  heads->ClearHeadForInsertLines(true);
  EXPECT_EQ(HeadLineNextSeqNumber(*heads->FixedFiller()), 1u);
  EXPECT_EQ(heads->RecordId()->GetAsInteger(), 0);
  heads->Cancel();
}

TEST_F(APInterestAndBalances, AMovementAddsToItsMonthAndKind) {
  auto balances = Open<TTableAPVendorBalance>();
  // The vendor number as the ledger rows hand it over: right-justified.
  balances->Insert();
  // Writing the number to the field and reading it back yields the stored form. The row itself is
  // cancelled and must not count in the checks below.
  balances->Obj()->Vendor()->SetAsString(u"V1");
  const String v1 = balances->Obj()->Vendor()->GetAsString();
  balances->Cancel();
  balances->UpdateBalance(u"2025", v1, 0, 0, 0, 3, u"", 0);
  EXPECT_EQ(RowCount<TTableAPVendorBalance>(), 0);  // a zero amount makes no row
  const struct {
    const char* name;
    int32_t apRecordType, debCred;
    double amount;
    // Pointers to the getters, so a case names both the total and the kind its amount must appear
    // in. The month is passed at the call.
    TvqField* (TTableAPVendorBalance::*total)(int32_t) const;
    TvqField* (TTableAPVendorBalance::*kind)(int32_t) const;
    double expected;
  } cases[] = {
      {"journal credit", 1, 1, 100, &TTableAPVendorBalance::GetCredit,
       &TTableAPVendorBalance::GetCreditJournal, -100},
      {"journal debit", 0, 0, 40, &TTableAPVendorBalance::GetDebet,
       &TTableAPVendorBalance::GetDebetJournal, 40},
      {"credit invoice", 3, 1, 100, &TTableAPVendorBalance::GetCredit,
       &TTableAPVendorBalance::GetCreditInvoice, -100},
      {"debit invoice", 2, 0, 25, &TTableAPVendorBalance::GetDebet,
       &TTableAPVendorBalance::GetDebetInvoice, 25},
      {"payment", 4, 0, 60, &TTableAPVendorBalance::GetDebet,
       &TTableAPVendorBalance::GetInvoicePayment, 60},
  };
  // The counter gives the cases the periods "1" to "5", so they land on five separate rows and no
  // amount adds to another case's.
  int32_t period = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto fresh = Open<TTableAPVendorBalance>();
    fresh->UpdateBalance(FromUtf8(std::to_string(++period)), v1, c.apRecordType, c.debCred, c.amount, 3,
                         u"", 0);
    // Credits are stored negative: 100 with debCred 1 reads back as -100, while 40 with debCred 0
    // stays 40. Total and kind must agree, and month 4 must stay untouched by a movement in month
    // 3.
    EXPECT_DOUBLE_EQ(((*fresh).*c.total)(3)->GetAsFloat(), c.expected);
    EXPECT_DOUBLE_EQ(((*fresh).*c.kind)(3)->GetAsFloat(), c.expected);
    EXPECT_DOUBLE_EQ(((*fresh).*c.total)(4)->GetAsFloat(), 0);
  }
  // A second movement of the same key adds to the same row.
  balances->UpdateBalance(u"2025", v1, 1, 1, 100, 3, u"", 0);
  // -100 and -50 make -150 on one row. That row and the five from the cases give the count of 6.
  balances->UpdateBalance(u"2025", v1, 1, 1, 50, 3, u"", 0);
  EXPECT_DOUBLE_EQ(balances->GetCredit(3)->GetAsFloat(), -150);
  EXPECT_EQ(RowCount<TTableAPVendorBalance>(), 6);
}

TEST_F(APInterestAndBalances, AMonthOutsideTheYearIsAnIndexError) {
  auto balances = Open<TTableAPVendorBalance>();
  // The nearest values on either side of the months 1 to 12.
  for (const int32_t month : {0, 13}) {
    SCOPED_TRACE(month);
    // Turns a database error into its number and a call that raises nothing into 0, so a missing
    // error fails the comparison instead of ending the test.
    const auto errorOf = [](auto&& call) {
      try {
        call();
      } catch (const EvqDatabaseError& error) {
        return error.ErrorNumber();
      }
      return 0;
    };
    // The amount is not zero, since a zero amount makes no row anyway and would prove nothing
    // about the month.
    EXPECT_EQ(errorOf([&] { balances->UpdateBalance(u"2025", u"V1", 0, 0, 10, month, u"", 0); }),
              10013);
    EXPECT_EQ(errorOf([&] { balances->GetInvoicePayment(month); }), 10013);
  }
  // The refused updates must leave no row behind, so the month has to be rejected before anything
  // is stored.
  EXPECT_EQ(RowCount<TTableAPVendorBalance>(), 0);
}

}  // namespace
}  // namespace brennic::test
