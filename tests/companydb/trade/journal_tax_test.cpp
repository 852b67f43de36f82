// The split of journal lines into base and VAT lines, and the exchange differences of foreign
// receivables lines against the transactions they settle.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "companydb/generated/ar_tables.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/trade/journal_records.h"
#include "db/field/field.h"
#include "db/field/text_justify.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/locale_manager.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

// Settings for SetGeCtrlNumber, where 1 switches the behaviour on and 0 off. The second must be on
// before an exchange difference is calculated, as the last test shows by asking first without it.
constexpr int32_t kMixedBusiness = 16657, kAutomaticExchangeCalc = 24676;
// Lies inside the one account period stored below and after 1 January 2000, from which the tax
// codes are valid. Keep it within both, as the expected amounts rest on the period's ratio and the
// codes' percentages.
constexpr int32_t kDate = static_cast<int32_t>(PackDateRec(2024, 5, 10));

// Streams with the default six significant digits, which the expected texts rely on: 1216 / 150
// shows as 8.10667, and 10000 has no decimals. From a million on, the text would turn to exponent
// form.
String Number(double x) {
  std::ostringstream text;
  text << x;
  return FromUtf8(text.str());
}

// A line as a journal gives it: code, account, amount as entered and its currency.
TTaxLineRec Line(const String& account, double gross, const String& currency, double exchange,
                 const String& dim1 = u"", const String& taxCode = u"") {
  // The amount entered goes into both InputAmount and CurAmount, and Amount is its product with
  // the rate, not rounded here: 10.06 EUR at 150 enters as 1509. CreateTax does the rounding.
  TTaxLineRec line;
  line.Account.Set(account);
  line.TaxCode.Set(taxCode);
  line.Dim1.Set(dim1);
  line.JournalDate = kDate;
  line.CurrencyCode.Set(currency);
  line.InputAmount = gross;
  line.CurAmount = gross;
  line.Exchange = exchange;
  line.Amount = gross * exchange;
  return line;
}

// A line without a tax code of its own is resolved in two steps from these rows: its account's
// TaxCode gives the code, and that code's AccountNumber the VAT account, as in 4000, S, 2710. A
// new outcome needs a code and an account pointing to it.
class JournalTax : public test::PlannedCompanyTest {
 protected:
  JournalTax()
      : PlannedCompanyTest({u"GETAX", u"GETAXOLD", u"GLACCNTS", u"GEDIM1", u"GEPERIOD", u"PRYEAR",
                            u"GEDIMRAT", u"GLDIMACC", u"CURHEADS", u"CURLINES", u"GECURHE",
                            u"GECURLI", u"ARCUST", u"ARTRANS", u"GLJLINE", u"GLJLINEX", u"GELINKS",
                            u"ARLCODES",
                            u"USERS"}) {
    // The second argument shows in the rounding: ISK, with 0, splits into whole units such as 1216
    // and 293, while EUR, with 2, gives a VAT input of 1.95.
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2);
    AddCurrency(u"GBP", 2);
    // VAT is taken out of the gross amount: at 24 %, 12400 / 1.24 leaves a base of 10000 and 2400
    // of VAT.
    Code(u"S", 1, 24, u"2710", false, u"");
    // The code marked for mixed business. With the switch on and the ratio at 50, half of the 2400
    // in 12400 becomes the VAT line and the rest stays with the base: 10000 + 1200 = 11200.
    Code(u"M", 0, 24, u"2720", true, u"");
    Code(u"Z", 1, 0, u"2710", false, u"");
    // The one code with a reverse account. Abroad its 20 % is added to the amount instead of taken
    // out of it, so 100 keeps a base of 100 and gets a VAT line of 20.
    Code(u"R", 0, 20, u"2730", false, u"2740");
    // The VAT accounts must be in the chart themselves, since CreateTax makes no VAT line for a
    // code whose account is missing there.
    for (const char16_t* vatAccount : {u"2710", u"2720", u"2730"}) Account(vatAccount, u"");
    Account(u"4000", u"S");
    Account(u"5000", u"M");
    Account(u"4100", u"Z");
    Account(u"6000", u"");
    Add(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"D1")}, {u"SkipVAT", Variant::Boolean(true)}});
    Add(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", Variant::Str(u"2024")},
                                  {u"FromDate", Variant::UInt32(PackDateRec(2024, 1, 1))},
                                  {u"ToDate", Variant::UInt32(PackDateRec(2024, 12, 31))},
                                  {u"MixedBuisnessTaxRatio", Variant::Double(50)}});
  }

  int32_t Add(int32_t tableId, test::FieldValues values) {
    return test::InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  void Code(const String& number, int32_t type, double percent, const String& account,
            bool mixed, const String& reverseAccount) {
    Add(IDTABLEGETAXCODES, {{u"Number", Variant::Str(number)},
                            {u"TaxType", Variant::Integer(type)},
                            {u"Percent", Variant::Double(percent)},
                            {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))},
                            {u"AccountNumber", Variant::Str(account)},
                            {u"UseWhenMixedBusiness", Variant::Boolean(mixed)},
                            {u"ReverseAccountNumber", Variant::Str(reverseAccount)},
                            {u"PercentageOfVAT", Variant::Double(100)}});
  }
  void Account(const String& number, const String& taxCode) {
    Add(IDTABLEGLCHARTOFACCOUNTS,
        {{u"Number", Variant::Str(number)}, {u"TaxCode", Variant::Str(taxCode)}});
  }
};

// "made|base code|base currency amount|base amount||VAT account|VAT code|VAT input|VAT currency
// amount|VAT amount", or "none|code|group|percent" when no VAT line is made.
String Split(TvqDefaultDatabase& db, TTaxLineRec base) {
  // CreateTax changes the base line in place and fills the VAT line. The base is this function's
  // own copy, so both results can be read here without touching the caller's line.
  TTaxLineRec vat;
  if (!db.CreateTax(base, vat)) {
    // The last field is the base line's Code: 0 in the cases without VAT, where a split gives 1 to
    // the base and 2 to the VAT line.
    return u"none|" + base.TaxCode.Get() + u"|" + IntToStr(static_cast<int>(base.TaxGroup)) +
           u"|" + Number(base.TaxPercent) + u"|" + IntToStr(static_cast<int>(base.Code));
  }
  return IntToStr(static_cast<int>(base.Code)) + u"|" + base.TaxCode.Get() + u"|" +
         Number(base.CurAmount) + u"|" + Number(base.Amount) + u"||" + vat.Account.Get() + u"|" +
         vat.SubAccount.Get() + u"|" + IntToStr(static_cast<int>(vat.Code)) + u"|" +
         Number(vat.InputAmount) + u"|" + Number(vat.CurAmount) + u"|" + Number(vat.Amount);
}

TEST_F(JournalTax, ALineSplitsIntoItsBaseAndItsVatByTheCodeOfItsAccount) {
  TvqDefaultDatabase& db = *database;
  struct Case {
    const char* asked;
    std::function<String()> answer;
    const char16_t* expected;
  };
  // The country stands outside the database object, so it is put back before the answer is
  // returned; otherwise the cases after this one would be split as in GB.
  auto abroad = [&](const std::function<String()>& split) {
    const String saved = InstallationCountryCode;
    InstallationCountryCode = u"GB";
    const String answer = split();
    InstallationCountryCode = saved;
    return answer;
  };
  // The two reverse-charge cases differ only in the account. 9999 is not in the chart and gives no
  // VAT line although the line names code R itself; 6000 is there, without a code of its own, and
  // the line's R is used.
  const Case cases[] = {
      {"24 % in the local currency", [&] { return Split(db, Line(u"4000", 12400, u"ISK", 1)); },
       u"1|S|10000|10000||2710|2710|2|2400|2400|2400"},
      {"mixed business with the period's ratio of 50",
       [&] {
         // The cases share one database, so the switch is on for this split only.
         db.SetGeCtrlNumber(kMixedBusiness, 1);
         const String answer = Split(db, Line(u"5000", 12400, u"ISK", 1));
         db.SetGeCtrlNumber(kMixedBusiness, 0);
         return answer;
       },
       u"1|M|11200|11200||2720|2720|2|1200|1200|1200"},
      {"a code of 0 %", [&] { return Split(db, Line(u"4100", 1000, u"ISK", 1)); },
       u"none|Z|2|0|0"},
      {"a department without VAT", [&] { return Split(db, Line(u"4000", 1000, u"ISK", 1, u"D1")); },
       u"none||0|0|0"},
      {"an account without a code", [&] { return Split(db, Line(u"6000", 1000, u"ISK", 1)); },
       u"none||0|0|0"},
      // 10.06 EUR at 150: 1509 in all, but the rounded lines make 1217 + 293; the base line
      // takes the unit back.
      {"a foreign line's rounding unit goes to the base",
       [&] { return Split(db, Line(u"4000", 10.06, u"EUR", 150)); },
       u"1|S|8.10667|1216||2710|2710|2|1.95|1.95333|293"},
      // Reverse charge abroad: the VAT comes on top; the VAT line carries it in the currency too.
      {"a reverse-charge line abroad",
       [&] { return abroad([&] { return Split(db, Line(u"9999", 100, u"GBP", 1, u"", u"R")); }); },
       u"none|R|0|0|0"},
      {"a reverse-charge line abroad on an account",
       [&] { return abroad([&] { return Split(db, Line(u"6000", 100, u"GBP", 1, u"", u"R")); }); },
       u"1|R|100|100||2730|2730|2|20|20|20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(c.answer(), c.expected);
  }
}

// With the dimensions in use the VAT line takes the line's dimensions, unless its VAT account
// forces its own: department on rule 1 (when the line has one), the other two on rule 2; a
// department-account link of the VAT account comes before the line's department.
TEST_F(JournalTax, TheVatLinesDimensionsAreTheLinesUnlessItsVatAccountForcesItsOwn) {
  TvqDefaultDatabase& db = *database;
  Code(u"F", 1, 24, u"2750", false, u"");  // VAT account forcing all three
  Code(u"O", 1, 24, u"2760", false, u"");  // VAT account with optional ones
  Code(u"B", 1, 24, u"2770", false, u"");  // VAT account forcing blanks
  Code(u"X", 1, 24, u"2799", false, u"");  // VAT account not in the chart
  // A VAT account with its three dimensions, each with its posting rule.
  auto vatAccount = [&](const char16_t* number, const char16_t* dim1, int32_t rule1,
                        const char16_t* dim2, int32_t rule2, const char16_t* dim3, int32_t rule3) {
    Add(IDTABLEGLCHARTOFACCOUNTS,
        {{u"Number", Variant::Str(number)}, {u"Dim1", Variant::Str(dim1)},
         {u"Dim1AllowPosting", Variant::Integer(rule1)}, {u"Dim2", Variant::Str(dim2)},
         {u"Dim2AllowPosting", Variant::Integer(rule2)}, {u"Dim3", Variant::Str(dim3)},
         {u"Dim3AllowPosting", Variant::Integer(rule3)}});
  };
  // Rules 1, 2, 2 force all three dimensions; the next account has the numbers just beside them,
  // 0, 1, 1, which force none. Rule 1 thus forces a department but not the other two.
  vatAccount(u"2750", u"A1", 1, u"P1", 2, u"V1", 2);
  vatAccount(u"2760", u"A1", 0, u"P1", 1, u"V1", 1);
  vatAccount(u"2770", u"", 1, u"", 2, u"", 2);
  Account(u"4300", u"F");
  Account(u"4500", u"O");
  Account(u"4600", u"B");
  Account(u"4700", u"X");
  for (const int32_t dimension : {2, 3, 4}) db.SetGeCtrlNumber(dimension, 1);
  db.ClearStoreValue();
  // The callers pass D2 and not D1, because D1 is registered with SkipVAT and would leave no VAT
  // line to look at. Each line has PL and VL, so P1 or V1 in an answer must come from the VAT
  // account.
  auto vatDims = [&](const String& account, const String& dim1) {
    TTaxLineRec base = Line(account, 12400, u"ISK", 1, dim1);
    base.Dim2.Set(u"PL");
    base.Dim3.Set(u"VL");
    TTaxLineRec vat;
    if (!db.CreateTax(base, vat)) return String(u"none");
    return vat.Dim1.Get() + u"|" + vat.Dim2.Get() + u"|" + vat.Dim3.Get();
  };
  // Links the VAT account of rule 0 to one more department, then splits a line of it.
  auto linkedThenVatDims = [&](const char16_t* department) {
    // The link stays after the call, so the order of the two cases using this matters: after L1
    // the account has one link, which wins over D2; after L2 it has two, and D2 is kept.
    Add(IDTABLEGLDIMACCOUNT,
        {{u"Dim", Variant::Str(department)}, {u"AccountNumber", Variant::Str(u"2760")}});
    return vatDims(u"4500", u"D2");
  };
  struct Case {
    const char* asked;
    std::function<String()> answer;
    const char16_t* expected;
  };
  const Case cases[] = {
      {"the VAT account forces its three", [&] { return vatDims(u"4300", u"D2"); }, u"A1|P1|V1"},
      {"a forced department needs one on the line", [&] { return vatDims(u"4300", u""); },
       u"|P1|V1"},
      {"rule 0 and rule 1 of dimensions 2 and 3 force nothing",
       [&] { return vatDims(u"4500", u"D2"); }, u"D2|PL|VL"},
      {"a forcing rule without a dimension on the account",
       [&] { return vatDims(u"4600", u"D2"); }, u"D2|PL|VL"},
      {"a VAT account missing from the chart makes no VAT line",
       [&] { return vatDims(u"4700", u"D2"); }, u"none"},
      {"the VAT account's one department link", [&] { return linkedThenVatDims(u"L1"); },
       u"L1|PL|VL"},
      {"an account with two links keeps the line's department",
       [&] { return linkedThenVatDims(u"L2"); }, u"D2|PL|VL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(ToUtf8(c.answer()), ToUtf8(c.expected));
  }
}

TEST_F(JournalTax, AForeignReceivablesLineDiffersByTheRatesOfWhatItSettles) {
  test::InsertRowInto(tables::ARCustomerTable(*database),
                      {{u"Number", Variant::Str(u"C1")}, {u"UseCurrency", Variant::Boolean(true)}});
  // Written through a plain table of the file, as outside writers do: the row has no journal
  // date, which the transaction class would not store with an amount. The customer number is
  // written right-justified as the class keeps it.
  const String customer = RightJustified(
      u"C1", RightJustWidth(*tables::ARTransTable(*database).vqFieldByName(u"Customer")));
  // The table is reached through plain, but owned holds it and releases it when the test ends, so
  // plain must not be deleted.
  TvqTable* plain = nullptr;
  const std::unique_ptr<TvqTable> owned(
      OpenTableById(database.get(), plain, IDTABLEARTRANSACTIONS, u"COMPANY", false));
  // An open invoice: 100 EUR booked at 150, with nothing settled yet. The returned record id is
  // what the settled list below refers to.
  const int32_t invoice = test::InsertRowInto(
      *plain,
      {{u"Customer", Variant::Str(customer)}, {u"InvoiceNumber", Variant::Str(u"F1")},
       {u"CurrencyCode", Variant::Str(u"EUR")}, {u"Exchange", Variant::Double(150)},
       {u"CurAmount", Variant::Double(100)}, {u"SettleCurAmount", Variant::Double(0)}});
  auto lines = database->Factory<TTableGLJournalLine>();
  lines->Insert();
  for (const auto& [field, value] :
       {std::pair<const char16_t*, Variant>{u"JournalType", Variant::Integer(1)},
        {u"SubAccount", Variant::Str(u"C1")},
        {u"InvoiceNumber", Variant::Str(u"F1")},
        {u"CurrencyCode", Variant::Str(u"EUR")},
        {u"Exchange", Variant::Double(140)},
        {u"CurAmount", Variant::Double(-100)}}) {
    lines->vqFieldByName(field)->SetAsVariant(value);
  }
  lines->Post();
  GLJournalLineRec record(lines->RecFixedSize(), 0);
  ASSERT_TRUE(lines->GetCurrentRecord(record.data()));

  // 7 is a marker: the refused call must leave the caller's amount untouched, not set it to 0.
  double amount = 7;
  EXPECT_FALSE(database->GLJournalLineCreateExchangeDifferenceRec(record, amount, nullptr));
  EXPECT_EQ(amount, 7);
  database->SetGeCtrlNumber(kAutomaticExchangeCalc, 1);
  EXPECT_TRUE(database->GLJournalLineCreateExchangeDifferenceRec(record, amount, nullptr));
  // The line's rate of 140 meets the invoice's 150: 100 * (140 - 150) = -1000. Without a list, the
  // invoice is found from the line itself.
  EXPECT_DOUBLE_EQ(amount, -1000);
  const std::vector<int32_t> settled{invoice};
  amount = 0;
  EXPECT_TRUE(database->GLJournalLineCreateExchangeDifferenceRec(record, amount, &settled));
  EXPECT_DOUBLE_EQ(amount, -1000);
  // The test stored one transaction, so this id matches none. The answer is then false, although
  // the line names an invoice that can be found without a list.
  const std::vector<int32_t> missing{invoice + 1};
  EXPECT_FALSE(database->GLJournalLineCreateExchangeDifferenceRec(record, amount, &missing));
  // Made with 4 where the real record got the table's fixed size; it is refused even with the
  // setting on.
  EXPECT_FALSE(database->GLJournalLineCreateExchangeDifferenceRec(GLJournalLineRec(4), amount,
                                                                  nullptr));
}

}  // namespace
}  // namespace brennic
