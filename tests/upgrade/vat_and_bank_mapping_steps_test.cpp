// The VAT rates of 2015 and the bank transaction mappings made from the key setup.
#include <gtest/gtest.h>

#include <ostream>

#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/locale_manager.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/ge/tax_code_tables.h"
#include "support/raised_message.h"
#include "tables/do/do_fund_table.h"
#include "tables/ge/dim1_tables.h"
#include "tables/ge/dim2_table.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/gl/account_tables.h"
#include "tables/system/register_tables.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

// One rate, read either from the tax codes or from their history. The defaulted comparison takes
// the percentage exactly, so 7.00001 and 7 count as different.
struct TaxRate {
  String number;
  // Packed date; 0 stands for a code without a date.
  uint32_t validFrom;
  String description;
  double percent;
  bool operator==(const TaxRate&) const = default;
};

void PrintTo(const TaxRate& r, std::ostream* os) {
  *os << ToUtf8(r.number) << " " << r.validFrom << " " << ToUtf8(r.description) << " "
      << r.percent;
}

// Serves both the codes and the history, because the two tables use the same names for these four
// fields. It moves the given table's position and leaves it at the end.
std::vector<TaxRate> Rates(TvqTable& table) {
  std::vector<TaxRate> rates;
  // Index 1 sorts by number, and the history rows of one number by date: code 2 is expected with
  // its 2000 row before its 2010 row.
  table.SetIndexNumber(1);
  auto field = [&](const char16_t* name) { return table.vqFieldByName(name); };
  for (table.First(); !table.Eof(); table.Next()) {
    rates.push_back({field(u"Number")->GetAsString(), field(u"ValidFromDate")->GetAsDate(),
                     field(u"Description")->GetAsString(), field(u"Percent")->GetAsFloat()});
  }
  return rates;
}

// The date under which the step files a rate that has no start date of its own, such as code 1's
// 25.5.
constexpr uint32_t k2000 = PackDateRec(2000, 1, 1);
constexpr uint32_t k2010 = PackDateRec(2010, 7, 1);
constexpr uint32_t k2015 = PackDateRec(2015, 1, 1);

// A tax code as it stands before the step. The two old values go into the NotUsed_ fields, from
// which the step takes an earlier rate for the history.
struct TaxCode {
  String number, description;
  double percent;
  uint32_t validFrom;
  double oldPercent;
  String oldDescription;
};

// The codes before the change, in number order.
const TaxCode kCodes[] = {
    {u"1", u"Útskattur 25,5%", 25.5, 0, 24.5, u"Útskattur 24,5%"},
    {u"2", u"Innskattur 25.5%", 25.5, k2010, 24.5, u"Innskattur 24,5%"},
    {u"3", u"Lægra þrep 7%", 7, 0, 0, u""},
    {u"4", u"7,0% matvara", 7.00001, k2010, 0, u""},
    {u"5", u"Almennt 24%", 24, k2015, 0, u""},
    {u"6", u"Lægra 11%", 11, k2015, 0, u""},
    {u"7", u"Undanþegið 7", 0, 0, 7, u"gamalt"},
};

// Each test starts from the seven codes above: 1 to 4 have a rate that changes, with and without a
// date and an older rate; 5 and 6 already have the 2015 rates and date; 7 has rate 0 and must stay
// as it is.
class Vat2015Step : public ::testing::Test {
 protected:
  void SetUp() override {
    auto codes = alfa.database.Factory<TTableGETaxCodes>();
    for (const TaxCode& c : kCodes) {
      codes->Append();
      // Reads the fields of the row just appended. Nothing is stored until Post at the end of the
      // turn.
      auto field = [&](const char16_t* name) { return codes->vqFieldByName(name); };
      field(u"Number")->SetAsString(c.number);
      field(u"Description")->SetAsString(c.description);
      field(u"Percent")->SetAsFloat(c.percent);
      field(u"AccountNumber")->SetAsString(u"A" + c.number);
      field(u"ValidFromDate")->SetAsDate(c.validFrom);
      field(u"NotUsed_OldPercent")->SetAsFloat(c.oldPercent);
      field(u"NotUsed_OldDescription")->SetAsString(c.oldDescription);
      codes->Post();
    }
  }
  // The table object is a temporary that lives until Rates has returned, and Rates hands back
  // copies, so nothing refers to the table afterwards.
  std::vector<TaxRate> Codes() { return Rates(*alfa.database.Factory<TTableGETaxCodes>()); }
  std::vector<TaxRate> History() {
    return Rates(*alfa.database.Factory<TTableGETaxOldPercent>());
  }
  // What Codes returns when the step has changed nothing. It can be compared directly because
  // kCodes is written in number order, the order of index 1.
  std::vector<TaxRate> Unchanged() {
    std::vector<TaxRate> rates;
    for (const TaxCode& c : kCodes) rates.push_back({c.number, c.validFrom, c.description, c.percent});
    return rates;
  }

  // Made anew for every test and before SetUp runs, which fills its tables. The installation
  // starts at 299, so that running up to 300 takes in the step under test.
  StepInstallation alfa{AlfaAt(299), {u"GETAX", u"GETAXOLD", u"GEDEFREC", u"GECTRLN"}};
};

// Code 2 shows the full path: its older 24.5 goes to history under 2000, its 25.5 under its own
// date in 2010, and the code itself becomes 24 from 2015. Code 4's 7.00001 is still taken as 7 and
// becomes 11, while the history keeps 7.00001. Codes 5 to 7 leave no history.
TEST_F(Vat2015Step, TheOldRatesGoToHistoryAndTheCodesShowTheNewOnes) {
  alfa.Run(300);
  EXPECT_EQ(Codes(), (std::vector<TaxRate>{
                         {u"1", k2015, u"Útskattur 24%", 24},
                         {u"2", k2015, u"Innskattur 24%", 24},
                         {u"3", k2015, u"Lægra þrep 11%", 11},
                         {u"4", k2015, u"11% matvara", 11},
                         {u"5", k2015, u"Almennt 24%", 24},
                         {u"6", k2015, u"Lægra 11%", 11},
                         {u"7", 0, u"Undanþegið 7", 0},
                     }));
  // The old rate of a code without a date of its own is not kept.
  EXPECT_EQ(History(), (std::vector<TaxRate>{
                           {u"1", k2000, u"Útskattur 25,5%", 25.5},
                           {u"2", k2000, u"Innskattur 24,5%", 24.5},
                           {u"2", k2010, u"Innskattur 25.5%", 25.5},
                           {u"3", k2000, u"Lægra þrep 7%", 7},
                           {u"4", k2010, u"7,0% matvara", 7.00001},
                       }));
  auto codes = alfa.database.Factory<TTableGETaxCodes>();
  for (codes->First(); !codes->Eof(); codes->Next()) {
    // Code 7 was not converted, so its old rate and description are left out of this check.
    if (codes->vqFieldByName(u"Number")->GetAsString() == u"7") continue;
    EXPECT_EQ(codes->vqFieldByName(u"NotUsed_OldPercent")->GetAsFloat(), 0);
    EXPECT_EQ(codes->vqFieldByName(u"NotUsed_OldDescription")->GetAsString(), u"");
  }
  alfa.Run(300);  // converted data stays as it is
  // Still the five rows listed above: the second run has not filed the new rates, or the old ones
  // again.
  EXPECT_EQ(History().size(), 5u);
}

// Only a whole number that reads as the old rate is rewritten, never a part of a longer one.
TEST_F(Vat2015Step, ADescriptionShowsTheNewRateOnlyWhereItShowedTheOld) {
  struct Case {
    const char16_t* description;
    double percent;
    const char16_t* converted;
  };
  // A digit, or a comma or full stop with digits next to it, makes a number longer: the 7 in
  // "0,7%" and in "1.250.7" stays, as does 25,5 within 125,5 and 25,55. The full stop in "7.
  // flokks" has no digit after it, so that 7 is replaced. Trailing zeros belong to the number, so
  // 25.50 becomes 24 and not 240.
  const Case cases[] = {
      {u"Gisting 7,00%", 7, u"Gisting 11%"},
      {u"Matur 7.00%", 7, u"Matur 11%"},
      {u"Áður 17 % frá 2007, nú 7%", 7, u"Áður 17 % frá 2007, nú 11%"},
      {u"7% og 0,7%", 7, u"11% og 0,7%"},
      {u"Útskattur 25.50", 25.5, u"Útskattur 24"},
      {u"125,5% og 25,55%", 25.5, u"125,5% og 25,55%"},
      {u"Þrep 7. flokks", 7, u"Þrep 11. flokks"},
      {u"Upphæð 1.250.7", 7, u"Upphæð 1.250.7"},
  };
  {
    auto codes = alfa.database.Factory<TTableGETaxCodes>();
    int number = 0;
    for (const Case& c : cases) {
      codes->Append();
      // The codes run from X0 to X7. The X keeps them apart from codes 1 to 7, which SetUp has
      // already stored.
      codes->vqFieldByName(u"Number")->SetAsString(u"X" + IntToStr(number++));
      codes->vqFieldByName(u"Description")->SetAsString(c.description);
      codes->vqFieldByName(u"Percent")->SetAsFloat(c.percent);
      codes->Post();
    }
  }
  alfa.Run(300);
  auto codes = alfa.database.Factory<TTableGETaxCodes>();
  // Findkey searches the selected index, so the index by number has to be chosen first.
  codes->SetIndexNumber(1);
  // Counting starts again at 0 and goes through the cases in the same order, so every case finds
  // the code it was stored under.
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.description));
    // Stops the test when the code is missing; the description read next would otherwise belong to
    // some other row.
    ASSERT_TRUE(codes->Findkey({Variant::Str(u"X" + IntToStr(number++))}));
    EXPECT_EQ(codes->vqFieldByName(u"Description")->GetAsString(), c.converted);
  }
}

TEST_F(Vat2015Step, OutsideIcelandNothingChanges) {
  // The country code is a global that outlives this test. It is put back right after the run, so
  // that later tests in the same process see the usual country.
  const String country = InstallationCountryCode;
  InstallationCountryCode = u"DK";
  alfa.Run(300);
  InstallationCountryCode = country;
  EXPECT_EQ(Codes(), Unchanged());
  EXPECT_TRUE(History().empty());
}

// Progress handlers that fail at the given advance.
TUpgradeHandlers FailingAt(int32_t advance, std::vector<String>& texts) {
  TUpgradeHandlers handlers;
  // The handler keeps a reference to the caller's vector, which therefore has to live as long as
  // the handlers are in use. The advance is copied.
  handlers.OnMessage = [advance, &texts](const String& msg, const String&, const String&,
                                         int32_t count) {
    // Recorded before the test for failure, so the text at which the run stops is also in the
    // list.
    texts.push_back(msg);
    // Only messages with count -2 can stop the run. The size less one is the index of the text
    // just added: with advance 3 the exception comes at the fourth text, the title being number 0.
    // An advance of -1 never matches, because the list is not empty here.
    if (count == -2 && static_cast<int32_t>(texts.size()) - 1 == advance) {
      throw Exception(u"stopped");
    }
  };
  return handlers;
}

// The run stops at code 3, after codes 1 and 2 have been reported. Both tables must then be as
// before, so the step may not keep part of its work.
TEST_F(Vat2015Step, AFailureOnTheWayRollsBackCodesAndHistory) {
  std::vector<String> texts;
  EXPECT_ANY_THROW(alfa.Run(300, FailingAt(3, texts)));
  EXPECT_EQ(texts, (std::vector<String>{u"VSK breytingar 2015", u"Útskattur 25,5%",
                                        u"Innskattur 25.5%", u"Lægra þrep 7%"}));
  EXPECT_EQ(Codes(), Unchanged());
  EXPECT_TRUE(History().empty());
}

// The parts of a bank mapping that the step fills in, with the key and priority that identify it.
struct Mapping {
  String key;
  int32_t priority;
  String account, subAccount, dim1, dim2, dim3;
  bool operator==(const Mapping&) const = default;
};

void PrintTo(const Mapping& m, std::ostream* os) {
  *os << ToUtf8(m.key) << "/" << m.priority << " " << ToUtf8(m.account) << " "
      << ToUtf8(m.subAccount) << " " << ToUtf8(m.dim1) << "," << ToUtf8(m.dim2) << ","
      << ToUtf8(m.dim3);
}

// Three keys for three situations: K1 has no mapping, K2 has one at priority 0, and K3 has one
// only at priority 1. The step works at priority 0, so K1 and K3 need a new mapping and K2 does
// not.
class BankMappingStep : public ::testing::Test {
 protected:
  void SetUp() override {
    // What the new mappings name: the keys, contra accounts and dimensions exist.
    auto installationKeys = alfa.database.Factory<TTableBankTransactionKey>();
    auto accounts = alfa.database.Factory<TTableGLAccount>();
    auto departments = alfa.database.Factory<TTableGEDim1>();
    auto projects = alfa.database.Factory<TTableGEDim2>();
    auto dimension3 = alfa.database.Factory<TTableDoFund>();
    // The records named by the key setup are stored first, because the new mappings are validated
    // against them. Each kind has its own prefix (C, D1, D2, D3), so a value put in the wrong
    // field shows: K1 must give CK1, D1K1, D2K1 and D3K1.
    for (const char16_t* key : {u"K1", u"K2", u"K3"}) {
      alfa.AddRow(*installationKeys, {{u"TransactionKey", key}});
      alfa.AddRow(*accounts, {{u"Number", String(u"C") + key}});
      alfa.AddRow(*departments, {{u"Number", String(u"D1") + key}});
      alfa.AddRow(*projects, {{u"Number", String(u"D2") + key}});
      alfa.AddRow(*dimension3, {{u"FundCode", String(u"D3") + key}});
    }
    auto keys = alfa.database.Factory<TTableGLBankTransactionKeySetup>();
    for (const char16_t* key : {u"K1", u"K2", u"K3"}) {
      // Dim1 holds a text that must not turn up in any mapping: the dimensions have to come from
      // the ContraDim fields.
      alfa.AddRow(*keys, {{u"TransactionKey", key},
                          {u"ContraAccount", String(u"C") + key},
                          {u"ContraDim1", String(u"D1") + key},
                          {u"ContraDim2", String(u"D2") + key},
                          {u"ContraDim3", String(u"D3") + key},
                          {u"Dim1", u"not this"}});
    }
    auto mappings = alfa.database.Factory<TTableGLBankTransMapping>();
    // K2 is mapped already; K3 only at another priority.
    alfa.AddRow(*mappings, {{u"MapFromTransactionKey", u"K2"}, {u"MappingPriority", u"0"},
                            {u"MapToJournalType", u"2"}, {u"MapToAccount", u"OWN"}});
    alfa.AddRow(*mappings, {{u"MapFromTransactionKey", u"K3"}, {u"MappingPriority", u"1"},
                            {u"MapToAccount", u"OWN"}});
  }
  std::vector<Mapping> Mappings() {
    auto table = alfa.database.Factory<TTableGLBankTransMapping>();
    // Index 3 sorts by key and then by priority, so K3's new mapping at 0 comes before its own at
    // 1.
    table->SetIndexNumber(3);
    auto text = [&](const char16_t* name) { return table->vqFieldByName(name)->GetAsString(); };
    std::vector<Mapping> mappings;
    for (table->First(); !table->Eof(); table->Next()) {
      mappings.push_back({text(u"MapFromTransactionKey"),
                          table->vqFieldByName(u"MappingPriority")->GetAsInteger(),
                          text(u"MapToAccount"), text(u"MapToSubAccount"), text(u"MapToDim1"),
                          text(u"MapToDim2"), text(u"MapToDim3")});
    }
    return mappings;
  }

  StepInstallation alfa{AlfaAt(459), {u"GLBATRAK", u"GLBTMAP", u"BATRAKEY", u"GLACCNTS",
                                       u"GEDIM1", u"GEDIM2", u"DOFUNDS", u"GEDEFREC", u"USERS"}};
  // The two mappings stored by SetUp, in the order in which Mappings returns them. They are
  // expected unchanged in every test.
  const std::vector<Mapping> kBefore = {{u"K2", 0, u"OWN", u"", u"", u"", u""},
                                        {u"K3", 1, u"OWN", u"", u"", u"", u""}};
};

TEST_F(BankMappingStep, EveryUnmappedKeyGetsAMappingToItsContraAccount) {
  std::vector<String> texts;
  // With -1 the handlers never fail and only record the texts. K2 is reported too, although it
  // gets no new mapping.
  alfa.Run(460, FailingAt(-1, texts));
  EXPECT_EQ(texts, (std::vector<String>{u"Gagnabreyti bókunarskilgreiningum banka", u"K1", u"K2",
                                        u"K3"}));
  // The contra account goes into both the account and the sub-account, as with CK1 for K1.
  EXPECT_EQ(Mappings(), (std::vector<Mapping>{
                            {u"K1", 0, u"CK1", u"CK1", u"D1K1", u"D2K1", u"D3K1"},
                            kBefore[0],
                            {u"K3", 0, u"CK3", u"CK3", u"D1K3", u"D2K3", u"D3K3"},
                            kBefore[1],
                        }));
}

TEST_F(BankMappingStep, AFailureOnTheWayRollsBackTheNewMappings) {
  std::vector<String> texts;
  // Advance 3 is K3, so the run stops after K1, which needs a new mapping, has been reported. That
  // mapping must be gone afterwards.
  EXPECT_ANY_THROW(alfa.Run(460, FailingAt(3, texts)));
  EXPECT_EQ(Mappings(), kBefore);
}

// The new mappings pass the mapping's own rules: a key whose contra account is gone stops the
// step with the refusal, and none of the new mappings is kept.
TEST_F(BankMappingStep, AContraAccountThatIsGoneStopsTheStepWithNoMappingStored) {
  auto keys = alfa.database.Factory<TTableGLBankTransactionKeySetup>();
  keys->SetIndexNumber(1);
  ASSERT_TRUE(keys->Findkey({Variant::Str(u"K1")}));
  keys->Edit();
  // Only K1's setup is changed. K3 still names an account that exists, yet its mapping must not be
  // stored either.
  keys->vqFieldByName(u"ContraAccount")->SetAsString(u"GONE");
  keys->Post();
  const String raised = RaisedMessage([&] { alfa.Run(460); });
  // The refusal has to be the mapping's own message about the missing account; any other error
  // would also leave the mappings as they were.
  EXPECT_NE(raised.find(u"Bókhaldslykill er ekki til"), String::npos) << ToUtf8(raised);
  EXPECT_EQ(Mappings(), kBefore);
}

}  // namespace
}  // namespace brennic::test
