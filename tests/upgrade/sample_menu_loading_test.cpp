// What the action manager reads back from the upgraded sample: the standard menu and the imported
// project-journal menu the run stored, and the help ribbon's entries from the course links the
// run wrote and the sample's manuals (one offered to nobody).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "menus/action_manager.h"
#include "menus/action_template.h"
#include "menus/action_template_builder.h"
#include "menus/menu_ids.h"
#include "tables/system/action_tables.h"
#include "tables/system/record_definition_tables.h"
#include "upgrade/standard_menu_ids.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// Appends each node before its children and finishes a whole branch before the next sibling: a
// folder 1 holding 2, which holds 3, followed by a folder 4 gives 1, 2, 3, 4. A null list counts
// as empty, which ends the recursion at a leaf. The vector is not cleared, so callers pass an
// empty one.
void PreOrder(const TActionValueObjectList* nodes, std::vector<int32_t>& ids) {
  for (int32_t i = 0; nodes != nullptr && i < nodes->Count(); ++i) {
    ids.push_back(nodes->Items(i)->ActionId);
    PreOrder(nodes->Items(i)->ActionChildList(), ids);
  }
}

// Takes the direct children alone, unlike PreOrder. The child list is touched inside the loop, so
// a node with a count of zero never has its list dereferenced.
std::vector<int32_t> ChildIds(const TActionValueObject& node) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < node.ChildActionCount(); ++i) {
    ids.push_back(node.ActionChildList()->Items(i)->ActionId);
  }
  return ids;
}

// Common form for a menu entry and a table row, so that the two can be compared. With the
// defaulted equality, comparing two vectors of entries checks their number and order as well as
// each id and caption.
struct Entry {
  int32_t actionId, linkRecordId;
  String caption;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> Entries(const TActionValueObject& parent) {
  std::vector<Entry> entries;
  for (int32_t i = 0; i < parent.ChildActionCount(); ++i) {
    const TActionValueObject& e = *parent.ActionChildList()->Items(i);
    entries.push_back({e.ActionId, e.LinkRecordId, e.Caption});
  }
  return entries;
}

// The rows of the table whose field holds the text, as entries of the action, in record order.
template <class Table>
std::vector<Entry> RowsAsEntries(TvqDefaultDatabase& database, int32_t actionId,
                                 const char16_t* field, const String& text) {
  std::vector<Entry> entries;
  const std::unique_ptr<Table> table = database.Factory<Table>();
  for (table->First(); !table->Eof(); table->Next()) {
    if (table->vqFieldByName(field)->GetAsString() != text) continue;
    // The action id is the caller's, the same for every row, while the row's own record id is what
    // the menu entry is expected to carry as LinkRecordId.
    entries.push_back({actionId, table->RecordId()->GetAsInteger(),
                       table->vqFieldByName(u"MenuDescription")->GetAsString()});
  }
  return entries;
}

// Gives each test its own copy of the upgraded company, connected and registered as the thread's
// database. Objects a test creates in its body are gone before the destructor here closes the
// database they use.
class SampleMenuLoading : public ::testing::Test {
 protected:
  SampleMenuLoading() : copy(UpgradedCompanyCopy(u"FORN")) {
    ConnectToCompany(*database, copy, u"FORN");
    RegisterThreadDatabase(database.get());
  }
  ~SampleMenuLoading() override {
    // The database is closed before the registry is shut down. The copy of the installation
    // outlives both, because members are destroyed after the destructor body has run.
    database.reset();
    ShutdownDatabaseRegistry();
  }

  // The order of these members matters: they are built from top to bottom, and forn binds to the
  // object that database already owns.
  TestInstallation copy;
  std::unique_ptr<TvqDefaultDatabase> database = std::make_unique<TvqDefaultDatabase>();
  TvqDefaultDatabase& forn = *database;
};

TEST_F(SampleMenuLoading, TheStandardMenuLoadsAsItsFoldersModulesAndNodesEachIdOnce) {
  TGeActionManager manager(forn);
  TActionTemplate* menu = manager.LoadActionTemplateByMenuId(u"vqMain", true);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->SequenceNumber, 0);
  ASSERT_EQ(menu->ActionCount(), 2);
  std::vector<int32_t> modules;
  for (int32_t folder : {0, 1}) {
    const TActionValueObject& tab = *menu->ActionList().Items(folder);
    // Folder ids follow one another, so the first tab has MainMenuFolderId itself and the second
    // has the id after it.
    EXPECT_EQ(tab.ActionId, MainMenuFolderId + folder);
    std::vector<int32_t> expected;
    for (const TMenuModule& module : MenuFolderModules(folder)) expected.push_back(module.id);
    EXPECT_EQ(ChildIds(tab), expected);
    modules.insert(modules.end(), expected.begin(), expected.end());
  }
  EXPECT_EQ(modules.size(), 25u);
  // Comparing the flattened tree with the full id list covers every depth at once. A missing,
  // repeated or misplaced id makes the vectors differ, even where the folders and modules above
  // are right.
  std::vector<int32_t> ids;
  PreOrder(&menu->ActionList(), ids);
  EXPECT_EQ(ids, StandardMenuIds());
  // A second load must hand back the same object, so the manager keeps the template it has loaded
  // and the pointer is not the caller's to delete.
  EXPECT_EQ(manager.LoadActionTemplateByMenuId(u"vqMain", true), menu);
}

TEST_F(SampleMenuLoading, TheProjectJournalMenuLoadsWithItsOneModuleAndNode) {
  TGeActionManager manager(forn);
  TActionTemplate* menu = manager.LoadActionTemplateByMenuId(u"vqPj", true);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->SequenceNumber, 1);
  std::vector<int32_t> ids;
  PreOrder(&menu->ActionList(), ids);
  EXPECT_EQ(ids, (std::vector<int32_t>{0x10010, 0x17000, 0x17001, 0x10011}));
  // The first folder has 0x17000 as its one child, so 0x17001, which follows in the flattened
  // list, has to lie below 0x17000 and not beside it.
  EXPECT_EQ(ChildIds(*menu->ActionList().Items(0)), std::vector<int32_t>{0x17000});
}

// The expected entries are read from the tables, so their record ids need not be written out here.
// The sizes are asserted first, since two empty lists would also compare equal.
TEST_F(SampleMenuLoading, TheHelpRibbonHoldsTheCourseLinksAndTheManualTheAdministratorMayOpen) {
  const auto help = TGeActionTemplateBuilder::GetHelpActionTemplate(forn);
  const TActionValueObjectList& tabs = help->ActionList();
  const std::vector<Entry> courses =
      RowsAsEntries<TTableWebsites>(forn, 0x55015, u"Distributor", u"006");
  ASSERT_EQ(courses.size(), 7u);
  EXPECT_EQ(courses.front().caption, u"Grunnnámskeið");
  // The same seven course links are expected under two different parents, with the same action id,
  // captions and order.
  EXPECT_EQ(Entries(*tabs.FindActionByActionId(0x55054, true)), courses);
  EXPECT_EQ(Entries(*tabs.FindActionByActionId(0x55012, true)), courses);
  const std::vector<Entry> manuals =
      RowsAsEntries<TTableManuals>(forn, 0x55014, u"AllowedUsers", u"0");
  // One manual passes the filter on AllowedUsers, so an entry for any other manual in the ribbon
  // would make the comparison below fail.
  ASSERT_EQ(manuals.size(), 1u);
  EXPECT_EQ(Entries(*tabs.FindActionByActionId(0x55011, true)), manuals);
}

}  // namespace
}  // namespace brennic::test
