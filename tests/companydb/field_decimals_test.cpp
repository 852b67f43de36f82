// The company's decimals and the display decimals of fields: which setting each kind of value
// reads, what the company's own currency gives, and what the remembered values survive.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "support/scoped_country.h"
#include "tables/system/currency_tables.h"

namespace brennic {
namespace {

// PERSISTENT ids of the settings the cases write.
using test::kCompanyCurrencyCode;
// Checks how many decimals the company database gives to quantities, prices, amounts and
// currencies. The tests write settings and currency rows, ask the database, and in some cases
// change the stored value to see whether the earlier answer is kept. Answers are remembered, so a
// changed setting or currency row shows only after ClearStoreValue or a log-on to another company.
// The fixture makes ISK the local currency, and amounts follow the decimals of its head row.
constexpr int32_t kUseCompanyCurrencyTables = 83;
constexpr int32_t kPurchaseDecimals = 24884;
constexpr int32_t kCostPriceDecimals = 24885;
constexpr int32_t kQuantityDecimals = 24912;
constexpr int32_t kUnitPriceDecimals = 24916;
constexpr int32_t kNetWeightDecimals = 24935;

// Starts each test with ISK as the company's currency but without a head row for it. Tests that
// need certain company decimals add that row themselves.
class FieldDecimals : public test::PlannedCompanyTest {
 protected:
  FieldDecimals() : PlannedCompanyTest({u"CURHEADS", u"CURLINES", u"GECURHE", u"GECURLI"}) {
    database->SetGeCtrlString(kCompanyCurrencyCode, u"ISK");
  }

  // A field of a table the database made, to receive decimals.
  TvqField& SomeField() {
    // The table is made on first use and then kept, so repeated calls give the same field. Tests
    // rely on this when they set a value through one call and read it through the next.
    if (!heads) heads = database->Factory<TTableCurrencyHead>();
    return *heads->Description();
  }

  // Keeps the table alive for the whole test, because SomeField hands out a reference into it.
  std::unique_ptr<TTableCurrencyHead> heads;
};

// The five settings get different values, none of them 0 or 2, so reading the wrong setting shows
// up. Totals and prices with tax give 0, the decimals of the ISK row, while amounts without tax
// give 2.
TEST_F(FieldDecimals, EachKindReadsItsSettingAndAFieldGetsTheDecimalsOnly) {
  AddCurrency(u"ISK", 0);
  database->SetGeCtrlNumber(kPurchaseDecimals, 5);
  database->SetGeCtrlNumber(kCostPriceDecimals, 4);
  database->SetGeCtrlNumber(kQuantityDecimals, 3);
  database->SetGeCtrlNumber(kUnitPriceDecimals, 6);
  database->SetGeCtrlNumber(kNetWeightDecimals, 1);
  using Service = std::function<int32_t(TvqField*)>;
  TvqDefaultDatabase& db = *database;
  struct Case {
    const char* name;
    Service service;
    int32_t decimals;
  };
  const Case cases[] = {
      {"quantity", [&](TvqField* f) { return db.SetQuantityDecimals(f); }, 3},
      {"packages", [&](TvqField* f) { return db.SetNumberOfPackagesDecimals(f); }, 3},
      {"net weight", [&](TvqField* f) { return db.SetNetWeightDecimals(f); }, 1},
      {"purchase", [&](TvqField* f) { return db.SetPurchaseDecimals(f); }, 5},
      {"cost price", [&](TvqField* f) { return db.SetCostPriceDecimals(f, false); }, 4},
      {"cost total", [&](TvqField* f) { return db.SetCostPriceDecimals(f, true); }, 0},
      {"unit price", [&](TvqField* f) { return db.SetUnitPriceDecimals(f, false); }, 6},
      {"price with tax", [&](TvqField* f) { return db.SetUnitPriceDecimals(f, true); }, 0},
      {"amount with tax", [&](TvqField* f) { return db.SetAmountDecimals(f, true); }, 0},
      {"amount without tax", [&](TvqField* f) { return db.SetAmountDecimals(f, false); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a field the call still answers the number, so callers can ask for decimals alone.
    EXPECT_EQ(c.service(nullptr), c.decimals);
    TvqField& field = SomeField();
    // No case expects 9, so the check below passes only if the service really wrote to the field.
    field.Decimals = 9;
    // The field is shared by all cases, so its options are reset before each call. The last check
    // then shows that this service left them alone.
    field.FieldOptions = foNone;
    EXPECT_EQ(c.service(&field), c.decimals);
    EXPECT_EQ(field.Decimals, c.decimals);
    EXPECT_EQ(field.FieldOptions, foNone);
  }
}

TEST_F(FieldDecimals, RatesAndPercentsAverageInTotals) {
  EXPECT_EQ(database->SetExchangeDecimals(nullptr), 8);
  EXPECT_EQ(database->SetPercentDecimals(&SomeField()), 2);
  // Reads the field that was passed in the line before. Unlike the services in the test above, the
  // percent one also sets the averaging option, since a sum of percents means nothing in a total.
  EXPECT_EQ(SomeField().FieldOptions, foSumKindAVG);
}

TEST_F(FieldDecimals, ASettingIsReadOnceUntilTheStoredValuesAreCleared) {
  database->SetGeCtrlNumber(kQuantityDecimals, 3);
  EXPECT_EQ(database->SetQuantityDecimals(nullptr), 3);
  database->SetGeCtrlNumber(kQuantityDecimals, 4);
  // The stored setting is 4 by now, but the 3 from the first read is still given.
  EXPECT_EQ(database->SetQuantityDecimals(nullptr), 3);
  database->ClearStoreValue();
  EXPECT_EQ(database->SetQuantityDecimals(nullptr), 4);
}

// The power and the smallest amount follow from the decimals: 3 gives 1000 and 0.001, 0 gives 1
// and 1. Without a head row the company falls back to 2, so 100 and 0.01.
TEST_F(FieldDecimals, TheCompanyDecimalsFollowTheLocalCurrency) {
  struct Case {
    const char* name;
    int32_t localDecimals;  // -1: no head row for the local currency
    int32_t decimals;
    double power10, smallest;
  };
  const Case cases[] = {
      {"two", 2, 2, 100, 0.01},
      {"none", 0, 0, 1, 1},
      {"three", 3, 3, 1000, 0.001},
      {"no head row", -1, 2, 100, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the currency table first, so the row of the previous case cannot answer for this
    // one.
    auto rows = database->Factory<TTableCurrencyHead>();
    while (rows->First(), !rows->Eof()) rows->Delete();
    if (c.localDecimals >= 0) AddCurrency(u"ISK", c.localDecimals);
    // Must come after the rows are changed and before the first question. Otherwise the decimals
    // remembered from the previous case would be given again.
    database->ClearStoreValue();
    EXPECT_EQ(database->CompanyDecimals(), c.decimals);
    EXPECT_DOUBLE_EQ(database->CompanyDecimalsPower10(), c.power10);
    EXPECT_DOUBLE_EQ(database->CompanySmallestVisibleAmount(), c.smallest);
  }
}

// This database has no company logged on, so there is no setting or currency row to read, and the
// calls must still answer without raising.
TEST_F(FieldDecimals, WithoutACompanyTheDecimalsAreTwo) {
  TvqDefaultDatabase bare;
  EXPECT_FALSE(bare.UseCompanyCurrencyTables());
  EXPECT_EQ(bare.CompanyDecimals(), 2);
  EXPECT_DOUBLE_EQ(bare.CompanyDecimalsPower10(), 100);
  EXPECT_DOUBLE_EQ(bare.CompanySmallestVisibleAmount(), 0.01);
}

// XYZ has no row and the empty code names no currency, so both take the 0 of ISK. The code of
// three stars gives 2 whatever the company uses.
TEST_F(FieldDecimals, ACurrencyWithoutARowTakesTheCompanysDecimals) {
  AddCurrency(u"ISK", 0);
  AddCurrency(u"JPY", 3);
  EXPECT_EQ(database->CurrencyDecimals(u"JPY"), 3);
  EXPECT_EQ(database->CurrencyDecimals(u"XYZ"), 0);
  EXPECT_EQ(database->CurrencyDecimals(u"***"), 2);
  EXPECT_EQ(database->CurrencyDecimals(u""), 0);
}

TEST_F(FieldDecimals, TheLastCurrencyIsAnsweredAgainWhateverItsCaseUntilCleared) {
  AddCurrency(u"USD", 2);
  EXPECT_EQ(database->CurrencyDecimals(u"USD"), 2);
  auto rows = database->Factory<TTableCurrencyHead>();
  // USD is the only currency this test adds, so the first row is the one to change.
  rows->First();
  rows->Edit();
  rows->NumberOfDecimals()->SetAsInteger(4);
  rows->Post();
  // The row now says 4, but the remembered answer for USD is 2 and matches the lower-case code
  // too. After the clear the same code reads 4.
  EXPECT_EQ(database->CurrencyDecimals(u"usd"), 2);
  database->ClearStoreValue();
  EXPECT_EQ(database->CurrencyDecimals(u"usd"), 4);
}

TEST_F(FieldDecimals, ALogOnToAnotherCompanyAnswersItsOwnDecimals) {
  // Both keep their own currency tables, with other decimals for the same code.
  for (const auto& [company, decimals] : {std::pair{u"BETA", 3}, std::pair{u"ALFA", 0}}) {
    // BETA is prepared first and ALFA last, so the test leaves the loop logged on to ALFA.
    LogOn(company);
    database->SetGeCtrlString(kCompanyCurrencyCode, u"ISK");
    database->SetGeCtrlNumber(kUseCompanyCurrencyTables, 1);
    // Reconnects after the switch to the company's own currency tables is written and before the
    // row is added.
    database->SetConnected(false);
    database->SetConnected(true);
    AddCurrency(u"ISK", decimals);
  }
  EXPECT_EQ(database->CompanyDecimals(), 0);
  // ALFA's 0 has just been remembered. BETA must answer 3 with no call to ClearStoreValue, so the
  // log-on itself has to drop the old value.
  LogOn(u"BETA");
  EXPECT_EQ(database->CompanyDecimals(), 3);
  EXPECT_EQ(database->CurrencyDecimals(u"ISK"), 3);
}

TEST_F(FieldDecimals, WithoutTheSettingTheInstallationCountryGivesTheLocalCurrency) {
  // Removes the ISK the fixture wrote, since a filled setting would win over the country.
  database->SetGeCtrlString(kCompanyCurrencyCode, u"");
  struct Case {
    const char16_t *country, *local;
  };
  const Case cases[] = {{u"IS", u"ISK"}, {u"DK", u"DKK"}, {u"SE", u"SEK"},
                        {u"GB", u"GBP"}, {u"US", u"USD"}, {u"XX", u""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.country)));
    test_support::ScopedCountry country(c.country);
    EXPECT_EQ(database->LocalCurrency(), c.local);
    // An empty code counts as local for each country, even for XX, which gives no local currency.
    EXPECT_TRUE(database->IsLocalCurrency(u""));
    // SEK is foreign except where the country makes it the local currency, so only the SE case
    // expects false.
    EXPECT_EQ(database->IsForeignCurrency(u"SEK"), String(c.local) != u"SEK");
  }
  // The setting, once there, wins; an empty one is read again on the next call.
  database->SetGeCtrlString(kCompanyCurrencyCode, u"EUR");
  // Denmark alone would give DKK, so EUR can only come from the setting.
  test_support::ScopedCountry denmark(u"DK");
  EXPECT_EQ(database->LocalCurrency(), u"EUR");
  EXPECT_TRUE(database->IsLocalCurrency(u"eur"));
}

}  // namespace
}  // namespace brennic
