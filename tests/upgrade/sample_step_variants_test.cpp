// Which rows each migration step changes, and on which plan. The full sample's rows are those
// the data-level tests register as the steps' work (upgraded_sample.h); the variants of the
// sample (tools/sample/sample_variants.h) give rows to the steps that the full sample gives none
// to change, and the tables those steps write hold what they made of them and nothing else.
// (Every table of the full sample is checked so by sample_upgrade_data_test.cpp.) A step that
// no plan can give a row to change says why below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "db/table_ids.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_variants.h"
#include "tools/sample/step_rows.h"
#include "upgrade/guarded_step_rows.h"
#include "upgrade/standard_menu_ids.h"
#include "upgrade/steps/step_catalogue.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

struct VariantCase {
  std::vector<int32_t> steps;  // the steps whose rows the variant is for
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

// The menu steps on an installation without action templates, its company one version before
// the step.
sample::InstallationPlan MenuStepsPlanAt(int32_t subVersion) {
  sample::InstallationPlan plan = sample::MenuStepsPlan();
  plan.companies.front().subVersion = subVersion;
  return plan;
}

const std::vector<VariantCase>& Cases() {
  static const std::vector<VariantCase> cases = {
      {{252, 389},
       "OldCompanyPlan",
       sample::OldCompanyPlan,
       sample::kOldCompany,
       {PharmacySalesTotals(),
        {.table = u"INTRANS"},
        {.table = u"GEPERIOD",
         .added =
             {{{u"PeriodId", u"2018"}, {u"FromDate", u"01.01.2018"}, {u"ToDate", u"31.12.2018"}}}},
        {.table = u"PRYEAR",
         .added = {{{u"Year", u"2018"},
                    {u"Tryggingagjaldsprosenta", u"6.85"},
                    {u"TryggingagjaldsprFra1Juli2009", u"6.85"},
                    {u"FinancialSectorTaxPercentage", u"5.5"}}}}}},
      {{416, 467},
       "OldMailSettingsPlan",
       sample::OldMailSettingsPlan,
       sample::kOldUsersCompany,
       {UsersWithoutOldMailSettings()}},
      {{470},
       "RemoteDesktopSwitchPlan",
       sample::RemoteDesktopSwitchPlan,
       sample::kOldUsersCompany,
       {UsersClosingOnDisconnect()}},
      {{342},
       "BookingIndexOffPlan",
       sample::BookingIndexOffPlan,
       sample::kSwitchesCompany,
       {{.table = u"GECTRLN",
         .changed = {{.which = {{u"Key", u"EM-USEBOOKINGINDEX"}}, .after = {{u"Number", u"1"}}},
                     {.which = {{u"Key", u"GE-DATAVERSIONCONTROL"}},
                      .after = {{u"Number", u"505"}}}},
         // 409 (PJ-TEXTFROMPHASEDESC is not 1) and 438 (the four switches and the totals built).
         .added = {{{u"Key", u"PJ-JOURNALLINEDESCRIPTIONBEHAVIOR"}, {u"Number", u"0"}},
                   {{u"Key", u"IN-USENEWITEMVIEW"}, {u"Number", u"1"}},
                   {{u"Key", u"PJ-USEJOBJOURNALVERSION2"}, {u"Number", u"1"}},
                   {{u"Key", u"PJ-PRINTTIMEJOURNALVERSION2"}, {u"Number", u"1"}},
                   {{u"Key", u"PJ-PRINTCOSTJOURNALVERSION2"}, {u"Number", u"1"}},
                   {{u"Key", u"SO-NEWINVOICELOOK"}, {u"Number", u"1"}}}}}},
      {{504},
       "PackagingTablePlan",
       sample::PackagingTablePlan,
       sample::kSwitchesCompany,
       {{.table = u"GECTRLS",
         .added = {{{u"Key", u"CR-JSONURL"},
                    {u"Text",
                     u"https://www.tax.sample.invalid/media/tollamal/"
                     u"vidmidunartafla_umbuda_01012025.json"}}}}}},
      // The step imports the menu files and builds the standard menu again, as the changed-menu
      // repair does on the full sample.
      {{462}, "MenuStepsPlan", sample::MenuStepsPlan, u"ALFA", StoredMenus(u"3", u"2")},
      {{493},
       "MenuStepsPlanAt492",
       [] { return MenuStepsPlanAt(492); },
       u"ALFA",
       StoredMenus(u"3", u"2")},
  };
  return cases;
}

std::string StepsText(const std::vector<int32_t>& steps) {
  std::string text;
  for (int32_t step : steps) text += (text.empty() ? "" : ", ") + std::to_string(step);
  return text;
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
    std::printf("steps %s, plan %s: %s %zu changed, %zu added, %zu removed\n",
                StepsText(c.steps).c_str(), c.plan, ToUtf8(expected.table).c_str(),
                expected.changed.size(), expected.added.size(), expected.removed.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, SampleStepVariants, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<VariantCase>& info) {
                           return std::string(info.param.plan);
                         });

// FORN's batch counter (DATACHECKER) after the run.
int32_t BatchCounterAfterTheRun() {
  const std::vector<Record> rows =
      RowsWhere(SharedUpgradedSample().after, u"GECTRLN", u"Key", u"DATACHECKER");
  EXPECT_EQ(rows.size(), 1u);
  return rows.empty() ? -1 : IntegerField(*sample::FindSampleTable(u"GECTRLN"), rows[0], u"Number");
}

// A table of FORN that the run leaves with every row it had, and that has rows.
void ExpectEveryRowKept(const char16_t* table) {
  SCOPED_TRACE(ToUtf8(table));
  EXPECT_FALSE(AllRows(SharedUpgradedSample().before, table).empty());
  EXPECT_TRUE(ChangesOf(table).Empty());
}

// The steps with a procedure that change no row on any plan, why, and what the full sample's run
// shows of it.
struct StepWithoutRows {
  const char* why;
  std::function<void()> check;
};
const std::map<int32_t, StepWithoutRows>& StepsWithoutRows() {
  static const std::map<int32_t, StepWithoutRows> steps = {
      {391,
       {"it copies the empty template of the tax-form table for a company without the file: "
        "a file, no rows",
        [] {
          const UpgradedSample& run = SharedUpgradedSample();
          ASSERT_TRUE(FileExists(run.before.CompanyTableFile(u"FORN", u"GLRS2045")));
          EXPECT_TRUE(FileExists(run.after.CompanyTableFile(u"FORN", u"GLRS2045")));
          EXPECT_EQ(AllRows(run.after, u"GLRS2045"), AllRows(run.before, u"GLRS2045"));
        }}},
      {395,
       {"it posts the short time-clock stamps again unchanged: the stamp table's post "
        "computes no stored field and leaves the memo as it is, and an unchanged edit is not "
        "written",
        [] {
          ExpectEveryRowKept(u"GETCTRNS");
          const UpgradedSample& run = SharedUpgradedSample();
          const String stamps = IntToStr(IDTABLEGETIMECLOCKTRANSACTIONS);
          EXPECT_EQ(RowsWhere(run.after, u"GEMEMO", u"TableId", stamps),
                    RowsWhere(run.before, u"GEMEMO", u"TableId", stamps))
              << "a stamp's memo changed";
          EXPECT_FALSE(RowsWhere(SharedUpgradedSample().before, u"GECTRLN", u"Key",
                                 u"GE-TIMECLOCK-LUNCHFROM")
                           .empty())
              << "FORN uses the lunch settings, so the step posts its stamps";
        }}},
      // The batch counter (DATACHECKER) of a company is 25 or more once the repairs before the
      // steps are done: the year fixes store 25 and the farm links 26.
      // So these run alone on FORN with their guard set, and what they make of FORN's rows is
      // checked (guarded_step_rows.h).
      {480,
       {"it asks for the company's batch counter at exactly 10, and the repairs before the "
        "steps leave it at 25 or more",
        [] {
          EXPECT_GE(BatchCounterAfterTheRun(), 25);
          ExpectStep480RowsOnFornWithItsGuard();
        }}},
      {488,
       {"it asks for the company's batch counter below 20, and the repairs before the steps "
        "leave it at 25 or more",
        [] {
          EXPECT_GE(BatchCounterAfterTheRun(), 25);
          ExpectStep488RowsOnFornWithItsGuard();
        }}},
  };
  return steps;
}

// Steps whose work a later step does again on every plan that runs them, so that no plan shows
// their rows apart from the later step's; their checks fail only with the rule they share.
const std::map<int32_t, const char*>& StepsRedoneLater() {
  static const std::map<int32_t, const char*> steps = {
      {462, "493 runs the same procedure and makes the templates when 462 has not"},
      {499, "504 writes the same packaging-table address to the company's settings"},
  };
  return steps;
}

std::vector<int32_t> StepsWithProcedures() {
  std::vector<int32_t> versions;
  for (const TStepEntry& entry : StepCatalogue()) {
    if (entry.Run != nullptr) versions.push_back(entry.Version);
  }
  return versions;
}

class EveryConvertingStep : public ::testing::TestWithParam<int32_t> {};

// Each step's rows on the full sample are those the data-level tests register as its work; the
// variants' steps are checked by SampleStepVariants above.
TEST_P(EveryConvertingStep, ChangesRowsOnSomePlanOrCannot) {
  const int32_t step = GetParam();
  const auto without = StepsWithoutRows().find(step);
  if (without != StepsWithoutRows().end()) {
    SCOPED_TRACE(without->second.why);
    EXPECT_TRUE(ExpectedChangesOfStep(step).empty());
    without->second.check();
    return;
  }
  bool listed = false;
  for (const TableExpectation& expected : ExpectedChangesOfStep(step)) {
    listed = true;
    ExpectMade(expected);
    std::printf("step %d, plan SamplePlan: %s %zu changed, %zu added, %zu removed\n", step,
                ToUtf8(expected.table).c_str(), expected.changed.size(), expected.added.size(),
                expected.removed.size());
  }
  for (const VariantCase& c : Cases()) {
    if (std::find(c.steps.begin(), c.steps.end(), step) == c.steps.end()) continue;
    listed = true;
    // The variant's own test (Steps/SampleStepVariants.*/<plan>) checks these changes.
    EXPECT_TRUE(std::any_of(c.expected.begin(), c.expected.end(),
                            [](const TableExpectation& e) {
                              return !e.changed.empty() || !e.added.empty() || !e.removed.empty();
                            }))
        << "plan " << c.plan << " expects no change of step " << step;
  }
  const auto redone = StepsRedoneLater().find(step);
  if (redone != StepsRedoneLater().end()) std::printf("step %d: %s\n", step, redone->second);
  EXPECT_TRUE(listed) << "no plan gives step " << step << " a row to change";
}

INSTANTIATE_TEST_SUITE_P(Steps, EveryConvertingStep, ::testing::ValuesIn(StepsWithProcedures()),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           return "Step" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace brennic::test
