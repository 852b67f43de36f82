// Balances and budgets of ledger accounts: partial months from the postings, whole months from
// the monthly balances, ranges over two periods, journal lines, currencies and budgets.
#include <gtest/gtest.h>

#include <initializer_list>

#include "companydb/generated/gl_tables.h"
#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/ge/account_period_table.h"

namespace brennic {
namespace {

using test::Day;

using Dims = TComboBox_DimensionType;

struct Column {
  const char16_t* field;
  double value;
};

// Postings are below 10000 and the monthly balances multiples of 5000, so a sum shows which of
// the two tables it came from.
class LedgerBalances : public test::PlannedCompanyTest {
 protected:
  LedgerBalances()
      : PlannedCompanyTest({u"GEPERIOD", u"PRYEAR", u"GLTRANS", u"GLJLINE", u"GLJLINEX",
                            u"GLABAL", u"GLBUDGET", u"GLACCNTS", u"USERCOMP", u"CURHEADS",
                            u"GECURHE"}) {
    // Two adjoining periods, so that a range can cross from 31 December 2025 to 1 January 2026.
    for (int year : {2025, 2026}) {
      test::InsertRowInto(*database->Factory<TTableGeAccountPeriod>(),
                          {{u"FromDate", Variant::UInt32(Day(year, 1, 1))},
                           {u"ToDate", Variant::UInt32(Day(year, 12, 31))},
                           {u"PeriodId", Variant::Str(IntToStr(year))}});
    }
    Post(u"4000", Day(2025, 1, 1), 1000, 0, 3);  // an opening line
    // The amounts from here to 64 double each time, so a sum shows which postings are in it: 15
    // January to 20 March gives 2 + 4 + 16 + 32 = 54, while February comes whole from its monthly
    // balance.
    Post(u"4000", Day(2025, 1, 10), 1);
    Post(u"4000", Day(2025, 1, 15), 2);
    Post(u"4000", Day(2025, 1, 31), 4);
    Post(u"4000", Day(2025, 2, 10), 8);
    // Belongs to another department: a range from 10 February for D1 must take the 8 alone and not
    // 3008.
    Post(u"4000", Day(2025, 2, 12), 3000, 0, 0, u"D2");
    Post(u"4000", Day(2025, 3, 1), 16);
    Post(u"4000", Day(2025, 3, 20), 32);
    Post(u"4000", Day(2025, 3, 21), 64);
    // A credit and a debit in two currencies inside the range of 10 to 20 May, with the 400 of the
    // 25th beyond it: -100 and 200 give a balance of 100, a debit of 200 and a credit of 100.
    Post(u"4000", Day(2025, 5, 10), -100, -10, 0, u"D1", u"EUR");
    Post(u"4000", Day(2025, 5, 20), 200, 20, 0, u"D1", u"USD");
    Post(u"4000", Day(2025, 5, 25), 400);
    Post(u"5000", Day(2025, 1, 15), 5000);  // not selected
    // Debet00 is the opening column and counts only when opening is asked for: January then gives
    // 10007. March has both sides, so January to March is 70000 - 5000 = 65000.
    Balance(u"2025", u"4000", 0, u"",
            {{u"Debet00", 7}, {u"Debet01", 10000}, {u"Debet02", 20000}, {u"Debet03", 40000},
             {u"Credit03", 5000}, {u"Debet05", 80000}, {u"Debet12", 160000}});
    // After the account's own row: a record-type-0 scan of "4000" ends before it.
    Balance(u"2025", u"4000", 0, u"Z", {{u"Debet01", 5000000}});
    // Record type 1 holds the balances by department. For D1, March must come from this row,
    // 500000, and not from the account's own 35000 or from D2's 700000.
    Balance(u"2025", u"4000", 1, u"D1", {{u"Debet03", 500000}});
    Balance(u"2025", u"4000", 1, u"D2", {{u"Debet03", 700000}});
    Balance(u"2026", u"4000", 0, u"",
            {{u"Debet00", 9}, {u"Debet01", 1e6}, {u"Debet02", 2e6}, {u"Debet03", 4e6},
             {u"Debet04", 8e6}});
  }

  // The sign decides the side: a negative amount counts as credit, a positive one as debit. With
  // the defaults a call makes an ordinary line of department D1 without a currency; code 3 makes
  // it an opening line.
  void Post(const String& account, uint32_t date, double amount, double curAmount = 0,
            int32_t code = 0, const String& dim1 = u"D1", const String& currency = u"") {
    test::InsertRowInto(*database->Factory(IDTABLEGLTRANSACTIONS, u"COMPANY"),
                        {{u"Account", Variant::Str(account)},
                         {u"JournalDate", Variant::UInt32(date)},
                         {u"Amount", Variant::Double(amount)},
                         {u"CurAmount", Variant::Double(curAmount)},
                         {u"Code", Variant::Integer(code)},
                         {u"Dim1", Variant::Str(dim1)},
                         {u"CurrencyCode", Variant::Str(currency)}});
  }

  // A row of the keys with the amount columns.
  void AddRow(int32_t tableId, test::FieldValues keys, std::initializer_list<Column> columns) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [field, value] : keys) table->vqFieldByName(field)->SetAsVariant(value);
    for (const Column& c : columns) table->vqFieldByName(c.field)->SetAsFloat(c.value);
    table->Post();
  }

  void Balance(const String& period, const String& account, int32_t type, const String& dim,
               std::initializer_list<Column> columns) {
    AddRow(IDTABLEGLACCOUNTBALANCE,
           {{u"AccountPeriod", Variant::Str(period)}, {u"AccountNumber", Variant::Str(account)},
            {u"RecordType", Variant::Integer(type)}, {u"Dim", Variant::Str(dim)}},
           columns);
  }

  void JournalLine(int32_t sequence, uint32_t date, double amount, double curAmount) {
    test::InsertRowInto(*database->Factory(IDTABLEGLJOURNALLINE, u"COMPANY"),
                        {{u"HeadId", Variant::Integer(1)},
                         {u"SequenceNumber", Variant::Integer(sequence)},
                         {u"Account", Variant::Str(u"4000")},
                         {u"JournalDate", Variant::UInt32(date)},
                         {u"Amount", Variant::Double(amount)},
                         {u"CurAmount", Variant::Double(curAmount)},
                         {u"CurrencyCode", Variant::Str(u"GBP")},
                         {u"Dim1", Variant::Str(u"D1")}});
  }

  void Budget(const String& period, const String& account, int32_t model,
              std::initializer_list<Column> columns) {
    AddRow(IDTABLEGLBUDGET,
           {{u"AccountPeriod", Variant::Str(period)}, {u"AccountNumber", Variant::Str(account)},
            {u"BudgetModel", Variant::Integer(model)}, {u"BudgetLevel", Variant::Integer(1)}},
           columns);
  }

  // The scanned shared table reads all its fields again, without range or filter.
  static void ExpectGivenBack(const TvqTable& table) {
    // The balance and budget methods scan the database's shared table objects. A range, filter or
    // switched-off field left behind would hide data from the next user of the same object, so
    // this is checked after the queries.
    EXPECT_TRUE(table.AllFields());
    for (int i = 0; i < table.vqFieldCount(); ++i) EXPECT_TRUE(table.vqFields(i)->Active()) << i;
    EXPECT_FALSE(table.RangeStartActive() || table.RangeEndActive());
    EXPECT_FALSE(table.Filtered());
    EXPECT_EQ(table.FilterCount(), 0);
  }
};

TEST_F(LedgerBalances, PartialMonthsComeFromPostingsAndWholeMonthsFromTheMonthlyBalances) {
  struct Case {
    const char* name;
    uint32_t from, to;
    Dims type;
    const char16_t* dims;
    bool opening;
    double postings, balances;  // the parts of the result from GLTRANS and from GLABAL
    double debit, credit;
  };
  // Months wholly inside the range come from GLABAL, those cut at its ends from GLTRANS. From 0 to
  // 20 May, January to March give 65000 and the two May postings 100, which is 70200 of debit
  // against 5100 of credit.
  const Case cases[] = {
      {"1 January to 31 March", Day(2025, 1, 1), Day(2025, 3, 31), Dims::_cbNoDimensions, u"",
       false, 0, 65000, 70000, 5000},
      {"15 January to 20 March", Day(2025, 1, 15), Day(2025, 3, 20), Dims::_cbNoDimensions, u"",
       false, 2 + 4 + 16 + 32, 20000, 20054, 0},
      {"10 to 20 May", Day(2025, 5, 10), Day(2025, 5, 20), Dims::_cbNoDimensions, u"", false,
       -100 + 200, 0, 200, 100},
      {"from 0: the period's first day", 0, Day(2025, 5, 20), Dims::_cbNoDimensions, u"", false,
       100, 65000, 70200, 5100},
      {"an opening line left out", Day(2025, 1, 1), Day(2025, 1, 20), Dims::_cbNoDimensions, u"",
       false, 1 + 2, 0, 3, 0},
      {"an opening line counted", Day(2025, 1, 1), Day(2025, 1, 20), Dims::_cbNoDimensions, u"",
       true, 1000 + 1 + 2, 0, 1003, 0},
      {"the opening column", Day(2025, 1, 1), Day(2025, 1, 31), Dims::_cbNoDimensions, u"", true,
       0, 7 + 10000, 10007, 0},
      {"a department", Day(2025, 2, 10), Day(2025, 3, 31), Dims::_cbDim1, u"D1", false, 8,
       500000, 500008, 0},
      {"two periods", Day(2025, 1, 1), Day(2026, 3, 31), Dims::_cbNoDimensions, u"", false, 0,
       10000 + 20000 + 35000 + 80000 + 160000 + 1e6 + 2e6 + 4e6, 7310000, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both start at -1, a value no case expects, so that an expected 0 shows the method wrote it.
    double debit = -1, credit = -1;
    EXPECT_DOUBLE_EQ(database->AccountBalance(c.from, c.to, u"4000", c.dims, c.type, c.opening,
                                              false, false, &debit, &credit),
                     c.postings + c.balances);
    EXPECT_DOUBLE_EQ(debit, c.debit);
    EXPECT_DOUBLE_EQ(credit, c.credit);
  }
  ExpectGivenBack(tables::GlTransTable(*database));
  ExpectGivenBack(tables::GLAccBalanceTable(*database));
}

TEST_F(LedgerBalances, ARangeOverTwoPeriodsIsTheSumOfThePeriods) {
  auto balance = [&](uint32_t from, uint32_t to) {
    return database->AccountBalance(from, to, u"4000", u"", Dims::_cbNoDimensions, false, false,
                                    false);
  };
  // March is cut, so its 32 and 64 come from the postings and its monthly 40000 is left out. May
  // is whole, so its 80000 is used and its postings are not added on top.
  const double first = balance(Day(2025, 3, 15), Day(2025, 12, 31));
  const double second = balance(Day(2026, 1, 1), Day(2026, 2, 28));
  EXPECT_DOUBLE_EQ(first, 32 + 64 + 80000 + 160000);  // May and later from the balances
  EXPECT_DOUBLE_EQ(second, 3e6);
  // Crossing the year's end must neither drop nor double a month: 240096 + 3000000 = 3240096.
  EXPECT_DOUBLE_EQ(balance(Day(2025, 3, 15), Day(2026, 2, 28)), first + second);
}

TEST_F(LedgerBalances, JournalLinesAndCurrencyAmountsCountOnRequest) {
  JournalLine(1, Day(2025, 5, 15), 50, 5);
  JournalLine(2, Day(2025, 6, 1), 70, 7);  // after the range
  const uint32_t from = Day(2025, 5, 10), to = Day(2025, 5, 20);
  auto balance = [&](bool journals, bool inCurrency) {
    return database->AccountBalance(from, to, u"4000", u"", Dims::_cbNoDimensions, false,
                                    journals, inCurrency);
  };
  EXPECT_DOUBLE_EQ(balance(true, false), 100 + 50);
  EXPECT_DOUBLE_EQ(balance(false, true), -10 + 20);
  // Currency amounts are added as plain numbers whatever their currency: -10 EUR, 20 USD and 5 GBP
  // make 15.
  EXPECT_DOUBLE_EQ(balance(true, true), -10 + 20 + 5);
  // Passed by reference and overwritten: ISK is a start value that must be gone after the call.
  String currency = u"ISK";
  EXPECT_DOUBLE_EQ(database->AccountCurrencyBalance(from, to, u"4000", u"", Dims::_cbNoDimensions,
                                                    false, false, currency),
                   10);
  EXPECT_EQ(currency, u"USD");  // the last line counted
  // With journal lines the currency turns to GBP, since they are counted after the postings. Over
  // several currencies the name thus tells nothing about the earlier lines in the sum.
  EXPECT_DOUBLE_EQ(database->AccountCurrencyBalance(from, to, u"4000", u"", Dims::_cbNoDimensions,
                                                    false, true, currency),
                   15);
  EXPECT_EQ(currency, u"GBP");
  ExpectGivenBack(tables::GLJournalLineTable(*database));
}

TEST_F(LedgerBalances, ABudgetAddsTheMonthsOfItsModelAndPeriodsAcrossTheYearsEnd) {
  Budget(u"2025", u"4000", 0,
         {{u"Budget00", 1}, {u"Budget01", 10}, {u"Budget02", 100}, {u"Budget03", 1e5},
          {u"Budget11", 1000}, {u"Budget12", 10000}});
  // This row and the next two each differ from the wanted one in a single key. Their amounts are
  // 2e5, 4e5 and 8e5, so a wrong sum tells which of them slipped in.
  Budget(u"2025", u"4000", 1, {{u"Budget01", 2e5}});  // another model
  Budget(u"2024", u"4000", 0, {{u"Budget01", 4e5}});  // another period
  Budget(u"2025", u"4500", 0, {{u"Budget01", 8e5}});  // between the selected accounts
  auto budget = [&](const String& accounts, int32_t from, int32_t to, bool opening) {
    return database->GlBudGet(u"2025", from, to, accounts, u"", Dims::_cbNoDimensions,
                              TComboBox_BudgetModel::_cbBudgetCurrent,
                              TComboBox_BudgetLevel::_cbAccounts, opening);
  };
  // A first month later than the last wraps within the same period's row: months 11, 12, 1 and 2
  // of 2025 make 11110. Budget03, just outside, would add 100000.
  EXPECT_DOUBLE_EQ(budget(u"4000", 11, 2, false), 10000 + 1000 + 10 + 100);
  EXPECT_DOUBLE_EQ(budget(u"4000", 1, 2, true), 1 + 10 + 100);
  // The comma gives the two ends of a span, not a list of two: 4500 between them brings its
  // 800000, and 5000 itself has no budget.
  EXPECT_DOUBLE_EQ(budget(u"4000,5000", 1, 1, false), 10 + 8e5);
  // Month 13 is refused with a message that names it. The check after this also shows that the
  // table is given back when a call ends that way.
  EXPECT_NE(test::RaisedMessage([&] { budget(u"4000", 12, 13, false); }).find(u"13"),
            String::npos);
  ExpectGivenBack(tables::GLBudgeTable(*database));
}

TEST_F(LedgerBalances, AnEmptyAccountNumberIsNotFoundAndNamesAnEmptyValue) {
  // The second argument decides what a missing account does: false gives a quiet answer, true
  // raises a message with the number in it.
  EXPECT_FALSE(database->GLAccountExists(u"", false));
  EXPECT_EQ(test::RaisedMessage([&] { database->GLAccountExists(u"", true); }),
            u"Númer \"\" er ekki til.");
}

}  // namespace
}  // namespace brennic
