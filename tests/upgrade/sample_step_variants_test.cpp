// The sample's variants (tools/sample/sample_variants.h) upgraded by the program, at the level of
// their rows: on each, steps that the full sample gives nothing to change change rows, and the
// tables they write hold what they made of them and nothing else. (Every table of the full
// sample is checked so by sample_upgrade_data_test.cpp.)
//
// Two steps change no row through the program, on any installation: 480 asks for the company's
// batch counter at exactly 10 and 488 for it below 20, and the repairs the driver runs before the
// steps leave it at 25 or more (or, with their batches done as here, at 26).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/sample/sample_variants.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

struct VariantCase {
  const char* steps;  // the steps whose rows the variant is for
  const char* plan;
  std::function<sample::InstallationPlan()> make;
  const char16_t* company;
  // The tables the steps write, each once, with every change the run makes to them.
  std::vector<TableExpectation> expected;
};

const std::vector<String> kRehashedPasswordFields = {u"Password", u"HashedPassword", u"HashedPasswordSalt"};

// 252's totals, by month, item, customer and warehouse: the sales out of stock, the quantity and
// cost reversed; 438 finds the totals built and leaves them.
TableExpectation PharmacySalesTotals() {
  const String item = sample::kSamplePharmacyItem;
  const String link = sample::kSamplePharmacyLinkText;
  return {.table = u"SOTOTALS",
          .added = {{{u"Period", u"201903"},
                     {u"ItemCode", item},
                     {u"Customer", sample::kSamplePharmacyCustomer},
                     {u"SalesPerson", link},
                     {u"Warehouse", u"AP"},
                     {u"Quantity", u"3"},
                     {u"CostAmount", u"90"},
                     {u"NetAmount", u"135"},
                     {u"LastDate", u"20.03.2019"}},
                    {{u"Period", u"201904"},
                     {u"ItemCode", item},
                     {u"Customer", u""},
                     {u"SalesPerson", link},
                     {u"Quantity", u"4"},
                     {u"CostAmount", u"120"},
                     {u"NetAmount", u"180"},
                     {u"LastDate", u"02.04.2019"}}}};
}

// The users' mail settings as 416 leaves them: no incoming mail, the SSL version of the secure
// type; 467 then hashes every password.
TableExpectation UsersWithoutOldMailSettings() {
  const auto user = [](const char16_t* id, const char16_t* sslVersion) {
    return ChangedRow{.which = {{u"UserId", id}},
                      .after = {{u"SMTPSSLVersion", sslVersion},
                                {u"POPHost", u""},
                                {u"EmailUserName", u""},
                                {u"EmailPassword", u""}},
                      .renewed = kRehashedPasswordFields};
  };
  return {.table = u"USERS",
          .changed = {user(u"Admin", u"-1"), user(u"GUDRUN", u"-1"), user(u"HALLI", u"5")}};
}

// 470 turns the remote-desktop switch on for every user; storing the row again gives each the
// SSL version of its secure type. The mail settings stay.
TableExpectation UsersClosingOnDisconnect() {
  const auto user = [](const char16_t* id, const char16_t* sslVersion) {
    return ChangedRow{.which = {{u"UserId", id}},
                      .after = {{u"ClosevqOnRDCDicconnect", u"true"},
                                {u"SMTPSSLVersion", sslVersion}}};
  };
  return {.table = u"USERS",
          .changed = {user(u"Admin", u"-1"), user(u"GUDRUN", u"-1"), user(u"HALLI", u"5")}};
}

const std::vector<VariantCase>& Cases() {
  static const std::vector<VariantCase> cases = {
      {"252, 389", "OldCompanyPlan", sample::OldCompanyPlan, sample::kOldCompany,
       {PharmacySalesTotals(),
        {.table = u"INTRANS"},
        {.table = u"GEPERIOD",
         .added = {{{u"PeriodId", u"2018"},
                    {u"FromDate", u"01.01.2018"},
                    {u"ToDate", u"31.12.2018"}}}},
        {.table = u"PRYEAR",
         .added = {{{u"Year", u"2018"},
                    {u"Tryggingagjaldsprosenta", u"6.85"},
                    {u"TryggingagjaldsprFra1Juli2009", u"6.85"},
                    {u"FinancialSectorTaxPercentage", u"5.5"}}}}}},
      {"416", "OldMailSettingsPlan", sample::OldMailSettingsPlan, sample::kOldUsersCompany,
       {UsersWithoutOldMailSettings()}},
      {"470", "RemoteDesktopSwitchPlan", sample::RemoteDesktopSwitchPlan,
       sample::kOldUsersCompany, {UsersClosingOnDisconnect()}},
  };
  return cases;
}

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.plan; }

class SampleStepVariants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(SampleStepVariants, TheStepsTablesHoldWhatTheyMadeOfThemAndNothingElse) {
  const VariantCase& c = GetParam();
  const UpgradedSample run(c.make());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const TableExpectation& expected : c.expected) {
    ExpectOnly(expected, c.company, run);
    // Which rows each step changes on which plan.
    std::printf("steps %s, plan %s: %s %zu changed, %zu added, %zu removed\n", c.steps, c.plan,
                ToUtf8(expected.table).c_str(), expected.changed.size(), expected.added.size(),
                expected.removed.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, SampleStepVariants, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<VariantCase>& info) {
                           return std::string(info.param.plan);
                         });

}  // namespace
}  // namespace brennic::test
