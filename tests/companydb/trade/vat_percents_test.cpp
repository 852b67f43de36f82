// VAT percentages by code and date, the VAT codes of accounts and ledger codes, and the percent
// cache of a session across a rate change.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>

#include "companydb/answers.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/locale_manager.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using test::BoolText;
using test::Day;

// Whatever the process's decimal separator.
String PercentText(double percent) {
  // A stream with its default format writes 24 as "24" and 25.5 as "25.5", without trailing zeros,
  // so the expected texts stay short.
  std::ostringstream text;
  text << percent;
  return FromUtf8(text.str());
}

// A company with a few VAT codes, accounts and ledger codes, each there for a particular answer in
// the tests. The clock is a member but is not installed here: a test that asks about today must
// call SetClock first.
class VatPercents : public test::PlannedCompanyTest {
 protected:
  VatPercents()
      : PlannedCompanyTest({u"GETAX", u"GETAXOLD", u"GLACCNTS", u"GEDIM1", u"INSLCODE",
                            u"INPLCODE", u"INITEMS", u"INBARCOD", u"APVEND", u"CURHEADS", u"USERS"}) {
    // S: output VAT at 24 % from 1.9.2024, before that 25.5 % from 2020 and 22 % from 1.3.2024.
    AddCode(u"S", 1, 24, Day(2024, 9, 1), u"2710", false);
    // A former percent holds from its own date until the next one begins. S is thus 25.5 until
    // 29.2.2024, 22 until 31.8.2024 and 24 after that; before 2020 it has none and the answer is
    // 0.
    AddFormer(u"S", Day(2020, 1, 1), 25.5);
    AddFormer(u"S", Day(2024, 3, 1), 22);
    // A search that runs past the rows of S would land here, and the 99 would show it.
    AddFormer(u"S0", Day(2024, 3, 1), 99);  // another code that sorts right after S
    // I and I2: input VAT at 11 %, alike but for Reconciliate.
    AddCode(u"I", 0, 11, Day(2015, 1, 1), u"2720", true);
    AddCode(u"I2", 0, 11, Day(2015, 1, 1), u"2720", false);
    // 4000 leads to S and 4100 to no code, which makes them the taxed and the free account of the
    // ledger codes below.
    AddAccount(u"4000", u"S");
    AddAccount(u"4100", u"");
    AddAccount(u"1000", u"I");
    AddAccount(u"1100", u"X");  // a code that does not exist
    AddRow(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"D1")}, {u"SkipVAT", Variant::Boolean(true)}});
    // D2 leaves SkipVAT unset, so the same account gives 0 with D1 and its normal percent with D2.
    AddRow(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"D2")}});
    AddLedgerCode(IDTABLEINSALESLEDGERCODES, u"Sales", u"A", u"4000", u"4100");
    // B has the taxed account 4000 on both sides. A is the one whose free account has no VAT code,
    // and it is the answer for zero percent.
    AddLedgerCode(IDTABLEINSALESLEDGERCODES, u"Sales", u"B", u"4000", u"4000");
    // P1 has no taxed account, P2 has one. The default purchase question depends on P1 being the
    // first of them.
    AddLedgerCode(IDTABLEINPURCHASELEDGERCODES, u"Purchase", u"P1", u"", u"4100");
    AddLedgerCode(IDTABLEINPURCHASELEDGERCODES, u"Purchase", u"P2", u"1000", u"4100");
  }

  void AddRow(int32_t tableId, test::FieldValues values) {
    // The table object is a temporary that lives until the whole statement ends, so it is still
    // there while the row is inserted.
    test::InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }

  // In these rows type 1 is output VAT and type 0 input VAT. The percent given here is the current
  // one and holds from validFrom; earlier ones are added with AddFormer.
  void AddCode(const String& number, int32_t type, double percent, uint32_t validFrom,
               const String& account, bool reconciled) {
    AddRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(number)},
                               {u"TaxType", Variant::Integer(type)},
                               {u"Percent", Variant::Double(percent)},
                               {u"ValidFromDate", Variant::UInt32(validFrom)},
                               {u"AccountNumber", Variant::Str(account)},
                               {u"Reconciliate", Variant::Boolean(reconciled)}});
  }

  // The date comes before the percent, the other way round from AddCode.
  void AddFormer(const String& number, uint32_t validFrom, double percent) {
    AddRow(IDTABLEGETAXOLDPERCENT, {{u"Number", Variant::Str(number)},
                                    {u"ValidFromDate", Variant::UInt32(validFrom)},
                                    {u"Percent", Variant::Double(percent)}});
  }

  void AddAccount(const String& number, const String& taxCode) {
    AddRow(IDTABLEGLCHARTOFACCOUNTS,
           {{u"Number", Variant::Str(number)}, {u"TaxCode", Variant::Str(taxCode)}});
  }

  // Sales and purchase tables name their fields alike but for the prefix, so side must match
  // tableId: "Sales" gives SalesLedgerCode, SalesAccountVSK and SalesAccountNoVSK. The joined
  // names are temporaries that last until AddRow returns, long enough for the insert.
  void AddLedgerCode(int32_t tableId, const String& side, const String& code,
                     const String& taxedAccount, const String& freeAccount) {
    AddRow(tableId, {{(side + u"LedgerCode").c_str(), Variant::Str(code)},
                     {(side + u"AccountVSK").c_str(), Variant::Str(taxedAccount)},
                     {(side + u"AccountNoVSK").c_str(), Variant::Str(freeAccount)}});
  }

  // Reset here rather than at the test's end: a failed assertion returns early, and the next
  // test would read the freed clock.
  ~VatPercents() override { SetClock(nullptr); }

  // 1 August 2024 lies in the span of 22 %, a month before 24 % begins, so an answer for today
  // differs from the code's current percent.
  FixedClock clock{DateRecToDate(Day(2024, 8, 1))};
};

using test::Question;

TEST_F(VatPercents, ACodesPercentDependsOnTheDateAndTheAccountsAndLedgerCodesCarryTheirCodes) {
  // Needed for the questions with date 0 and for the ledger codes, which take the percent of
  // today.
  SetClock(&clock);
  TvqDefaultDatabase& db = *database;
  auto percent = [&](const String& code, uint32_t date) {
    return PercentText(db.GetVatPercent(code, date));
  };
  // Calls a ledger-code service with both results set to "?" first.
  auto ledger = [&](const std::function<bool(String&, String&)>& service) {
    // A "?" left in the answer would show that the service did not write that result. "false [] "
    // therefore means that it failed and also emptied both.
    String tax = u"?", code = u"?";
    const bool ok = service(tax, code);
    return BoolText(ok) + u" [" + tax + u"] " + code;
  };
  // Today's percent decides: 22 finds S through account 4000 of ledger code A. 24 finds nothing,
  // although S stores it, because it begins a month after the clock's day.
  auto sales = [&](double p) {
    return ledger([&](String& t, String& c) { return db.TaxAndSalesLedgerCode(p, t, c); });
  };
  auto purchases = [&](double p) {
    return ledger([&](String& t, String& c) { return db.TaxAndPurchaseLedgerCode(p, t, c); });
  };
  // The questions are functions, run later in the loop, so each is asked under its own trace and a
  // wrong answer does not stop the others.
  const Question questions[] = {
      {"the day before the code's date", [&] { return percent(u"S", Day(2024, 8, 31)); }, u"22"},
      {"the code's date", [&] { return percent(u"S", Day(2024, 9, 1)); }, u"24"},
      {"an older former percent", [&] { return percent(u"S", Day(2021, 6, 15)); }, u"25.5"},
      {"before every former percent", [&] { return percent(u"S", Day(2019, 6, 15)); }, u"0"},
      {"today", [&] { return percent(u"S", 0); }, u"22"},
      {"purchases alike", [&] { return PercentText(db.GetPurchaseVatPercent(u"S", 0)); }, u"22"},
      {"no code", [&] { return percent(u"", Day(2024, 9, 1)); }, u"0"},
      {"an unknown code", [&] { return percent(u"Q", Day(2024, 9, 1)); }, u"0"},
      {"a department without VAT",
       [&] { return PercentText(db.GetTaxPercent(u"4000", Day(2024, 9, 1), u"D1")); }, u"0"},
      {"a department with VAT",
       [&] { return PercentText(db.GetTaxPercent(u"4000", Day(2024, 9, 1), u"D2")); }, u"24"},
      {"an account without a code",
       [&] { return PercentText(db.GetTaxPercent(u"4100", Day(2024, 9, 1), u"")); }, u"0"},
      {"the account's code", [&] { return db.GetTaxCode(u"4000"); }, u"S"},
      {"its VAT account", [&] { return db.GetTaxCodeAccount(u"4000"); }, u"2710"},
      {"a code that does not exist", [&] { return db.GetTaxCode(u"1100"); }, u""},
      {"an account that does not exist", [&] { return db.GetTaxCodeAccount(u"9999"); }, u""},
      {"input and output", [&] { return BoolText(db.SameTaxType(u"I", u"S")); }, u"false"},
      {"two inputs", [&] { return BoolText(db.SameTaxType(u"I", u"I2")); }, u"true"},
      {"a second code missing", [&] { return BoolText(db.SameTaxType(u"I", u"Q")); }, u"false"},
      {"other type and percent", [&] { return BoolText(db.CompatibleTaxCodes(u"I", u"S")); },
       u"false"},
      {"reconciled differs, in Iceland",
       [&] { return BoolText(db.CompatibleTaxCodes(u"I", u"I2")); }, u"false"},
      {"reconciled differs, in Britain",
       [&] {
         const String saved = InstallationCountryCode;
         InstallationCountryCode = u"GB";
         const bool compatible = db.CompatibleTaxCodes(u"I", u"I2");
         InstallationCountryCode = saved;
         return BoolText(compatible);
       },
       u"true"},
      {"zero percent sales", [&] { return sales(0); }, u"true [U0] A"},
      {"zero percent purchases", [&] { return purchases(0); }, u"true [] P1"},
      {"today's sales percent", [&] { return sales(22); }, u"true [S] A"},
      {"a percent no code has", [&] { return sales(24); }, u"false [] "},
      {"the default sales code",
       [&] {
         return ledger([&](String& t, String& c) { return db.DefaultTaxAndSalesLedgerCode(t, c); });
       },
       u"true [S] A"},
      {"the first purchase code alone",
       [&] {
         // P1 comes first and has no taxed account, so the answer is false; P2, whose account 1000
         // has code I, is not tried.
         return ledger(
             [&](String& t, String& c) { return db.DefaultTaxAndPurchaseLedgerCode(t, c); });
       },
       u"false [] "},
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(q.asked);
    EXPECT_EQ(q.answer(), q.expected);
  }
}

TEST_F(VatPercents, AnItemsPurchaseAccountComesFromItsAndTheVendorsLedgerCodes) {
  // A second row for P1, now with vendor code L1. The constructor's P1 row has no vendor code, so
  // the two differ in that part of the pair.
  AddRow(IDTABLEINPURCHASELEDGERCODES, {{u"PurchaseLedgerCode", Variant::Str(u"P1")},
                                        {u"VendorLedgerCode", Variant::Str(u"L1")},
                                        {u"PurchaseAccountVSK", Variant::Str(u"5000")},
                                        {u"PurchaseAccountNoVSK", Variant::Str(u"5100")}});
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")},
                          {u"PurchaseLedgerCode", Variant::Str(u"P1")}});
  // Vendor numbers as the vendor file keeps them: right-justified.
  AddRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"          V1")},
                            {u"LedgerCode", Variant::Str(u"L1")}});
  // L2 has no purchase row. The answer for V2 must be empty and not fall back on the P1 row
  // without a vendor code.
  AddRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"          V2")},
                            {u"LedgerCode", Variant::Str(u"L2")}});
  // The vendor is asked for as "V1" and found under its padded number. The last argument chooses
  // the account: true the taxed one, false the free one.
  EXPECT_EQ(database->GetPurchaseAccount(u"I1", u"V1", true), u"5000");
  EXPECT_EQ(database->GetPurchaseAccount(u"I1", u"V1", false), u"5100");
  EXPECT_EQ(database->GetPurchaseAccount(u"I1", u"V2", true), u"");  // no such pair
  // An unknown item, and below it an unknown vendor, give an empty account.
  EXPECT_EQ(database->GetPurchaseAccount(u"I9", u"V1", true), u"");
  EXPECT_EQ(database->GetPurchaseAccount(u"I1", u"V9", true), u"");
}

// Each percent is searched once and kept with the days it holds for, so one session gets both
// percents of a rate change. The former rows are deleted after the first questions: what is
// answered from then on comes from the cache, until ClearStoreValue empties it.
TEST_F(VatPercents, OneSessionGetsBothSidesOfARateChangeAndSearchesEachRateOnce) {
  // Puts the span of 22 %, 1.3.2024 to 31.8.2024, in the cache; the next question adds 24 % from
  // 1.9.2024 on.
  EXPECT_DOUBLE_EQ(database->ReturnVatPercentDict(u"S", Day(2024, 8, 31)), 22);
  EXPECT_DOUBLE_EQ(database->ReturnVatPercentDict(u"S", Day(2024, 9, 1)), 24);
  auto former = database->Factory(IDTABLEGETAXOLDPERCENT, u"COMPANY");
  // The loop has no step of its own: it relies on Delete leaving the table at the following row
  // and ends when none is left.
  for (former->First(); !former->Eof();) former->Delete();
  EXPECT_DOUBLE_EQ(database->ReturnVatPercentDict(u"S", Day(2024, 3, 1)), 22);  // the same span
  EXPECT_DOUBLE_EQ(database->ReturnVatPercentDict(u"S", Day(2030, 1, 1)), 24);
  // One day before the kept span, so the cache can't answer. The search finds no former rows any
  // more and gives 0, where 25.5 stood before the delete.
  EXPECT_DOUBLE_EQ(database->ReturnVatPercentDict(u"S", Day(2024, 2, 29)), 0);  // searched anew
  EXPECT_DOUBLE_EQ(database->ReturnVatPercentDict(u"Q", Day(2024, 9, 1)), 0);
  database->ClearStoreValue();
  // The same question as the first one gave 22. It now gives 0, which proves that the earlier
  // answers came from the cache and that it was emptied.
  EXPECT_DOUBLE_EQ(database->ReturnVatPercentDict(u"S", Day(2024, 8, 31)), 0);
}

TEST_F(VatPercents, ACompanyWithoutVatHasNoPercentAndAmountsByCodeUseThePercent) {
  // The percent is taken out of the gross amount: 124 / 1.24 = 100, and a day before the change
  // 122 / 1.22 = 100. Asked before the company is changed, this also shows that the code does have
  // percents.
  EXPECT_DOUBLE_EQ(database->AmountWithoutTax(124, u"S", Day(2024, 9, 1)), 100);
  EXPECT_DOUBLE_EQ(database->AmountWithoutTax(122, u"S", Day(2024, 8, 31)), 100);
  TvqTable& company = tables::GeCompTable(*database);
  database->CurrentGeCompanyObject();
  company.Edit();
  company.vqFieldByName(u"SkipVATIncompany")->SetAsBoolean(true);
  company.Post();
  // The company's flag overrides the code on both sides of the rate change and for today, given as
  // 0. The last date needs no fixed clock, as the answer is 0 on any day.
  for (uint32_t date : {Day(2024, 9, 1), Day(2024, 8, 31), 0u}) {
    EXPECT_DOUBLE_EQ(database->GetVatPercent(u"S", date), 0);
  }
  // With no percent the amount comes back unchanged.
  EXPECT_DOUBLE_EQ(database->AmountWithTax(100, u"S"), 100);
}

}  // namespace
}  // namespace brennic
