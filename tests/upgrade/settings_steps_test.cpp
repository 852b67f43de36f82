// The steps that write settings and service endpoints, over a small sample company.
#include <gtest/gtest.h>

#include "foundation/installation_secrets.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

struct StringCase {
  int32_t id;
  const char16_t* text;
};

// All six steps run on one company, in rising order, and the values are read only at the end, so a
// later step that overwrote an earlier one's setting would show up too.
TEST(SettingsSteps, EachWritesItsValuesWithTheConfiguredHosts) {
  StepInstallation alfa(AlfaAt(264));
  for (int32_t version : {265, 270, 311, 342, 499, 504}) alfa.Run(version);
  const StringCase strings[] = {
      {25418, u"BIRTINGARKERFI_VIGOR"},
      {24849,
       u"https://banks.sample.invalid/Payments/20051201/IcelandicOnlineBankingPaymentsService.asmx"},
      {24850, u"https://banks.sample.invalid/Statements/20051201/"
              u"IcelandicOnlineBankingStatementsService.asmx"},
      {24851,
       u"https://banks.sample.invalid/Claims/20051201/IcelandicOnlineBankingClaimsService.asmx"},
      {24591, u"https://banks.sample.invalid/Documents/Birtingur/Birtingur.asmx"},
      {16664, u"https://vat.sample.invalid/virdisaukaskattur/skil/VSKService"},
      {26350, u"https://www.tax.sample.invalid/media/tollamal/vidmidunartafla_umbuda_01012025.json"},
  };
  for (const StringCase& c : strings) {
    EXPECT_EQ(alfa.database.GetGeCtrlString(c.id), c.text) << c.id;
  }
  EXPECT_EQ(alfa.database.GetGeCtrlNumber(16662), 1);
  EXPECT_EQ(alfa.database.GetGeCtrlNumber(25773), 1);
}

TEST(SettingsSteps, AMissingHostStopsTheCompanyAndWritesNothing) {
  StepInstallation alfa(AlfaAt(269));
  // Emptied after the company is built, so it is the step itself that meets the missing host.
  SetInstallationSecret(u"BankServicesHost", String());
  EXPECT_THROW(alfa.Run(270), EStepCannotRun);
  // Asks whether the setting exists rather than reading it, so that a stored empty text would also
  // count as written.
  EXPECT_FALSE(alfa.database.GetGeCtrlStringExists(24849));
}

// Only a switch of exactly 1 turns the descriptions on; 2 gives 0, just as 0 does. The preset 7
// equals no expected value, so a step that wrote nothing would fail in every case.
TEST(SettingsSteps, JournalLineDescriptionsFollowThePhaseTextSwitch) {
  const struct {
    int32_t phaseText;
    int32_t expected;
  } cases[] = {{1, 1}, {0, 0}, {2, 0}};
  for (const auto& c : cases) {
    sample::CompanyPlan plan = AlfaAt(408);
    plan.controlNumbers = {{u"PJ-TEXTFROMPHASEDESC", c.phaseText},
                           {u"PJ-JOURNALLINEDESCRIPTIONBEHAVIOR", 7}};
    StepInstallation alfa(plan);
    alfa.Run(409);
    EXPECT_EQ(alfa.database.GetGeCtrlNumber(176), c.expected) << c.phaseText;
  }
}

// The host decides the replacement: old1 becomes new1 and old2 becomes new2, and OLD1 in capitals
// is still recognised. An unknown host keeps its address even with the old path, and an empty
// setting stays empty.
TEST(ServiceEndpointSteps, OnlyARetiredEndpointIsReplaced) {
  const char16_t kOld361[] = u"/STADGREIDSLA/StadgreidslaWS/thjonusta.asmx";
  const char16_t kOld481[] = u"/launamidar/LaunamidarWS/Vefthjonusta.asmx";
  const struct {
    int32_t version;
    int32_t id;
    String stored;
    String expected;
  } cases[] = {
      {361, 82, u"https://OLD1.tax.sample.invalid" + String(kOld361),
       u"https://new1.tax.sample.invalid/ws/Stadgreidsla/StadgreidslaService.svc"},
      {361, 82, u"https://old2.tax.sample.invalid" + String(kOld361),
       u"https://new2.tax.sample.invalid/ws/Stadgreidsla/StadgreidslaService.svc"},
      {361, 82, u"https://elsewhere.invalid" + String(kOld361),
       u"https://elsewhere.invalid" + String(kOld361)},
      {361, 82, String(), String()},
      {481, 51, u"https://old1.tax.sample.invalid" + String(kOld481),
       u"https://new1.tax.sample.invalid/ws/Gagnaskil/GagnaskilService.svc"},
      // The data-return service never lived on the second host.
      {481, 51, u"https://old2.tax.sample.invalid" + String(kOld481),
       u"https://old2.tax.sample.invalid" + String(kOld481)},
  };
  for (const auto& c : cases) {
    // Each case builds its own company one version below its step, because the stored address has
    // to be in the plan before the installation is made.
    sample::CompanyPlan plan = AlfaAt(c.version - 1);
    // The plan sets the address by key, while the check below reads it by number, so key and id
    // must name the same setting.
    const String key = c.version == 361 ? u"PRRSKWSURL" : u"PR-RSK201WebServiceURL";
    plan.controlStrings = {{key, c.stored}};
    StepInstallation alfa(plan);
    alfa.Run(c.version);
    EXPECT_EQ(alfa.database.GetGeCtrlString(c.id), c.expected) << ToUtf8(c.stored);
  }
}

}  // namespace
}  // namespace brennic::test
