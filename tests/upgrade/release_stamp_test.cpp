// The release stamp over real sample companies: which stamps the newer-release check refuses,
// which of the stamp-guarded steps (416 below 440, 470 at most 503, 480 exactly 504) run for the
// first and for the second company of one installation, and the stamp stored afterwards.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/program_version.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "upgrade/data_update.h"
#include "upgrade/progress_handlers.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/steps/step_catalogue.h"

namespace brennic {
namespace {

using test::Company;
using test::ControlNumbers;
using test::FullPlan;
using test::RealCompanies;
using test::StoredStamp;

// The caption that 416 and 470 show only once their stamp guard let them through.
const char16_t kUserFixCaption[] = u"Laga notendafærslu.";

// The catalogue's steps, run through a procedure that notes which version is running, so that a
// caption can be told apart by its step.
int32_t runningVersion = 0;
void NotedStep(TStepContext& context) {
  runningVersion = context.Version;
  FindStep(StepCatalogue(), context.Version)->Run(context);
}

std::vector<TStepEntry> NotedCatalogue() {
  std::vector<TStepEntry> steps(StepCatalogue().begin(), StepCatalogue().end());
  for (TStepEntry& step : steps) {
    if (step.Run != nullptr) step.Run = &NotedStep;
  }
  return steps;
}

class ReleaseStamp : public RealCompanies {
 protected:
  // The guarded steps whose bodies ran for the company; its failure text when refused.
  std::set<int32_t> Upgrade(const String& company, String& failure) {
    std::set<int32_t> ran;
    TUpgradeHandlers handlers;
    handlers.OnMessage = [&ran](const String& msg, const String&, const String&, int32_t count) {
      if (count == -1 && msg == kUserFixCaption) ran.insert(runningVersion);
    };
    const std::vector<TStepEntry> steps = NotedCatalogue();
    const String memoCopy = installation->CompanyFolder(company) + u"GEMEMO_AFRIT.DAT";
    {
      std::unique_ptr<TUpgradeCompany> open = Open(company);
      try {
        RunDataUpdate(*open, false, handlers, steps);
      } catch (const Exception& error) {
        failure = error.Message();
      }
    }
    if (FileExists(memoCopy)) ran.insert(480);
    return ran;
  }
};

struct StampCase {
  int32_t stamp;
  int32_t firstAt, secondAt;  // the companies' sub-versions
  bool refused;
  std::set<int32_t> first, second;
};

// After any step the stamp is 505, so a guard holds only where its version is the company's
// first pending one, and never for the second company; the repairs never leave the memo-key
// counter that 480 asks for. Each stamp is an installation of its own (two full upgrades), so
// each runs as a test of its own.
const StampCase kStampCases[] = {
    {0, 415, 469, false, {416}, {}},   {439, 415, 469, false, {416}, {}},
    {503, 469, 469, false, {470}, {}}, {504, 469, 469, false, {}, {}},
    {504, 479, 479, false, {}, {}},    {505, 415, 469, false, {}, {}},
    {506, 415, 469, true, {}, {}},
};

class ReleaseStampCases : public ReleaseStamp, public testing::WithParamInterface<StampCase> {};

TEST_P(ReleaseStampCases, GuardsTheStepsOfTheFirstCompanyAndRefusesNewerReleases) {
  ASSERT_EQ(GetVersionNumber(), 505) << "this release brings data to sub-version 505";
  const StampCase& c = GetParam();
  // The stamp is stored over a copy of the two companies as written for this build's stamp, as
  // the upgrade stores its own: cases of the same companies then share one written installation.
  Install(FullPlan({Company(u"FYRST", c.firstAt), Company(u"ANNAR", c.secondAt)}));
  ReadStartup();
  Open(u"FYRST")->SetSystemCtrlIntNumber(kReleaseStampId, c.stamp);
  ASSERT_EQ(StoredStamp(*installation), IntToStr(c.stamp));
  String firstFailure, secondFailure;
  EXPECT_EQ(Upgrade(u"FYRST", firstFailure), c.first);
  EXPECT_EQ(Upgrade(u"ANNAR", secondFailure), c.second);
  const String refusal = u"Þín útgáfa hefur verið uppfærð með yngri útgáfu en núna er verið að "
                         u"keyra upp.\nÞín útgáfa er \"" + IntToStr(c.stamp) +
                         u"\". Ekki hægt að halda áfram.";
  EXPECT_EQ(firstFailure, c.refused ? refusal : String());
  EXPECT_EQ(secondFailure, c.refused ? refusal : String());
  EXPECT_EQ(ControlNumbers(*installation, u"FYRST").at(u"GE-DATAVERSIONCONTROL"),
            c.refused ? c.firstAt : 505);
  EXPECT_EQ(ControlNumbers(*installation, u"ANNAR").at(u"GE-DATAVERSIONCONTROL"),
            c.refused ? c.secondAt : 505);
  EXPECT_EQ(StoredStamp(*installation), IntToStr(c.refused ? c.stamp : 505));
}

INSTANTIATE_TEST_SUITE_P(Stamps, ReleaseStampCases, testing::ValuesIn(kStampCases),
                         [](const testing::TestParamInfo<StampCase>& info) {
                           return "Stamp" + std::to_string(info.param.stamp) + "At" +
                                  std::to_string(info.param.firstAt);
                         });

}  // namespace
}  // namespace brennic
