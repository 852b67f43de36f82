/*
 * Builds the ground for menu tests and reads back what was stored. The constructor makes its own
 * database the thread's, installs the menus and points the process-wide menu path at a folder of
 * the test, and the destructor puts the old path back. Heads and Links then walk freshly made
 * table objects, and the record id of a head is what Links filters on. TemplateOf stands apart
 * from the fixture and turns nested ids into a template to feed in.
 */
#include "menus/stored_menus.h"

#include <algorithm>
#include <stdexcept>

#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/paths_manager.h"
#include "menus/install_menus.h"
#include "platform/filesystem.h"
#include "tables/ge/company_action_template_tables.h"
#include "tables/system/action_tables.h"

namespace brennic::test {
namespace {

// The system and the Ge tables form separate head and link pairs, so read the links with the same
// systemTable value as their head.
std::unique_ptr<TvqTable> OpenPair(TvqDefaultDatabase& database, bool heads, bool systemTable) {
  if (heads) {
    if (systemTable) return database.Factory<TTableActionTemplate>();
    return database.Factory<TTableGeActionTemplate>();
  }
  if (systemTable) return database.Factory<TTableActionTemplateLink>();
  return database.Factory<TTableGeActionTemplateLink>();
}

int32_t Int(TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsInteger();
}
String Text(TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsString();
}

// AddAction returns the new child, which becomes the parent one level down. Siblings keep their
// list order, and an empty list ends the recursion.
void AddChildren(TActionValueObject& parent, const std::vector<TreeNode>& children) {
  for (const TreeNode& child : children) AddChildren(*parent.AddAction(child.id), child.children);
}

}  // namespace

// A database an earlier test left as the thread's would answer instead of this one.
NoThreadDatabases::NoThreadDatabases() { ShutdownDatabaseRegistry(); }

// NoThreadDatabases is the first base, so the registry is already shut down when PlannedTablesTest
// is constructed.
StoredMenusTest::StoredMenusTest()
    : PlannedTablesTest({u"ACTIONS", u"ACTTEMPL", u"ACTELINK", u"GEACTTEM", u"GEACTELN",
                         u"VQMENUS", u"GECTRLN", u"GECTRLS", u"CTRLVALU", u"MANUALS",
                         u"WEBSITES"}) {
  InstallMenus();
  RegisterThreadDatabase(database.get());
  // Saved before the overwrite below, as the paths manager outlives this test.
  fOldMenuPath = ThePathsManager().MenuPath;
  ForceDirectories(MenuFolder());
  ThePathsManager().MenuPath = MenuFolder();
}

StoredMenusTest::~StoredMenusTest() { ThePathsManager().MenuPath = fOldMenuPath; }

std::vector<StoredHead> StoredMenusTest::Heads(bool systemTable) {
  const std::unique_ptr<TvqTable> heads = OpenPair(*database, true, systemTable);
  std::vector<StoredHead> rows;
  for (heads->First(); !heads->Eof(); heads->Next()) {
    // The values follow the member order of StoredHead; two swapped integers would still compile.
    rows.push_back({heads->RecordId()->GetAsInteger(), Int(*heads, u"TemplateId"),
                    Text(*heads, u"TemplateName"), Text(*heads, u"TemplateUserId"),
                    Int(*heads, u"SequenceNumber"), Text(*heads, u"MenuId"),
                    Int(*heads, u"TemplateType"), Int(*heads, u"TemplateSystemType")});
  }
  return rows;
}

std::vector<StoredLink> StoredMenusTest::Links(int32_t headRecordId, bool systemTable) {
  const std::unique_ptr<TvqTable> links = OpenPair(*database, false, systemTable);
  std::vector<StoredLink> rows;
  for (links->First(); !links->Eof(); links->Next()) {
    if (Int(*links, u"TemplateRecordId") != headRecordId) continue;
    rows.push_back({Int(*links, u"ActionId"), Int(*links, u"ParentActionId"),
                    Int(*links, u"SortOrder"), Text(*links, u"ActionCustomCaption")});
  }
  // Links with the same SortOrder stay in the order the table gave them.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const StoredLink& a, const StoredLink& b) { return a.sortOrder < b.sortOrder; });
  return rows;
}

int32_t StoredMenusTest::ActionRowCount() {
  return database->Factory<TTableActions>()->GetRecordCount();
}

TvqTable& StoredMenusTest::BoundTable(const String& fileName) {
  for (int i = 0; i < database->DataSetCount(); ++i) {
    auto* table = dynamic_cast<TvqTable*>(database->GetDataSet(i));
    // Only the file name counts, not the folder, and the first match wins. Data sets of another
    // class give null in the cast and are passed over.
    if (table && SameFileName(ExtractFileName(table->TableName()), fileName)) return *table;
  }
  throw std::runtime_error("no table " + ToUtf8(fileName));
}

std::unique_ptr<TActionTemplate> TemplateOf(int32_t templateId, int32_t sequenceNumber,
                                            const std::vector<TreeNode>& tabs) {
  auto made = std::make_unique<TActionTemplate>(templateId, u"&Test template");
  made->SequenceNumber = sequenceNumber;
  // Tabs are added as master groups and all below them as actions: {{100, {{200}}}} gives group
  // 100 holding action 200.
  for (const TreeNode& tab : tabs) AddChildren(*made->AddActionMasterGroup(tab.id), tab.children);
  return made;
}

}  // namespace brennic::test
