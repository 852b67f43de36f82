// The installation's action templates made from the menu files when none is stored: the menus
// table's files imported and the standard menu built into the database, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/file_helpers.h"
#include "foundation/module_names.h"
#include "foundation/paths_manager.h"
#include "menus/install_menus.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "tables/system/action_tables.h"
#include "tools/sample/sample_variants.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

struct Head {
  int32_t recordId;
  String menuId, templateName;
  int32_t sequenceNumber;
  int32_t links;
  bool operator==(const Head&) const = default;
};

sample::InstallationPlan WithoutCompanies(sample::InstallationPlan plan) {
  plan.companies.clear();
  return plan;
}

// The installation of the menu steps, its menu folder the paths manager's.
class ActionTemplateSteps : public ::testing::Test {
 protected:
  ActionTemplateSteps() : fOldCaptions(MenuCaptionProvider) {
    InstallMenus();
    fOldMenuPath = ThePathsManager().MenuPath;
    ThePathsManager().MenuPath = alfa.installation.Root() + u"Menu/";
  }
  ~ActionTemplateSteps() override {
    ThePathsManager().MenuPath = fOldMenuPath;
    MenuCaptionProvider = fOldCaptions;
  }

  std::vector<Head> Heads() {
    const auto heads = alfa.database.Factory<TTableActionTemplate>();
    const auto links = alfa.database.Factory<TTableActionTemplateLink>();
    std::vector<Head> stored;
    for (heads->First(); !heads->Eof(); heads->Next()) {
      Head head{heads->RecordId()->GetAsInteger(), heads->vqFieldByName(u"MenuId")->GetAsString(),
                heads->vqFieldByName(u"TemplateName")->GetAsString(),
                heads->vqFieldByName(u"SequenceNumber")->GetAsInteger(), 0};
      for (links->First(); !links->Eof(); links->Next()) {
        head.links += links->vqFieldByName(u"TemplateRecordId")->GetAsInteger() == head.recordId;
      }
      stored.push_back(head);
    }
    std::sort(stored.begin(), stored.end(),
              [](const Head& a, const Head& b) { return a.sequenceNumber < b.sequenceNumber; });
    return stored;
  }

  StepInstallation alfa{WithoutCompanies(sample::MenuStepsPlan()),
                        sample::MenuStepsPlan().companies.front(),
                        {u"ACTIONS", u"ACTTEMPL", u"ACTELINK", u"VQMENUS"}};

 private:
  std::function<String(int32_t)> fOldCaptions;
  String fOldMenuPath;
};

TEST_F(ActionTemplateSteps, TheFirstStepImportsTheMenusAndBuildsTheStandardOneAndTheRestFindThem) {
  // The repairs before the steps have nothing to do in this installation.
  EXPECT_EQ(alfa.database.GetSystemCtrlIntNumber(25982), 6);
  EXPECT_EQ(alfa.database.GetSystemCtrlString(28945),
            FileMD5Text(ThePathsManager().MenuPath + u"vqMain.Mnu"));
  ASSERT_TRUE(Heads().empty());
  alfa.Run(462);
  const std::vector<Head> stored = Heads();
  ASSERT_EQ(stored.size(), 2u);
  // vqMain ends as the direct build of the standard menu (named by the main-menu caption, not by
  // its menus-table row); vqOld has no file.
  EXPECT_EQ(stored[0].menuId, u"vqMain");
  EXPECT_EQ(stored[0].templateName, u"vq Aðalvalmynd");
  EXPECT_EQ(stored[0].sequenceNumber, 0);
  EXPECT_EQ(stored[0].links, 2084);
  EXPECT_EQ(stored[1].menuId, u"vqPj");
  EXPECT_EQ(stored[1].sequenceNumber, 1);
  EXPECT_EQ(stored[1].links, 4);
  EXPECT_EQ(stored[1].templateName, u"Verkbókhald");
  EXPECT_EQ(alfa.database.Factory<TTableActions>()->GetRecordCount(), 2084);
  for (const int32_t version : {493, 462}) {
    SCOPED_TRACE(version);
    alfa.Run(version);
    EXPECT_EQ(Heads(), stored);
  }
}

TEST_F(ActionTemplateSteps, AFailingBuildAfterTheImportLeavesNoTemplateForTheNextRun) {
  alfa.database.CloseDataSets(false);
  ASSERT_TRUE(DeleteFileAt(alfa.installation.SystemFolder() + u"ACTIONS.DAT"));
  EXPECT_THROW(alfa.Run(462), Exception);
  EXPECT_TRUE(Heads().empty());
}

}  // namespace
}  // namespace brennic::test
