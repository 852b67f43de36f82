// The installation's action templates made from the menu files when none is stored.
#include <gtest/gtest.h>

#include "foundation/program_version.h"
#include "platform/numbers.h"
#include "tables/system/action_tables.h"
#include "tools/sample/sample_variants.h"
#include "upgrade/data_update.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

int32_t StoredTemplates(TvqDefaultDatabase& database) {
  return database.Factory<TTableActionTemplate>()->GetRecordCount();
}

// The sample installation stores the standard menu's template.
class ActionTemplateSteps : public ::testing::Test {
 protected:
  StepInstallation alfa{AlfaAt(461), {u"ACTTEMPL"}};
};

TEST_F(ActionTemplateSteps, AStoredTemplateLeavesTheTemplatesAsTheyAre) {
  for (const int32_t version : {462, 493}) {
    SCOPED_TRACE(version);
    EXPECT_NO_THROW(alfa.Run(version));
    EXPECT_EQ(StoredTemplates(alfa.database), 1);
  }
}

// Without a template both steps import the menus, which this build lacks: the company stops
// before the version and no template is written.
void ExpectTheMenuImportStopsTheCompany(StepInstallation& installation) {
  for (const int32_t version : {462, 493}) {
    SCOPED_TRACE(version);
    FakeCompanyData data;
    data.versionRows = {{6, 500}, {64, version - 1}};
    data.releaseStamp = GetVersionNumber();
    DatabaseCompany company(installation.database, data);
    try {
      RunDataUpdate(company, false, TUpgradeHandlers{});
      FAIL() << "the company went past the menu import";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), u"Villa við gagnabreytingu " + IntToStr(version) +
                                     u" - þín útgáfa er " + IntToStr(version - 1) +
                                     u"\n\nTGeActionManager.ImportsAllVqMenus is not built yet");
    }
    EXPECT_EQ(data.versionRows[64], version - 1);
    EXPECT_EQ(StoredTemplates(installation.database), 0);
  }
}

TEST_F(ActionTemplateSteps, WithoutATemplateTheMenuImportStopsTheCompanyBeforeItsVersion) {
  {
    const auto templates = alfa.database.Factory<TTableActionTemplate>();
    templates->First();
    templates->Delete();
  }
  ExpectTheMenuImportStopsTheCompany(alfa);
}

// A template file that never held a row counts no template either.
TEST(ActionTemplateStepsOnAnEmptyTable, TheMenuImportStopsTheCompanyBeforeItsVersion) {
  StepInstallation installation(sample::InstallationWithoutActionTemplates(), AlfaAt(461));
  ASSERT_EQ(StoredTemplates(installation.database), 0);
  ExpectTheMenuImportStopsTheCompany(installation);
}

}  // namespace
}  // namespace brennic::test
