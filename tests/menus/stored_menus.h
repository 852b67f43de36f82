// A sample installation with the tables of stored templates and menus, a company database logged
// on to ALFA over it as the thread's database, the menus installed and a menu folder of its own;
// and reads of the stored rows.
#pragma once

#include <vector>

#include "menus/action_template.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

struct StoredLink {
  int32_t actionId, parentActionId, sortOrder;
  String caption;
  bool operator==(const StoredLink&) const = default;
};

struct StoredHead {
  int32_t recordId, templateId;
  String templateName, userId;
  int32_t sequenceNumber;
  String menuId;
  int32_t templateType, systemType;
  bool operator==(const StoredHead&) const = default;
};

struct NoThreadDatabases {
  NoThreadDatabases();
};

class StoredMenusTest : private NoThreadDatabases, public PlannedTablesTest {
 protected:
  StoredMenusTest();
  ~StoredMenusTest() override;

  String MenuFolder() const { return installation.Root() + u"Menu/"; }
  // In key-0 order.
  std::vector<StoredHead> Heads(bool systemTable);
  // The links of the head, in sort order.
  std::vector<StoredLink> Links(int32_t headRecordId, bool systemTable);
  int32_t ActionRowCount();
  // A table the manager opened on the database, by file name.
  TvqTable& BoundTable(const String& fileName);

 private:
  String fOldMenuPath;
};

// A template of tabs, groups and actions from nested initializer lists of ids.
struct TreeNode {
  int32_t id;
  std::vector<TreeNode> children = {};
};
std::unique_ptr<TActionTemplate> TemplateOf(int32_t templateId, int32_t sequenceNumber,
                                            const std::vector<TreeNode>& tabs);

}  // namespace brennic::test
